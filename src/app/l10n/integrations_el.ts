<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BookingLinkController</name>
    <message>
        <source>Quilvane booking QR</source>
        <translation>QR κράτησης Quilvane</translation>
    </message>
    <message>
        <source>Could not download QR code</source>
        <translation>Αποτυχία λήψης QR code</translation>
    </message>
</context>
<context>
    <name>BookingLinkScreen</name>
    <message>
        <source>Booking link &amp; QR</source>
        <translation>Σύνδεσμος κράτησης &amp; QR</translation>
    </message>
    <message>
        <source>Share this URL in bios, WhatsApp or email — clients open your full booking page.</source>
        <translation>Μοιραστείτε το URL σε bio, WhatsApp ή email — οι πελάτες ανοίγουν τη σελίδα κράτησης.</translation>
    </message>
    <message>
        <source>Public booking URL</source>
        <translation>Δημόσιο URL κράτησης</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Αντιγραφή συνδέσμου</translation>
    </message>
    <message>
        <source>Booking link copied</source>
        <translation>Ο σύνδεσμος αντιγράφηκε</translation>
    </message>
    <message>
        <source>Open booking page</source>
        <translation>Άνοιγμα σελίδας κράτησης</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Κωδικός QR</translation>
    </message>
    <message>
        <source>Print or display so clients can open booking with their camera.</source>
        <translation>Εκτυπώστε ή εμφανίστε ώστε οι πελάτες να σκανάρουν με την κάμερα.</translation>
    </message>
    <message>
        <source>QR unavailable</source>
        <translation>Το QR δεν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Προετοιμασία…</translation>
    </message>
    <message>
        <source>Download QR (PNG)</source>
        <translation>Λήψη QR (PNG)</translation>
    </message>
</context>
<context>
    <name>EmbedScreen</name>
    <message>
        <source>Website embed</source>
        <translation>Ενσωμάτωση ιστότοπου</translation>
    </message>
    <message>
        <source>Embed booking on your website with an iframe or popup button.</source>
        <translation>Ενσωματώστε την κράτηση στον ιστότοπό σας με iframe ή popup.</translation>
    </message>
    <message>
        <source>Iframe embed</source>
        <translation>Ενσωμάτωση iframe</translation>
    </message>
    <message>
        <source>Copy iframe</source>
        <translation>Αντιγραφή iframe</translation>
    </message>
    <message>
        <source>Embed code copied</source>
        <translation>Ο κώδικας ενσωμάτωσης αντιγράφηκε</translation>
    </message>
    <message>
        <source>JavaScript popup</source>
        <translation>Popup JavaScript</translation>
    </message>
    <message>
        <source>Copy popup script</source>
        <translation>Αντιγραφή script popup</translation>
    </message>
    <message>
        <source>Popup script copied</source>
        <translation>Το script popup αντιγράφηκε</translation>
    </message>
    <message>
        <source>Open embed preview</source>
        <translation>Προεπισκόπηση embed</translation>
    </message>
    <message>
        <source>Full booking page</source>
        <translation>Πλήρης σελίδα κράτησης</translation>
    </message>
</context>
<context>
    <name>GoogleIntegrationController</name>
    <message>
        <source>Updated</source>
        <translation>Ενημερώθηκε</translation>
    </message>
</context>
<context>
    <name>GoogleIntegrationScreen</name>
    <message>
        <source>Paste your Quilvane booking URL into Google Business Profile so Maps shows an appointment entry.</source>
        <translation>Επικολλήστε το URL κράτησης Quilvane στο Google Business Profile για ραντεβού στους Χάρτες.</translation>
    </message>
    <message>
        <source>Appointment link</source>
        <translation>Σύνδεσμος ραντεβού</translation>
    </message>
    <message>
        <source>Copy booking URL</source>
        <translation>Αντιγραφή URL κράτησης</translation>
    </message>
    <message>
        <source>Booking URL copied</source>
        <translation>Το URL κράτησης αντιγράφηκε</translation>
    </message>
    <message>
        <source>Open booking page</source>
        <translation>Άνοιγμα σελίδας κράτησης</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Αποθήκευση…</translation>
    </message>
    <message>
        <source>I&apos;ve added it</source>
        <translation>Το πρόσθεσα</translation>
    </message>
    <message>
        <source>Sandbox mode — test before going live.</source>
        <translation>Λειτουργία sandbox — δοκιμάστε πριν το live.</translation>
    </message>
    <message>
        <source>Connect your Place ID to sync availability with Google.</source>
        <translation>Συνδέστε το Place ID για συγχρονισμό διαθεσιμότητας με Google.</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Επεξεργασία…</translation>
    </message>
    <message>
        <source>Connect Place ID</source>
        <translation>Σύνδεση Place ID</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Συγχρονισμός τώρα</translation>
    </message>
    <message>
        <source>Disable schedule sync</source>
        <translation>Απενεργοποίηση συγχρονισμού προγράμματος</translation>
    </message>
    <message>
        <source>Enable schedule sync</source>
        <translation>Ενεργοποίηση συγχρονισμού προγράμματος</translation>
    </message>
</context>
<context>
    <name>IntegrationActions</name>
    <message>
        <source>Invalid link</source>
        <translation>Μη έγκυρος σύνδεσμος</translation>
    </message>
    <message>
        <source>Could not open browser — link copied to clipboard</source>
        <translation>Αποτυχία ανοίγματος browser — ο σύνδεσμος αντιγράφηκε</translation>
    </message>
</context>
<context>
    <name>IntegrationScreenFrame</name>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
</context>
<context>
    <name>IntegrationsController</name>
    <message>
        <source>Booking link &amp; QR</source>
        <translation>Σύνδεσμος κράτησης &amp; QR</translation>
    </message>
    <message>
        <source>Website embed</source>
        <translation>Ενσωμάτωση ιστότοπου</translation>
    </message>
</context>
<context>
    <name>IntegrationsScreen</name>
    <message>
        <source>Integrations</source>
        <translation>Ενσωματώσεις</translation>
    </message>
    <message>
        <source>Connect channels your clients already use.</source>
        <translation>Συνδέστε κανάλια που χρησιμοποιούν ήδη οι πελάτες σας.</translation>
    </message>
</context>
<context>
    <name>StripeIntegrationScreen</name>
    <message>
        <source>Card deposits and checkout for client bookings.</source>
        <translation>Προκαταβολές με κάρτα και checkout για κρατήσεις.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Μη συνδεδεμένο</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
</context>
<context>
    <name>WhatsAppIntegrationController</name>
    <message>
        <source>WhatsApp settings saved</source>
        <translation>Οι ρυθμίσεις WhatsApp αποθηκεύτηκαν</translation>
    </message>
</context>
<context>
    <name>WhatsAppIntegrationScreen</name>
    <message>
        <source>Send booking confirmations and reminders on WhatsApp.</source>
        <translation>Αποστολή επιβεβαιώσεων και υπενθυμίσεων μέσω WhatsApp.</translation>
    </message>
    <message>
        <source>Enable WhatsApp for salon</source>
        <translation>Ενεργοποίηση WhatsApp για το σαλόνι</translation>
    </message>
    <message>
        <source>Booking confirmation</source>
        <translation>Επιβεβαίωση κράτησης</translation>
    </message>
    <message>
        <source>After each new booking</source>
        <translation>Μετά από κάθε νέα κράτηση</translation>
    </message>
    <message>
        <source>Day-before reminder</source>
        <translation>Υπενθύμιση μια μέρα πριν</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Αποθήκευση…</translation>
    </message>
    <message>
        <source>Save WhatsApp settings</source>
        <translation>Αποθήκευση ρυθμίσεων WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp is not live for this salon yet.</source>
        <translation>Το WhatsApp δεν είναι ενεργό ακόμη για αυτό το σαλόνι.</translation>
    </message>
</context>
</TS>
