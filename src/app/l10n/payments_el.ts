<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>RecordPaymentController</name>
    <message>
        <source>Cash</source>
        <translation>Μετρητά</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Κάρτα</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Έμβασμα</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
</context>
<context>
    <name>RecordPaymentScreen</name>
    <message>
        <source>Record payment</source>
        <translation>Καταχώρηση πληρωμής</translation>
    </message>
    <message>
        <source>Could not load unpaid bookings</source>
        <translation>Αποτυχία φόρτωσης απλήρωτων κρατήσεων</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>BOOKING</source>
        <translation>ΚΡΑΤΗΣΗ</translation>
    </message>
    <message>
        <source>No unpaid bookings</source>
        <translation>Δεν υπάρχουν απλήρωτες κρατήσεις</translation>
    </message>
    <message>
        <source>Select booking</source>
        <translation>Επιλογή κράτησης</translation>
    </message>
    <message>
        <source>Amount (€)</source>
        <translation>Ποσό (€)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Τρόπος</translation>
    </message>
    <message>
        <source>Save payment</source>
        <translation>Αποθήκευση πληρωμής</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Κράτηση</translation>
    </message>
</context>
<context>
    <name>qv::RecordPaymentController</name>
    <message>
        <source>Enter a valid amount</source>
        <translation>Εισαγάγετε έγκυρο ποσό</translation>
    </message>
    <message>
        <source>Payment recorded</source>
        <translation>Η πληρωμή καταχωρήθηκε</translation>
    </message>
</context>
</TS>
