<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QvAppBar</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
</TS>
