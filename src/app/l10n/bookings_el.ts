<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BookingDatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Προηγούμενος μήνας</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Επόμενος μήνας</translation>
    </message>
</context>
<context>
    <name>BookingDetailScreen</name>
    <message>
        <source>Booking</source>
        <translation>Κράτηση</translation>
    </message>
    <message>
        <source>Could not load booking</source>
        <translation>Αποτυχία φόρτωσης κράτησης</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Υπηρεσία</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Προσωπικό</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Πότε</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Σήμανση ως ολοκληρωμένη</translation>
    </message>
    <message>
        <source>No-show</source>
        <translation>Δεν εμφανίστηκε</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>BookingStatus</name>
    <message>
        <source>In progress</source>
        <translation>Σε εξέλιξη</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Επερχόμενη</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Επιβεβαιωμένη</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένη</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Ακυρωμένη</translation>
    </message>
    <message>
        <source>No-show</source>
        <translation>Δεν εμφανίστηκε</translation>
    </message>
</context>
<context>
    <name>BookingsScreen</name>
    <message>
        <source>Bookings</source>
        <translation>Κρατήσεις</translation>
    </message>
    <message>
        <source>Manage appointments</source>
        <translation>Διαχείριση ραντεβού</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Search bookings…</source>
        <translation>Αναζήτηση κρατήσεων…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Επερχόμενα</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένα</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Ακυρωμένα</translation>
    </message>
    <message>
        <source>Could not load bookings</source>
        <translation>Αποτυχία φόρτωσης κρατήσεων</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No bookings here</source>
        <translation>Δεν υπάρχουν κρατήσεις εδώ</translation>
    </message>
    <message>
        <source>Try another filter or date range</source>
        <translation>Δοκιμάστε άλλο φίλτρο ή περίοδο</translation>
    </message>
</context>
<context>
    <name>BookingsSummaryStrip</name>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Επερχόμενα</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Έσοδα</translation>
    </message>
</context>
<context>
    <name>NewBookingScreen</name>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>New booking</source>
        <translation>Νέα κράτηση</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Πελάτης</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Υπάρχων</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Νέος πελάτης</translation>
    </message>
    <message>
        <source>Select client</source>
        <translation>Επιλογή πελάτη</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Ονοματεπώνυμο</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>Email (προαιρετικά)</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Υπηρεσία</translation>
    </message>
    <message>
        <source>Select service</source>
        <translation>Επιλογή υπηρεσίας</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Προσωπικό</translation>
    </message>
    <message>
        <source>Date &amp; time</source>
        <translation>Ημερομηνία &amp; ώρα</translation>
    </message>
    <message>
        <source>Note (optional)</source>
        <translation>Σημείωση (προαιρετικά)</translation>
    </message>
    <message>
        <source>Allergies or preferences</source>
        <translation>Αλλεργίες ή προτιμήσεις</translation>
    </message>
    <message>
        <source>Create booking</source>
        <translation>Δημιουργία κράτησης</translation>
    </message>
</context>
<context>
    <name>qv::NewBookingController</name>
    <message>
        <source>Duration </source>
        <translation>Διάρκεια </translation>
    </message>
    <message>
        <source>Booking created</source>
        <translation>Η κράτηση δημιουργήθηκε</translation>
    </message>
</context>
<context>
    <name>qv::StatusChange</name>
    <message>
        <source>Marked as completed</source>
        <translation>Σημειώθηκε ως ολοκληρωμένη</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Η κράτηση ακυρώθηκε</translation>
    </message>
    <message>
        <source>Marked as no-show</source>
        <translation>Σημειώθηκε ως μη εμφάνιση</translation>
    </message>
</context>
</TS>
