<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CategoriesScreen</name>
    <message>
        <source>Categories</source>
        <translation>Κατηγορίες</translation>
    </message>
    <message>
        <source>No categories yet</source>
        <translation>Δεν υπάρχουν κατηγορίες ακόμη</translation>
    </message>
</context>
<context>
    <name>RecordListBody</name>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
</context>
<context>
    <name>ServicesScreen</name>
    <message>
        <source>Services</source>
        <translation>Υπηρεσίες</translation>
    </message>
    <message>
        <source>Could not load services</source>
        <translation>Αποτυχία φόρτωσης υπηρεσιών</translation>
    </message>
    <message>
        <source>No services yet</source>
        <translation>Δεν υπάρχουν υπηρεσίες ακόμη</translation>
    </message>
</context>
<context>
    <name>StaffScreen</name>
    <message>
        <source>Staff</source>
        <translation>Προσωπικό</translation>
    </message>
    <message>
        <source>Could not load staff</source>
        <translation>Αποτυχία φόρτωσης προσωπικού</translation>
    </message>
    <message>
        <source>No staff yet</source>
        <translation>Δεν υπάρχει προσωπικό ακόμη</translation>
    </message>
</context>
<context>
    <name>SubcategoriesScreen</name>
    <message>
        <source>Sub-categories</source>
        <translation>Υποκατηγορίες</translation>
    </message>
    <message>
        <source>No sub-categories yet</source>
        <translation>Δεν υπάρχουν υποκατηγορίες ακόμη</translation>
    </message>
</context>
<context>
    <name>qv::CategoriesController</name>
    <message>
        <source>sub</source>
        <translation>υποκατ.</translation>
    </message>
    <message>
        <source>%1 subs</source>
        <translation>%1 υποκατ.</translation>
    </message>
</context>
<context>
    <name>qv::ServicesController</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>qv::StaffController</name>
    <message>
        <source>%1 today</source>
        <translation>%1 σήμερα</translation>
    </message>
</context>
</TS>
