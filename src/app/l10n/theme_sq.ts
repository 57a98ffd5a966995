<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>QvAppBar</name>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
</context>
</TS>
