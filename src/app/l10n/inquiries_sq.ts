<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>InquiriesScreen</name>
    <message>
        <source>Inquiries</source>
        <translation>Mesazhet</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No inquiries yet</source>
        <translation>Ende pa mesazhe</translation>
    </message>
</context>
<context>
    <name>InquiryCard</name>
    <message>
        <source>Mark unread</source>
        <translation>Shëno si të palexuar</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>Shëno si të lexuar</translation>
    </message>
</context>
<context>
    <name>qv::InquiriesController</name>
    <message>
        <source> unread</source>
        <translation> të palexuara</translation>
    </message>
</context>
</TS>
