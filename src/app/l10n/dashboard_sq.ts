<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>BranchSwitcherSheet</name>
    <message>
        <source>Switch branch</source>
        <translation>Ndrysho degën</translation>
    </message>
    <message>
        <source>Dashboard updates for the selected salon</source>
        <translation>Paneli përditësohet për salonin e zgjedhur</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>In progress</source>
        <translation>Në proces</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Në pritje</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Përfunduar</translation>
    </message>
    <message>
        <source>No-show</source>
        <translation>Nuk u paraqit</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anuluar</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Konfirmuar</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Nesër</translation>
    </message>
    <message>
        <source>Free Plan</source>
        <translation>Plani falas</translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <extracomment>The capitalised plan name in %1.</extracomment>
        <translation>Plani %1</translation>
    </message>
    <message>
        <source>You&apos;re on %1</source>
        <translation>Jeni në planin %1</translation>
    </message>
    <message>
        <source>Manage billing &amp; invoices</source>
        <translation>Menaxho faturimin &amp; faturat</translation>
    </message>
    <message>
        <source>See your plan, invoices and WhatsApp messages.</source>
        <translation>Shikoni planin, faturat dhe mesazhet WhatsApp.</translation>
    </message>
</context>
<context>
    <name>DashboardHeader</name>
    <message>
        <source>Notifications</source>
        <translation>Njoftimet</translation>
    </message>
</context>
<context>
    <name>NewCustomersCard</name>
    <message>
        <source>New customers</source>
        <translation>Klientë të rinj</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Shiko të gjitha</translation>
    </message>
</context>
<context>
    <name>ProfileMenuSheet</name>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Switch branch</source>
        <translation>Ndrysho degën</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>QuickActionsCard</name>
    <message>
        <source>Quick actions</source>
        <translation>Veprime të shpejta</translation>
    </message>
    <message>
        <source>New booking</source>
        <translation>Rezervim i ri</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Shto klient</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Regjistro pagesën</translation>
    </message>
    <message>
        <source>Create offer</source>
        <translation>Krijo ofertë</translation>
    </message>
</context>
<context>
    <name>RevenueOverviewCard</name>
    <message>
        <source>Revenue overview</source>
        <translation>Përmbledhje e të ardhurave</translation>
    </message>
</context>
<context>
    <name>ScheduleCard</name>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Orari i sotëm</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Shiko të gjitha</translation>
    </message>
    <message>
        <source>No bookings today</source>
        <translation>Nuk ka rezervime sot</translation>
    </message>
    <message>
        <source>Share your booking link so clients can book online.</source>
        <translation>Ndani lidhjen e rezervimit që klientët të rezervojnë online.</translation>
    </message>
</context>
<context>
    <name>TopServicesCard</name>
    <message>
        <source>Top services</source>
        <translation>Shërbimet kryesore</translation>
    </message>
    <message>
        <source>No bookings in this period yet</source>
        <translation>Ende pa rezervime në këtë periudhë</translation>
    </message>
</context>
<context>
    <name>UpcomingCard</name>
    <message>
        <source>Upcoming</source>
        <translation>Në vijim</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>7 ditët e ardhshme</translation>
    </message>
    <message>
        <source>Nothing booked for the next 7 days</source>
        <translation>Asnjë rezervim për 7 ditët e ardhshme</translation>
    </message>
</context>
<context>
    <name>qv::DashboardController</name>
    <message>
        <source>This month</source>
        <translation>Këtë muaj</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 ditët e fundit</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Këtë javë</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Këtë vit</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Pronari</translation>
    </message>
    <message>
        <source>Today&apos;s bookings</source>
        <translation>Rezervimet e sotme</translation>
    </message>
    <message>
        <source>Pending payments</source>
        <translation>Pagesa në pritje</translation>
    </message>
    <message>
        <source>Total customers</source>
        <translation>Klientë gjithsej</translation>
    </message>
    <message>
        <source>This month revenue</source>
        <translation>Të ardhurat e muajit</translation>
    </message>
    <message>
        <source>%1 upcoming</source>
        <translation>%1 në vijim</translation>
    </message>
    <message>
        <source>Record from quick actions</source>
        <translation>Regjistro nga veprimet e shpejta</translation>
    </message>
    <message>
        <source>+%1 this month</source>
        <translation>+%1 këtë muaj</translation>
    </message>
    <message>
        <source>From appointments</source>
        <translation>Nga takimet</translation>
    </message>
    <message>
        <source>Nothing to compare with yet</source>
        <translation>Ende pa krahasim</translation>
    </message>
    <message>
        <source> vs last week</source>
        <translation> krahasuar me javën e kaluar</translation>
    </message>
    <message>
        <source> vs last month</source>
        <translation> krahasuar me muajin e kaluar</translation>
    </message>
    <message>
        <source> vs prior 30 days</source>
        <translation> krahasuar me 30 ditët e mëparshme</translation>
    </message>
    <message>
        <source>1 booking</source>
        <translation>1 rezervim</translation>
    </message>
    <message>
        <source>%1 bookings</source>
        <translation>%1 rezervime</translation>
    </message>
    <message>
        <source>No new customers this month yet</source>
        <translation>Asnjë klient i ri këtë muaj</translation>
    </message>
    <message>
        <source>1 new customer this month</source>
        <translation>1 klient i ri këtë muaj</translation>
    </message>
    <message>
        <source>%1 new customers this month</source>
        <translation>%1 klientë të rinj këtë muaj</translation>
    </message>
    <message>
        <source>%1 REVENUE</source>
        <extracomment>The period label upper-cased in %1.</extracomment>
        <translation>TË ARDHURAT %1</translation>
    </message>
    <message>
        <source>Revenue overview</source>
        <translation>Përmbledhje e të ardhurave</translation>
    </message>
    <message>
        <source>Top services</source>
        <translation>Shërbimet kryesore</translation>
    </message>
    <message>
        <source>Revenue period</source>
        <translation>Periudha e të ardhurave</translation>
    </message>
    <message>
        <source>Could not load branches</source>
        <translation>Ngarkimi i degëve dështoi</translation>
    </message>
</context>
</TS>
