<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>MenuStubScreen</name>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>This section is coming soon — check back shortly.</source>
        <translation>Αυτή η ενότητα έρχεται σύντομα.</translation>
    </message>
</context>
<context>
    <name>MoreMenu</name>
    <message>
        <source>Business</source>
        <translation>Επιχείρηση</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Εταιρεία</translation>
    </message>
    <message>
        <source>Salon profile, logo &amp; contact</source>
        <translation>Προφίλ σαλονιού, λογότυπο &amp; επικοινωνία</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Καταστήματα</translation>
    </message>
    <message>
        <source>Locations &amp; opening hours</source>
        <translation>Τοποθεσίες &amp; ωράριο</translation>
    </message>
    <message>
        <source>Online booking</source>
        <translation>Online κράτηση</translation>
    </message>
    <message>
        <source>Public book page &amp; embed</source>
        <translation>Δημόσια σελίδα &amp; ενσωμάτωση</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Υπηρεσίες</translation>
    </message>
    <message>
        <source>Prices, duration &amp; staff mapping</source>
        <translation>Τιμές, διάρκεια &amp; προσωπικό</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Κατηγορίες</translation>
    </message>
    <message>
        <source>Hair, beard, nails…</source>
        <translation>Μαλλιά, γένια, νύχια…</translation>
    </message>
    <message>
        <source>Sub-categories</source>
        <translation>Υποκατηγορίες</translation>
    </message>
    <message>
        <source>Organise your menu</source>
        <translation>Οργανώστε το μενού σας</translation>
    </message>
    <message>
        <source>Team &amp; clients</source>
        <translation>Ομάδα &amp; πελάτες</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Προσωπικό</translation>
    </message>
    <message>
        <source>Team, schedules &amp; commissions</source>
        <translation>Ομάδα, πρόγραμμα &amp; προμήθειες</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Πελάτες</translation>
    </message>
    <message>
        <source>Client book &amp; history</source>
        <translation>Βιβλίο πελατών &amp; ιστορικό</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>Κριτικές</translation>
    </message>
    <message>
        <source>Ratings from your clients</source>
        <translation>Αξιολογήσεις από πελάτες</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Αναφορές</translation>
    </message>
    <message>
        <source>Daily report</source>
        <translation>Ημερήσια αναφορά</translation>
    </message>
    <message>
        <source>Today’s performance</source>
        <translation>Απόδοση σήμερα</translation>
    </message>
    <message>
        <source>Overall report</source>
        <translation>Συνολική αναφορά</translation>
    </message>
    <message>
        <source>Revenue &amp; growth</source>
        <translation>Έσοδα &amp; ανάπτυξη</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Ενσωματώσεις</translation>
    </message>
    <message>
        <source>WhatsApp, Google, embed &amp; QR</source>
        <translation>WhatsApp, Google, embed &amp; QR</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Ιστότοπος</translation>
    </message>
    <message>
        <source>Inquiries</source>
        <translation>Μηνύματα</translation>
    </message>
    <message>
        <source>Messages from your site</source>
        <translation>Μηνύματα από τον ιστότοπο</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Brand, payments &amp; preferences</source>
        <translation>Μάρκα, πληρωμές &amp; προτιμήσεις</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Theme and text size</source>
        <translation>Θέμα και μέγεθος κειμένου</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Συνδρομή</translation>
    </message>
    <message>
        <source>Plan &amp; renewals</source>
        <translation>Πλάνο &amp; ανανεώσεις</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Τιμολόγια</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
</context>
<context>
    <name>MoreScreen</name>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Salon owner dashboard &amp; settings</source>
        <translation>Πίνακας ελέγχου &amp; ρυθμίσεις</translation>
    </message>
    <message>
        <source>You&apos;re on </source>
        <translation>Έχετε το πλάνο </translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Διαχείριση</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
</context>
</TS>
