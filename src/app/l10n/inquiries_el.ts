<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>InquiriesScreen</name>
    <message>
        <source>Inquiries</source>
        <translation>Μηνύματα</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No inquiries yet</source>
        <translation>Δεν υπάρχουν μηνύματα ακόμη</translation>
    </message>
</context>
<context>
    <name>InquiryCard</name>
    <message>
        <source>Mark unread</source>
        <translation>Σήμανση ως μη αναγνωσμένο</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Σήμανση ως αναγνωσμένο</translation>
    </message>
</context>
<context>
    <name>qv::InquiriesController</name>
    <message>
        <source> unread</source>
        <translation> αδιάβαστα</translation>
    </message>
</context>
</TS>
