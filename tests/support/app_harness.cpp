/*
 * Runs the application in a real view against a fake service and drives it with synthetic mouse
 * and key events. The constructor puts the fake store and settings in place, storeSession() may
 * add a sign-in, and start() then builds container, router and view, which the destructor takes
 * down in an order that matters. Lookups walk the item tree afresh on each call, and the named
 * click() and typeInto() wait for their item first. Returned items belong to the scene and may be
 * gone once events have run.
 */
#include "app_harness.h"

#include "await.h"

#include "app.h"
#include "core/api/api_providers.h"
#include "core/api/token_storage.h"
#include "core/l10n/app_locale_notifier.h"
#include "core/routing/app_routes.h"
#include "features/auth/data/auth_providers.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>

namespace qv::test {

namespace {
// isVisible() already accounts for hidden ancestors, but opacity() is the item's own value. The
// walks that use this therefore stop at a transparent item instead of looking at its children.
bool shown(QQuickItem *item) { return item->isVisible() && item->opacity() > 0; }

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (!shown(item))
        return;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

// Shown or not; also under items held out of the scene, which hang under
// an item of no window that their holder owns.
QQuickItem *anyNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = anyNamed(child, name))
            return found;
    }
    // Items without a visual parent are reachable only through QObject ownership. Those with one
    // are left out here, since the walk over childItems() covers them.
    for (QObject *owned : item->children()) {
        auto *held = qobject_cast<QQuickItem *>(owned);
        if (held && !held->parentItem()) {
            if (QQuickItem *found = anyNamed(held, name))
                return found;
        }
    }
    return nullptr;
}

// True as soon as one visible stack view, at any depth, is in a transition. The class is matched
// by name, so no private Qt header is needed.
bool anyBusy(QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    const auto children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) { return anyBusy(child); });
}

void collectTexts(QQuickItem *item, QStringList &texts)
{
    if (!shown(item))
        return;
    // Also true for types derived from Text, such as Label. The contents of input fields are not
    // collected, as TextInput and TextEdit do not derive from it.
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        // Icon glyphs are ligature names in the icon font, not words.
        const QString family = item->property("font").value<QFont>().family();
        if (!text.isEmpty() && !family.contains(QLatin1String("Material"), Qt::CaseInsensitive))
            texts.append(text);
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

} // namespace

QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

AppHarness::AppHarness() : m_service(std::make_unique<FakeService>())
{
    m_store.install();
    setAppSettingsOverride(m_service->settings());
}

AppHarness::~AppHarness()
{
    if (m_view) {
        // Let the scene graph release its textures before the window goes.
        m_view->hide();
        m_view->releaseResources();
        QCoreApplication::processEvents();
    }
    // The view goes first because its engine was prepared with the container and the router. The
    // subscription is cancelled before both of its ends are destroyed, and the router is withdrawn
    // from QML before it is freed. If start() never ran, the pointers are null and these steps do
    // nothing.
    m_view.reset();
    m_sessionSub.cancel();
    routing::Router::setQmlInstance(nullptr);
    m_router.reset();
    delete m_container;
    setAppSettingsOverride(std::nullopt);
    // Let late replies and deferred deletions run while the service still answers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppHarness::storeSession(const QString &email, const QString &branchId)
{
    m_store.entries.insert(storageKeys::token, m_service->issueToken(email));
    if (!branchId.isEmpty())
        m_store.entries.insert(storageKeys::branchId, branchId);
}

std::unique_ptr<AppHarness> AppHarness::openedAtHome(QSize size)
{
    auto app = std::make_unique<AppHarness>();
    // The seed must hold at least one branch, as first() needs a non-empty list.
    app->storeSession(app->service().ownerEmail(), QString::number(app->service().seed().branches.first().id));
    if (!app->start(size))
        qFatal("the application did not start");
    if (!app->waitForRoute(QStringLiteral("/home")))
        qFatal("not at /home");
    return app;
}

bool AppHarness::start(QSize size)
{
    m_container = new state::Container;
    m_router = std::make_unique<routing::Router>(routing::appRouteTable(), routing::Router::SessionSource{});
    routing::Router::setQmlInstance(m_router.get());
    // Session-cache guard, push sync, language and the redirect, as in the app.
    m_sessionSub = connectRootView(*m_container, *m_router);

    m_view = std::make_unique<QQuickView>();
    // Must come before setSource(), which creates the root object and evaluates its bindings at
    // once.
    prepareEngine(*m_view->engine(), *m_container, *m_router);
    // The root object follows the window's size; resize() waits for exactly that.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
    m_view->setSource(QUrl(QStringLiteral("qrc:/Quilvane/QuilvaneBrandsApp.qml")));
    // There is no wait for loading: any status but Ready at this point counts as a failure.
    if (m_view->status() != QQuickView::Ready) {
        qWarning().noquote() << "The root view did not load:" << QDebug::toString(m_view->errors());
        return false;
    }
    m_view->show();
    // Also false when the window is not exposed within Qt's default time.
    return QTest::qWaitForWindowExposed(m_view.get());
}

QQuickItem *AppHarness::find(const QString &objectName) const
{
    if (!m_view)
        return nullptr;
    QList<QQuickItem *> found;
    // Starts at the content item, not the root object, because open popups hang beside the root.
    collect(m_view->contentItem(), objectName, found);
    return found.isEmpty() ? nullptr : found.first();
}

QQuickItem *AppHarness::built(const QString &objectName) const
{
    return m_view ? anyNamed(m_view->contentItem(), objectName) : nullptr;
}

// Answers for the moment of the call, without waiting. A view that is built but hidden counts
// against the result.
bool AppHarness::onlyBuilt(const QStringList &views, const QString &shown) const
{
    for (const QString &view : views) {
        if (view != shown && built(view))
            return false;
    }
    return shown.isEmpty() || find(shown) != nullptr;
}

QQuickItem *AppHarness::waitFor(const QString &objectName, int timeoutMs) const
{
    // Assigned inside the predicate, so it holds what the last poll found.
    QQuickItem *item = nullptr;
    // The item found (or none) is the answer; whether the wait timed out adds nothing.
    (void)QTest::qWaitFor([&] { return (item = find(objectName)) != nullptr; }, timeoutMs);
    return item;
}

QStringList AppHarness::visibleTexts(QQuickItem *under) const
{
    QStringList texts;
    if (m_view)
        collectTexts(under ? under : m_view->contentItem(), texts);
    return texts;
}

QString AppHarness::route() const { return m_router ? m_router->path() : QString(); }

bool AppHarness::waitForRoute(const QString &path, int timeoutMs) const
{
    // The comparison is exact, and before start() the route is an empty string.
    return QTest::qWaitFor([&] { return route() == path; }, timeoutMs);
}

bool AppHarness::click(QQuickItem *item)
{
    if (!item || !m_view)
        return false;
    // A stack view takes no input while a page transition runs.
    (void)QTest::qWaitFor([this] { return !anyBusy(m_view->contentItem()); }, patienceMs);
    // Wait until the item stands still (a page transition may still move it).
    QPointer<QQuickItem> guard(item);
    QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Up to 100 readings 30 ms apart, about three seconds. The first reading never ends the loop,
    // so the item must rest between two later readings, 60 ms at the least. An item still moving
    // at the end is clicked where it was last seen.
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(30);
        // The wait runs the event loop, which may delete the item.
        if (!guard)
            return false;
        const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (now == centre && i > 0)
            break;
        centre = now;
    }
    if (qEnvironmentVariableIsSet("QV_HARNESS_DEBUG")) {
        // Finds the item under the click point for the debug line only; the click does not depend
        // on it. Later siblings are tried first, since they are drawn on top unless a z value says
        // otherwise.
        std::function<QQuickItem *(QQuickItem *)> top = [&](QQuickItem *at) -> QQuickItem * {
            const auto kids = at->childItems();
            for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
                QQuickItem *k = *it;
                if (!k->isVisible())
                    continue;
                if (k->contains(k->mapFromScene(centre)))
                    if (QQuickItem *deeper = top(k))
                        return deeper;
            }
            return at;
        };
        QQuickItem *hit = top(m_view->contentItem());
        qDebug() << "click" << item << centre << "size" << item->size() << "hit" << hit << (hit ? hit->parentItem() : nullptr);
    }
    // The click goes to the window, so an item covering this one receives it instead. The result
    // true means that the click was sent, not that the item reacted.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool AppHarness::click(const QString &objectName) { return click(waitFor(objectName)); }

bool AppHarness::typeInto(const QString &objectName, const QString &text)
{
    QQuickItem *field = waitFor(objectName);
    if (!field)
        return false;
    field->forceActiveFocus();
    // With the old text selected, the first key typed replaces it. Empty text sends no such key,
    // hence the Backspace below.
    QMetaObject::invokeMethod(field, "selectAll");
    if (text.isEmpty()) {
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        return true;
    }
    typeKeys(text);
    return true;
}

void AppHarness::typeKeys(const QString &text)
{
    // Only a to z go out with their key codes; other characters are sent as bare text under an
    // unknown key. For "aB1", "a" arrives as a real key, "B" and "1" as text alone. Handlers that
    // look at the key code, as for Enter or Tab, need pressKey().
    for (const QChar c : text) {
        const char latin = c.toLatin1();
        if (latin >= 'a' && latin <= 'z')
            QTest::keyClick(m_view.get(), latin);
        else
            QTest::sendKeyEvent(QTest::Click, m_view.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Needs a started harness, as there is no check for a missing view.
void AppHarness::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(m_view.get(), key, modifiers); }

QQuickItem *AppHarness::focusItem() const { return m_view ? m_view->activeFocusItem() : nullptr; }

void AppHarness::resize(int width, int height)
{
    if (!m_view)
        return;
    // A height of zero or less keeps the present one. The wait lets the root object take the new
    // width before the caller looks at the layout.
    m_view->resize(width, height > 0 ? height : m_view->height());
    (void)QTest::qWaitFor([&] { return m_view->rootObject() && int(m_view->rootObject()->width()) == width; }, patienceMs);
}

void AppHarness::setLanguage(const QString &code)
{
    try {
        // await() throws on a time-out as well as on the coroutine's own error. Either ends as a
        // warning and the test goes on, so a caller that depends on the language must check it.
        // Before start() the call does nothing.
        if (m_container)
            await(m_container->notifier(appLocaleProvider).setLocale(code));
    } catch (const std::exception &e) {
        qWarning() << "Setting the language failed:" << e.what();
    }
}

} // namespace qv::test
