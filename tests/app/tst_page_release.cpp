// A screen that is pushed and popped leaves nothing of its own behind: its
// page, its items, its controller with the watchers and models it made are
// deleted, no controller, watcher or list model of it stays alive under
// another owner, and the memory is given back once the pop has settled,
// never while a page moves. Every screen the route table pushes, in the real
// root view against the fake service.

#include "test_main.h"

#include "app_harness.h"

#include "core/routing/memory_trim.h"
#include "core/routing/route_table.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QSet>
#include <QMutex>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>

#include <unordered_set>

// Qt's hooks for tools that follow every QObject (GammaRay uses the same).
extern quintptr Q_CORE_EXPORT qtHookData[];

using qv::test::AppHarness;

namespace {

enum HookIndex { addQObjectHook = 3, removeQObjectHook = 4 };

// Every QObject of the GUI thread alive now (the hooks run as each one is
// made and destroyed; objects of other threads are left out, so none is read
// while another thread destroys it).
QMutex liveMutex;
std::unordered_set<QObject *> &liveObjects()
{
    static std::unordered_set<QObject *> objects;
    return objects;
}
void objectMade(QObject *object)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    QMutexLocker lock(&liveMutex);
    liveObjects().insert(object);
}
void objectGone(QObject *object)
{
    QMutexLocker lock(&liveMutex);
    liveObjects().erase(object);
}

// The screen kit's objects alive now: controllers, provider watchers and
// list models. A screen's own are made only by it, so after its pop the set
// is back where it was before its push.
QSet<QObject *> kitObjects()
{
    QSet<QObject *> kit;
    QMutexLocker lock(&liveMutex);
    for (QObject *object : liveObjects()) {
        if (object->inherits("qv::ScreenController") || object->inherits("qv::state::ProviderWatcher")
            || object->inherits("QAbstractItemModel"))
            kit.insert(object);
    }
    return kit;
}

// The objects of `after` that `before` lacks, with their owners, for a message.
QString added(const QSet<QObject *> &before, const QSet<QObject *> &after)
{
    QStringList out;
    for (QObject *object : after) {
        if (before.contains(object))
            continue;
        QStringList chain;
        for (QObject *o = object; o; o = o->parent())
            chain << QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('(') + o->objectName() + QLatin1Char(')');
        out << chain.join(QStringLiteral(" < "));
    }
    return out.join(QStringLiteral("; "));
}

bool anyStackBusy(QQuickItem *item)
{
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (anyStackBusy(child))
            return true;
    return false;
}

// The router page showing `path` with its screen built.
QQuickItem *pageAt(QQuickItem *item, const QString &path)
{
    if (item->property("pageKey").isValid() && item->property("location").toString().section(QLatin1Char('?'), 0, 0) == path
        && item->property("screenItem").value<QObject *>())
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *page = pageAt(child, path))
            return page;
    return nullptr;
}

// Guards on `object` and everything under it: QObject children and, for
// items, child items (the page's screen, its loaders' items, its delegates).
void guardTree(QObject *object, QList<QPointer<QObject>> &guards)
{
    if (!object)
        return;
    guards.append(object);
    const auto children = object->children();
    for (QObject *child : children)
        guardTree(child, guards);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const auto childItems = item->childItems();
        for (QQuickItem *child : childItems)
            if (child->parent() != item) // reached above otherwise
                guardTree(child, guards);
    }
}

int alive(const QList<QPointer<QObject>> &guards)
{
    return int(std::count_if(guards.cbegin(), guards.cend(), [](const QPointer<QObject> &g) { return !g.isNull(); }));
}

} // namespace

class PageReleaseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;
    QPointer<MemoryTrim> m_trim;
    bool m_busyAtTrim = false;

    // A path for every route that is pushed (not a tab's first screen, not the
    // sign-in flow), with the fake service's first booking and client.
    QStringList pushedPaths() const
    {
        QStringList paths;
        const auto &seed = m_app->service().seed();
        const QMap<QString, QString> concrete = {
            {QStringLiteral("/bookings/:id"), QStringLiteral("/bookings/%1").arg(seed.bookings.first().id)},
            {QStringLiteral("/customers/:id"), QStringLiteral("/customers/%1").arg(seed.clients.first().id)},
        };
        const QStringList unreachable = {QStringLiteral("/boot"), QStringLiteral("/login"), QStringLiteral("/salon-select")};
        for (const auto &route : m_app->router().table().routes()) {
            if (route->kind == qv::routing::RouteKind::tabRoot || unreachable.contains(route->pattern))
                continue;
            paths << concrete.value(route->pattern, route->pattern);
        }
        return paths;
    }

private slots:
    void initTestCase()
    {
        qtHookData[addQObjectHook] = reinterpret_cast<quintptr>(&objectMade);
        qtHookData[removeQObjectHook] = reinterpret_cast<quintptr>(&objectGone);
        m_app = AppHarness::openedAtHome(QSize(1000, 760));
        QQmlEngine *engine = m_app->view().engine();
        m_trim = engine->singletonInstance<MemoryTrim *>(qmlTypeId("Quilvane", 1, 0, "MemoryTrim"));
        QVERIFY(m_trim);
        connect(m_trim, &MemoryTrim::trimmed, this,
                [this] { m_busyAtTrim = m_busyAtTrim || anyStackBusy(m_app->view().contentItem()); });
    }

    // Back on the first tab whatever a failed row left open.
    void cleanup()
    {
        while (m_app && m_app->router().canPop())
            m_app->router().pop();
    }

    void cleanupTestCase()
    {
        m_app.reset();
        qtHookData[addQObjectHook] = 0;
        qtHookData[removeQObjectHook] = 0;
        QMutexLocker lock(&liveMutex);
        liveObjects().clear();
    }

    // Each screen twice: the first visit fills what lives for the run (the
    // providers' values, the types loaded); after the second the kit's
    // objects are exactly as before it, and a trim has run once it settled.
    void poppedScreenLeavesNothing_data()
    {
        QTest::addColumn<QString>("path");
        // The rows need the harness's route table; built here once.
        if (!m_app)
            return;
        for (const QString &path : pushedPaths())
            QTest::newRow(qPrintable(path)) << path;
    }
    void poppedScreenLeavesNothing()
    {
        QFETCH(QString, path);
        // From the first tab (a tab's own screen goes onto its tab), once the
        // dashboard has everything it loads at the start.
        m_app->router().go(QStringLiteral("/home"), QVariant());
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QTRY_VERIFY(m_app->find(QStringLiteral("heroRevenue")));
        QTRY_VERIFY(!anyStackBusy(m_app->view().contentItem()));
        for (int visit = 0; visit < 2; ++visit) {
            const QSet<QObject *> before = kitObjects();
            const int trims = m_trim->trims();

            m_app->router().push(path, QVariant());
            QQuickItem *page = nullptr;
            QTRY_VERIFY2((page = pageAt(m_app->view().contentItem(), path)) != nullptr, qPrintable(m_app->route()));
            auto *screen = page->property("screenItem").value<QObject *>();
            QVERIFY(screen);
            QTRY_VERIFY(!anyStackBusy(m_app->view().contentItem()));
            QList<QPointer<QObject>> guards;
            guardTree(page, guards);
            // The controller, when the screen has one of its own (it may sit
            // outside the screen's item tree).
            guardTree(screen->property("controller").value<QObject *>(), guards);

            m_app->router().pop();
            QTRY_VERIFY(m_app->route() != path);
            QTRY_VERIFY2(
                alive(guards) == 0,
                qPrintable(QStringLiteral("%1 of %2 objects of the page are alive").arg(alive(guards)).arg(guards.size())));
            // The first visit may make what lives for the run (a singleton
            // such as the locale's, first used by this screen).
            if (visit == 1)
                QTRY_VERIFY2(kitObjects() == before, qPrintable(added(before, kitObjects())));
            QTRY_VERIFY(m_trim->trims() > trims);
        }
        QVERIFY(!m_busyAtTrim);
    }

    // Leaving a screen for the next one at once (a pop and a push in the same
    // turn, as a user going from one screen straight to another through a
    // link): the first page goes while the second slides in, and the trim
    // waits until it has.
    void trimWaitsForTheNextScreen()
    {
        m_app->router().go(QStringLiteral("/home"), QVariant());
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QTRY_VERIFY(!anyStackBusy(m_app->view().contentItem()));
        m_busyAtTrim = false;
        const QStringList paths = pushedPaths();
        QVERIFY(paths.size() > 3);
        m_app->router().push(paths.at(0), QVariant());
        QTRY_VERIFY(pageAt(m_app->view().contentItem(), paths.at(0)));
        QTRY_VERIFY(!anyStackBusy(m_app->view().contentItem()));
        const int trims = m_trim->trims();
        for (int i = 1; i < 4; ++i) {
            m_app->router().pop();
            m_app->router().push(paths.at(i), QVariant());
            QTRY_VERIFY(pageAt(m_app->view().contentItem(), paths.at(i)));
        }
        m_app->router().pop();
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QTRY_VERIFY(m_trim->trims() > trims);
        QVERIFY(!m_busyAtTrim);
    }
};

QV_TEST_MAIN(PageReleaseTest)
#include "tst_page_release.moc"
