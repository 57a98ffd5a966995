<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CalendarScreen</name>
    <message>
        <source>Previous week</source>
        <translation>Προηγούμενη εβδομάδα</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Ημερολόγιο</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Επόμενη εβδομάδα</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Could not load day schedule</source>
        <translation>Αποτυχία φόρτωσης προγράμματος ημέρας</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No bookings this day</source>
        <translation>Δεν υπάρχουν κρατήσεις αυτή την ημέρα</translation>
    </message>
    <message>
        <source>Tap a free slot to book</source>
        <translation>Πατήστε ελεύθερο slot για κράτηση</translation>
    </message>
</context>
<context>
    <name>qv::CalendarController</name>
    <message>
        <source>1 booking</source>
        <translation>1 κράτηση</translation>
    </message>
    <message>
        <source> bookings</source>
        <translation> κρατήσεις</translation>
    </message>
</context>
</TS>
