<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>ReviewActions</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Diçka shkoi keq. Provoni përsëri.</translation>
    </message>
    <message>
        <source>Review deleted</source>
        <translation>Vlerësimi u fshi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zhbëj</translation>
    </message>
</context>
</TS>
