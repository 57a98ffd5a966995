<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>RecordPaymentController</name>
    <message>
        <source>Cash</source>
        <translation>Para në dorë</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartë</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfertë</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Tjetër</translation>
    </message>
</context>
<context>
    <name>RecordPaymentScreen</name>
    <message>
        <source>Record payment</source>
        <translation>Regjistro pagesën</translation>
    </message>
    <message>
        <source>Could not load unpaid bookings</source>
        <translation>Ngarkimi i rezervimeve të papaguara dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>BOOKING</source>
        <translation>REZERVIMI</translation>
    </message>
    <message>
        <source>No unpaid bookings</source>
        <translation>Nuk ka rezervime të papaguara</translation>
    </message>
    <message>
        <source>Select booking</source>
        <translation>Zgjidh rezervimin</translation>
    </message>
    <message>
        <source>Amount (€)</source>
        <translation>Shuma (€)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Save payment</source>
        <translation>Ruaj pagesën</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Rezervimi</translation>
    </message>
</context>
<context>
    <name>qv::RecordPaymentController</name>
    <message>
        <source>Enter a valid amount</source>
        <translation>Vendosni një shumë të vlefshme</translation>
    </message>
    <message>
        <source>Payment recorded</source>
        <translation>Pagesa u regjistrua</translation>
    </message>
</context>
</TS>
