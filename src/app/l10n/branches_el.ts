<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BranchesScreen</name>
    <message>
        <source>Branches</source>
        <translation>Καταστήματα</translation>
    </message>
    <message>
        <source>No branches yet</source>
        <translation>Δεν υπάρχουν καταστήματα ακόμη</translation>
    </message>
    <message>
        <source>Main branch</source>
        <translation>Κύριο κατάστημα</translation>
    </message>
    <message>
        <source>No address set</source>
        <translation>Δεν έχει οριστεί διεύθυνση</translation>
    </message>
</context>
</TS>
