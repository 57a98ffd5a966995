<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BranchSwitcherSheet</name>
    <message>
        <source>Switch branch</source>
        <translation>Αλλαγή καταστήματος</translation>
    </message>
    <message>
        <source>Dashboard updates for the selected salon</source>
        <translation>Ο πίνακας ενημερώνεται για το επιλεγμένο σαλόνι</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>In progress</source>
        <translation>Σε εξέλιξη</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Εκκρεμεί</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένη</translation>
    </message>
    <message>
        <source>No-show</source>
        <translation>Δεν εμφανίστηκε</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Ακυρωμένη</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Επιβεβαιωμένη</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Αύριο</translation>
    </message>
    <message>
        <source>Free Plan</source>
        <translation>Δωρεάν πλάνο</translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <extracomment>The capitalised plan name in %1.</extracomment>
        <translation>Πλάνο %1</translation>
    </message>
    <message>
        <source>You&apos;re on %1</source>
        <translation>Έχετε το πλάνο %1</translation>
    </message>
    <message>
        <source>Manage billing &amp; invoices</source>
        <translation>Διαχείριση χρέωσης &amp; τιμολογίων</translation>
    </message>
    <message>
        <source>See your plan, invoices and WhatsApp messages.</source>
        <translation>Δείτε το πρόγραμμά σας, τιμολόγια και μηνύματα WhatsApp.</translation>
    </message>
</context>
<context>
    <name>DashboardHeader</name>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
</context>
<context>
    <name>NewCustomersCard</name>
    <message>
        <source>New customers</source>
        <translation>Νέοι πελάτες</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Προβολή όλων</translation>
    </message>
</context>
<context>
    <name>ProfileMenuSheet</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Switch branch</source>
        <translation>Αλλαγή καταστήματος</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
</context>
<context>
    <name>QuickActionsCard</name>
    <message>
        <source>Quick actions</source>
        <translation>Γρήγορες ενέργειες</translation>
    </message>
    <message>
        <source>New booking</source>
        <translation>Νέα κράτηση</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Προσθήκη πελάτη</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Καταχώρηση πληρωμής</translation>
    </message>
    <message>
        <source>Create offer</source>
        <translation>Δημιουργία προσφοράς</translation>
    </message>
</context>
<context>
    <name>RevenueOverviewCard</name>
    <message>
        <source>Revenue overview</source>
        <translation>Επισκόπηση εσόδων</translation>
    </message>
</context>
<context>
    <name>ScheduleCard</name>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Σημερινό πρόγραμμα</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Προβολή όλων</translation>
    </message>
    <message>
        <source>No bookings today</source>
        <translation>Δεν υπάρχουν κρατήσεις σήμερα</translation>
    </message>
    <message>
        <source>Share your booking link so clients can book online.</source>
        <translation>Μοιραστείτε τον σύνδεσμο κρατήσεων για να κλείνουν οι πελάτες online.</translation>
    </message>
</context>
<context>
    <name>TopServicesCard</name>
    <message>
        <source>Top services</source>
        <translation>Κορυφαίες υπηρεσίες</translation>
    </message>
    <message>
        <source>No bookings in this period yet</source>
        <translation>Δεν υπάρχουν κρατήσεις σε αυτή την περίοδο</translation>
    </message>
</context>
<context>
    <name>UpcomingCard</name>
    <message>
        <source>Upcoming</source>
        <translation>Επερχόμενα</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Επόμενες 7 ημέρες</translation>
    </message>
    <message>
        <source>Nothing booked for the next 7 days</source>
        <translation>Καμία κράτηση τις επόμενες 7 ημέρες</translation>
    </message>
</context>
<context>
    <name>qv::DashboardController</name>
    <message>
        <source>This month</source>
        <translation>Αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Τελευταίες 30 ημέρες</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Αυτή την εβδομάδα</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Φέτος</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ιδιοκτήτης</translation>
    </message>
    <message>
        <source>Today&apos;s bookings</source>
        <translation>Σημερινές κρατήσεις</translation>
    </message>
    <message>
        <source>Pending payments</source>
        <translation>Εκκρεμείς πληρωμές</translation>
    </message>
    <message>
        <source>Total customers</source>
        <translation>Σύνολο πελατών</translation>
    </message>
    <message>
        <source>This month revenue</source>
        <translation>Έσοδα μήνα</translation>
    </message>
    <message>
        <source>%1 upcoming</source>
        <translation>%1 επερχόμενες</translation>
    </message>
    <message>
        <source>Record from quick actions</source>
        <translation>Καταχώρηση από γρήγορες ενέργειες</translation>
    </message>
    <message>
        <source>+%1 this month</source>
        <translation>+%1 αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>From appointments</source>
        <translation>Από ραντεβού</translation>
    </message>
    <message>
        <source>Nothing to compare with yet</source>
        <translation>Δεν υπάρχει ακόμη σύγκριση</translation>
    </message>
    <message>
        <source> vs last week</source>
        <translation> σε σχέση με την προηγούμενη εβδομάδα</translation>
    </message>
    <message>
        <source> vs last month</source>
        <translation> σε σχέση με τον προηγούμενο μήνα</translation>
    </message>
    <message>
        <source> vs prior 30 days</source>
        <translation> σε σχέση με τις προηγούμενες 30 ημέρες</translation>
    </message>
    <message>
        <source>1 booking</source>
        <translation>1 κράτηση</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 κρατήσεις</translation>
    </message>
    <message>
        <source>No new customers this month yet</source>
        <translation>Κανένας νέος πελάτης αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>1 new customer this month</source>
        <translation>1 νέος πελάτης αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>%1 new customers this month</source>
        <translation>%1 νέοι πελάτες αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>%1 REVENUE</source>
        <extracomment>The period label upper-cased in %1.</extracomment>
        <translation>ΕΣΟΔΑ %1</translation>
    </message>
    <message>
        <source>Revenue overview</source>
        <translation>Επισκόπηση εσόδων</translation>
    </message>
    <message>
        <source>Top services</source>
        <translation>Κορυφαίες υπηρεσίες</translation>
    </message>
    <message>
        <source>Revenue period</source>
        <translation>Περίοδος εσόδων</translation>
    </message>
    <message>
        <source>Could not load branches</source>
        <translation>Αποτυχία φόρτωσης καταστημάτων</translation>
    </message>
</context>
</TS>
