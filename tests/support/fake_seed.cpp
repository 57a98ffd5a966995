/*
 * Builds the data of an invented salon business around one reference time and offers lookups on
 * it. The constructor fills the lists in order of dependence: branches, staff, services and
 * clients come first, because bookings and reviews pick from them, and the notifications need the
 * finished bookings. Records refer to each other by id. Varied values come from one generator with
 * a fixed seed, so the same build and reference time give the same data. The lookups return
 * pointers into the lists, which stay valid only while those lists are not changed.
 */
#include "fake_seed.h"

#include <algorithm>
#include <random>

namespace qv::test {

namespace {

// The length is taken from the UTF-8 bytes, not from the QString: "€" is one character there but
// three bytes here, and the shorter count would cut the text off.
boost::json::string js(const QString &s)
{
    const QByteArray u = s.toUtf8();
    return boost::json::string(boost::json::string_view(u.constData(), size_t(u.size())));
}

} // namespace

// Turns cents into a euro amount with thousands separators: 123450 gives "1234", then "1,234", and
// with the remaining 50 cents "€1,234.50".
QString FakeSeed::money(qint64 cents)
{
    const bool negative = cents < 0;
    // Splitting the absolute value keeps both the euros and the cents from being negative; the
    // sign returns at the very end, in front of the symbol, so -1250 gives "-€12.50".
    const qint64 abs = negative ? -cents : cents;
    QString whole = QString::number(abs / 100);
    // Works from the right, so an inserted comma never shifts a position still to come: "1234567"
    // becomes "1234,567" and then "1,234,567". Three digits or fewer skip the loop.
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    QString out = QStringLiteral("€") + whole;
    // Whole amounts show no decimals, so 4500 is "€45". Otherwise the cents are padded to two
    // digits: 1205 gives "€12.05", not "€12.5".
    if (abs % 100)
        out += QStringLiteral(".%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + out : out;
}

FakeSeed::FakeSeed(const QDateTime &reference) : now(reference)
{
    // All the random choices below share this generator, so adding, removing or moving a single
    // draw changes the values drawn after it. Tests that rely on particular names or counts can
    // then break.
    std::mt19937 rng(20261217);
    // Gives 0 to n - 1, ready to use as an index. n must be at least 1, so the lists picked from
    // must not be empty.
    const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // True for about a share p of the calls; chance(0.75) is true three times in four.
    const auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    const QDate today = now.date();

    tenant = SeedTenant{1,
                        QStringLiteral("Aura Hair & Beauty"),
                        QStringLiteral("aura-hair-beauty"),
                        QStringLiteral("pro"),
                        QStringLiteral("salon"),
                        QStringLiteral("Hair & beauty salon"),
                        QStringLiteral("salon")};

    users = {
        {1,
         QStringLiteral("Eleni Papadopoulou"),
         QStringLiteral("eleni@aura-salon.gr"),
         QStringLiteral("aura-demo-2026"),
         {QStringLiteral("owner")}},
        {2,
         QStringLiteral("Arben Hoxha"),
         QStringLiteral("arben@aura-salon.al"),
         QStringLiteral("aura-staff-2026"),
         {QStringLiteral("staff")}},
        {3,
         QStringLiteral("Nikos Georgiou"),
         QStringLiteral("nikos@aura-salon.gr"),
         QStringLiteral("aura-admin-2026"),
         {QStringLiteral("admin")}},
    };

    // Order matters here: a review added through the service goes to the first branch, and the
    // seeded reviews take the first three in turn.
    branches = {
        {1, QStringLiteral("Kalamaria"), QStringLiteral("Κομνηνών 24"), QStringLiteral("Θεσσαλονίκη"), QStringLiteral("Ελλάδα"),
         QStringLiteral("551 33"), QStringLiteral("+30 2310 441 520"), QStringLiteral("kalamaria@aura-salon.gr"),
         QStringLiteral("https://images.aura-salon.example/branches/kalamaria.jpg"), true, true},
        {2, QStringLiteral("Blloku"), QStringLiteral("Rruga Pjetër Bogdani 18"), QStringLiteral("Tiranë"),
         QStringLiteral("Shqipëri"), QStringLiteral("1019"), QStringLiteral("+355 69 204 7781"),
         QStringLiteral("blloku@aura-salon.al"), QString(), false, true},
        {3, QStringLiteral("Limassol Marina"), QStringLiteral("Spyrou Araouzou 97"), QStringLiteral("Limassol"),
         QStringLiteral("Cyprus"), QString(), QStringLiteral("+357 25 871 330"), QString(), QString(), false, true},
    };

    staff = {
        {1, 1, QStringLiteral("Μαρία Κωνσταντίνου"), QStringLiteral("Senior stylist"), QStringLiteral("maria@aura-salon.gr"),
         QStringLiteral("+30 694 112 3344"), true},
        {2, 1, QStringLiteral("Γιώργος Αλεξίου"), QStringLiteral("Barber"), QStringLiteral("giorgos@aura-salon.gr"),
         QStringLiteral("+30 697 551 0021"), true},
        {3, 1, QStringLiteral("Σοφία Δημητρίου"), QStringLiteral("Colourist"), QStringLiteral("sofia@aura-salon.gr"),
         QStringLiteral("+30 698 870 4410"), true},
        {4, 2, QStringLiteral("Elira Çela"), QStringLiteral("Stylist"), QStringLiteral("elira@aura-salon.al"),
         QStringLiteral("+355 68 330 1122"), true},
        {5, 2, QStringLiteral("Dritan Kola"), QStringLiteral("Barber"), QStringLiteral("dritan@aura-salon.al"),
         QStringLiteral("+355 69 811 4500"), true},
        {6, 2, QStringLiteral("Anisa Lleshi"), QStringLiteral("Nail technician"), QString(), QStringLiteral("+355 67 402 9918"),
         true},
        {7, 3, QStringLiteral("Andreas Charalambous"), QStringLiteral("Stylist"), QStringLiteral("andreas@aura-salon.example"),
         QString(), true},
        {8, 3, QStringLiteral("Chloe Ioannou"), QStringLiteral("Beautician"), QString(), QString(), false},
    };

    // The second number is the parent's id, 0 for a top-level category: Cuts, Colour and Styling
    // sit under Hair (1), Manicure and Pedicure under Nails (3).
    categories = {
        {1, 0, QStringLiteral("Hair")},         {2, 0, QStringLiteral("Beard")},    {3, 0, QStringLiteral("Nails")},
        {4, 0, QStringLiteral("Skin & brows")}, {5, 1, QStringLiteral("Cuts")},     {6, 1, QStringLiteral("Colour")},
        {7, 1, QStringLiteral("Styling")},      {8, 3, QStringLiteral("Manicure")}, {9, 3, QStringLiteral("Pedicure")},
    };

    // After the id comes the category's id, and after the texts the minutes and the price in
    // cents: the first service belongs to Cuts (5), takes 60 minutes and costs 4500 cents, or €45.
    // The position in the list matters too, because bookings pick by index.
    services = {
        {1, 5, QStringLiteral("Women's cut & blow-dry"), QStringLiteral("Consultation, wash, cut and finish."), 60, 4500, true},
        {2, 5, QStringLiteral("Men's cut"), QString(), 30, 2000, true},
        {3, 6, QStringLiteral("Balayage"), QStringLiteral("Hand-painted highlights with toner."), 150, 12000, true},
        {4, 6, QStringLiteral("Root colour"), QString(), 90, 5500, true},
        {5, 7, QStringLiteral("Blow-dry"), QString(), 45, 2500, true},
        {6, 7, QStringLiteral("Bridal updo"), QStringLiteral("Trial included."), 90, 8500, true},
        {7, 2, QStringLiteral("Beard trim"), QString(), 20, 1200, true},
        {8, 2, QStringLiteral("Hot towel shave"), QString(), 40, 2500, true},
        {9, 8, QStringLiteral("Gel manicure"), QString(), 50, 3000, true},
        {10, 9, QStringLiteral("Spa pedicure"), QString(), 60, 3500, true},
        {11, 4, QStringLiteral("Brow shaping"), QString(), 20, 1500, true},
        {12, 4, QStringLiteral("Hydrating facial"), QString(), 75, 6000, false},
    };

    // Names are drawn from small pools, for example 6 × 6 = 36 combinations in the last group, so
    // two clients can share a name. Tell them apart by id.
    const QStringList greekFirst = {QStringLiteral("Αικατερίνη"), QStringLiteral("Δημήτρης"),   QStringLiteral("Ελένη"),
                                    QStringLiteral("Κώστας"),     QStringLiteral("Αναστασία"),  QStringLiteral("Γιάννης"),
                                    QStringLiteral("Βασιλική"),   QStringLiteral("Παναγιώτης"), QStringLiteral("Χριστίνα"),
                                    QStringLiteral("Θοδωρής"),    QStringLiteral("Ζωή"),        QStringLiteral("Ηλίας")};
    const QStringList greekLast = {QStringLiteral("Παπαδάκη"),  QStringLiteral("Νικολάου"), QStringLiteral("Οικονόμου"),
                                   QStringLiteral("Μακρή"),     QStringLiteral("Βλάχου"),   QStringLiteral("Σταυρίδης"),
                                   QStringLiteral("Αθανασίου"), QStringLiteral("Ρήγα")};
    const QStringList albFirst = {QStringLiteral("Era"),   QStringLiteral("Besnik"), QStringLiteral("Jonida"),
                                  QStringLiteral("Gëzim"), QStringLiteral("Mirela"), QStringLiteral("Ardit"),
                                  QStringLiteral("Klea"),  QStringLiteral("Ermal")};
    const QStringList albLast = {QStringLiteral("Shehu"), QStringLiteral("Dervishi"), QStringLiteral("Çuni"),
                                 QStringLiteral("Gjoka"), QStringLiteral("Mëhilli"),  QStringLiteral("Basha")};
    const QStringList otherFirst = {QStringLiteral("Sarah"), QStringLiteral("James"), QStringLiteral("Chloé"),
                                    QStringLiteral("Lukas"), QStringLiteral("Anna"),  QStringLiteral("Marco")};
    const QStringList otherLast = {QStringLiteral("Mitchell"), QStringLiteral("O'Brien"), QStringLiteral("Dubois"),
                                   QStringLiteral("Müller"),   QStringLiteral("Rossi"),   QStringLiteral("Kyriacou")};
    for (int i = 0; i < 72; ++i) {
        SeedClient c;
        // Ids run from 101 to 172.
        c.id = 101 + i;
        // The groups take turns, so each supplies 24 of the 72 clients.
        const int group = i % 3;
        if (group == 0) {
            c.name = greekFirst[pick(int(greekFirst.size()))] + QLatin1Char(' ') + greekLast[pick(int(greekLast.size()))];
            // The offsets keep each part at a fixed length without padding: 100 + pick(900) is 100
            // to 999, and 1000 + pick(9000) is 1000 to 9999.
            c.phone = QStringLiteral("+30 69%1 %2 %3").arg(pick(10)).arg(100 + pick(900)).arg(1000 + pick(9000));
        } else if (group == 1) {
            c.name = albFirst[pick(int(albFirst.size()))] + QLatin1Char(' ') + albLast[pick(int(albLast.size()))];
            c.phone = QStringLiteral("+355 6%1 %2 %3").arg(7 + pick(3)).arg(100 + pick(900)).arg(1000 + pick(9000));
        } else {
            c.name = otherFirst[pick(int(otherFirst.size()))] + QLatin1Char(' ') + otherLast[pick(int(otherLast.size()))];
            // About three in ten of this group have no phone. The email is drawn separately below,
            // so a client can lack both.
            if (chance(0.7))
                c.phone = QStringLiteral("+357 99 %1 %2").arg(100 + pick(900)).arg(100 + pick(900));
        }
        // Built from the id, so no two clients share an address even when their names match.
        if (chance(0.75))
            c.email = QStringLiteral("client%1@mail.example").arg(c.id);
        if (i % 9 == 0)
            c.notes = (group == 1) ? QStringLiteral("Preferon ngjyrë të ngrohtë.") : QStringLiteral("Αλλεργία σε αμμωνία.");
        // The first eight clients were created within the last 19 days, the other 64 between 30
        // and 429 days ago. That gap fixes the number of clients newer than 30 days at eight,
        // whatever is drawn.
        c.createdOn = today.addDays(-(i < 8 ? pick(20) : 30 + pick(400)));
        clients << c;
    }

    // Bookings: every day from six weeks back to three weeks ahead, at each branch.
    int bookingId = 5001;
    for (int day = -42; day <= 21; ++day) {
        const QDate date = today.addDays(day);
        if (date.dayOfWeek() == 7)
            continue; // closed on Sundays
        for (const SeedBranch &branch : std::as_const(branches)) {
            // Points into the staff list, which must not change while the team is in use. Each
            // branch needs at least one active member, or the pick below has nothing to choose
            // from.
            QList<const SeedStaff *> team;
            for (const SeedStaff &s : std::as_const(staff))
                if (s.branchId == branch.id && s.active)
                    team << &s;
            // The first branch gets 4 to 6 bookings a day, the others 2 to 4.
            const int count = (branch.id == 1 ? 4 : 2) + pick(3);
            for (int n = 0; n < count; ++n) {
                SeedBooking b;
                b.id = bookingId++;
                b.branchId = branch.id;
                b.staffId = team[pick(int(team.size()))]->id;
                // Picks only from the first eleven services, so the twelfth, the facial, never
                // appears in a seeded booking. A service inserted earlier in the list would shift
                // this range.
                const SeedService &svc = services[pick(11)];
                b.serviceId = svc.id;
                // Duration and price are copied, so changing a service later leaves existing
                // bookings as they were.
                b.durationMinutes = svc.durationMinutes;
                b.priceCents = svc.priceCents;
                b.clientId = clients[pick(int(clients.size()))].id;
                // Starts fall on quarter hours from 09:00 to 18:45, the last one from 9 + 9 hours
                // and 3 × 15 minutes.
                b.startsAt = QDateTime(date, QTime(9 + pick(10), pick(4) * 15));
                // What counts is the end, not the start: at 12:00 a one-hour booking from 11:30 is
                // still running, so it gets one of the upcoming statuses.
                const bool past = b.startsAt.addSecs(qint64(b.durationMinutes) * 60) <= now;
                if (past) {
                    // The second chance applies only to what the first leaves over: 82% completed,
                    // 0.18 × 0.6 = 10.8% cancelled and the remaining 7.2% no-show.
                    b.status = chance(0.82) ? bookingStatus::completed
                        : chance(0.6)       ? bookingStatus::cancelled
                                            : bookingStatus::noShow;
                    // Only completed bookings can be paid. Two or more days back about 96% are,
                    // while for yesterday and today it is about half, which leaves some recent
                    // work unpaid.
                    b.paid = b.status == bookingStatus::completed && (day < -1 ? !chance(0.04) : chance(0.5));
                } else {
                    // Chained in the same way: 70% confirmed, 0.3 × 0.85 = 25.5% pending and 4.5%
                    // cancelled.
                    b.status = chance(0.7) ? bookingStatus::confirmed
                        : chance(0.85)     ? bookingStatus::pending
                                           : bookingStatus::cancelled;
                }
                if (chance(0.12))
                    b.notes = chance(0.5) ? QStringLiteral("Θέλει καφέ χωρίς ζάχαρη.")
                                          : QStringLiteral("Klientja vjen me vajzën.");
                bookings << b;
            }
        }
    }
    // The loops go day by day and branch by branch, so the times within a day are mixed until this
    // sort. Ids were given before it, so a lower id can start later, and last() is the latest
    // start, not the highest id. Bookings with equal starts keep their creation order.
    std::stable_sort(bookings.begin(), bookings.end(),
                     [](const SeedBooking &a, const SeedBooking &b) { return a.startsAt < b.startsAt; });

    // The empty entry is deliberate data: with six texts used in turn, every sixth review has no
    // comment and is sent with null.
    const QStringList reviewTexts = {
        QStringLiteral("Υπέροχη εξυπηρέτηση, η Μαρία είναι καταπληκτική!"),
        QStringLiteral("Shërbim i shkëlqyer, do të kthehem përsëri."),
        QStringLiteral("Lovely salon, a little wait at the desk."),
        QStringLiteral("Πολύ καλό κούρεμα αλλά λίγο ακριβό."),
        QStringLiteral("Ambient shumë i këndshëm dhe staf i sjellshëm."),
        QString(),
    };
    for (int i = 0; i < 24; ++i) {
        SeedReview r;
        // Ids run from 801 to 824, and the service's POST handler numbers new reviews on from
        // there.
        r.id = 801 + i;
        r.branchId = branches[i % 3].id;
        r.clientId = clients[pick(int(clients.size()))].id;
        // Reviews 804, 811 and 818 (i = 3, 10 and 17) get 2 or 3 stars, the others 4 or 5, so low
        // ratings exist at known places.
        r.rating = i % 7 == 3 ? 2 + pick(2) : 4 + pick(2);
        r.comment = reviewTexts[i % reviewTexts.size()];
        // Each review has its own three-day window: 0 to 2 days ago for the first, 3 to 5 for the
        // second. The windows don't overlap, so the list is newest first without sorting.
        r.createdAt = QDateTime(today.addDays(-i * 3 - pick(3)), QTime(10 + pick(9), pick(60)));
        // Hides reviews 806, 814 and 822 (i = 5, 13 and 21).
        r.visible = i % 8 != 5;
        reviews << r;
    }

    // Listed newest first, from 1 to 11 days ago. The closing flag is the read state, so the
    // service reports two unread at the start. An empty phone or email becomes null in its
    // replies.
    inquiries = {
        {901, 1, QStringLiteral("Ιωάννα Λαζαρίδου"), QStringLiteral("ioanna@mail.example"), QStringLiteral("+30 697 000 1122"),
         QStringLiteral("Νυφικό χτένισμα"), QStringLiteral("Καλησπέρα, θα ήθελα τιμή για νυφικό χτένισμα τον Ιούνιο."),
         QDateTime(today.addDays(-1), QTime(18, 40)), false},
        {902, 2, QStringLiteral("Blerina Hasani"), QStringLiteral("blerina@mail.example"), QString(), QStringLiteral("Orari"),
         QStringLiteral("Përshëndetje, a jeni të hapur të dielën?"), QDateTime(today.addDays(-2), QTime(9, 5)), false},
        {903, 3, QStringLiteral("Tom Baker"), QStringLiteral("tom.baker@mail.example"), QStringLiteral("+44 7700 900123"),
         QStringLiteral("Gift card"), QStringLiteral("Do you sell gift cards for the spa pedicure?"),
         QDateTime(today.addDays(-6), QTime(13, 12)), true},
        {904, 1, QStringLiteral("Σταύρος Μπέης"), QString(), QStringLiteral("+30 694 555 7788"), QString(),
         QStringLiteral("Έχετε διαθεσιμότητα για ξύρισμα το Σάββατο;"), QDateTime(today.addDays(-11), QTime(11, 30)), true},
    };

    // Must come after the sort, because the first link leads to the booking with the latest start.
    // The age labels are fixed texts and don't follow the reference time.
    notifications = {
        {1, QStringLiteral("booking"), QStringLiteral("Νέα κράτηση"),
         QStringLiteral("Η Ελένη Οικονόμου έκλεισε Balayage για αύριο στις 11:00."), QStringLiteral("πριν από 5 λεπτά"),
         QStringLiteral("/bookings/%1").arg(bookings.isEmpty() ? 0 : bookings.last().id), true},
        {2, QStringLiteral("review"), QStringLiteral("Vlerësim i ri"),
         QStringLiteral("Era Shehu la 5 yje: \"Shërbim i shkëlqyer!\""), QStringLiteral("1 orë më parë"),
         QStringLiteral("/reviews"), true},
        {3, QStringLiteral("order"), QStringLiteral("Payment received"), QStringLiteral("€120 for Balayage was paid online."),
         QStringLiteral("Yesterday"), QStringLiteral("/payments/new"), false},
        {4, QStringLiteral("booking"), QStringLiteral("Ακύρωση"),
         QStringLiteral("Ο Γιάννης Νικολάου ακύρωσε το ραντεβού της Πέμπτης."), QStringLiteral("Χθες"),
         QStringLiteral("/bookings"), false},
        {5, QStringLiteral("system"), QStringLiteral("Njoftim sistemi"),
         QStringLiteral("Plani juaj Pro rinovohet më 1 të muajit."), QStringLiteral("3 ditë më parë"), QString(), false},
    };

    // Both periods are set around today, from 10 or 30 days back to 40 or 60 days ahead, so the
    // offers are current whatever the reference date.
    offers = {
        {1, QStringLiteral("Χειμερινή προσφορά βαφής"), 15, 3, today.addDays(-10), today.addDays(40)},
        {2, QStringLiteral("Ofertë për studentët"), 10, 0, today.addDays(-30), today.addDays(60)},
    };

    // One flat object. The settings PATCH writes to online_booking_enabled, email_confirmations,
    // whatsapp_reminders and sms_fallback by name, so renaming one of them here means changing
    // that mapping too.
    settings = boost::json::object{
        {"business_name", js(tenant.name)},
        {"email", "hello@aura-salon.gr"},
        {"phone", "+30 2310 441 520"},
        {"website", "https://aura-salon.example"},
        {"address", js(QStringLiteral("Κομνηνών 24, Θεσσαλονίκη"))},
        {"currency", "EUR"},
        {"timezone", "Europe/Athens"},
        {"online_booking_enabled", true},
        {"email_confirmations", true},
        {"whatsapp_reminders", true},
        {"sms_fallback", false},
        {"deposit_percent", 20},
        {"vat_rate", 24},
        {"auto_confirm_bookings", false},
        {"send_reminders", true},
        {"reminder_hours_before", 24},
        {"allow_cancellation", true},
        {"cancellation_hours", 12},
    };
    // can_cancel starts as true, which lets the first cancel request through. The renewal lies 14
    // days after the reference date and the invoices 1, 2 and 3 months before it, newest first.
    billing = boost::json::object{
        {"billing_configured", true},
        {"plan", boost::json::object{{"slug", "pro"}, {"name", "Pro"}, {"price_formatted", "€39/mo"}}},
        {"subscription",
         boost::json::object{{"status", "active"},
                             {"status_label", "Active"},
                             {"renews_label", js(today.addDays(14).toString(QStringLiteral("d MMM yyyy")))},
                             {"can_cancel", true},
                             {"cancel_at_period_end", false}}},
        {"invoices",
         boost::json::array{
             boost::json::object{{"id", 11},
                                 {"invoice_number", "INV-2026-011"},
                                 {"amount_formatted", "€39.00"},
                                 {"status", "Paid"},
                                 {"issue_label", js(today.addMonths(-1).toString(QStringLiteral("d MMM yyyy")))}},
             boost::json::object{{"id", 10},
                                 {"invoice_number", "INV-2026-010"},
                                 {"amount_formatted", "€39.00"},
                                 {"status", "Paid"},
                                 {"issue_label", js(today.addMonths(-2).toString(QStringLiteral("d MMM yyyy")))}},
             boost::json::object{{"id", 9},
                                 {"invoice_number", "INV-2026-009"},
                                 {"amount_formatted", "€29.00"},
                                 {"status", "Paid"},
                                 {"issue_label", js(today.addMonths(-3).toString(QStringLiteral("d MMM yyyy")))}},
         }},
        {"plans",
         boost::json::array{boost::json::object{{"slug", "starter"}, {"name", "Starter"}, {"price_formatted", "€19/mo"}},
                            boost::json::object{{"slug", "pro"}, {"name", "Pro"}, {"price_formatted", "€39/mo"}}}},
    };
    integrations = seedIntegrations(); // fake_endpoints_integrations.cpp
}

// Ignores letter case and any spaces around the address passed in. Returns null when no user
// matches, so check before use.
const SeedUser *FakeSeed::userByEmail(const QString &email) const
{
    for (const SeedUser &u : users)
        if (u.email.compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            return &u;
    return nullptr;
}

// Searches from the front and returns the first match, or null for an unknown id. Callers must
// handle null, as records may carry an id that leads nowhere.
template<class T>
static const T *byId(const QList<T> &list, int id)
{
    for (const T &item : list)
        if (item.id == id)
            return &item;
    return nullptr;
}

const SeedClient *FakeSeed::client(int id) const { return byId(clients, id); }
const SeedService *FakeSeed::service(int id) const { return byId(services, id); }
const SeedStaff *FakeSeed::staffMember(int id) const { return byId(staff, id); }
const SeedBranch *FakeSeed::branch(int id) const { return byId(branches, id); }
const SeedCategory *FakeSeed::category(int id) const { return byId(categories, id); }

// Both dates are included, so the same date twice gives one day, and a start after the end gives
// an empty list. Only the start date counts, and cancelled bookings are included. The results keep
// the order of the bookings list, which the constructor sorted by start.
QList<const SeedBooking *> FakeSeed::bookingsBetween(const QDate &from, const QDate &to) const
{
    QList<const SeedBooking *> out;
    for (const SeedBooking &b : bookings)
        if (b.startsAt.date() >= from && b.startsAt.date() <= to)
            out << &b;
    return out;
}

} // namespace qv::test
