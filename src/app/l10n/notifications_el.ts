<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Όλα ως αναγνωσμένα</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Δεν υπάρχουν ειδοποιήσεις ακόμη</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
</context>
<context>
    <name>qv::NotificationsController</name>
    <message>
        <source>All notifications marked as read</source>
        <translation>Όλες οι ειδοποιήσεις σημειώθηκαν ως αναγνωσμένες</translation>
    </message>
</context>
<context>
    <name>_NotificationPromptSheet</name>
    <message>
        <source>Know the moment someone books</source>
        <translation>Μάθετε αμέσως όταν κάποιος κλείνει ραντεβού</translation>
    </message>
    <message>
        <source>Get a notification for new online bookings, cancellations and messages from clients. You can change this anytime in Settings.</source>
        <translation>Λάβετε ειδοποίηση για νέες online κρατήσεις, ακυρώσεις και μηνύματα πελατών. Μπορείτε να το αλλάξετε όποτε θέλετε στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Turn on notifications</source>
        <translation>Ενεργοποίηση ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Όχι τώρα</translation>
    </message>
</context>
</TS>
