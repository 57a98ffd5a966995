<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>DailyReportScreen</name>
    <message>
        <source>Daily report</source>
        <translation>Ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Κρατήσεις</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένες</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Ακυρωμένες</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Έσοδα</translation>
    </message>
    <message>
        <source>TODAY&apos;S BOOKINGS</source>
        <translation>ΣΗΜΕΡΙΝΕΣ ΚΡΑΤΗΣΕΙΣ</translation>
    </message>
    <message>
        <source>No bookings today</source>
        <translation>Δεν υπάρχουν κρατήσεις σήμερα</translation>
    </message>
</context>
<context>
    <name>OverallReportScreen</name>
    <message>
        <source>Overall report</source>
        <translation>Συνολική αναφορά</translation>
    </message>
    <message>
        <source>REVENUE</source>
        <translation>ΕΣΟΔΑ</translation>
    </message>
    <message>
        <source>TOP SERVICES</source>
        <translation>ΚΟΡΥΦΑΙΕΣ ΥΠΗΡΕΣΙΕΣ</translation>
    </message>
    <message>
        <source>No service data yet</source>
        <translation>Δεν υπάρχουν δεδομένα υπηρεσιών</translation>
    </message>
    <message>
        <source>TOP STAFF</source>
        <translation>ΚΟΡΥΦΑΙΟ ΠΡΟΣΩΠΙΚΟ</translation>
    </message>
    <message>
        <source>No staff data yet</source>
        <translation>Δεν υπάρχουν δεδομένα προσωπικού</translation>
    </message>
</context>
<context>
    <name>qv::OverallReportController</name>
    <message>
        <source>1 booking</source>
        <translation>1 κράτηση</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 κρατήσεις</translation>
    </message>
    <message>
        <source>%1 bookings · %2 completed · %3 cancelled</source>
        <translation>%1 κρατήσεις · %2 ολοκληρωμένες · %3 ακυρωμένες</translation>
    </message>
</context>
</TS>
