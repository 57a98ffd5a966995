/*
 * Brings a controller to its single start() and carries its navigation and user actions. In QML
 * the two parser hooks look up the engine's context, while attach() hands the container over
 * directly; both ways meet in begin(). An action runs detached and holds only weak pointers to the
 * controller and container, so it can outlive the screen and still invalidate what it changed.
 * Exceptions from start(), retranslate() and navigation steps end here as logged warnings.
 */
#include "core/screen/screen_controller.h"

#include "core/errors/errors.h"
#include "core/l10n/translation_service.h"
#include "core/routing/router.h"
#include "core/screen/screen_context.h"
#include "core/state/provider_container.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"

#include <QQmlEngine>

namespace qv {

namespace {
// Runs one navigation step; what it throws is logged, never passed on.
template<typename Step>
bool navigateSafely(const QObject *self, const char *what, const QString &target, Step step)
{
    try {
        return step();
    } catch (...) {
        // With "go to" and "/home" the log says that the class could not go to /home; goBack() has
        // no target, so its text is just "go back".
        QString description = QString::fromLatin1(what);
        if (!target.isEmpty())
            description += u' ' + target;
        qCWarning(lcScreen).noquote() << QStringLiteral("%1 could not %2: %3")
                                             .arg(QString::fromLatin1(self->metaObject()->className()), description,
                                                  errorText(std::current_exception()));
        return false;
    }
}
} // namespace

ScreenController::ScreenController(QObject *parent) : QObject(parent)
{
    // Connected from construction on, so retranslate() can run before start() and an override must
    // cope with that. Exceptions are caught because they must not travel through Qt's signal
    // delivery.
    connect(&Translations::instance(), &Translations::languageChanged, this, [this] {
        try {
            retranslate();
        } catch (...) {
            qCWarning(lcScreen).noquote() << metaObject()->className()
                                          << "could not follow the language:" << errorText(std::current_exception());
        }
    });
}

ScreenController::~ScreenController() = default;

void ScreenController::takeContext()
{
    // A container already held stays, so the second try in componentComplete() changes nothing
    // after a successful classBegin() or attach().
    if (m_container)
        return;
    if (const ScreenContext *context = ScreenContext::of(qmlEngine(this))) {
        m_container = context->container();
        m_router = context->router();
    }
}

void ScreenController::classBegin() { takeContext(); }

void ScreenController::componentComplete()
{
    m_complete = true;
    takeContext();
    // m_started is still false on this path, so a later attach() can start the controller.
    if (!m_container) {
        qCWarning(lcScreen).noquote() << metaObject()->className() << "has no screen context: it shows nothing";
        return;
    }
    begin();
}

void ScreenController::attach(state::Container &container, routing::Router *router)
{
    if (m_started)
        return;
    m_container = &container;
    m_router = router;
    begin();
}

void ScreenController::begin()
{
    if (m_started)
        return;
    // Set before the call, so neither a nested attach() nor a start() that throws leads to a
    // second start.
    m_started = true;
    try {
        start();
    } catch (...) {
        qCWarning(lcScreen).noquote() << metaObject()->className() << "could not start:" << errorText(std::current_exception());
    }
}

state::Container &ScreenController::container() const
{
    // The pointer is weak: this also throws once a container that was there has been destroyed.
    if (!m_container)
        throw StateError(QStringLiteral("No state container"));
    return *m_container;
}

routing::Router &ScreenController::router() const
{
    if (!m_router)
        throw StateError(QStringLiteral("No router"));
    return *m_router;
}

bool ScreenController::goTo(const QString &uri, const QVariant &extra)
{
    return navigateSafely(this, "go to", uri, [&] { return router().go(uri, extra); });
}

bool ScreenController::pushTo(const QString &uri, const QVariant &extra)
{
    return navigateSafely(this, "open", uri, [&] { return router().push(uri, extra); });
}

bool ScreenController::goBack(const QVariant &result)
{
    return navigateSafely(this, "go back", QString(), [&] { return router().pop(result); });
}

bool ScreenController::openServerRoute(const QString &route)
{
    return navigateSafely(this, "open", route, [&] {
        // The router's call returns nothing, so true only means that it did not throw.
        router().openServerRoute(route);
        return true;
    });
}

void ScreenController::share(ScreenController &helper) const
{
    if (m_container)
        helper.attach(*m_container, m_router);
}

void ScreenController::run(const char *what, Action action)
{
    // The detached work keeps `what` as a bare pointer, so it must stay valid until the action
    // ends, as a string literal does.
    detach(runAction(QPointer<ScreenController>(this), m_container, what, std::move(action)), what);
}

QCoro::Task<void> ScreenController::sendRequest(QPointer<state::Container> container,
                                                std::function<QCoro::Task<void>(state::Container &)> request)
{
    // Thrown inside the coroutine, this reaches whoever awaits the task, like a failure of the
    // request itself.
    if (!container || !request)
        throw StateError(QStringLiteral("Not ready"));
    co_await request(*container);
}

QCoro::Task<void> ScreenController::runAction(QPointer<ScreenController> self, QPointer<state::Container> container,
                                              const char *what, Action action)
{
    // Captures a copy of the callback and the weak container but not the controller, so it works
    // after the screen has closed.
    std::function<void()> invalidate = [container, changes = action.invalidate] {
        if (container && changes)
            changes(*container);
    };
    std::function<QCoro::Task<void>()> work = [container, request = action.request] { return sendRequest(container, request); };
    // Named, not temporaries: GCC 12 destroys temporaries of a co_await
    // expression twice.
    QCoro::Task<ActionOutcome> running = runUserAction(what, std::move(work), invalidate);
    const ActionOutcome outcome = co_await std::move(running);
    // Comes before the check of `self`, so a success refreshes the data even if the controller
    // went away meanwhile.
    if (outcome.ok)
        invalidate();
    // `done` may hold a plain pointer to the controller, so it must not run once that is gone.
    if (!self)
        co_return;
    if (action.done)
        action.done(outcome);
    else if (!outcome.ok)
        SnackHost::instance()->enqueue(outcome.message());
}

} // namespace qv
