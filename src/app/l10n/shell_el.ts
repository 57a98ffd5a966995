<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AppShell</name>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Κρατήσεις</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Ημερολόγιο</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Πελάτες</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
</context>
<context>
    <name>NotFoundScreen</name>
    <message>
        <source>Page not found</source>
        <translation>Η σελίδα δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Go to Home</source>
        <translation>Μετάβαση στην αρχική</translation>
    </message>
</context>
<context>
    <name>MenuStubScreen</name>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>This section is coming soon — check back shortly.</source>
        <translation>Αυτή η ενότητα έρχεται σύντομα.</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
</context>
</TS>
