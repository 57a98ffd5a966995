<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>qv::ApiClient</name>
    <message>
        <source>Can&apos;t reach Quilvane. Check your internet connection and try again.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με το Quilvane. Ελέγξτε τη σύνδεσή σας στο διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Request failed (%1)</source>
        <translation>Η αίτηση απέτυχε (%1)</translation>
    </message>
</context>
</TS>
