<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>CalendarScreen</name>
    <message>
        <source>Previous week</source>
        <translation>Java e kaluar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendari</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Java tjetër</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Could not load day schedule</source>
        <translation>Ngarkimi i orarit ditor dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No bookings this day</source>
        <translation>Nuk ka rezervime këtë ditë</translation>
    </message>
    <message>
        <source>Tap a free slot to book</source>
        <translation>Prekni një slot të lirë për të rezervuar</translation>
    </message>
</context>
<context>
    <name>qv::CalendarController</name>
    <message>
        <source>1 booking</source>
        <translation>1 rezervim</translation>
    </message>
    <message>
        <source> bookings</source>
        <translation> rezervime</translation>
    </message>
</context>
</TS>
