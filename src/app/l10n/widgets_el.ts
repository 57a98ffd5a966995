<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>QvSkeletonList</name>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
</context>
</TS>
