<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>BranchesScreen</name>
    <message>
        <source>Branches</source>
        <translation>Degët</translation>
    </message>
    <message>
        <source>No branches yet</source>
        <translation>Ende pa degë</translation>
    </message>
    <message>
        <source>Main branch</source>
        <translation>Dega kryesore</translation>
    </message>
    <message>
        <source>No address set</source>
        <translation>Nuk është caktuar adresë</translation>
    </message>
</context>
</TS>
