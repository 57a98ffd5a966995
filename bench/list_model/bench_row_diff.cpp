// How long RowModel::setRows takes for a list of 5,000 booking-like rows:
// the first fill, a refresh that changes nothing, a typical refresh (some rows
// changed, removed, added and moved) and the worst order change (reversed).
// Prints the median and the range of each over the runs.

#include "core/state/row_list_model.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// One list row whose id serves as the model's key. Q_GADGET in a .cpp file is why the .moc file is
// included at the end.
struct BookingRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString client MEMBER client)
    Q_PROPERTY(QString service MEMBER service)
    Q_PROPERTY(QString staff MEMBER staff)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(int status MEMBER status)
public:
    QString id, client, service, staff, time, price;
    int status = 0;
    // Compares all seven members, so a row with only a new status differs from its older copy
    // although the id is the same.
    bool operator==(const BookingRow &) const = default;
};

constexpr int rowCount = 5000;

// Every field follows from the id alone, so equal arguments give equal rows. Id 701 becomes
// "Client 1", "Service 21", "Staff 5", "2026-03-2 9:00", "91.00" and status 5.
QList<BookingRow> bookings(int count, int firstId)
{
    QList<BookingRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        rows.append(BookingRow{QString::number(id), QStringLiteral("Client %1").arg(id % 700),
                               QStringLiteral("Service %1").arg(id % 40), QStringLiteral("Staff %1").arg(id % 12),
                               QStringLiteral("2026-03-%1 %2:00").arg(1 + id % 28).arg(8 + id % 10),
                               QStringLiteral("%1.00").arg(20 + id % 90), id % 6});
    }
    return rows;
}

// 50 rows changed, 20 removed, 20 added, 10 moved.
QList<BookingRow> typicalRefresh(QList<BookingRow> rows, QRandomGenerator &random)
{
    // Works on the by-value copy, so the caller's list stays as it was. An index can be drawn
    // twice, so 50 is the upper limit of changed rows.
    for (int i = 0; i < 50; ++i)
        rows[random.bounded(int(rows.size()))].status += 1;
    // The bound is read again each time because the list shrinks; a fixed 5,000 could point past
    // the end.
    for (int i = 0; i < 20; ++i)
        rows.removeAt(random.bounded(int(rows.size())));
    // Ids 100000 to 100019 lie far above the base list's 1 to 5000, so no key occurs twice.
    const QList<BookingRow> added = bookings(20, 100000);
    // The extra 1 lets a row land after the last one.
    for (const BookingRow &row : added)
        rows.insert(random.bounded(int(rows.size()) + 1), row);
    // Both positions may come out equal, which moves nothing.
    for (int i = 0; i < 10; ++i)
        rows.move(random.bounded(int(rows.size())), random.bounded(int(rows.size())));
    return rows;
}

struct Figures {
    QString name;
    std::vector<double> ms;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Applies 5,000-row lists to the list model."));
    parser.addHelpOption();
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Rounds (default 21)."), QStringLiteral("N"),
                                  QStringLiteral("21"));
    parser.addOption(runsOption);
    parser.process(app);
    // At least one run, even for text that is no number, because the report indexes into the
    // samples.
    const int runs = std::max(1, parser.value(runsOption).toInt());

    // Seeded once, outside the loop: each run gets a different refresh, but the program repeats
    // the same series every time it starts.
    QRandomGenerator random(5000);
    const QList<BookingRow> base = bookings(rowCount, 1);
    QList<BookingRow> reversed = base;
    std::reverse(reversed.begin(), reversed.end());

    // The order matters: the loop below fills these by index, 0 to 3.
    std::vector<Figures> figures{{QStringLiteral("first fill, 5,000 rows"), {}},
                                 {QStringLiteral("refresh, nothing changed"), {}},
                                 {QStringLiteral("refresh, 50 changed / 20 removed / 20 added / 10 moved"), {}},
                                 {QStringLiteral("refresh, order reversed"), {}}};
    auto time = [](const std::function<void()> &step) {
        QElapsedTimer timer;
        timer.start();
        step();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    // No warm-up round is dropped, so the first run counts too.
    for (int run = 0; run < runs; ++run) {
        // A new model per run, or the first fill would be a refresh from the second run on.
        qv::state::RowModel<BookingRow> model([](const BookingRow &row) { return row.id; });
        figures[0].ms.push_back(time([&] { model.setRows(base); }));
        figures[1].ms.push_back(time([&] { model.setRows(base); }));
        // Prepared outside the timed step, so only the model's update is measured.
        const QList<BookingRow> next = typicalRefresh(base, random);
        figures[2].ms.push_back(time([&] { model.setRows(next); }));
        // Untimed. It brings the model back to the base order, so the next step measures a pure
        // reversal and not one mixed with the refresh.
        model.setRows(base);
        figures[3].ms.push_back(time([&] { model.setRows(reversed); }));
    }

    QTextStream out(stdout);
    out << "RowModel::setRows, " << runs << " runs (median [min - max] ms)\n";
    for (Figures &f : figures) {
        // Sorted in place, so front and back are the range. The middle index is 10 for 21 runs; an
        // even count takes the upper of the two middle values.
        std::sort(f.ms.begin(), f.ms.end());
        out << QStringLiteral("  %1: %2 [%3 - %4]\n")
                   .arg(f.name)
                   .arg(f.ms[f.ms.size() / 2], 0, 'f', 2)
                   .arg(f.ms.front(), 0, 'f', 2)
                   .arg(f.ms.back(), 0, 'f', 2);
    }
    return 0;
}

#include "bench_row_diff.moc"
