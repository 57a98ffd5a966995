<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BookingStatus</name>
    <message>
        <source>In progress</source>
        <translation>Σε εξέλιξη</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Επερχόμενη</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Επιβεβαιωμένη</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένη</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Ακυρωμένη</translation>
    </message>
    <message>
        <source>No-show</source>
        <translation>Δεν εμφανίστηκε</translation>
    </message>
</context>
<context>
    <name>qv::StatusChange</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Κάτι πήγε στραβά. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Marked as completed</source>
        <translation>Σημειώθηκε ως ολοκληρωμένη</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Η κράτηση ακυρώθηκε</translation>
    </message>
    <message>
        <source>Marked as no-show</source>
        <translation>Σημειώθηκε ως μη εμφάνιση</translation>
    </message>
</context>
</TS>
