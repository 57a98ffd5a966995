<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AddClientScreen</name>
    <message>
        <source>Add client</source>
        <translation>Προσθήκη πελάτη</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ονοματεπώνυμο</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Save client</source>
        <translation>Αποθήκευση πελάτη</translation>
    </message>
</context>
<context>
    <name>ClientDetailScreen</name>
    <message>
        <source>Client</source>
        <translation>Πελάτης</translation>
    </message>
    <message>
        <source>Could not load client</source>
        <translation>Αποτυχία φόρτωσης πελάτη</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Επισκέψεις</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Ξόδεψε</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Τελευταία επίσκεψη</translation>
    </message>
    <message>
        <source>Book appointment</source>
        <translation>Κλείσιμο ραντεβού</translation>
    </message>
</context>
<context>
    <name>ClientLabels</name>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Κανονικός</translation>
    </message>
    <message>
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Ανενεργός</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>1 visit</source>
        <translation>1 επίσκεψη</translation>
    </message>
    <message>
        <source> visits</source>
        <translation> επισκέψεις</translation>
    </message>
    <message>
        <source> clients</source>
        <translation> πελάτες</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Χθες</translation>
    </message>
</context>
<context>
    <name>ClientsScreen</name>
    <message>
        <source>Clients</source>
        <translation>Πελάτες</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Αναζήτηση πελατών…</translation>
    </message>
    <message>
        <source>Could not load clients</source>
        <translation>Αποτυχία φόρτωσης πελατών</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No clients found</source>
        <translation>Δεν βρέθηκαν πελάτες</translation>
    </message>
</context>
<context>
    <name>qv::AddClientController</name>
    <message>
        <source>%1 added</source>
        <translation>Ο/Η %1 προστέθηκε</translation>
    </message>
</context>
</TS>
