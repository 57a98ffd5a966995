<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>DailyReportScreen</name>
    <message>
        <source>Daily report</source>
        <translation>Raporti ditor</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Rezervimet</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Përfunduar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anuluar</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Të ardhurat</translation>
    </message>
    <message>
        <source>TODAY&apos;S BOOKINGS</source>
        <translation>REZERVIMET E SOTME</translation>
    </message>
    <message>
        <source>No bookings today</source>
        <translation>Nuk ka rezervime sot</translation>
    </message>
</context>
<context>
    <name>OverallReportScreen</name>
    <message>
        <source>Overall report</source>
        <translation>Raporti i përgjithshëm</translation>
    </message>
    <message>
        <source>REVENUE</source>
        <translation>TË ARDHURAT</translation>
    </message>
    <message>
        <source>TOP SERVICES</source>
        <translation>SHËRBIMET KRYESORE</translation>
    </message>
    <message>
        <source>No service data yet</source>
        <translation>Ende pa të dhëna shërbimesh</translation>
    </message>
    <message>
        <source>TOP STAFF</source>
        <translation>STAFI KRYESOR</translation>
    </message>
    <message>
        <source>No staff data yet</source>
        <translation>Ende pa të dhëna stafi</translation>
    </message>
</context>
<context>
    <name>qv::OverallReportController</name>
    <message>
        <source>1 booking</source>
        <translation>1 rezervim</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 rezervime</translation>
    </message>
    <message>
        <source>%1 bookings · %2 completed · %3 cancelled</source>
        <translation>%1 rezervime · %2 përfunduar · %3 anuluar</translation>
    </message>
</context>
</TS>
