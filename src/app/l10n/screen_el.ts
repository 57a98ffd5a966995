<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>qv::UndoWindow</name>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
</context>
<context>
    <name>qv::UserAction</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Κάτι πήγε στραβά. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The desktop keyring could not keep your sign-in. Make sure it is running and unlocked, then try again.</source>
        <translation>Η κλειδοθήκη της επιφάνειας εργασίας δεν μπόρεσε να κρατήσει τη σύνδεσή σας. Βεβαιωθείτε ότι λειτουργεί και είναι ξεκλείδωτη και δοκιμάστε ξανά.</translation>
    </message>
</context>
</TS>
