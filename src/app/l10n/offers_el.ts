<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CreateOfferScreen</name>
    <message>
        <source>Create offer</source>
        <translation>Δημιουργία προσφοράς</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Service (optional)</source>
        <translation>Υπηρεσία (προαιρετικά)</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Όλες οι υπηρεσίες</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Έκπτωση %</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Ισχύει έως</translation>
    </message>
    <message>
        <source>Publish offer</source>
        <translation>Δημοσίευση προσφοράς</translation>
    </message>
</context>
<context>
    <name>qv::CreateOfferController</name>
    <message>
        <source>Enter a discount between 1 and 100</source>
        <translation>Εισαγάγετε έκπτωση από 1 έως 100</translation>
    </message>
    <message>
        <source>Offer published</source>
        <translation>Η προσφορά δημοσιεύτηκε</translation>
    </message>
</context>
</TS>
