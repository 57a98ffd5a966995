<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>qv::ApiClient</name>
    <message>
        <source>Can&apos;t reach Quilvane. Check your internet connection and try again.</source>
        <translation>Quilvane nuk mund të arrihet. Kontrolloni lidhjen me internetin dhe provoni përsëri.</translation>
    </message>
    <message>
        <source>Request failed (%1)</source>
        <translation>Kërkesa dështoi (%1)</translation>
    </message>
</context>
</TS>
