<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>CategoriesScreen</name>
    <message>
        <source>Categories</source>
        <translation>Kategoritë</translation>
    </message>
    <message>
        <source>No categories yet</source>
        <translation>Ende pa kategori</translation>
    </message>
</context>
<context>
    <name>RecordListBody</name>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Rifresko</translation>
    </message>
</context>
<context>
    <name>ServicesScreen</name>
    <message>
        <source>Services</source>
        <translation>Shërbimet</translation>
    </message>
    <message>
        <source>Could not load services</source>
        <translation>Ngarkimi i shërbimeve dështoi</translation>
    </message>
    <message>
        <source>No services yet</source>
        <translation>Ende pa shërbime</translation>
    </message>
</context>
<context>
    <name>StaffScreen</name>
    <message>
        <source>Staff</source>
        <translation>Stafi</translation>
    </message>
    <message>
        <source>Could not load staff</source>
        <translation>Ngarkimi i stafit dështoi</translation>
    </message>
    <message>
        <source>No staff yet</source>
        <translation>Ende pa staf</translation>
    </message>
</context>
<context>
    <name>SubcategoriesScreen</name>
    <message>
        <source>Sub-categories</source>
        <translation>Nënkategoritë</translation>
    </message>
    <message>
        <source>No sub-categories yet</source>
        <translation>Ende pa nënkategori</translation>
    </message>
</context>
<context>
    <name>qv::CategoriesController</name>
    <message>
        <source>sub</source>
        <translation>nënkat.</translation>
    </message>
    <message>
        <source>%1 subs</source>
        <translation>%1 nënkat.</translation>
    </message>
</context>
<context>
    <name>qv::ServicesController</name>
    <message>
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
</context>
<context>
    <name>qv::StaffController</name>
    <message>
        <source>%1 today</source>
        <translation>%1 sot</translation>
    </message>
</context>
</TS>
