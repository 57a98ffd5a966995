<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>qv::UserAction</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Diçka shkoi keq. Provoni përsëri.</translation>
    </message>
</context>
</TS>
