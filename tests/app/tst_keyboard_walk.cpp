// The application from the keyboard alone, through the window: sign in,
// choose a branch, walk the tabs, open and close sheets, go into a detail
// and back, fill and send a form. Only key events reach the window; at every
// stop the focused item must be a named control that shows its focus ring.

#include "test_main.h"

#include "accessibility_walk.h"
#include "app_harness.h"

#include "core/api/token_storage.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

using qv::test::AppHarness;

namespace {

// The item's own focus ring ("focusRing", or "railFocusRing2" and the like),
// not one of a control inside it (the eye button in the password field).
QQuickItem *ringOf(QQuickItem *item)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String("focusRing") || child->objectName().contains(QLatin1String("FocusRing")))
            return child;
        if (child->activeFocusOnTab())
            continue;
        if (QQuickItem *deeper = ringOf(child))
            return deeper;
    }
    return nullptr;
}

// Visible and not faded out, up to the window.
bool seen(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    for (QQuickItem *at = item; at; at = at->parentItem())
        if (at->opacity() <= 0.01)
            return false;
    return true;
}

int borderWidth(QQuickItem *rectangle)
{
    const QVariant border = rectangle ? rectangle->property("border") : QVariant();
    auto *group = border.value<QObject *>();
    return group ? group->property("width").toInt() : -1;
}

// Whether the item shows that it has the keyboard focus: its focus ring is
// seen with a thick outline (a ring that is only shown with the focus, or an
// outline that thickens with it; for a field, the frame around it), or, for
// a field without a named ring, its background's outline is the thick one.
bool focusShown(QQuickItem *item)
{
    if (QQuickItem *ring = ringOf(item))
        return seen(ring) && borderWidth(ring) >= 2;
    // A field inside a frame that shows the focus (a note in a scrolling box).
    QQuickItem *up = item ? item->parentItem() : nullptr;
    for (int i = 0; up && i < 4; ++i, up = up->parentItem())
        if (up->objectName() == QLatin1String("focusRing"))
            return seen(up) && borderWidth(up) >= 2;
    auto *background = item ? item->property("background").value<QQuickItem *>() : nullptr;
    return background && seen(background) && borderWidth(background) >= 2;
}

// Where the item would be in the window with every list and scrolling pane
// around it at its start: reading order does not change as the view scrolls.
QRectF unscrolledRect(QQuickItem *item)
{
    QRectF rect = item->mapRectToScene(item->boundingRect());
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem())
        if (at->inherits("QQuickFlickable"))
            rect.translate(at->property("contentX").toReal() - at->property("originX").toReal(),
                           at->property("contentY").toReal() - at->property("originY").toReal());
    return rect;
}

// False when `item` lies in a row of a list view that the view does not show
// at the moment: a row put aside for reuse (drawn nowhere) or not laid out.
bool inShownRow(QQuickItem *item)
{
    for (QQuickItem *row = item; row && row->parentItem(); row = row->parentItem()) {
        QQuickItem *content = row->parentItem();
        QQuickItem *view = content->parentItem();
        if (!view || !view->inherits("QQuickListView") || view->property("contentItem").value<QQuickItem *>() != content)
            continue;
        if (row == view->property("headerItem").value<QQuickItem *>()
            || row == view->property("footerItem").value<QQuickItem *>())
            return true;
        const QPointF middle = row->mapToItem(content, row->boundingRect().center());
        int index = -1;
        QQuickItem *shown = nullptr;
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, middle.x()), Q_ARG(qreal, middle.y()));
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(int, index));
        return shown == row;
    }
    return true;
}

QString describe(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(nothing)");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    QString out;
    QDebug(&out).nospace() << item->metaObject()->className() << " '" << item->objectName() << "' "
                           << (iface ? iface->role() : QAccessible::NoRole) << " \""
                           << (iface ? iface->text(QAccessible::Name) : QString()) << "\" at "
                           << item->mapToScene(QPointF(0, 0));
    return out;
}

// Empty when the focused item is a named interactive control with its ring
// shown; otherwise what is wrong with it.
QString focusProblem(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing has the focus");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    if (!iface || !qv::test::isInteractiveRole(iface->role()))
        return QStringLiteral("not an interactive control: ") + describe(item);
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        return QStringLiteral("unnamed: ") + describe(item);
    if (!focusShown(item))
        return QStringLiteral("no focus ring: ") + describe(item);
    if (!inShownRow(item))
        return QStringLiteral("in a list row put aside, drawn nowhere: ") + describe(item);
    return QString();
}

} // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    QQuickItem *focused() const { return m_app->view().activeFocusItem(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&m_app->view(), k, modifiers); }

    // Waits until the focus has settled on a control (a new page or a sheet
    // gives it once its entrance has ended).
    bool settled()
    {
        return QTest::qWaitFor(
            [this] {
                QQuickItem *item = focused();
                return item && focusProblem(item).isEmpty();
            },
            qv::test::patienceMs);
    }

    // Tab (or Shift+Tab) until `target` has the focus, checking every stop on
    // the way. False, with the stops in `trail`, when it is not reached.
    bool tabTo(QQuickItem *target, bool backwards = false, int limit = 160)
    {
        m_trail.clear();
        // A page that slides away still takes the focus until it has gone.
        if (!QTest::qWaitFor([this] { return !busyStack(m_app->view().contentItem()); }, qv::test::patienceMs))
            return false;
        for (int i = 0; i < limit; ++i) {
            if (focused() == target)
                return true;
            key(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            QQuickItem *item = focused();
            m_trail << describe(item);
            // (A row scrolled into view may still be fading in.)
            if (!QTest::qWaitFor([&] { return focusProblem(item).isEmpty(); }, qv::test::patienceMs)) {
                m_problems << focusProblem(item);
                return false;
            }
        }
        return focused() == target;
    }
    bool tabTo(const QString &objectName, bool backwards = false)
    {
        QQuickItem *target = m_app->waitFor(objectName);
        return target && tabTo(target, backwards);
    }
    QString why() const { return (m_problems + QStringList{QStringLiteral("--- stops:")} + m_trail).join(u'\n'); }

    QStringList m_trail;
    QStringList m_problems;

private slots:
    void initTestCase() { qv::test::activateAccessibility(); }
    void init()
    {
        m_trail.clear();
        m_problems.clear();
    }
    void cleanup() { m_app.reset(); }

    // Sign-in, the branch choice, every tab, two sheets, a booking and back,
    // and a new client, from the keyboard alone.
    void keyboardAloneThroughTheApp()
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        QVERIFY(app.start(QSize(1000, 760)));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));

        // Sign in: the form starts in the e-mail field; Enter in the password signs in.
        QQuickItem *email = app.waitFor(QStringLiteral("loginEmail"));
        QVERIFY(email);
        QTRY_COMPARE(focused(), email);
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        app.typeKeys(app.service().ownerEmail());
        key(Qt::Key_Tab);
        QCOMPARE(focused(), app.find(QStringLiteral("loginPassword")));
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        app.typeKeys(app.service().ownerPassword());
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/salon-select")));

        // The second branch, reached with Tab and chosen with Enter.
        QQuickItem *card = app.waitFor(QStringLiteral("branchCard_1"));
        QVERIFY(card);
        QVERIFY2(tabTo(card), qPrintable(why()));
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QCOMPARE(app.store().entries.value(qv::storageKeys::branchId), QStringLiteral("2"));

        // Every tab of the rail, in turn, with Tab and Enter or Space.
        QVERIFY(app.waitFor(QStringLiteral("dashboardOwner")));
        const QStringList tabs = {QStringLiteral("/home"), QStringLiteral("/bookings"), QStringLiteral("/calendar"),
                                  QStringLiteral("/customers"), QStringLiteral("/more")};
        for (int index = 1; index < tabs.size(); ++index) {
            QVERIFY2(tabTo(QStringLiteral("railTab") + QString::number(index)), qPrintable(why()));
            key(index % 2 ? Qt::Key_Return : Qt::Key_Space);
            QVERIFY2(app.waitForRoute(tabs.at(index)), qPrintable(app.route()));
            QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        }
        // And back to Home the other way round.
        QVERIFY2(tabTo(QStringLiteral("railTab0"), true), qPrintable(why()));
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));

        // The owner's menu opens on its first action; Escape closes it and
        // gives the focus back to the button that opened it.
        QQuickItem *owner = app.waitFor(QStringLiteral("dashboardOwner"));
        QVERIFY2(tabTo(owner), qPrintable(why()));
        key(Qt::Key_Return);
        QQuickItem *settingsAction = app.waitFor(QStringLiteral("profile_settings"));
        QVERIFY(settingsAction);
        QTRY_COMPARE(focused(), settingsAction);
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("profile_settings")));
        QTRY_COMPARE(focused(), owner);
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        QCOMPARE(app.route(), QStringLiteral("/home"));

        // "Switch branch" in that menu opens the branch sheet in its place;
        // closed, the focus is back on the owner's button.
        key(Qt::Key_Return);
        QTRY_COMPARE(focused(), app.find(QStringLiteral("profile_settings")));
        // The sheet's next entry is shown before Tab is pressed (on a busy
        // machine the sheet may still be rising).
        QQuickItem *branchAction = app.waitFor(QStringLiteral("profile_branch"));
        QVERIFY(branchAction);
        key(Qt::Key_Tab);
        QTRY_COMPARE(focused(), branchAction);
        key(Qt::Key_Return);
        QQuickItem *tile = app.waitFor(QStringLiteral("branchTile0"));
        QVERIFY(tile);
        QTRY_COMPARE(focused(), tile);
        QVERIFY2(focusProblem(tile).isEmpty(), qPrintable(focusProblem(tile)));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("branchTile0")));
        QTRY_COMPARE(focused(), owner);
        QVERIFY2(focusProblem(owner).isEmpty(), qPrintable(focusProblem(owner)));
        QCOMPARE(app.store().entries.value(qv::storageKeys::branchId), QStringLiteral("2"));

        // The period sheet of the revenue card, the same way.
        QQuickItem *period = app.waitFor(QStringLiteral("heroPeriod"));
        QVERIFY2(tabTo(period), qPrintable(why()));
        key(Qt::Key_Space);
        QVERIFY(app.waitFor(QStringLiteral("periodRow0")));
        QTRY_VERIFY(focused() && focused()->objectName().startsWith(QLatin1String("periodRow")));
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("periodRow0")));
        QTRY_COMPARE(focused(), period);
        QCOMPARE(app.route(), QStringLiteral("/home"));

        // A booking's detail from the Bookings tab, and back with Escape.
        QVERIFY2(tabTo(QStringLiteral("railTab1"), true), qPrintable(why()));
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/bookings")));
        QQuickItem *bookingCard = nullptr;
        QTRY_VERIFY((bookingCard = firstNamed(QStringLiteral("bookingCard_"))) != nullptr);
        const QString bookingId = bookingCard->objectName().mid(int(qstrlen("bookingCard_")));
        QVERIFY2(tabTo(bookingCard), qPrintable(why()));
        key(Qt::Key_Return);
        QVERIFY2(app.waitForRoute(QStringLiteral("/bookings/") + bookingId), qPrintable(app.route()));
        QVERIFY2(settled(), qPrintable(focusProblem(focused())));
        key(Qt::Key_Escape);
        QVERIFY(app.waitForRoute(QStringLiteral("/bookings")));
        // Back on the list, the card that was opened has the focus again.
        QTRY_COMPARE(focused() ? focused()->objectName() : QString(), QStringLiteral("bookingCard_") + bookingId);
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));

        // A new client: Tab from field to field, Enter on the button saves.
        QVERIFY2(tabTo(QStringLiteral("railTab3"), true), qPrintable(why()));
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/customers")));
        QVERIFY2(tabTo(QStringLiteral("addClientButton")), qPrintable(why()));
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/customers/new")));
        QQuickItem *name = app.waitFor(QStringLiteral("clientNameField"));
        QVERIFY2(tabTo(name), qPrintable(why()));
        app.typeKeys(QStringLiteral("Daphne Kourti"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), app.find(QStringLiteral("clientPhoneField")));
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        app.typeKeys(QStringLiteral("+30 691 234 5678"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), app.find(QStringLiteral("clientEmailField")));
        app.typeKeys(QStringLiteral("daphne@example.gr"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), app.find(QStringLiteral("clientNoteField")));
        app.typeKeys(QStringLiteral("prefers mornings"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), app.find(QStringLiteral("saveClientButton")));
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
        key(Qt::Key_Return);
        QVERIFY(app.waitForRoute(QStringLiteral("/customers")));
        const auto sent = app.service().requestsTo("POST", QStringLiteral("/clients"));
        QCOMPARE(sent.size(), 1);
        const auto body = sent.first().json();
        QCOMPARE(body.at("name").as_string(), "Daphne Kourti");
        QCOMPARE(body.at("phone").as_string(), "+30 691 234 5678");
        QCOMPARE(body.at("email").as_string(), "daphne@example.gr");
        QCOMPARE(body.at("notes").as_string(), "prefers mornings");
    }

    // Tab walks every control of a screen in reading order (top to bottom,
    // left to right within a row; the rail's tabs as one group) and comes
    // back to where it started; Shift+Tab walks the same stops backwards.
    // Nothing shown and focusable is left out, nothing keeps the focus.
    void tabCyclesInReadingOrder_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char *screen :
             {"sign-in", "new client", "new booking", "settings", "appearance", "more", "profile menu", "date picker"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }
    void tabCyclesInReadingOrder()
    {
        QFETCH(QString, screen);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        QQuickItem *scope = nullptr; // a popup's item: the walk stays inside it
        if (screen == QLatin1String("sign-in")) {
            QVERIFY(app.start(QSize(1000, 760)));
            QVERIFY(app.waitForRoute(QStringLiteral("/login")));
            QVERIFY(app.waitFor(QStringLiteral("loginSubmit")));
        } else {
            app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
            QVERIFY(app.start(QSize(1000, 760)));
            QVERIFY(app.waitForRoute(QStringLiteral("/home")));
            QVERIFY(app.waitFor(QStringLiteral("dashboardOwner")));
            if (screen == QLatin1String("new client")) {
                QVERIFY(app.router().push(QStringLiteral("/customers/new"), QVariant()));
                QVERIFY(app.waitFor(QStringLiteral("clientNameField")));
            } else if (screen == QLatin1String("new booking")) {
                QVERIFY(app.router().push(QStringLiteral("/bookings/new"), QVariant()));
                QQuickItem *services = app.waitFor(QStringLiteral("serviceDropdown"));
                QVERIFY(services);
                QTRY_VERIFY(services->property("count").toInt() > 0);
                QVERIFY(app.waitFor(QStringLiteral("createBookingButton")));
            } else if (screen == QLatin1String("appearance")) {
                QVERIFY(app.router().push(QStringLiteral("/settings/appearance"), QVariant()));
                QVERIFY(app.waitForRoute(QStringLiteral("/settings/appearance")));
                QVERIFY(app.waitFor(QStringLiteral("appBarBack")));
            } else if (screen == QLatin1String("settings")) {
                QVERIFY(app.router().push(QStringLiteral("/settings"), QVariant()));
                QVERIFY(app.waitForRoute(QStringLiteral("/settings")));
                QVERIFY(app.waitFor(QStringLiteral("settingsList")));
            } else if (screen == QLatin1String("more")) {
                QVERIFY(app.router().go(QStringLiteral("/more"), QVariant()));
                QVERIFY(app.waitFor(QStringLiteral("signOut")));
            } else if (screen == QLatin1String("profile menu")) {
                QQuickItem *owner = app.waitFor(QStringLiteral("dashboardOwner"));
                QVERIFY(tabTo(owner));
                key(Qt::Key_Return);
                QVERIFY(app.waitFor(QStringLiteral("profile_signOut")));
                scope = popupItemOf(app.find(QStringLiteral("profile_signOut")));
            } else if (screen == QLatin1String("date picker")) {
                QVERIFY(app.router().push(QStringLiteral("/bookings/new"), QVariant()));
                QQuickItem *date = app.waitFor(QStringLiteral("dayCard"));
                QVERIFY2(date, "the new-booking form's date field");
                QVERIFY2(tabTo(date), qPrintable(why()));
                key(Qt::Key_Space);
                QVERIFY(app.waitFor(QStringLiteral("bookingDatePickerGrid")));
                scope = popupItemOf(app.find(QStringLiteral("datePickerNext")));
            }
            QVERIFY(scope || !(screen.contains(QLatin1String("menu")) || screen.contains(QLatin1String("picker"))));
        }
        QVERIFY(QTest::qWaitFor([&] { return !busyStack(app.view().contentItem()); }, qv::test::patienceMs));
        if (scope)
            QTRY_VERIFY(focused() && scope->isAncestorOf(focused()));

        key(Qt::Key_Tab);
        QQuickItem *start = focused();
        // (The screen's cards may still be fading in.)
        QVERIFY2(QTest::qWaitFor([&] { return focusProblem(start).isEmpty(); }, qv::test::patienceMs),
                 qPrintable(focusProblem(start)));
        QList<QQuickItem *> chain{start};
        for (int i = 0; i < 200; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *item = focused();
            if (item == start)
                break;
            // (A row scrolled into view may still be fading in.)
            QVERIFY2(QTest::qWaitFor([&] { return focusProblem(item).isEmpty(); }, qv::test::patienceMs),
                     qPrintable(focusProblem(item)));
            if (chain.contains(item)) {
                QStringList walked;
                for (QQuickItem *stop : chain)
                    walked << describe(stop);
                QFAIL(qPrintable(QStringLiteral("Tab comes back to ") + describe(item)
                                 + QStringLiteral(" and never to the start:\n") + walked.join(u'\n')));
            }
            if (scope)
                QVERIFY2(scope->isAncestorOf(item), qPrintable(QStringLiteral("left the popup: ") + describe(item)));
            chain << item;
        }
        QCOMPARE(focused(), start);
        QStringList stops;
        for (QQuickItem *item : chain)
            stops << describe(item);
        QVERIFY2(chain.size() > 2, qPrintable(stops.join(u'\n')));

        // Shift+Tab: the same stops, the other way round.
        for (qsizetype i = chain.size() - 1; i >= 0; --i) {
            key(Qt::Key_Backtab);
            QVERIFY2(focused() == chain.at(i),
                     qPrintable(QStringLiteral("Shift+Tab reached ") + describe(focused()) + QStringLiteral(" instead of ")
                                + stops.at(i)));
        }

        // Reading order. The walk may start anywhere in the cycle: rotate it
        // to begin with the first stop in reading order.
        QList<QQuickItem *> content;
        QList<QQuickItem *> rail;
        for (QQuickItem *item : chain)
            (item->objectName().startsWith(QLatin1String("railTab")) ? rail : content) << item;
        const auto before = [](QQuickItem *a, QQuickItem *b) {
            const QRectF ra = unscrolledRect(a);
            const QRectF rb = unscrolledRect(b);
            // One row: their vertical middles lie within each other.
            const bool sameRow = std::abs(ra.center().y() - rb.center().y()) < std::min(ra.height(), rb.height()) / 2;
            return sameRow ? ra.center().x() < rb.center().x() : ra.center().y() < rb.center().y();
        };
        if (!content.isEmpty()) {
            const auto first = std::min_element(content.begin(), content.end(), before);
            std::rotate(content.begin(), first, content.end());
            for (qsizetype i = 1; i < content.size(); ++i)
                QVERIFY2(before(content.at(i - 1), content.at(i)),
                         qPrintable(describe(content.at(i)) + QStringLiteral(" comes after ") + describe(content.at(i - 1))
                                    + QStringLiteral("\n") + stops.join(u'\n')));
        }
        if (!rail.isEmpty()) {
            QCOMPARE(rail.size(), 5);
            const qsizetype at = chain.indexOf(app.find(QStringLiteral("railTab0")));
            for (qsizetype i = 0; i < rail.size(); ++i)
                QCOMPARE(chain.at((at + i) % chain.size())->objectName(), QStringLiteral("railTab") + QString::number(i));
        }

        // Every shown control that takes the focus from Tab is on the walk.
        QList<QQuickItem *> candidates;
        collectTabStops(scope ? scope : app.view().contentItem(), candidates);
        for (QQuickItem *item : candidates)
            QVERIFY2(chain.contains(item), qPrintable(QStringLiteral("not reached: ") + describe(item)));
    }

    // Tab down a long list: each card that takes the focus is scrolled into
    // the list's view, so the ring is seen, however far down it lies.
    void tabScrollsTheListToTheFocusedCard_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("list");
        QTest::newRow("bookings") << "/bookings"
                                  << "bookingCard_"
                                  << "bookingsList";
        QTest::newRow("clients") << "/customers"
                                 << "clientCard_"
                                 << "clientsList";
    }
    void tabScrollsTheListToTheFocusedCard()
    {
        QFETCH(QString, route);
        QFETCH(QString, card);
        QFETCH(QString, list);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start(QSize(1000, 760)));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QVERIFY(app.router().go(route, QVariant()));
        QTRY_VERIFY(firstNamed(card));
        QQuickItem *view = app.waitFor(list);
        QVERIFY(view);
        const QRectF viewport = view->mapRectToScene(view->boundingRect());
        int cards = 0;
        for (int i = 0; i < 60 && cards < 20; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *item = focused();
            if (!item || !item->objectName().startsWith(card))
                continue;
            ++cards;
            QTRY_VERIFY2(viewport.contains(item->mapRectToScene(item->boundingRect())),
                         qPrintable(describe(item) + QStringLiteral(" outside the list's view")));
            QVERIFY2(QTest::qWaitFor([&] { return focusProblem(item).isEmpty(); }, qv::test::patienceMs),
                     qPrintable(focusProblem(item)));
        }
        QCOMPARE(cards, 20);
        QVERIFY(view->property("contentY").toReal() > 0);
    }

    // A list's cards take Tab in the list's order, each showing its ring:
    // the first Tab into the list reaches its first card, a card's detail and
    // back (Escape) gives the focus to that card again, and Tab and Shift+Tab
    // go on from there down and up the list, not in the order the rows were
    // made or recycled.
    void listCardsTakeTabInTheListsOrder_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QByteArray>("idRole");
        QTest::newRow("bookings") << "/bookings?filter=all"
                                  << "bookingsScreen"
                                  << "bookingCard_" << QByteArray("bookingId");
        QTest::newRow("clients") << "/customers"
                                 << "clientsScreen"
                                 << "clientCard_" << QByteArray("clientId");
    }
    void listCardsTakeTabInTheListsOrder()
    {
        QFETCH(QString, route);
        QFETCH(QString, screen);
        QFETCH(QString, card);
        QFETCH(QByteArray, idRole);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start(QSize(1000, 760)));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QVERIFY(app.router().go(route, QVariant()));
        QTRY_VERIFY(firstNamed(card));
        QObject *controller = app.controllerOf(screen);
        QVERIFY(controller);
        // The cards' names in the list's order.
        auto *rows = controller->property("rows").value<QAbstractItemModel *>();
        QVERIFY(rows);
        const int role = rows->roleNames().key(idRole, -1);
        QVERIFY(role >= 0);
        QStringList cards;
        for (int i = 0; i < rows->rowCount(); ++i)
            if (const QString id = rows->index(i, 0).data(role).toString(); !id.isEmpty())
                cards << card + id;
        const int opened = 10;
        QVERIFY(cards.size() > opened + 5);
        QString problem;
        // One key, and the focus must be on `expected`, shown with its ring.
        const auto stepTo = [&](Qt::Key k, const QString &expected) {
            key(k);
            QQuickItem *item = focused();
            if (!item || item->objectName() != expected)
                return QStringLiteral("reached %1 instead of %2").arg(describe(item), expected);
            // (A row scrolled into view may still be fading in.)
            return QTest::qWaitFor([&] { return focusProblem(item).isEmpty(); }) ? QString() : focusProblem(item);
        };

        // Into the list from the controls above it, then down to a card
        // that lies beyond the first screenful.
        QQuickItem *first = nullptr;
        for (int i = 0; i < 40 && !first; ++i) {
            key(Qt::Key_Tab);
            if (focused() && focused()->objectName().startsWith(card))
                first = focused();
        }
        QVERIFY2(first, "Tab never reached a card");
        QCOMPARE(first->objectName(), cards.at(0));
        QVERIFY2(QTest::qWaitFor([&] { return focusProblem(first).isEmpty(); }), qPrintable(focusProblem(first)));
        for (int i = 1; i <= opened; ++i)
            QVERIFY2((problem = stepTo(Qt::Key_Tab, cards.at(i))).isEmpty(), qPrintable(problem));

        // Its detail, and back with Escape.
        key(Qt::Key_Return);
        const QString listPath = route.section(QLatin1Char('?'), 0, 0);
        QTRY_VERIFY(app.route() != listPath);
        QVERIFY2(settled(), qPrintable(focusProblem(focused())));
        key(Qt::Key_Escape);
        QVERIFY(app.waitForRoute(listPath));
        QTRY_COMPARE(focused() ? focused()->objectName() : QString(), cards.at(opened));
        QVERIFY2(QTest::qWaitFor([&] { return focusProblem(focused()).isEmpty(); }), qPrintable(focusProblem(focused())));

        // On down, then up the whole way and out of the list at its top.
        for (int i = opened + 1; i <= opened + 4; ++i)
            QVERIFY2((problem = stepTo(Qt::Key_Tab, cards.at(i))).isEmpty(), qPrintable(problem));
        for (int i = opened + 3; i >= 0; --i)
            QVERIFY2((problem = stepTo(Qt::Key_Backtab, cards.at(i))).isEmpty(), qPrintable(problem));
        key(Qt::Key_Backtab);
        QVERIFY2(focused() && !focused()->objectName().startsWith(card), qPrintable(describe(focused())));
        QVERIFY2(focusProblem(focused()).isEmpty(), qPrintable(focusProblem(focused())));
    }

    // A status change offers Undo with the focus on it (ring shown): Space
    // undoes, and the focus goes back to the button that made the change.
    void undoTakesTheFocusAndGivesItBack()
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start(QSize(1000, 760)));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        const auto &bookings = app.service().seed().bookings;
        const auto open = std::find_if(bookings.cbegin(), bookings.cend(),
                                       [](const auto &b) { return b.branchId == 1 && b.status == QLatin1String("confirmed"); });
        QVERIFY(open != bookings.cend());
        const QString route = QStringLiteral("/bookings/%1").arg(open->id);
        QVERIFY(app.router().push(route, QVariant()));
        QQuickItem *complete = app.waitFor(QStringLiteral("markCompletedButton"));
        QVERIFY2(tabTo(complete), qPrintable(why()));
        key(Qt::Key_Return);
        QQuickItem *undo = app.waitFor(QStringLiteral("snackAction"));
        QVERIFY(undo);
        QTRY_COMPARE(focused(), undo);
        QVERIFY2(focusProblem(undo).isEmpty(), qPrintable(focusProblem(undo)));
        QVERIFY(!complete->isVisible());

        key(Qt::Key_Space);
        QTRY_VERIFY(complete->isVisible());
        QTRY_COMPARE(focused(), complete);
        QVERIFY2(focusProblem(complete).isEmpty(), qPrintable(focusProblem(complete)));
        QCOMPARE(app.route(), route);
        // Undone within its window: nothing was sent.
        QVERIFY(app.service().requestsTo("PATCH", QStringLiteral("/appointments/%1/status").arg(open->id)).isEmpty());
    }

    // Space, Return and keypad Enter each activate the kit's controls once
    // (a chip and a switch flip), and a control reached with Tab shows its ring.
    void spaceAndEnterActivateControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("flips");
        const std::pair<const char *, bool> controls[] = {{"button", false},  {"iconButton", false}, {"chip", true},
                                                          {"switcher", true}, {"pill", false},       {"card", false},
                                                          {"dayCell", false}};
        for (const auto &[control, flips] : controls)
            for (const auto &[keyName, k] :
                 {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}})
                QTest::addRow("%s, %s", control, keyName) << QString::fromLatin1(control) << int(k) << flips;
    }
    void spaceAndEnterActivateControls()
    {
        QFETCH(QString, control);
        QFETCH(int, pressed);
        QFETCH(bool, flips);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        QVERIFY(app.start(QSize(1000, 760)));
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        QQmlComponent component(app.view().engine());
        component.setData(R"(
            import QtQuick
            import Quilvane
            Column {
                z: 100
                property int activations: 0
                QvButton { objectName: "button"; text: "Save"; onClicked: parent.activations++ }
                QvIconButton { objectName: "iconButton"; iconName: "close"; Accessible.name: "Close"
                               onClicked: parent.activations++ }
                QvChip { objectName: "chip"; text: "Today"; onClicked: parent.activations++ }
                QvSwitch { objectName: "switcher"; text: "Reminders"; onClicked: parent.activations++ }
                QvPillDropdown { objectName: "pill"; label: "This week"; tapAction: () => parent.activations++ }
                QvCard { objectName: "card"; width: 200; height: 60; Accessible.name: "Card"
                         tapAction: () => parent.activations++ }
                QvDayCell { objectName: "dayCell"; day: 12; onClicked: parent.activations++ }
            })",
                          QUrl());
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue<QObject *>(app.view().contentItem())}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *column = qobject_cast<QQuickItem *>(made.get());
        QQuickItem *item = column->findChild<QQuickItem *>(control);
        QVERIFY(item);

        item->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), item);
        QVERIFY2(focusProblem(item).isEmpty(), qPrintable(focusProblem(item)));
        const bool checked = item->property("checked").toBool();
        const auto modifiers = pressed == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        key(Qt::Key(pressed), modifiers);
        QTRY_COMPARE(column->property("activations").toInt(), 1);
        if (flips)
            QCOMPARE(item->property("checked").toBool(), !checked);
        key(Qt::Key(pressed), modifiers);
        QTRY_COMPARE(column->property("activations").toInt(), 2);
        if (flips)
            QCOMPARE(item->property("checked").toBool(), checked);
        QCOMPARE(focused(), item);
    }

    // Ctrl+Q quits whatever is open: a drop-down's list, a sheet or a dialog
    // (each takes the window's keys while it shows).
    void controlQQuitsOverPopups_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("drop-down list") << "dropdown";
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("dialog") << "dialog";
    }
    void controlQQuitsOverPopups()
    {
        QFETCH(QString, open);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        app.storeSession(app.service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(app.start(QSize(1000, 760)));
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
        QSignalSpy quit(app.view().engine(), &QQmlEngine::quit);
        if (open == QLatin1String("dropdown")) {
            // The new-booking form's service list, opened from the keyboard.
            QVERIFY(app.router().push(QStringLiteral("/bookings/new"), QVariant()));
            QQuickItem *dropdown = app.waitFor(QStringLiteral("serviceDropdown"));
            QVERIFY(dropdown);
            QTRY_VERIFY(dropdown->property("count").toInt() > 0);
            QVERIFY2(tabTo(dropdown), qPrintable(why()));
            key(Qt::Key_Space);
            auto *list = dropdown->property("popup").value<QObject *>();
            QVERIFY(list);
            QTRY_VERIFY(list->property("opened").toBool());
            QVERIFY(app.waitFor(QStringLiteral("dropdownOption0")));
        } else if (open == QLatin1String("sheet")) {
            QQuickItem *owner = app.waitFor(QStringLiteral("dashboardOwner"));
            QVERIFY2(tabTo(owner), qPrintable(why()));
            key(Qt::Key_Return);
            QVERIFY(app.waitFor(QStringLiteral("profile_settings")));
            QTRY_COMPARE(focused(), app.find(QStringLiteral("profile_settings")));
        } else {
            QVERIFY(app.router().push(QStringLiteral("/bookings/new"), QVariant()));
            QQuickItem *day = app.waitFor(QStringLiteral("dayCard"));
            QVERIFY2(tabTo(day), qPrintable(why()));
            key(Qt::Key_Return);
            QVERIFY(app.waitFor(QStringLiteral("bookingDatePickerGrid")));
            QTRY_VERIFY(focused() && focused()->objectName().startsWith(QLatin1String("dateCell_")));
        }
        QTest::keyClick(&app.view(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
    }

private:
    // Every visible item whose name starts with `prefix` is fully opaque.
    bool allNamedSeen(const QString &prefix) const
    {
        QList<QQuickItem *> stack{m_app->view().contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *item = stack.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->objectName().startsWith(prefix) && item->opacity() < 1)
                return false;
            stack += item->childItems();
        }
        return true;
    }

    QQuickItem *firstNamed(const QString &prefix) const
    {
        QList<QQuickItem *> stack{m_app->view().contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *item = stack.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->objectName().startsWith(prefix))
                return item;
            stack += item->childItems();
        }
        return nullptr;
    }

    // The item of the popup that holds `item` (the overlay's child).
    static QQuickItem *popupItemOf(QQuickItem *item)
    {
        for (QQuickItem *at = item; at && at->parentItem(); at = at->parentItem())
            if (at->parentItem()->inherits("QQuickOverlay"))
                return at;
        return nullptr;
    }

    static bool busyStack(QQuickItem *item)
    {
        if (!item->isVisible())
            return false;
        if (item->inherits("QQuickStackView") && item->property("busy").toBool())
            return true;
        const auto children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) { return busyStack(child); });
    }

    // Shown, enabled items that Tab stops at, below `item` (popups aside,
    // unless `item` is one).
    static void collectTabStops(QQuickItem *item, QList<QQuickItem *> &out)
    {
        if (!seen(item) || !item->isEnabled())
            return;
        if (item->inherits("QQuickOverlay"))
            return;
        if (item->activeFocusOnTab())
            out << item;
        for (QQuickItem *child : item->childItems())
            collectTabStops(child, out);
    }
};

QV_TEST_MAIN(KeyboardWalkTest)
#include "tst_keyboard_walk.moc"
