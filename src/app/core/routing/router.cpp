/*
 * Keeps the navigation state, a root stack above an optional shell with one stack per tab, and
 * mirrors it into the page models. Each navigation runs the redirect until it settles, matches the
 * path, changes the stacks according to the route's kind and then calls notify(), which updates
 * the models before it emits changed(). Pages carry a key that tells the views whether a screen
 * stays, and may carry a pending result. Code that drops a page must complete that result, or the
 * coroutine waiting on it never resumes.
 */
#include "core/routing/router.h"

#include "core/utils/log_categories.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <coroutine>

namespace qv::routing {

// The value a pushed page hands back when it is popped. Completing resumes
// the waiting coroutine on the next event-loop turn, never inside the
// navigation call that completed it.
struct PendingResult {
    bool done = false;
    QVariant value;
    std::coroutine_handle<> waiter;

    // The first completion wins; later ones are ignored, so a page may be completed from several
    // paths without harm to the value.
    void complete(const QVariant &result)
    {
        if (done)
            return;
        done = true;
        value = result;
        // The handle is taken out before it is queued, so it can be resumed once only.
        if (const auto handle = std::exchange(waiter, {})) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        }
    }

    // Shares ownership of the state, so the value outlives the page that was popped. There is room
    // for one waiter; a result completed before the await does not suspend at all.
    struct Awaiter {
        std::shared_ptr<PendingResult> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
        QVariant await_resume() const { return state->value; }
    };
};

namespace {
const QString modulePrefix = QStringLiteral("qrc:/Quilvane/");
const QString placeholderPath = QStringLiteral("core/routing/PlaceholderScreen.qml");
const QString notFoundPath = QStringLiteral("core/routing/NotFoundScreen.qml");
const QString shellPath = QStringLiteral("core/shell/AppShell.qml");

QPointer<Router> qmlOverride;

// Routes shown without the shell below them: going to one drops all tab stacks.
bool isSignInFlow(const QString &pattern)
{
    return pattern == QLatin1String("/boot") || pattern == QLatin1String("/login") || pattern == QLatin1String("/salon-select");
}

// Ends the waits of pages that went without being popped; their coroutines get an invalid
// QVariant.
void completeAll(const QList<Page> &pages)
{
    for (const Page &page : pages) {
        if (page.result)
            page.result->complete({});
    }
}

// QFile wants the ":/" form of a resource path, while the QUrls built from modulePrefix need
// "qrc:/".
bool resourceExists(const QString &modulePath)
{
    return !modulePath.isEmpty() && QFile::exists(QStringLiteral(":/Quilvane/") + modulePath);
}
} // namespace

Router::Router(RouteTable table, SessionSource session, QObject *parent)
    : QObject(parent), m_table(std::move(table)), m_session(std::move(session)), m_pageModel(new PageModel(this))
{
    QList<TabModel::Tab> tabs;
    // A tab without a root route still gets an entry with an empty path, so model rows and tab
    // indexes stay aligned.
    for (int i = 0; i < tabCount; ++i) {
        m_tabPageModels[i] = new PageModel(this);
        const RouteDef *root = m_table.tabRoot(i);
        tabs.append({root ? root->pattern : QString(), root ? root->look : TabLook{}, m_tabPageModels[i]});
    }
    m_tabModel = new TabModel(std::move(tabs), this);
    // Comes last because navigate() ends in syncModels(), which uses every page model created
    // above.
    navigate(Location::parse(QStringLiteral("/boot")), Mode::go, 0, {});
}

Router::~Router()
{
    completeAll(m_root);
    for (const auto &stack : m_tabs)
        completeAll(stack);
}

Router *Router::create(QQmlEngine *, QJSEngine *)
{
    Router *router = qmlOverride ? qmlOverride.data() : &appRouter();
    // Without this the QML engine would take ownership of the singleton and delete a router that
    // belongs to C++.
    QJSEngine::setObjectOwnership(router, QJSEngine::CppOwnership);
    return router;
}

void Router::setQmlInstance(Router *router) { qmlOverride = router; }

void Router::setSessionSource(SessionSource session)
{
    m_session = std::move(session);
    // The new source may describe another state than the one the current page was chosen for.
    reapplyRedirect();
}

// Takes effect the next time a redirect is run; the current page is not checked here.
void Router::setRedirect(Redirect redirect) { m_redirect = std::move(redirect); }

RouteSession Router::session() const
{
    // Until a session source is given the session has not been read: the
    // router waits on "/boot" as during a restore.
    if (!m_session) {
        RouteSession unread;
        unread.isRestoring = true;
        return unread;
    }
    return m_session();
}

bool Router::go(const Location &location) { return navigate(location, Mode::go, 0, {}); }

bool Router::push(const Location &location) { return navigate(location, Mode::push, 0, {}); }

QCoro::Task<QVariant> Router::pushForResult(Location location)
{
    auto result = std::make_shared<PendingResult>();
    // A refused navigation leaves no page to hand back a value, so the wait is ended at once and
    // the caller gets an invalid QVariant.
    if (!navigate(location, Mode::push, 0, result))
        result->complete({});
    // (a named awaiter: GCC 12 mis-builds braced temporaries inside co_await)
    PendingResult::Awaiter awaiter;
    awaiter.state = std::move(result);
    QVariant value = co_await awaiter;
    co_return value;
}

bool Router::go(const QString &uri, const QVariant &extra) { return go(Location::parse(uri, extra)); }

bool Router::push(const QString &uri, const QVariant &extra) { return push(Location::parse(uri, extra)); }

QCoro::QmlTask Router::pushForResult(const QString &uri, const QVariant &extra)
{
    return pushForResult(Location::parse(uri, extra));
}

// The single way in for go, push and redirects. It returns false when the path has an unusable id,
// with the stacks untouched, or when redirects do not end; in both cases `result` is left for the
// caller to complete.
bool Router::navigate(Location location, Mode mode, int redirects, const std::shared_ptr<PendingResult> &result)
{
    const RouteSession current = session();
    const int before = redirects;
    // The session is read once above, so all steps of one chain judge the same state.
    while (const auto target = m_redirect(current, location.path)) {
        if (*target == location.path)
            break;
        // With maxRedirects at 5 and a count starting from 0, five redirects are followed and the
        // sixth stops here. The empty match makes this a not-found page.
        if (++redirects > maxRedirects) {
            qCWarning(lcRouting).noquote() << "Router: too many redirects, stopped at" << location.path;
            setStack(m_root, {makePage(location, RouteMatch{})});
            notify();
            return false;
        }
        // The target is a bare path, so the query and the extra of the original location end here.
        location = Location::parse(*target);
    }
    // A redirected push lands where the redirect says, as a go would.
    if (redirects > before)
        mode = Mode::go;

    const RouteMatch match = m_table.match(location.path);
    if (match.status == RouteMatch::unusableId) {
        qCWarning(lcRouting).noquote() << "Router: refused a path without a usable id:" << location.path;
        return false;
    }

    const RouteDef *route = match.route;
    // An unknown path still gets a page, with a null route, on the root stack; the shell and tabs
    // below stay as they are.
    if (match.status == RouteMatch::notFound) {
        Page page = makePage(location, match, result);
        if (mode == Mode::push)
            m_root.append(page);
        else
            setStack(m_root, {page});
    } else if (route->kind == RouteKind::tabRoot) {
        // Must come before m_tab is set, since building the shell resets the selected tab to 0.
        ensureShell();
        setStack(m_root, {});
        setStack(m_tabs[route->tab], {makePage(location, match)});
        m_tab = route->tab;
        // A pushed tab path is a go; nothing is waiting on it.
        if (result)
            result->complete({});
    } else if (route->kind == RouteKind::tabChild) {
        ensureShell();
        setStack(m_root, {});
        m_tab = route->tab;
        if (mode == Mode::push) {
            // A tab not opened before has an empty stack; its first screen goes in below, so that
            // back has somewhere to lead.
            ensureTab(route->tab);
            m_tabs[route->tab].append(makePage(location, match, result));
        } else {
            // A go leaves exactly two pages. From "/bookings" to "/bookings/7" the first screen
            // keeps its key, and only the second is built.
            setStack(m_tabs[route->tab], {tabRootPage(route->tab), makePage(location, match, result)});
        }
    } else if (mode == Mode::push) {
        m_root.append(makePage(location, match, result));
    } else {
        if (isSignInFlow(route->pattern)) {
            dropShell();
        } else {
            // A screen reached by going to it still has the tabs below it, so
            // back always leads somewhere.
            ensureShell();
            ensureTab(m_tab);
        }
        setStack(m_root, {makePage(location, match, result)});
    }
    notify();
    return true;
}

Page Router::makePage(const Location &location, const RouteMatch &match, std::shared_ptr<PendingResult> result)
{
    Page page;
    // Keys are never reused, so a new page cannot be mistaken for an old row. setStack() may
    // replace this key with that of a kept page.
    page.key = m_nextKey++;
    page.location = location;
    page.route = match.status == RouteMatch::found ? match.route : nullptr;
    page.params = match.params;
    page.result = std::move(result);
    return page;
}

Page Router::tabRootPage(int index)
{
    const RouteDef *route = m_table.tabRoot(index);
    // Carries no query or extra, so a root page made here shows its tab in its plain state.
    const Location location = Location::parse(route ? route->pattern : QStringLiteral("/home"));
    return makePage(location, m_table.match(location.path));
}

// Replaces a stack while keeping the leading pages that agree in path and route. The query and the
// extra are not compared: going from "/bookings?filter=a" to "/bookings?filter=b" keeps the page's
// key and changes only its arguments.
void Router::setStack(QList<Page> &stack, QList<Page> pages)
{
    // A page that stays where it was (same path) keeps its identity, so its
    // screen is updated in place instead of being built again.
    qsizetype kept = 0;
    while (kept < stack.size() && kept < pages.size() && stack.at(kept).location.path == pages.at(kept).location.path
           && stack.at(kept).route == pages.at(kept).route) {
        pages[kept].key = stack.at(kept).key;
        // A kept page goes on owing its value to whoever pushed it. If the new navigation brings
        // its own waiter, the older one is ended with an empty value, as a page holds a single
        // result.
        if (!pages.at(kept).result)
            pages[kept].result = stack.at(kept).result;
        else if (stack.at(kept).result)
            stack.at(kept).result->complete({});
        ++kept;
    }
    // Copied out before the stack is overwritten; the copies share the pending results, which are
    // completed once the new stack is in place.
    const QList<Page> dropped = stack.mid(kept);
    stack = std::move(pages);
    completeAll(dropped);
}

void Router::truncate(QList<Page> &stack, qsizetype size)
{
    if (stack.size() <= size)
        return;
    const QList<Page> dropped = stack.mid(size);
    stack.resize(size);
    completeAll(dropped);
}

void Router::ensureShell()
{
    if (m_shell)
        return;
    m_shell = true;
    // Each new shell gets a fresh key, so the views build it again after a sign-out instead of
    // keeping the old one.
    m_shellKey = m_nextKey++;
    m_tab = 0;
}

void Router::dropShell()
{
    if (!m_shell)
        return;
    m_shell = false;
    // The tab pages go with the shell, and their waits end; a later shell starts with empty
    // stacks.
    for (auto &stack : m_tabs)
        truncate(stack, 0);
    m_tab = 0;
}

void Router::ensureTab(int index)
{
    if (m_tabs[index].isEmpty())
        m_tabs[index].append(tabRootPage(index));
}

// Takes the top page of the visible stack. Returns false when nothing would be left to show: the
// last root page goes only if the shell is below it, and a tab's first screen stays.
bool Router::pop(const QVariant &result)
{
    QList<Page> *stack = nullptr;
    if (!m_root.isEmpty()) {
        if (m_root.size() > 1 || m_shell)
            stack = &m_root;
    } else if (m_shell && m_tabs[m_tab].size() > 1) {
        stack = &m_tabs[m_tab];
    }
    if (!stack)
        return false;
    // A copy, so the pending result is still there after the views have dropped the page. It is
    // completed after notify(), with the stacks and the views already up to date.
    const Page page = stack->takeLast();
    notify();
    if (page.result)
        page.result->complete(result);
    return true;
}

// Keeps the same conditions as pop(); change both together, or a back button could be enabled with
// nothing to pop.
bool Router::canPop() const
{
    if (!m_root.isEmpty())
        return m_root.size() > 1 || m_shell;
    return m_shell && m_tabs[m_tab].size() > 1;
}

// Choosing another tab shows its stack as it was left; choosing the current one again goes back to
// its first screen. Either way the root pages above the shell are closed.
void Router::goTab(int index)
{
    if (!m_shell || index < 0 || index >= tabCount)
        return;
    truncate(m_root, 0);
    if (index == m_tab && !m_tabs[index].isEmpty()) {
        // Back to the tab's first screen at its own path (a query it was
        // opened with is dropped, the screen itself is kept).
        truncate(m_tabs[index], 1);
        // Changed in place with the key untouched, so the model reports new data for the row
        // rather than a new page.
        m_tabs[index].first().location = Location::parse(tabPath(index));
    }
    m_tab = index;
    ensureTab(index);
    notify();
    // Switching tabs does not pass through navigate(), so the redirect has to be run on the new
    // location here.
    reapplyRedirect();
}

void Router::notify()
{
    // The models come first, so a handler of changed() outside a nested call finds them matching
    // the stacks.
    syncModels();
    emit changed();
}

void Router::syncModels()
{
    // A view may navigate while it follows a change (a screen built by a
    // push can go elsewhere at once): the models are brought up to date
    // again until nothing changed underneath.
    if (m_syncing) {
        m_resync = true;
        return;
    }
    m_syncing = true;
    do {
        // Cleared before the stacks are read: a navigation made while the rows are applied sets it
        // again and causes another round.
        m_resync = false;
        QList<PageRow> rows;
        // The shell is the bottom row of the root model, so two root pages above it make three
        // rows.
        if (m_shell) {
            PageRow shell;
            shell.key = m_shellKey;
            shell.screen = QUrl(modulePrefix + shellPath);
            rows.append(shell);
        }
        for (const Page &page : m_root)
            rows.append(rowOf(page));
        m_pageModel->apply(std::move(rows));
        // All tabs are synced, not just the selected one, because a navigation can change or empty
        // hidden stacks too.
        for (int i = 0; i < tabCount; ++i) {
            QList<PageRow> tabRows;
            for (const Page &page : m_tabs[i]) {
                PageRow row = rowOf(page);
                // Tab screens fill the shell's content area; the shell frames it.
                row.framed = false;
                tabRows.append(std::move(row));
            }
            m_tabPageModels[i]->apply(std::move(tabRows));
        }
    } while (m_resync);
    m_syncing = false;
}

void Router::reapplyRedirect()
{
    const Location current = location();
    const auto target = m_redirect(session(), current.path);
    // The count starts at 1 because one redirect has already been taken. navigate() runs the
    // redirect again on the target, so a chain is followed to its end.
    if (target && *target != current.path)
        navigate(Location::parse(*target), Mode::go, 1, {});
}

// Opens a path that came as text. One that matches no route, or has an unusable id such as
// "/bookings/null", leads to "/home" instead of a not-found page.
void Router::openServerRoute(const QString &route)
{
    const Location location = Location::parse(route);
    if (m_table.match(location.path).status != RouteMatch::found) {
        go(Location::parse(QStringLiteral("/home")));
        return;
    }
    // These are put above the current page, so back returns to it: "/bookings/7" is pushed, while
    // "/bookings" is a go.
    const bool pushIt = route.startsWith(QLatin1String("/bookings/")) || route == QLatin1String("/payments/new")
        || route == QLatin1String("/reviews");
    if (pushIt)
        push(location);
    else
        go(location);
}

bool Router::isKnownRoute(const QString &uri) const
{
    return m_table.match(Location::parse(uri).path).status == RouteMatch::found;
}

// The visible page's location: root pages cover the shell, so they are asked first. With no page
// at all it answers "/boot".
Location Router::location() const
{
    if (!m_root.isEmpty())
        return m_root.last().location;
    if (m_shell && !m_tabs[m_tab].isEmpty())
        return m_tabs[m_tab].last().location;
    return Location::parse(QStringLiteral("/boot"));
}

const QList<Page> &Router::tabStack(int index) const
{
    // Gives a bad index an empty list that lives long enough to be returned by reference.
    static const QList<Page> none;
    return index >= 0 && index < tabCount ? m_tabs[index] : none;
}

PageModel *Router::tabPages(int index) const { return index >= 0 && index < tabCount ? m_tabPageModels[index] : nullptr; }

QString Router::tabPath(int index) const
{
    const RouteDef *route = m_table.tabRoot(index);
    return route ? route->pattern : QString();
}

PageRow Router::rowOf(const Page &page) const
{
    PageRow row;
    row.key = page.key;
    row.location = page.location.uri();
    // Holds for the not-found page only; a page with a route takes the route's own setting below.
    row.framed = true;
    if (!page.route) {
        row.screen = QUrl(modulePrefix + notFoundPath);
        row.arguments.insert(QStringLiteral("path"), page.location.path);
        return row;
    }
    row.framed = page.route->framed;
    if (page.route->isBuilt() && resourceExists(page.route->screenPath)) {
        row.screen = QUrl(modulePrefix + page.route->screenPath);
        // The builder is optional, and calling an empty std::function would throw. It runs at
        // every sync, so a kept page gets arguments from its latest location.
        if (page.route->properties)
            row.arguments = page.route->properties(page.location, page.params);
        return row;
    }
    // Warns only when a path was given but its file is absent; a route with no path yet gets the
    // placeholder silently.
    if (page.route->isBuilt())
        qCWarning(lcRouting).noquote() << "Router: no screen file" << page.route->screenPath << "for" << page.route->pattern;
    // Not built yet: the placeholder names the route and its screen.
    row.screen = QUrl(modulePrefix + placeholderPath);
    row.arguments = {{QStringLiteral("screenName"), page.route->screenName}, {QStringLiteral("routePath"), row.location}};
    return row;
}

} // namespace qv::routing
