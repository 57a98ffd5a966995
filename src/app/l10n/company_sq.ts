<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>CompanyScreen</name>
    <message>
        <source>Company</source>
        <translation>Kompania</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokacioni</translation>
    </message>
    <message>
        <source>Online booking</source>
        <translation>Rezervim online</translation>
    </message>
    <message>
        <source>Edit salon profile on the web dashboard for full branding options.</source>
        <translation>Ndryshoni profilin e salonit nga paneli web për opsione të plota branding-u.</translation>
    </message>
</context>
<context>
    <name>qv::CompanyController</name>
    <message>
        <source>%1 Plan</source>
        <translation>Plani %1</translation>
    </message>
</context>
</TS>
