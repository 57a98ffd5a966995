<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>BookingDatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Muaji i kaluar</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Muaji tjetër</translation>
    </message>
</context>
<context>
    <name>BookingDetailScreen</name>
    <message>
        <source>Booking</source>
        <translation>Rezervimi</translation>
    </message>
    <message>
        <source>Could not load booking</source>
        <translation>Ngarkimi i rezervimit dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Shërbimi</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Stafi</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kohëzgjatja</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Shëno si përfunduar</translation>
    </message>
    <message>
        <source>No-show</source>
        <translation>Nuk u paraqit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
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
    <name>BookingsScreen</name>
    <message>
        <source>Bookings</source>
        <translation>Rezervimet</translation>
    </message>
    <message>
        <source>Manage appointments</source>
        <translation>Menaxho takimet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>I ri</translation>
    </message>
    <message>
        <source>Search bookings…</source>
        <translation>Kërko rezervime…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Në vijim</translation>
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
        <source>Could not load bookings</source>
        <translation>Ngarkimi i rezervimeve dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No bookings here</source>
        <translation>Nuk ka rezervime këtu</translation>
    </message>
    <message>
        <source>Try another filter or date range</source>
        <translation>Provoni një filtër ose periudhë tjetër</translation>
    </message>
</context>
<context>
    <name>BookingsSummaryStrip</name>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Në vijim</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Të ardhurat</translation>
    </message>
</context>
<context>
    <name>NewBookingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Duke u ngarkuar</translation>
    </message>
    <message>
        <source>New booking</source>
        <translation>Rezervim i ri</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Ekzistues</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Klient i ri</translation>
    </message>
    <message>
        <source>Select client</source>
        <translation>Zgjidh klientin</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>Email (opsional)</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Shërbimi</translation>
    </message>
    <message>
        <source>Select service</source>
        <translation>Zgjidh shërbimin</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Stafi</translation>
    </message>
    <message>
        <source>Date &amp; time</source>
        <translation>Data &amp; ora</translation>
    </message>
    <message>
        <source>Note (optional)</source>
        <translation>Shënim (opsional)</translation>
    </message>
    <message>
        <source>Allergies or preferences</source>
        <translation>Alergji ose preferenca</translation>
    </message>
    <message>
        <source>Create booking</source>
        <translation>Krijo rezervimin</translation>
    </message>
</context>
<context>
    <name>qv::NewBookingController</name>
    <message>
        <source>Duration </source>
        <translation>Kohëzgjatja </translation>
    </message>
    <message>
        <source>Booking created</source>
        <translation>Rezervimi u krijua</translation>
    </message>
</context>
<context>
    <name>qv::StatusChange</name>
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
