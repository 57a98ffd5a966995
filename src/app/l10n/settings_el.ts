<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AppearanceScreen</name>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Μικρό</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Μεγάλο</translation>
    </message>
    <message>
        <source>Extra large</source>
        <translation>Πολύ μεγάλο</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Πελάτης</translation>
    </message>
    <message>
        <source>Classic manicure</source>
        <translation>Κλασικό μανικιούρ</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Επιβεβαιωμένη</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Μέγεθος κειμένου</translation>
    </message>
    <message>
        <source>Works together with your phone’s own text size setting.</source>
        <translation>Λειτουργεί μαζί με τη ρύθμιση μεγέθους κειμένου του τηλεφώνου σας.</translation>
    </message>
</context>
<context>
    <name>LanguagePickerSheet</name>
    <message>
        <source>Choose language</source>
        <translation>Επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Αλβανικά</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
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
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Γλώσσα εφαρμογής</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Συνδρομή</translation>
    </message>
    <message>
        <source>Manage billing &amp; invoices</source>
        <translation>Διαχείριση χρέωσης &amp; τιμολογίων</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Μάρκα</translation>
    </message>
    <message>
        <source>Brand colours</source>
        <translation>Χρώματα μάρκας</translation>
    </message>
    <message>
        <source>Logo &amp; assets</source>
        <translation>Λογότυπο &amp; αρχεία</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Κρατήσεις</translation>
    </message>
    <message>
        <source>Online booking</source>
        <translation>Online κράτηση</translation>
    </message>
    <message>
        <source>Email confirmations</source>
        <translation>Επιβεβαιώσεις email</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Μηνύματα</translation>
    </message>
    <message>
        <source>WhatsApp reminders</source>
        <translation>Υπενθυμίσεις WhatsApp</translation>
    </message>
    <message>
        <source>SMS fallback</source>
        <translation>Εφεδρικό SMS</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Πληρωμές</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>Προκαταβολές</translation>
    </message>
    <message>
        <source>VAT &amp; currency</source>
        <translation>ΦΠΑ &amp; νόμισμα</translation>
    </message>
    <message>
        <source>Free Plan</source>
        <translation>Δωρεάν πλάνο</translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <translation>Πλάνο %1</translation>
    </message>
    <message>
        <source>%1% deposit</source>
        <translation>Προκαταβολή %1%</translation>
    </message>
    <message>
        <source>Logo set</source>
        <translation>Ορισμένο λογότυπο</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Χωρίς λογότυπο</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Ανέβηκε</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Δεν ορίστηκε</translation>
    </message>
</context>
<context>
    <name>SubscriptionScreen</name>
    <message>
        <source>Cancel subscription?</source>
        <translation>Ακύρωση συνδρομής;</translation>
    </message>
    <message>
        <source>Your %1 plan will stop renewing. You can subscribe again anytime.</source>
        <translation>Το πλάνο %1 δεν θα ανανεώνεται. Μπορείτε να εγγραφείτε ξανά οποτεδήποτε.</translation>
    </message>
    <message>
        <source>Keep plan</source>
        <translation>Διατήρηση πλάνου</translation>
    </message>
    <message>
        <source>Cancel plan</source>
        <translation>Ακύρωση πλάνου</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Συνδρομή</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Cancel subscription</source>
        <translation>Ακύρωση συνδρομής</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Τιμολόγια</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Δεν υπάρχουν τιμολόγια ακόμη</translation>
    </message>
    <message>
        <source>Renews %1</source>
        <translation>Ανανεώνεται %1</translation>
    </message>
    <message>
        <source>Cancels at period end</source>
        <translation>Ακυρώνεται στο τέλος περιόδου</translation>
    </message>
    <message>
        <source>Subscription canceled</source>
        <translation>Η συνδρομή ακυρώθηκε</translation>
    </message>
</context>
</TS>
