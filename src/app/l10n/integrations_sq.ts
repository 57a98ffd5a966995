<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>BookingLinkController</name>
    <message>
        <source>Quilvane booking QR</source>
        <translation>QR rezervimi Quilvane</translation>
    </message>
    <message>
        <source>Could not download QR code</source>
        <translation>Shkarkimi i QR dështoi</translation>
    </message>
</context>
<context>
    <name>BookingLinkScreen</name>
    <message>
        <source>Booking link &amp; QR</source>
        <translation>Lidhja e rezervimit &amp; QR</translation>
    </message>
    <message>
        <source>Share this URL in bios, WhatsApp or email — clients open your full booking page.</source>
        <translation>Ndani URL-në në bio, WhatsApp ose email — klientët hapin faqen e rezervimit.</translation>
    </message>
    <message>
        <source>Public booking URL</source>
        <translation>URL publike e rezervimit</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopjo lidhjen</translation>
    </message>
    <message>
        <source>Booking link copied</source>
        <translation>Lidhja e rezervimit u kopjua</translation>
    </message>
    <message>
        <source>Open booking page</source>
        <translation>Hap faqen e rezervimit</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kodi QR</translation>
    </message>
    <message>
        <source>Print or display so clients can open booking with their camera.</source>
        <translation>Printoni ose shfaqeni që klientët të skanojnë me kamerën.</translation>
    </message>
    <message>
        <source>QR unavailable</source>
        <translation>QR nuk disponohet</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Duke përgatitur…</translation>
    </message>
    <message>
        <source>Download QR (PNG)</source>
        <translation>Shkarko QR (PNG)</translation>
    </message>
</context>
<context>
    <name>EmbedScreen</name>
    <message>
        <source>Website embed</source>
        <translation>Embed i faqes</translation>
    </message>
    <message>
        <source>Embed booking on your website with an iframe or popup button.</source>
        <translation>Vendosni rezervimin në faqen tuaj me iframe ose popup.</translation>
    </message>
    <message>
        <source>Iframe embed</source>
        <translation>Embed iframe</translation>
    </message>
    <message>
        <source>Copy iframe</source>
        <translation>Kopjo iframe</translation>
    </message>
    <message>
        <source>Embed code copied</source>
        <translation>Kodi i embed u kopjua</translation>
    </message>
    <message>
        <source>JavaScript popup</source>
        <translation>Popup JavaScript</translation>
    </message>
    <message>
        <source>Copy popup script</source>
        <translation>Kopjo skriptin popup</translation>
    </message>
    <message>
        <source>Popup script copied</source>
        <translation>Skripti popup u kopjua</translation>
    </message>
    <message>
        <source>Open embed preview</source>
        <translation>Hap parapamjen e embed</translation>
    </message>
    <message>
        <source>Full booking page</source>
        <translation>Faqja e plotë e rezervimit</translation>
    </message>
</context>
<context>
    <name>GoogleIntegrationController</name>
    <message>
        <source>Updated</source>
        <translation>U përditësua</translation>
    </message>
</context>
<context>
    <name>GoogleIntegrationScreen</name>
    <message>
        <source>Paste your Quilvane booking URL into Google Business Profile so Maps shows an appointment entry.</source>
        <translation>Vendosni URL-në e rezervimit Quilvane në Google Business Profile që Maps të shfaqë takime.</translation>
    </message>
    <message>
        <source>Appointment link</source>
        <translation>Lidhja e takimit</translation>
    </message>
    <message>
        <source>Copy booking URL</source>
        <translation>Kopjo URL e rezervimit</translation>
    </message>
    <message>
        <source>Booking URL copied</source>
        <translation>URL e rezervimit u kopjua</translation>
    </message>
    <message>
        <source>Open booking page</source>
        <translation>Hap faqen e rezervimit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>I lidhur</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Duke ruajtur…</translation>
    </message>
    <message>
        <source>I&apos;ve added it</source>
        <translation>E shtova</translation>
    </message>
    <message>
        <source>Sandbox mode — test before going live.</source>
        <translation>Mënyra sandbox — provoni para live.</translation>
    </message>
    <message>
        <source>Connect your Place ID to sync availability with Google.</source>
        <translation>Lidhni Place ID për të sinkronizuar disponueshmërinë me Google.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Duke punuar…</translation>
    </message>
    <message>
        <source>Connect Place ID</source>
        <translation>Lidh Place ID</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sinkronizo tani</translation>
    </message>
    <message>
        <source>Disable schedule sync</source>
        <translation>Çaktivizo sinkronizimin e orarit</translation>
    </message>
    <message>
        <source>Enable schedule sync</source>
        <translation>Aktivizo sinkronizimin e orarit</translation>
    </message>
</context>
<context>
    <name>IntegrationActions</name>
    <message>
        <source>Invalid link</source>
        <translation>Lidhje e pavlefshme</translation>
    </message>
    <message>
        <source>Could not open browser — link copied to clipboard</source>
        <translation>Nuk u hap shfletuesi — lidhja u kopjua</translation>
    </message>
</context>
<context>
    <name>IntegrationScreenFrame</name>
    <message>
        <source>Retry</source>
        <translation>Provo përsëri</translation>
    </message>
</context>
<context>
    <name>IntegrationsController</name>
    <message>
        <source>Booking link &amp; QR</source>
        <translation>Lidhja e rezervimit &amp; QR</translation>
    </message>
    <message>
        <source>Website embed</source>
        <translation>Embed i faqes</translation>
    </message>
</context>
<context>
    <name>IntegrationsScreen</name>
    <message>
        <source>Integrations</source>
        <translation>Integrimet</translation>
    </message>
    <message>
        <source>Connect channels your clients already use.</source>
        <translation>Lidhni kanalet që klientët tuaj përdorin tashmë.</translation>
    </message>
</context>
<context>
    <name>StripeIntegrationScreen</name>
    <message>
        <source>Card deposits and checkout for client bookings.</source>
        <translation>Depozita me kartë dhe checkout për rezervimet e klientëve.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>I lidhur</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Jo i lidhur</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Hap cilësimet</translation>
    </message>
</context>
<context>
    <name>WhatsAppIntegrationController</name>
    <message>
        <source>WhatsApp settings saved</source>
        <translation>Cilësimet WhatsApp u ruajtën</translation>
    </message>
</context>
<context>
    <name>WhatsAppIntegrationScreen</name>
    <message>
        <source>Send booking confirmations and reminders on WhatsApp.</source>
        <translation>Dërgoni konfirmime dhe kujtesa në WhatsApp.</translation>
    </message>
    <message>
        <source>Enable WhatsApp for salon</source>
        <translation>Aktivizo WhatsApp për salonin</translation>
    </message>
    <message>
        <source>Booking confirmation</source>
        <translation>Konfirmimi i rezervimit</translation>
    </message>
    <message>
        <source>After each new booking</source>
        <translation>Pas çdo rezervimi të ri</translation>
    </message>
    <message>
        <source>Day-before reminder</source>
        <translation>Kujtesë një ditë para</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Duke ruajtur…</translation>
    </message>
    <message>
        <source>Save WhatsApp settings</source>
        <translation>Ruaj cilësimet WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp is not live for this salon yet.</source>
        <translation>WhatsApp nuk është aktiv ende për këtë salon.</translation>
    </message>
</context>
</TS>
