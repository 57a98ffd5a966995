// Bookings list benchmark (see bench/README.md).
//
// 1. Decode: a 5,000-booking reply of the service's shape (about 2.5 MB) from
//    its bytes to the rows of the bookings list — the client's decode of the
//    reply (charset, JSON), the strict booking reader, the sort for the filter,
//    the date groups and the list model's update — beside a bare Boost.JSON
//    parse of the same bytes, in the same run.
// 2. Search: one keystroke in the bookings search over those 5,000 bookings,
//    from the new text to the updated list model.
//
// Rounds alternate the measured steps so drift in machine load hits both.

#include "core/api/api_client.h"
#include "features/bookings/data/bookings_api.h"
#include "core/state/row_list_model.h"
#include "features/bookings/presentation/bookings_controller.h"
#include "features/bookings/presentation/bookings_view.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace qv;

namespace {

// Goes through UTF-8 with an explicit length, so Greek and Albanian letters keep all their bytes.
// The Boost string copies those bytes, so the temporary array may die at the return.
boost::json::string js(const QString &s)
{
    const QByteArray u = s.toUtf8();
    return boost::json::string(boost::json::string_view(u.constData(), size_t(u.size())));
}

// A reply like the service's "/appointments?filter=all": Greek, Albanian and
// other names, several hundred days around today, every status.
QByteArray makeReply(int count)
{
    // The seed is fixed, so repeated runs draw the same numbers. The bytes still change from day
    // to day, because the dates count from today.
    std::mt19937 rng(9);
    // Gives 0 to n - 1, so n must be at least 1. The literals passed below have to match the array
    // lengths (16, 12, 10, 6 and 7): shortening an array without its literal would read past the
    // end.
    const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    const char *const first[] = {"Αικατερίνη", "Δημήτρης", "Ελένη", "Κώστας", "Era",    "Besnik", "Jonida", "Gëzim",
                                 "Sarah",      "Chloé",    "Ζωή",   "Ηλίας",  "Mirela", "Ardit",  "Lukas",  "Anna"};
    const char *const last[] = {"Παπαδάκη", "Νικολάου", "Οικονόμου", "Shehu",  "Dervishi", "Çuni",
                                "Mitchell", "Dubois",   "Μακρή",     "Βλάχου", "Gjoka",    "Basha"};
    const char *const services[] = {
        "Women's cut & blow-dry", "Men's cut",    "Balayage",    "Root colour", "Blow-dry", "Bridal updo", "Beard trim",
        "Hot towel shave",        "Gel manicure", "Spa pedicure"};
    const char *const staff[] = {"Μαρία Κωνσταντίνου", "Γιώργος Αλεξίου", "Σοφία Δημητρίου",
                                 "Elira Çela",         "Dritan Kola",     "Anisa Lleshi"};
    // "completed" stands three times, which gives it three chances in seven against one for each
    // other status.
    const char *const statuses[] = {"confirmed", "pending", "completed", "completed", "completed", "cancelled", "no_show"};
    const QDate today = QDate::currentDate();
    const QLocale english(QLocale::English);
    boost::json::array data;
    for (int i = 0; i < count; ++i) {
        // Offsets run from -180 to 59, so about three quarters of the bookings lie in the past and
        // 5,000 of them put roughly 21 on each day.
        const QDate day = today.addDays(pick(240) - 180);
        // Quarter hours from 09:00 to 18:45.
        const QDateTime start(day, QTime(9 + pick(10), pick(4) * 15));
        // 20 to 90 minutes in steps of ten.
        const int minutes = 20 + pick(8) * 10;
        // Negative for past days: -1 becomes "Yesterday" and 1 becomes "Tomorrow" in the label.
        const qint64 days = today.daysTo(day);
        const QString label = days == 0 ? QStringLiteral("Today")
            : days == 1                 ? QStringLiteral("Tomorrow")
            : days == -1                ? QStringLiteral("Yesterday")
                                        : english.toString(day, QStringLiteral("ddd d MMM"));
        boost::json::object o;
        o["id"] = 10000 + i;
        // The id and the name are drawn separately, so one client id can turn up under several
        // names. The same holds for services and staff.
        o["client"] = boost::json::object{
            {"id", 100 + pick(400)},
            {"name", js(QString::fromUtf8(first[pick(16)]) + QLatin1Char(' ') + QString::fromUtf8(last[pick(12)]))},
            {"phone", "+30 694 112 3344"}};
        o["service"] = boost::json::object{{"id", 1 + pick(10)}, {"name", services[pick(10)]}, {"duration_minutes", minutes}};
        o["staff"] = boost::json::object{{"id", 1 + pick(6)}, {"name", staff[pick(6)]}};
        o["date"] = js(day.toString(Qt::ISODate));
        o["date_label"] = js(label);
        o["time"] = js(start.toString(QStringLiteral("HH:mm")));
        // The Z is added as text and nothing is converted, so the hour here equals the one in
        // "time".
        o["starts_at"] = js(start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000000")) + QLatin1Char('Z'));
        o["duration_minutes"] = minutes;
        o["duration_label"] = js(QStringLiteral("%1 min").arg(minutes));
        o["price_formatted"] = js(QStringLiteral("€%1").arg(15 + pick(100)));
        o["status"] = statuses[pick(7)];
        o["status_label"] = "Confirmed";
        o["is_today"] = days == 0;
        o["is_paid"] = pick(2) == 0;
        // About one booking in eight has a note. The others carry an explicit null, so the key is
        // present in every booking.
        o["notes"] = pick(8) == 0 ? boost::json::value("Θέλει καφέ χωρίς ζάχαρη.") : boost::json::value(nullptr);
        data.emplace_back(std::move(o));
    }
    // Serialised once into a std::string, then copied into the byte array, which therefore
    // outlives the string.
    const std::string text = boost::json::serialize(boost::json::object{{"data", std::move(data)}});
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Takes a copy because sorting would otherwise reorder the caller's samples. With an even count it
// averages the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. The list must not be
// empty, or the indexes fall outside it.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Reads the nanosecond clock without stopping the timer, so fractions of a millisecond survive and
// the caller decides when to restart.
double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

using ListModel = state::RowModel<BookingListRow>;
QString keyOf(const BookingListRow &row) { return row.key; }

// What the controller does with the view's rows.
void show(ListModel &model, const BookingsView &view) { model.setRows(bookingListRows(view)); }

struct Stats {
    double med, min, max;
};
// Needs at least one sample, since the minimum and maximum are dereferenced unchecked. The braces
// fill med, min and max in that order.
Stats stats(const std::vector<double> &v)
{
    return {median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// The way from the bytes to the model in its stages, each timed alone.
void stages(const QByteArray &reply, int runs)
{
    std::vector<double> parse, decode, read, sort, lines, rows, model;
    // One round more than asked for: round 0 runs every stage but its times are dropped, leaving
    // each vector with exactly `runs` samples.
    for (int round = 0; round < runs + 1; ++round) {
        QElapsedTimer t;
        t.start();
        {
            // The time is read inside this block, before the parsed tree is destroyed, so freeing
            // it is not counted and its memory is released before the next stage starts.
            const boost::json::value parsed = boost::json::parse(
                boost::json::string_view(reply.constData(), size_t(reply.size())));
            if (round > 0)
                parse.push_back(ms(t));
        }
        t.restart();
        // From here each stage consumes an earlier one's result. Each time is saved before the
        // timer restarts, which keeps the bookkeeping out of the next figure.
        const boost::json::object object = ApiClient::decode(200, QByteArrayLiteral("application/json"), reply);
        const double decodeMs = ms(t);
        t.restart();
        const QList<BookingItem> bookings = BookingsApi::bookingsFromReply(object);
        const double readMs = ms(t);
        t.restart();
        BookingsView view;
        view.setBookings(bookings, BookingsFilter::all);
        const double sortMs = ms(t);
        t.restart();
        // These lines are not handed on: the rows stage below takes the view itself. Adding up the
        // stage medians can therefore count more work than main's single figure.
        const std::vector<BookingsView::Line> shown = view.lines();
        const double linesMs = ms(t);
        t.restart();
        QList<BookingListRow> list = bookingListRows(view);
        const double rowsMs = ms(t);
        // Built before the restart, so only the filling of an empty model is timed.
        ListModel listModel(&keyOf);
        t.restart();
        // The list is given away here and must not be read afterwards.
        listModel.setRows(std::move(list));
        const double modelMs = ms(t);
        if (round > 0) {
            decode.push_back(decodeMs);
            read.push_back(readMs);
            sort.push_back(sortMs);
            lines.push_back(linesMs);
            rows.push_back(rowsMs);
            model.push_back(modelMs);
        }
    }
    const auto line = [](const char *what, const std::vector<double> &v) {
        const Stats s = stats(v);
        std::printf("  %-44s median %6.2f ms (min %.2f, max %.2f)\n", what, s.med, s.min, s.max);
    };
    std::printf("Stages:\n");
    line("bare Boost.JSON parse", parse);
    line("client's decode (charset, bounded JSON)", decode);
    line("strict reader to BookingItems", read);
    line("view: sort (shares the list)", sort);
    line("view: date groups and keys", lines);
    line("list rows (sharing the bookings)", rows);
    line("model update (first fill)", model);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Rounds of each measure (default 15)."), QStringLiteral("N"),
                      QStringLiteral("15")});
    parser.addOption({QStringLiteral("stages"), QStringLiteral("Also time each stage of the decode alone.")});
    parser.addOption({QStringLiteral("no-search"), QStringLiteral("Leave out the search (to profile the decode).")});
    parser.process(app);
    // Text that is no number converts to 0 and is raised to 3, as is "--runs 1", so the medians
    // below always have samples.
    const int runs = std::max(3, parser.value(QStringLiteral("runs")).toInt());

    // Built once, outside all timing, so both measures read identical bytes.
    const QByteArray reply = makeReply(5000);
    std::printf("Reply: 5000 bookings, %.2f MB\n", double(reply.size()) / 1e6);

    std::vector<double> parseTimes, decodeTimes;
    for (int round = 0; round < runs + 1; ++round) {
        QElapsedTimer t;
        t.start();
        boost::json::value parsed = boost::json::parse(boost::json::string_view(reply.constData(), size_t(reply.size())));
        const double parseMs = ms(t);
        if (!parsed.is_object())
            return 1;

        // A new model each round makes every update a first fill. Reusing one would measure a
        // refresh of rows it already holds.
        ListModel model(&keyOf);
        t.restart();
        const boost::json::object object = ApiClient::decode(200, QByteArrayLiteral("application/json"), reply);
        const QList<BookingItem> bookings = BookingsApi::bookingsFromReply(object);
        BookingsView view;
        view.setBookings(bookings, BookingsFilter::all);
        show(model, view);
        // Taken while the object, the bookings, the view and the model are still alive, so their
        // destruction is left out.
        const double decodeMs = ms(t);
        // Only a shortfall ends the run; more rows than bookings are accepted.
        if (model.rowCount() < 5000)
            return 1;
        if (round > 0) { // the first round warms caches and allocators
            parseTimes.push_back(parseMs);
            decodeTimes.push_back(decodeMs);
        }
    }
    const double parseMedian = median(parseTimes), decodeMedian = median(decodeTimes);
    std::printf("Bare Boost.JSON parse:          median %7.2f ms (min %.2f, max %.2f)\n", parseMedian,
                *std::min_element(parseTimes.begin(), parseTimes.end()),
                *std::max_element(parseTimes.begin(), parseTimes.end()));
    std::printf("Reply to list model:            median %7.2f ms (min %.2f, max %.2f)\n", decodeMedian,
                *std::min_element(decodeTimes.begin(), decodeTimes.end()),
                *std::max_element(decodeTimes.begin(), decodeTimes.end()));
    // Medians are divided, not single rounds: 20 ms against 10 ms prints 2.00. The goal is only
    // printed, and missing it does not change the exit status.
    std::printf("Ratio list model : bare parse   %.2f (goal <= 2)\n", decodeMedian / parseMedian);

    // The stages can still be timed without the search, so they are handled here before the early
    // return.
    if (parser.isSet(QStringLiteral("no-search"))) {
        if (parser.isSet(QStringLiteral("stages")))
            stages(reply, runs);
        return 0;
    }

    // Search: type a client's name letter by letter, then delete it again.
    const QList<BookingItem> bookings = BookingsApi::bookingsFromReply(
        ApiClient::decode(200, QByteArrayLiteral("application/json"), reply));
    BookingsView view;
    view.setBookings(bookings, BookingsFilter::all);
    ListModel model(&keyOf);
    // Fills the model before any keystroke is timed, so the first one measures an update and not a
    // first fill.
    show(model, view);
    const QString word = QStringLiteral("ελένη οικ");
    QStringList texts;
    // Prefixes grow to the full word, then shrink to the empty text. The full word appears once,
    // as the second loop starts one character shorter.
    for (qsizetype i = 1; i <= word.size(); ++i)
        texts << word.left(i);
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        texts << word.left(i);
    std::vector<double> keyTimes;
    // Keeps the samples of each text apart, while keyTimes pools them all for the summary line.
    std::vector<std::vector<double>> perText(size_t(texts.size()));
    for (int round = 0; round < runs; ++round) {
        // Each round starts from a list not searched yet (its lower-cased
        // names are made at the first letter, as after a new reply).
        view.setBookings(bookings, BookingsFilter::all);
        // The model is not refilled after setBookings, so from the second round on it still holds
        // the rows of the previous round's last text, the empty one.
        for (qsizetype k = 0; k < texts.size(); ++k) {
            QElapsedTimer t;
            t.start();
            view.setQuery(texts.at(k));
            show(model, view);
            keyTimes.push_back(ms(t));
            perText[size_t(k)].push_back(keyTimes.back());
        }
    }
    // The count is texts times rounds. The maximum covers every keystroke, so a single slow one
    // shows even when the median is low.
    std::printf("Search keystroke (%zu):        median %7.2f ms, max %.2f ms (goal <= 4)\n", keyTimes.size(), median(keyTimes),
                *std::max_element(keyTimes.begin(), keyTimes.end()));
    if (parser.isSet(QStringLiteral("stages"))) {
        std::printf("Keystrokes, median of each:");
        for (qsizetype k = 0; k < texts.size(); ++k)
            std::printf(" \"%s\" %.2f", qPrintable(texts.at(k)), median(perText[size_t(k)]));
        std::printf("\n");
        stages(reply, runs);
    }
    return 0;
}
