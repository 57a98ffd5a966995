<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>Njoftimet</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Shënoji të gjitha si të lexuara</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>Nuk ka njoftime ende</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
</context>
<context>
    <name>qv::NotificationsController</name>
    <message>
        <source>All notifications marked as read</source>
        <translation>Të gjitha njoftimet u shënuan si të lexuara</translation>
    </message>
</context>
<context>
    <name>_NotificationPromptSheet</name>
    <message>
        <source>Know the moment someone books</source>
        <translation>Dijeni menjëherë kur dikush rezervon</translation>
    </message>
    <message>
        <source>Get a notification for new online bookings, cancellations and messages from clients. You can change this anytime in Settings.</source>
        <translation>Merrni njoftim për rezervime të reja online, anulime dhe mesazhe nga klientët. Mund ta ndryshoni kurdo te Cilësimet.</translation>
    </message>
    <message>
        <source>Turn on notifications</source>
        <translation>Aktivizo njoftimet</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jo tani</translation>
    </message>
</context>
</TS>
