<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Orv · Salon owner app</source>
        <translation>Orv · Εφαρμογή ιδιοκτήτη σαλονιού</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Sign in to manage your salon</source>
        <translation>Συνδεθείτε για να διαχειριστείτε το σαλόνι σας</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού</translation>
    </message>
</context>
<context>
    <name>SalonSelectScreen</name>
    <message>
        <source>Welcome back</source>
        <translation>Καλώς ήρθατε</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ιδιοκτήτης</translation>
    </message>
    <message>
        <source>Pick the location you are working at</source>
        <translation>Επιλέξτε την τοποθεσία που εργάζεστε</translation>
    </message>
    <message>
        <source>Could not load branches</source>
        <translation>Αποτυχία φόρτωσης καταστημάτων</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No branches available</source>
        <translation>Δεν υπάρχουν διαθέσιμα καταστήματα</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
</context>
<context>
    <name>qv::AuthSessionNotifier</name>
    <message>
        <source>Login succeeded but no token was returned.</source>
        <translation>Η σύνδεση πέτυχε, αλλά δεν επιστράφηκε κλειδί πρόσβασης.</translation>
    </message>
</context>
</TS>
