<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>1 booking</source>
        <translation>1 rezervim</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 rezervime</translation>
    </message>
    <message>
        <source>1 new customer</source>
        <translation>1 klient i ri</translation>
    </message>
    <message>
        <source>%1 new customers</source>
        <translation>%1 klientë të rinj</translation>
    </message>
</context>
<context>
    <name>RelativeDateLabel</name>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Nesër</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dje</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Këtë muaj</translation>
    </message>
</context>
</TS>
