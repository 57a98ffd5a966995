<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>MenuStubScreen</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>This section is coming soon — check back shortly.</source>
        <translation>Kjo pjesë vjen së shpejti.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>Business</source>
        <translation>Biznesi</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Kompania</translation>
    </message>
    <message>
        <source>Salon profile, logo &amp; contact</source>
        <translation>Profili i salonit, logo &amp; kontakti</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Degët</translation>
    </message>
    <message>
        <source>Locations &amp; opening hours</source>
        <translation>Lokacionet &amp; orari</translation>
    </message>
    <message>
        <source>Online booking</source>
        <translation>Rezervim online</translation>
    </message>
    <message>
        <source>Public book page &amp; embed</source>
        <translation>Faqja publike &amp; embed</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Shërbimet</translation>
    </message>
    <message>
        <source>Prices, duration &amp; staff mapping</source>
        <translation>Çmimet, kohëzgjatja &amp; stafi</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoritë</translation>
    </message>
    <message>
        <source>Hair, beard, nails…</source>
        <translation>Flokë, mjekër, thonj…</translation>
    </message>
    <message>
        <source>Sub-categories</source>
        <translation>Nënkategoritë</translation>
    </message>
    <message>
        <source>Organise your menu</source>
        <translation>Organizoni menunë tuaj</translation>
    </message>
    <message>
        <source>Team &amp; clients</source>
        <translation>Ekipi &amp; klientët</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Stafi</translation>
    </message>
    <message>
        <source>Team, schedules &amp; commissions</source>
        <translation>Ekipi, oraret &amp; komisionet</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klientët</translation>
    </message>
    <message>
        <source>Client book &amp; history</source>
        <translation>Libri i klientëve &amp; historiku</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Vlerësimet</translation>
    </message>
    <message>
        <source>Ratings from your clients</source>
        <translation>Vlerësime nga klientët</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Daily report</source>
        <translation>Raporti ditor</translation>
    </message>
    <message>
        <source>Today’s performance</source>
        <translation>Performanca e sotme</translation>
    </message>
    <message>
        <source>Overall report</source>
        <translation>Raporti i përgjithshëm</translation>
    </message>
    <message>
        <source>Revenue &amp; growth</source>
        <translation>Të ardhurat &amp; rritja</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrimet</translation>
    </message>
    <message>
        <source>WhatsApp, Google, embed &amp; QR</source>
        <translation>WhatsApp, Google, embed &amp; QR</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Faqja web</translation>
    </message>
    <message>
        <source>Inquiries</source>
        <translation>Mesazhet</translation>
    </message>
    <message>
        <source>Messages from your site</source>
        <translation>Mesazhe nga faqja juaj</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Llogaria</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Brand, payments &amp; preferences</source>
        <translation>Brendi, pagesat &amp; preferencat</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Pamja</translation>
    </message>
    <message>
        <source>Theme and text size</source>
        <translation>Tema dhe madhësia e tekstit</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Abonimi</translation>
    </message>
    <message>
        <source>Plan &amp; renewals</source>
        <translation>Plani &amp; rinovimet</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturat</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Njoftimet</translation>
    </message>
</context>
<context>
    <name>MoreScreen</name>
    <message>
        <source>More</source>
        <translation>Më shumë</translation>
    </message>
    <message>
        <source>Salon owner dashboard &amp; settings</source>
        <translation>Paneli i pronarit &amp; cilësimet</translation>
    </message>
    <message>
        <source>You&apos;re on </source>
        <translation>Jeni në planin </translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Menaxho</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
</context>
</TS>
