<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>AppShell</name>
    <message>
        <source>Home</source>
        <translation>Ballina</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Rezervimet</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendari</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klientët</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
</context>
<context>
    <name>NotFoundScreen</name>
    <message>
        <source>Page not found</source>
        <translation>Faqja nuk u gjet</translation>
    </message>
    <message>
        <source>Go to Home</source>
        <translation>Shko te ballina</translation>
    </message>
</context>
<context>
    <name>MenuStubScreen</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>This section is coming soon — check back shortly.</source>
        <translation>Kjo pjesë vjen së shpejti.</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Njoftimet</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
</context>
</TS>
