<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CompanyScreen</name>
    <message>
        <source>Company</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>Online booking</source>
        <translation>Online κράτηση</translation>
    </message>
    <message>
        <source>Edit salon profile on the web dashboard for full branding options.</source>
        <translation>Επεξεργαστείτε το προφίλ σαλονιού από τον web πίνακα για πλήρη branding.</translation>
    </message>
</context>
<context>
    <name>qv::CompanyController</name>
    <message>
        <source>%1 Plan</source>
        <translation>Πλάνο %1</translation>
    </message>
</context>
</TS>
