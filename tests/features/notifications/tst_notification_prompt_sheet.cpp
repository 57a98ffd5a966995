// The notification prompt's sheet, shown over a screen with a fake push back end.

#include "await.h"
#include "fake_secure_store.h"
#include "test_main.h"

#include "app.h"
#include "core/api/token_storage.h"
#include "features/notifications/application/notification_prompt.h"
#include "features/notifications/application/push_notification_service.h"
#include "features/notifications/presentation/notification_prompt_presenter.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace qv;

namespace {
// Finishes each call without waiting, so the prompt's flow depends only on the sheet and on
// `undecided`. Permission requests are counted, since asking the system is what sets accepting
// apart from declining.
class FakeBackend : public PushBackend {
public:
    // True means the user has not yet answered the system's permission question, the state in
    // which the prompt has a reason to appear.
    bool undecided = true;
    int permissionRequests = 0;
    QCoro::Task<void> initLocalNotifications() override { co_return; }
    QCoro::Task<void> setUpMessaging() override { co_return; }
    QCoro::Task<QString> fetchToken() override { co_return QStringLiteral("device-token"); }
    QCoro::Task<void> registerToken(QString) override { co_return; }
    QCoro::Task<bool> userHasYetToDecide() override { co_return undecided; }
    QCoro::Task<bool> requestPermission() override
    {
        ++permissionRequests;
        co_return true;
    }
};

// Given to the push service as its way to unregister a device. It does nothing, as these tests
// never sign out.
QCoro::Task<void> noUnregister(QString) { co_return; }

// Runs the prompt over `screen` and sets `done` once it has been handled.
QCoro::Task<void> askThenFlag(NotificationPromptPresenter *presenter, PushNotificationService *service, QQuickItem *screen,
                              bool *done)
{
    // The flag is set only after ask() has finished, so a test that sees it can check the stored
    // snooze and the request count at once. The caller's bool must live until then.
    co_await presenter->ask(*service, screen);
    *done = true;
}
} // namespace

// Each test gets a new store, back end and service from init(), and calls screen() for the window
// it needs. The presenter is local to each test, so its sheet does not carry over.
class NotificationPromptSheetTest : public QObject {
    Q_OBJECT

    qv::test::FakeSecureStore m_store;
    // The configured back end is held elsewhere as a plain pointer to this member. cleanup()
    // therefore clears that pointer, and init() sets it again for each test.
    FakeBackend m_backend;
    std::unique_ptr<PushNotificationService> m_service;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_item;

    // A screen made by the QML engine (the sheet needs its engine and
    // window), shown unless asked not to.
    QQuickItem *screen(bool shown = true)
    {
        // The engine must exist before the component, and prepareEngine() sets it up before any
        // QML is loaded through it.
        m_engine = std::make_unique<QQmlEngine>();
        prepareEngine(*m_engine);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(420, 760);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nRectangle { color: \"white\" }", QUrl(QStringLiteral("qrc:/test/Screen.qml")));
        // create() hands ownership to the caller, so the item is kept in m_item. If the root is
        // not a QQuickItem the cast gives null and screen() returns nullptr, which the tests check
        // with QVERIFY(item).
        m_item.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_item)
            return nullptr;
        // This sets the visual parent only. The window does not own the item, and m_item still has
        // to delete it.
        m_item->setParentItem(m_window->contentItem());
        m_item->setSize(QSizeF(420, 760));
        if (shown)
            m_window->show();
        return m_item.get();
    }

    // Looks only at whether the key is present. declineSnoozes() reads the stored date itself.
    bool snoozed() const { return m_store.entries.contains(storageKeys::notificationPromptSnoozedUntil); }

private slots:
    void init()
    {
        // The fresh store is put in place before the service is made, so no snooze saved by an
        // earlier test can keep the sheet from showing.
        m_store = qv::test::FakeSecureStore();
        m_store.install();
        m_backend = FakeBackend();
        setConfiguredPushBackend(&m_backend);
        // This flag is shared by the whole process. Left set by one test, it would make ask() stop
        // at once in the next.
        notificationPrompt::askedThisSession = false;
        m_service = std::make_unique<PushNotificationService>(&noUnregister);
    }

    void cleanup()
    {
        // Torn down from the inside out: the item before the window that shows it, and both before
        // the engine that made the item. The back end pointer is cleared last, once the service is
        // gone.
        m_item.reset();
        m_window.reset();
        m_engine.reset();
        m_service.reset();
        setConfiguredPushBackend(nullptr);
    }

    // The button and a sheet that closes without an answer must have the same effect. The "close"
    // row calls the sheet's close() in place of a real drag.
    void declineSnoozes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("not now") << "button";
        QTest::newRow("dragged away") << "close";
    }

    void declineSnoozes()
    {
        QFETCH(QString, how);
        QQuickItem *item = screen();
        QVERIFY(item);
        NotificationPromptPresenter presenter;
        QSignalSpy shown(&presenter, &NotificationPromptPresenter::sheetShown);
        bool done = false;
        // The task is started but not awaited here, because ask() cannot finish until the sheet is
        // answered, and the answer comes from further down in this same function.
        auto task = askThenFlag(&presenter, m_service.get(), item, &done);
        QTRY_COMPARE(shown.size(), 1);
        QObject *sheet = presenter.sheet();
        QVERIFY(sheet);
        // The sheet is answered only once it is really visible, not merely announced by
        // sheetShown.
        QTRY_VERIFY(sheet->property("visible").toBool());

        if (how == QLatin1String("button")) {
            auto *decline = sheet->findChild<QObject *>(QStringLiteral("notificationPromptDecline"));
            QVERIFY(decline);
            // Emits the button's clicked signal directly, so the test does not depend on where the
            // button lies or on the sheet's opening animation.
            QMetaObject::invokeMethod(decline, "clicked");
        } else {
            QMetaObject::invokeMethod(sheet, "close");
        }
        QTRY_VERIFY(done);
        // Checked without a retry: the snooze has to be stored by the time ask() returns. The
        // system's permission question must not have been spent on a refusal.
        QVERIFY(snoozed());
        QCOMPARE(m_backend.permissionRequests, 0);
        const auto until = notificationPrompt::parseSnooze(m_store.entries.value(storageKeys::notificationPromptSnoozedUntil));
        QVERIFY(until);
        // A lower bound is enough here. The exact end depends on when the sheet was declined,
        // while more than six days already shows that the prompt will stay away for a while.
        QVERIFY(*until > QDateTime::currentDateTime().addDays(6));
    }

    void acceptRequestsPermission()
    {
        QQuickItem *item = screen();
        QVERIFY(item);
        NotificationPromptPresenter presenter;
        QSignalSpy shown(&presenter, &NotificationPromptPresenter::sheetShown);
        bool done = false;
        auto task = askThenFlag(&presenter, m_service.get(), item, &done);
        QTRY_COMPARE(shown.size(), 1);
        QObject *sheet = presenter.sheet();
        auto *accept = sheet->findChild<QObject *>(QStringLiteral("notificationPromptAccept"));
        QVERIFY(accept);
        QMetaObject::invokeMethod(accept, "clicked");
        QTRY_VERIFY(done);
        QCOMPARE(m_backend.permissionRequests, 1);
        // Accepting leaves no snooze behind; that entry belongs to declining alone.
        QVERIFY(!snoozed());
        // Closed and gone shortly after.
        QPointer<QObject> gone(sheet);
        // QPointer turns null when the sheet is destroyed. The check is retried because
        // destruction may come a little after ask() has returned.
        QTRY_VERIFY(!gone);
    }

    void inertWithoutBackendAndOncePerRun()
    {
        QQuickItem *item = screen();
        NotificationPromptPresenter presenter;
        QSignalSpy shown(&presenter, &NotificationPromptPresenter::sheetShown);

        setConfiguredPushBackend(nullptr);
        qv::test::await(presenter.ask(*m_service, item));
        QCOMPARE(shown.size(), 0);
        // Even a call that finds no back end uses up the one prompt of this run. That is why the
        // second call below shows nothing although a back end is now set.
        QVERIFY(notificationPrompt::askedThisSession);

        // A later call in the same run stops at once, even with a back end.
        setConfiguredPushBackend(&m_backend);
        qv::test::await(presenter.ask(*m_service, item));
        QCOMPARE(shown.size(), 0);
        // Being stopped early is not a refusal, so nothing may be stored that would hold the
        // prompt back in a later run.
        QVERIFY(!snoozed());
    }

    // The wait before the prompt counts from the first frame that shows the
    // screen, not from when the screen was made, however late that frame comes.
    void countdownStartsAtTheFirstFrame()
    {
        // The window stays hidden at first, which separates the moment the screen is made from the
        // moment it is first drawn.
        QQuickItem *item = screen(false);
        QVERIFY(item);
        QElapsedTimer sinceFirstFrame;
        // Measures from the first swapped frame only, as later frames find the timer already
        // running. With `this` as context the lambda runs on the test's thread, even where frames
        // are swapped on a render thread.
        connect(m_window.get(), &QQuickWindow::frameSwapped, this, [&sinceFirstFrame] {
            if (!sinceFirstFrame.isValid())
                sinceFirstFrame.start();
        });
        NotificationPromptPresenter presenter;
        QSignalSpy counting(&presenter, &NotificationPromptPresenter::countingChanged);
        presenter.maybeAskAfterFirstFrame(item);
        // Gives a countdown that wrongly starts without a frame the chance to show itself before
        // the two checks.
        QCoreApplication::processEvents();
        QVERIFY(!presenter.counting());
        QCOMPARE(counting.size(), 0);

        m_window->show();
        QTRY_VERIFY(presenter.counting());
        QVERIFY(sinceFirstFrame.isValid());
        // The long timeout only keeps a slow machine from failing the test. The rule itself is the
        // lower bound on the next line: the countdown may not end before promptDelay has passed
        // since the first frame.
        QTRY_VERIFY_WITH_TIMEOUT(!presenter.counting(), 30000);
        QVERIFY(sinceFirstFrame.elapsed() >= NotificationPromptPresenter::promptDelay.count());
        QCOMPARE(NotificationPromptPresenter::promptDelay, std::chrono::milliseconds(900));
        // Once: a later frame starts nothing.
        QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        QTRY_VERIFY(!frames.isEmpty());
        QVERIFY(!presenter.counting());
        // Exactly two changes, one when the countdown starts and one when it ends. A restart by
        // the extra frame would have added a third.
        QCOMPARE(counting.size(), 2);
    }

    void notShownWhenTheScreenIsGone()
    {
        QQuickItem *item = screen();
        // A hidden item stands for a screen the user has left. ask() must then finish by itself,
        // without a sheet and without a snooze, since the user was never asked.
        item->setVisible(false);
        NotificationPromptPresenter presenter;
        QSignalSpy shown(&presenter, &NotificationPromptPresenter::sheetShown);
        qv::test::await(presenter.ask(*m_service, item));
        QCOMPARE(shown.size(), 0);
        QVERIFY(!snoozed());
    }
};

QV_TEST_MAIN(NotificationPromptSheetTest)
#include "tst_notification_prompt_sheet.moc"
