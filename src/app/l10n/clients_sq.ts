<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>AddClientScreen</name>
    <message>
        <source>Add client</source>
        <translation>Shto klient</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Emri i plotë</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Save client</source>
        <translation>Ruaj klientin</translation>
    </message>
</context>
<context>
    <name>ClientDetailScreen</name>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Could not load client</source>
        <translation>Ngarkimi i klientit dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Vizitat</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Shpenzuar</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Vizita e fundit</translation>
    </message>
    <message>
        <source>Book appointment</source>
        <translation>Rezervo takim</translation>
    </message>
</context>
<context>
    <name>ClientLabels</name>
    <message>
        <source>New</source>
        <translation>I ri</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Rregullt</translation>
    </message>
    <message>
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>1 visit</source>
        <translation>1 vizitë</translation>
    </message>
    <message>
        <source> visits</source>
        <translation> vizita</translation>
    </message>
    <message>
        <source> clients</source>
        <translation> klientë</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dje</translation>
    </message>
</context>
<context>
    <name>ClientsScreen</name>
    <message>
        <source>Clients</source>
        <translation>Klientët</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Shto</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Kërko klientë…</translation>
    </message>
    <message>
        <source>Could not load clients</source>
        <translation>Ngarkimi i klientëve dështoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>No clients found</source>
        <translation>Nuk u gjetën klientë</translation>
    </message>
</context>
<context>
    <name>qv::AddClientController</name>
    <message>
        <source>%1 added</source>
        <translation>%1 u shtua</translation>
    </message>
</context>
</TS>
