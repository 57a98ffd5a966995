<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>QvSkeletonList</name>
    <message>
        <source>Refresh</source>
        <translation>Rifresko</translation>
    </message>
</context>
</TS>
