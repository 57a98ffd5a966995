// The way from a list reply to the bookings list's rows, as the list builds
// it for thousands of bookings: the whole reply reads the same as each
// booking read alone; the status rule on the reply's bytes is the rule on
// texts; the rows share their bookings (and keep them alive) and work out
// each role from the booking; a new list under a search is searched by its
// own names; a language or theme change reaches the cards already shown.

#include "app_harness.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/theme/app_colors.h"
#include "features/bookings/data/bookings_api.h"
#include "features/bookings/presentation/bookings_controller.h"
#include "features/bookings/presentation/bookings_view.h"

#include <QQuickItem>

#include <memory>

using namespace qv;
using qv::test::AppHarness;
using theme::AppColors;

// QTest data columns need a metatype, and cardRolesFromTheBooking has a column of this type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// Sets only what these tests look at and leaves the rest at its defaults. The day is a day of
// March 2025, so it must lie between 1 and 31 for the start to be a valid date.
BookingItem booking(const QString &id, const QString &client, int day, const QString &label = QStringLiteral("L"))
{
    BookingItem b;
    b.id = id;
    b.clientName = client;
    b.dateLabel = label;
    b.startsAt = QDateTime(QDate(2025, 3, day), QTime(10, 0));
    return b;
}

// Keeps the list's order, so one comparison checks both which bookings are there and in what
// order.
QString idsOf(const QList<BookingItem> &list)
{
    QStringList ids;
    for (const BookingItem &b : list)
        ids << b.id;
    return ids.join(QLatin1Char(' '));
}
} // namespace

class BookingsListRowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

private slots:
    void init() { AppColors::setDark(false); }
    void cleanup()
    {
        // The app goes first, so putting the theme back below does not reach cards that are still
        // alive. The dark setting is static and would otherwise carry over into the next test.
        m_app.reset();
        AppColors::setDark(false);
    }

    // Read from the reply's bytes, the status rule gives what it gives on
    // the same texts as strings (ASCII and otherwise, any case).
    void statusFromBytesIsTheTextRule_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isToday");
        // Near misses on purpose: accented letters, a Kelvin sign, whose lower case is a plain k
        // of fewer bytes, and a text longer than any status word. With 12 statuses, 7 labels and
        // both values of isToday this makes 168 rows.
        const QStringList statuses = {
            "confirmed", "COMPLETED",   "Cancelled", "no_show",   "NO_SHOW",        "Pending",
            "",          "rescheduled", "compléted", "ÇANCELLED", "\u212Aompleted", QString(40, QLatin1Char('x'))};
        // The phrase in other case and inside a longer text, then with a doubled blank, a dotted
        // capital İ and a missing last letter. Each could be treated differently by a rule on
        // bytes and a rule on characters.
        const QStringList labels = {"",           "In progress", "now IN PROGRESS!", "in  progress", "İN PROGRESS",
                                    "Σε εξέλιξη", "in progres"};
        for (const QString &s : statuses)
            for (const QString &l : labels)
                for (bool today : {false, true})
                    QTest::addRow("%s|%s|%d", qPrintable(s.left(12)), qPrintable(l), int(today)) << s << l << today;
    }
    void statusFromBytesIsTheTextRule()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(bool, isToday);
        // Named variables, not temporaries: the string views below point into these bytes and need
        // them alive until the comparison is done.
        const QByteArray s = status.toUtf8(), l = label.toUtf8();
        QCOMPARE(BookingsApi::statusFrom(std::string_view(s.constData(), size_t(s.size())),
                                         std::string_view(l.constData(), size_t(l.size())), isToday),
                 BookingsApi::statusFrom(status, label, isToday));
    }

    // The list reader carries texts from one booking to the next; every
    // booking still reads exactly as it reads alone.
    void wholeReplyReadsAsEachBookingAlone()
    {
        // Chosen to trip a reader that reuses the previous text: exact repeats, a name one letter
        // shorter, an empty one, one with a blank at its end and one in other case. Only a
        // comparison of the whole text tells them all apart.
        const char *const names[] = {"Ελένη Οικονόμου", "Era Shehu", "Ελένη Οικονόμου", "Ελένη Οικονόμο", "",
                                     "Era Shehu ",      "era shehu"};
        boost::json::array data;
        // Each member changes with its own period, so present, null and differing values meet in
        // many combinations. Booking 42, for instance, has a null id, no service, the status
        // no_show and a note of 210 characters.
        for (int i = 0; i < 60; ++i) {
            boost::json::object o;
            o["id"] = i % 7 == 0 ? boost::json::value(nullptr) : boost::json::value(1000 + i);
            o["client"] = boost::json::object{{"name", names[i % 7]}};
            if (i % 3)
                o["service"] = boost::json::object{{"name", i % 2 ? "Balayage" : "Men's cut"}, {"duration_minutes", 30}};
            o["date_label"] = i % 5 ? boost::json::value(i % 2 ? "Today" : "Tomorrow") : boost::json::value(nullptr);
            o["date"] = "2025-03-14";
            o["time"] = i % 2 ? "10:30" : "10:3";
            o["price_formatted"] = i % 4 ? boost::json::value("€45") : boost::json::value(nullptr);
            o["status"] = i % 6 ? boost::json::value("Confirmed") : boost::json::value("no_show");
            o["status_label"] = i % 11 ? "" : "In Progress";
            o["is_today"] = i % 2 == 0;
            // At i = 0 this is an empty note, which must stay distinct from the null notes of
            // other bookings; the longest, at i = 57, has 285 characters.
            o["notes"] = i % 3 == 0 ? boost::json::value(boost::json::string(size_t(i * 5), 'n')) : boost::json::value(nullptr);
            // Every ninth start is no date at all. Whatever the single reader makes of "soon", the
            // list reader must make the same.
            o["starts_at"] = i % 9 ? "2025-03-14T10:30:00.000000Z" : "soon";
            data.push_back(std::move(o));
        }
        const boost::json::object reply{{"data", data}};
        const QList<BookingItem> all = BookingsApi::bookingsFromReply(reply);
        QCOMPARE(all.size(), qsizetype(data.size()));
        for (qsizetype i = 0; i < all.size(); ++i)
            QVERIFY2(all.at(i) == BookingsApi::bookingFromJson(data.at(size_t(i)).as_object()), qPrintable(QString::number(i)));

        // A wrong kind anywhere still fails the whole list.
        boost::json::array broken = data;
        // Changes a copy, well inside the list, after 42 good bookings have been read: the error
        // must surface instead of a shortened list.
        broken.at(42).as_object()["time"] = 1030;
        QVERIFY_THROWS_EXCEPTION(TypeError, BookingsApi::bookingsFromReply(boost::json::object{{"data", broken}}));
    }

    // Each card role comes from its own member of the booking.
    void cardRolesFromTheBooking_data()
    {
        // An optional, because a booking without a note and one whose note is empty are different
        // cases: hasNote is false for the first and true for the second.
        QTest::addColumn<std::optional<QString>>("notes");
        QTest::addColumn<int>("status");
        QTest::newRow("no note, confirmed") << std::optional<QString>() << int(BookingStatus::confirmed);
        QTest::newRow("empty note, no-show") << std::optional<QString>(QString()) << int(BookingStatus::noShow);
        QTest::newRow("a note, in progress") << std::optional<QString>(QStringLiteral("Καφέ")) << int(BookingStatus::inProgress);
    }
    void cardRolesFromTheBooking()
    {
        QFETCH(std::optional<QString>, notes);
        QFETCH(int, status);
        // Lower-case Greek names, so the initials ΕΟ and Σ expected below show that letters are
        // raised to capitals beyond ASCII too.
        BookingItem b = booking(QStringLiteral("41"), QStringLiteral("ελένη οικονόμου"), 14, QStringLiteral("Today"));
        b.serviceName = QStringLiteral("Balayage");
        b.staffName = QStringLiteral("σοφία");
        b.time = QStringLiteral("10:30");
        b.durationLabel = QStringLiteral("45 min");
        b.priceFormatted = QStringLiteral("€45");
        b.status = BookingStatus(status);
        // Opaque and different from each other, so a mix-up of the accent and the staff colour
        // would show.
        b.accent = 0xFF112233;
        b.staffColor = 0xFF445566;
        b.notes = notes;
        BookingsView view;
        view.setBookings({b}, BookingsFilter::today);

        // The function gives the model each row's identity; the card for booking 41 has the key
        // "b41".
        state::RowModel<BookingListRow> model([](const BookingListRow &row) { return row.key; });
        model.setRows(bookingListRows(view));
        // One booking makes two rows, its date header and its card.
        QCOMPARE(model.count(), 2);
        // Looks roles up by name, so the test does not depend on their numbers or order.
        const auto role = [&model](int row, const char *name) { return model.data(model.index(row), model.roleOf(name)); };
        QCOMPARE(role(0, "isHeader").toBool(), true);
        QCOMPARE(role(0, "headerLabel").toString(), mockRelativeDateLabel(QStringLiteral("Today")));
        QCOMPARE(role(0, "groupCount").toInt(), 1);
        // A card's role asked of a header row must answer with an empty text, as a header stands
        // for no single booking.
        QCOMPARE(role(0, "statusLabel").toString(), QString());

        QCOMPARE(role(1, "isHeader").toBool(), false);
        QCOMPARE(role(1, "key").toString(), QStringLiteral("b41"));
        QCOMPARE(role(1, "bookingId").toString(), QStringLiteral("41"));
        QCOMPARE(role(1, "clientName").toString(), b.clientName);
        QCOMPARE(role(1, "clientInitials").toString(), QStringLiteral("ΕΟ"));
        QCOMPARE(role(1, "serviceName").toString(), QStringLiteral("Balayage"));
        QCOMPARE(role(1, "staffName").toString(), QStringLiteral("σοφία"));
        QCOMPARE(role(1, "staffInitial").toString(), QStringLiteral("Σ"));
        QCOMPARE(role(1, "time").toString(), QStringLiteral("10:30"));
        QCOMPARE(role(1, "durationLabel").toString(), QStringLiteral("45 min"));
        QCOMPARE(role(1, "priceFormatted").toString(), QStringLiteral("€45"));
        QCOMPARE(role(1, "statusLabel").toString(), bookingStatusLabel(b.status));
        QCOMPARE(role(1, "statusBackground").value<QColor>(), bookingStatusColors(b.status).first);
        QCOMPARE(role(1, "statusForeground").value<QColor>(), bookingStatusColors(b.status).second);
        QCOMPARE(role(1, "accent").value<QColor>(), QColor::fromRgba(0xFF112233));
        QCOMPARE(role(1, "staffColor").value<QColor>(), QColor::fromRgba(0xFF445566));
        QCOMPARE(role(1, "hasNote").toBool(), notes.has_value());
        QCOMPARE(role(1, "note").toString(), notes.value_or(QString()));
    }

    // The rows own a share of the list they came from: it lives while they do.
    void rowsKeepTheirBookingsAlive()
    {
        BookingsView view;
        // Watches the list without owning it, so expired() tells exactly when the last real owner
        // has let go.
        std::weak_ptr<const QList<BookingItem>> first;
        QList<BookingListRow> rows;
        {
            QList<BookingItem> list;
            // The days run from 1 to 28 and start again, so every date is valid and several
            // bookings share a day.
            for (int i = 0; i < 50; ++i)
                list << booking(QString::number(i), QStringLiteral("Client %1").arg(i), 1 + i % 28);
            view.setBookings(list, BookingsFilter::all);
            first = view.bookings();
            rows = bookingListRows(view);
        }
        // Replaces the view's list. The local list went with the block above, so from here on only
        // the rows can be keeping the first one alive.
        view.setBookings({booking(QStringLiteral("x"), QStringLiteral("Other"), 3)}, BookingsFilter::all);
        QVERIFY(!first.expired());
        int cards = 0;
        for (const BookingListRow &row : std::as_const(rows)) {
            // Only card rows are followed to their booking; headers are passed over and not
            // counted.
            if (row.isHeader)
                continue;
            ++cards;
            QCOMPARE(row.booking->clientName, QStringLiteral("Client ") + row.booking->id);
            // The second initial is the first character of the number, so "Client 17" gives C1.
            QCOMPARE(row.clientInitials(), QStringLiteral("C") + row.booking->id.left(1));
        }
        QCOMPARE(cards, 50);
        rows.clear();
        // With the rows gone nothing may still hold the list; an owner left over would keep every
        // replaced list in memory.
        QVERIFY(first.expired());
    }

    // A list that arrives while a search is typed is searched by its own
    // names, not by the names of the list before.
    void newListUnderASearch()
    {
        BookingsView view;
        // The query is set before there is any list, so it must be kept and applied to each list
        // that arrives.
        view.setQuery(QStringLiteral("ANN"));
        view.setBookings({booking("1", "Anna", 3), booking("2", "Era", 4)}, BookingsFilter::today);
        QCOMPARE(idsOf(view.matching()), QStringLiteral("1"));
        // "Anna" was first in the old list and "Era" is first in this one. Matches remembered by
        // position would give 3; searching the new names gives 4 and 5, also showing that ANN is
        // found inside "Joanna".
        view.setBookings({booking("3", "Era", 3), booking("4", "Joanna", 4), booking("5", "Anna", 5)}, BookingsFilter::today);
        QCOMPARE(idsOf(view.matching()), QStringLiteral("4 5"));
        // Names shared by several bookings, and equal names made apart.
        const QString shared = QStringLiteral("Ελένη Οικονόμου");
        // Bookings 6 and 7 share one string buffer, while 8 has the same text in a buffer of its
        // own. A search that remembers results by buffer must still find 8.
        view.setBookings({booking("6", shared, 3), booking("7", shared, 4),
                          booking("8", QString::fromUtf8("Ελένη Οικονόμου"), 5), booking("9", "Era", 6)},
                         BookingsFilter::today);
        // Capitals against a name in lower case, so Greek letters have to match without regard to
        // case as well.
        view.setQuery(QStringLiteral("ΟΙΚΟΝ"));
        QCOMPARE(idsOf(view.matching()), QStringLiteral("6 7 8"));
        view.setQuery(QString());
        QCOMPARE(idsOf(view.matching()), QStringLiteral("6 7 8 9"));
    }

    // The cards on screen take a new language and a new theme in place.
    void shownCardsFollowLanguageAndTheme()
    {
        m_app = AppHarness::openedAtHome(QSize(1000, 1300));
        AppHarness &a = *m_app;
        a.router().go(QStringLiteral("/bookings?filter=all"));
        QQuickItem *screen = a.waitFor(QStringLiteral("bookingsScreen"));
        QVERIFY(screen);
        auto *list = screen->property("controller").value<BookingsController *>();
        // The rows exist only once the list has loaded, so the loop below has to wait for this
        // state.
        QTRY_COMPARE(list->list()->state(), state::ProviderWatcher::Content);
        // A copy of the row, which also shares ownership of its booking, so both stay valid if the
        // controller builds its rows anew after the language change.
        BookingListRow first;
        for (const BookingListRow &row : list->rowList())
            if (!row.isHeader) {
                first = row;
                break;
            }
        // Stays null if the loop found no card, and stops the test before the booking is followed.
        QVERIFY(first.booking);
        QQuickItem *card = a.waitFor(QStringLiteral("bookingCard_") + first.bookingId);
        QVERIFY(card);
        const BookingStatus status = first.booking->status;
        // Taken while English is active: the function answers in the language of the moment, so
        // the same call further down gives the Greek text.
        const QString english = bookingStatusLabel(status);
        QCOMPARE(card->property("statusLabel").toString(), english);

        a.setLanguage(QStringLiteral("el"));
        // The item found earlier is asked again, not looked up anew, so the text must change on
        // the card already shown. The change may take a turn of the event loop, hence the retry.
        QTRY_VERIFY(card->property("statusLabel").toString() != english);
        QCOMPARE(card->property("statusLabel").toString(), bookingStatusLabel(status));
        // Kept from before the theme change, to prove at the end that the colour moved and that
        // the two themes do not merely agree for this status.
        const QColor light = card->property("statusBackground").value<QColor>();
        AppColors::setDark(true);
        QTRY_COMPARE(card->property("statusBackground").value<QColor>(), bookingStatusColors(status).first);
        QVERIFY(card->property("statusBackground").value<QColor>() != light);
        // cleanup() puts back only the theme, so the language is set back here.
        a.setLanguage(QStringLiteral("en"));
    }
};

QV_TEST_MAIN(BookingsListRowsTest)
#include "tst_bookings_list_rows.moc"
