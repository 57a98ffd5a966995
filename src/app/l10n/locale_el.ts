<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>1 booking</source>
        <translation>1 κράτηση</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 κρατήσεις</translation>
    </message>
    <message>
        <source>1 new customer</source>
        <translation>1 νέος πελάτης</translation>
    </message>
    <message>
        <source>%1 new customers</source>
        <translation>%1 νέοι πελάτες</translation>
    </message>
</context>
<context>
    <name>RelativeDateLabel</name>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Αύριο</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Χθες</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Αυτόν τον μήνα</translation>
    </message>
</context>
</TS>
