<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>BookingStatus</name>
    <message>
        <source>In progress</source>
        <translation>Në proces</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Në vijim</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Konfirmuar</translation>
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
        <source>No-show</source>
        <translation>Nuk u paraqit</translation>
    </message>
</context>
<context>
    <name>qv::StatusChange</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Diçka shkoi keq. Provoni përsëri.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zhbëj</translation>
    </message>
    <message>
        <source>Marked as completed</source>
        <translation>U shënua si e përfunduar</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Rezervimi u anulua</translation>
    </message>
    <message>
        <source>Marked as no-show</source>
        <translation>U shënua si mosparaqitje</translation>
    </message>
</context>
</TS>
