<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>AppearanceScreen</name>
    <message>
        <source>Automatic</source>
        <translation>Automatike</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>E çelët</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>E errët</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>E vogël</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standarde</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>E madhe</translation>
    </message>
    <message>
        <source>Extra large</source>
        <translation>Shumë e madhe</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Pamja</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Classic manicure</source>
        <translation>Manikyr klasik</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Konfirmuar</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Madhësia e tekstit</translation>
    </message>
    <message>
        <source>Works together with your phone’s own text size setting.</source>
        <translation>Punon së bashku me madhësinë e tekstit në cilësimet e telefonit.</translation>
    </message>
</context>
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <source>Choose language</source>
        <translation>Zgjidh gjuhën</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglisht</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greqisht</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Shqip</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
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
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Gjuha e aplikacionit</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Abonimi</translation>
    </message>
    <message>
        <source>Manage billing &amp; invoices</source>
        <translation>Menaxho faturimin &amp; faturat</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Brendi</translation>
    </message>
    <message>
        <source>Brand colours</source>
        <translation>Ngjyrat e brendit</translation>
    </message>
    <message>
        <source>Logo &amp; assets</source>
        <translation>Logo &amp; materiale</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Rezervimet</translation>
    </message>
    <message>
        <source>Online booking</source>
        <translation>Rezervim online</translation>
    </message>
    <message>
        <source>Email confirmations</source>
        <translation>Konfirmimet me email</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mesazhet</translation>
    </message>
    <message>
        <source>WhatsApp reminders</source>
        <translation>Kujtesat WhatsApp</translation>
    </message>
    <message>
        <source>SMS fallback</source>
        <translation>SMS rezervë</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagesat</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>Depozitat</translation>
    </message>
    <message>
        <source>VAT &amp; currency</source>
        <translation>TVSH &amp; monedha</translation>
    </message>
    <message>
        <source>Free Plan</source>
        <translation>Plani falas</translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <translation>Plani %1</translation>
    </message>
    <message>
        <source>%1% deposit</source>
        <translation>Depozitë %1%</translation>
    </message>
    <message>
        <source>Logo set</source>
        <translation>Logo e vendosur</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Pa logo</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Ngarkuar</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Pa vendosur</translation>
    </message>
</context>
<context>
    <name>SubscriptionScreen</name>
    <message>
        <source>Cancel subscription?</source>
        <translation>Anuloni abonimin?</translation>
    </message>
    <message>
        <source>Your %1 plan will stop renewing. You can subscribe again anytime.</source>
        <translation>Plani %1 nuk do të rinovohet. Mund të abonoheni përsëri kur të doni.</translation>
    </message>
    <message>
        <source>Keep plan</source>
        <translation>Mbaj planin</translation>
    </message>
    <message>
        <source>Cancel plan</source>
        <translation>Anulo planin</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Abonimi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
    <message>
        <source>Cancel subscription</source>
        <translation>Anulo abonimin</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturat</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Ende pa fatura</translation>
    </message>
    <message>
        <source>Renews %1</source>
        <translation>Rinovohet %1</translation>
    </message>
    <message>
        <source>Cancels at period end</source>
        <translation>Anulohet në fund të periudhës</translation>
    </message>
    <message>
        <source>Subscription canceled</source>
        <translation>Abonimi u anulua</translation>
    </message>
</context>
</TS>
