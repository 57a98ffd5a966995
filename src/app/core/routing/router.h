#pragma once
// The one router of the run: a stack of full-screen pages, the tab shell with
// one stack per tab, and the redirect that keeps the user on the screens that
// fit the session.
//
//  go(uri)    replaces the location. A tab path selects that tab and resets its
//             stack (the other tabs keep theirs); a full-screen path shows that
//             page alone above the shell ("/boot", "/login" and "/salon-select"
//             also take the shell away, with every tab's stack).
//  push(uri)  adds a page: full-screen routes above the shell, "/more/item" on
//             the More tab's stack. Pushing a tab path goes to it.
//  pop(v)     removes the top page; whoever pushed it with pushForResult gets v.
//
// The redirect runs before every go and push (a push that is redirected
// becomes a go) and again on the current location whenever
// reapplyRedirect() is called, which the owner does on every new session
// value. At most 5 redirects follow each other; more show the not-found page.
//
// Views see the stacks as page models (PageModel): `pages` for the stack
// around the shell, and one per tab through `tabs`.

#include "core/routing/location.h"
#include "core/routing/page_model.h"
#include "core/routing/redirect.h"
#include "core/routing/route_table.h"
#include "core/routing/tab_model.h"

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace qv::routing {

struct PendingResult;

// One page of a stack.
struct Page {
    quint64 key = 0; // stays the same while the page is kept (a new query updates it in place)
    Location location;
    const RouteDef *route = nullptr; // none: the not-found page
    RouteParams params;
    std::shared_ptr<PendingResult> result;
};

class Router : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppRouter)
    QML_SINGLETON
    // The text form of the location on top (what the user sees).
    Q_PROPERTY(QString location READ locationUri NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(bool shellActive READ shellActive NOTIFY changed)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY changed)
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)
    // The stack above and around the shell: the shell itself (while it is
    // there) and the full-screen pages.
    Q_PROPERTY(qv::routing::PageModel *pages READ pages CONSTANT)
    // The shell's tabs, each with the page model of its stack.
    Q_PROPERTY(qv::routing::TabModel *tabs READ tabs CONSTANT)

public:
    static constexpr int tabCount = 5;
    using SessionSource = std::function<RouteSession()>;

    Router(RouteTable table, SessionSource session, QObject *parent = nullptr);
    ~Router() override;

    // The QML singleton: the application's router unless a test set another.
    static Router *create(QQmlEngine *, QJSEngine *);
    static void setQmlInstance(Router *router);

    void setSessionSource(SessionSource session);
    // The redirect rule (redirectFor unless a test replaces it).
    using Redirect = std::function<std::optional<QString>(const RouteSession &, const QString &path)>;
    void setRedirect(Redirect redirect);
    const RouteTable &table() const { return m_table; }

    // C++ navigation. Each returns false when the navigation was refused
    // (an unusable id, or a redirect loop).
    bool go(const Location &location);
    bool push(const Location &location);
    // Pushes and waits until the page is popped; gives pop's value, or an
    // invalid QVariant when the page went away otherwise or was never shown.
    QCoro::Task<QVariant> pushForResult(Location location);

    // QML navigation.
    Q_INVOKABLE bool go(const QString &uri, const QVariant &extra = {});
    Q_INVOKABLE bool push(const QString &uri, const QVariant &extra = {});
    // In QML: AppRouter.pushForResult(uri).then(function (result) { ... })
    Q_INVOKABLE QCoro::QmlTask pushForResult(const QString &uri, const QVariant &extra = {});
    Q_INVOKABLE bool pop(const QVariant &result = {});
    // The rail and the bar: another tab shows as it was left; the current tab
    // returns to its first screen.
    Q_INVOKABLE void goTab(int index);
    // A route sent by the service (a notification's): pushed for a booking,
    // "/payments/new" and "/reviews", gone to otherwise; anything outside the
    // route table goes to "/home".
    Q_INVOKABLE void openServerRoute(const QString &route);
    Q_INVOKABLE bool isKnownRoute(const QString &uri) const;
    Q_INVOKABLE QString tabPath(int index) const;

    Location location() const;
    QString locationUri() const { return location().uri(); }
    QString path() const { return location().path; }
    bool shellActive() const { return m_shell; }
    int currentTab() const { return m_tab; }
    bool canPop() const;
    PageModel *pages() const { return m_pageModel; }
    TabModel *tabs() const { return m_tabModel; }
    // The page model of tab `index`'s stack, or null.
    PageModel *tabPages(int index) const;

    // The stacks as they are (for tests and tools).
    const QList<Page> &rootStack() const { return m_root; }
    const QList<Page> &tabStack(int index) const;

    // Runs the redirect again on the current location and follows it; the
    // owner calls it on every new session value.
    void reapplyRedirect();

signals:
    void changed();

private:
    enum class Mode { go, push };
    bool navigate(Location location, Mode mode, int redirects, const std::shared_ptr<PendingResult> &result);
    RouteSession session() const;
    Page makePage(const Location &location, const RouteMatch &match, std::shared_ptr<PendingResult> result = {});
    Page tabRootPage(int index);
    void setStack(QList<Page> &stack, QList<Page> pages);
    void truncate(QList<Page> &stack, qsizetype size);
    void ensureShell();
    void dropShell();
    void ensureTab(int index);
    void notify();
    void syncModels();
    PageRow rowOf(const Page &page) const;

    RouteTable m_table;
    SessionSource m_session;
    Redirect m_redirect = redirectFor;
    QList<Page> m_root; // above the shell, or everything while there is no shell
    bool m_shell = false;
    quint64 m_shellKey = 0;
    std::array<QList<Page>, tabCount> m_tabs;
    int m_tab = 0;
    quint64 m_nextKey = 1;

    PageModel *m_pageModel = nullptr;
    std::array<PageModel *, tabCount> m_tabPageModels{};
    TabModel *m_tabModel = nullptr;
    bool m_syncing = false;
    bool m_resync = false;
};

// The application's router, made on first use with the full route table.
Router &appRouter();

} // namespace qv::routing
