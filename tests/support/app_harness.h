#pragma once
// The whole application, offscreen, against the fake service: for end-to-end
// tests and the screenshot tour.
//
//   qv::test::AppHarness app;                  // fake service, in-memory secure store
//   app.start();                               // container, router, root view
//   QVERIFY(app.waitForRoute("/login"));
//   app.typeInto("loginEmail", app.service().ownerEmail());
//   app.click("loginSubmit");
//
// Each harness has its own state container and router (the context of its
// engine, and the QML AppRouter while it lives), so tests do not share a session.

#include "fake_secure_store.h"
#include "fake_service.h"
#include "patience.h"

#include "core/routing/router.h"
#include "core/state/provider_container.h"

#include <QPointF>
#include <QQuickItem>
#include <QSize>
#include <QString>

#include <memory>

class QQuickView;

namespace qv::test {

// An item's "text" property; empty for none.
QString textOf(QQuickItem *item);

class AppHarness {
public:
    AppHarness();
    ~AppHarness();
    AppHarness(const AppHarness &) = delete;
    AppHarness &operator=(const AppHarness &) = delete;

    // Builds the container, the router and the root view, and shows it.
    // Returns false (with a warning) when the root view cannot be loaded.
    bool start(QSize size = QSize(1000, 760));

    // A new harness started with the owner's stored session at the first
    // branch, on "/home"; a test program that cannot get there ends.
    static std::unique_ptr<AppHarness> openedAtHome(QSize size);

    FakeService &service() { return *m_service; }
    FakeSecureStore &store() { return m_store; }
    state::Container &container() { return *m_container; }
    routing::Router &router() { return *m_router; }
    QQuickView &view() { return *m_view; }

    // A stored sign-in as if the user had signed in before (token, and the
    // branch id when given), to be set before start().
    void storeSession(const QString &email, const QString &branchId = QString());

    // The item of that objectName that is visible on screen (in the root
    // view or an open popup); the first in tree order when several are.
    QQuickItem *find(const QString &objectName) const;
    // The first item of that objectName that exists in the root view, shown
    // or not (also one held out of the scene): for views that should exist
    // only while they show.
    QQuickItem *built(const QString &objectName) const;
    // Of `views` (a screen's state views), `shown` alone is built, and shows;
    // an empty `shown`: none of them is built.
    bool onlyBuilt(const QStringList &views, const QString &shown) const;
    // The controller of the screen named `screenName`, once that screen is shown.
    template<class C = QObject>
    C *controllerOf(const QString &screenName)
    {
        QQuickItem *screen = waitFor(screenName);
        return screen ? screen->property("controller").value<C *>() : nullptr;
    }
    // Waits for a visible item of that name.
    QQuickItem *waitFor(const QString &objectName, int timeoutMs = patienceMs) const;
    // Every visible text item's text, for comparing a screen between languages.
    QStringList visibleTexts(QQuickItem *under = nullptr) const;

    // Whether the router's location path is `path`, waiting up to `timeoutMs`.
    bool waitForRoute(const QString &path, int timeoutMs = patienceMs) const;
    QString route() const;

    // Mouse click at the middle of the item (through the window, as a user).
    bool click(QQuickItem *item);
    bool click(const QString &objectName);
    // Focuses the field, selects what it holds and types `text` key by key.
    bool typeInto(const QString &objectName, const QString &text);
    // A key press on whatever has the focus.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types `text` key by key into whatever has the focus.
    void typeKeys(const QString &text);
    // The item that has the keyboard focus.
    QQuickItem *focusItem() const;

    // Sets the window width (the height stays).
    void resize(int width, int height = 0);

    // Sets the interface language and waits until it has been stored.
    void setLanguage(const QString &code);

private:
    std::unique_ptr<FakeService> m_service;
    FakeSecureStore m_store;
    state::Container *m_container = nullptr;
    std::unique_ptr<routing::Router> m_router;
    std::unique_ptr<QQuickView> m_view;
    state::Subscription m_sessionSub;
};

} // namespace qv::test
