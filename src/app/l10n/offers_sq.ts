<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>CreateOfferScreen</name>
    <message>
        <source>Create offer</source>
        <translation>Krijo ofertë</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titulli</translation>
    </message>
    <message>
        <source>Service (optional)</source>
        <translation>Shërbimi (opsional)</translation>
    </message>
    <message>
        <source>All services</source>
        <translation>Të gjitha shërbimet</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Zbritja %</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>E vlefshme deri</translation>
    </message>
    <message>
        <source>Publish offer</source>
        <translation>Publiko ofertën</translation>
    </message>
</context>
<context>
    <name>qv::CreateOfferController</name>
    <message>
        <source>Enter a discount between 1 and 100</source>
        <translation>Vendosni zbritje nga 1 deri 100</translation>
    </message>
    <message>
        <source>Offer published</source>
        <translation>Oferta u publikua</translation>
    </message>
</context>
</TS>
