// The root view's start in the host's window: the first frame is the splash
// alone, built without the fonts; the root view itself follows that frame,
// or comes anyway when the window draws nothing.

#include "test_main.h"

#include "app.h"
#include "core/routing/router.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QQuickView>

namespace {
// A descendant of that objectName (visible or not).
QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *deeper = findNamed(child, name))
            return deeper;
    }
    return nullptr;
}

bool bundledFontsLoaded() { return QFontDatabase::families().contains(QStringLiteral("Outfit")); }
} // namespace

class RootViewStartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: the fonts are loaded once per process.
    void splashFirstThenTheRootView()
    {
        QQuickView view;
        view.resize(1000, 700);
        qv::showRootView(view);
        QQuickItem *start = view.rootObject();
        QVERIFY(start);

        // Before any frame: the splash only, and nothing of it needed the fonts.
        QQuickItem *mark = findNamed(start, QStringLiteral("bootBrandMark"));
        QVERIFY(mark);
        QVERIFY(mark->property("showsImage").toBool());
        QVERIFY(!findNamed(start, QStringLiteral("rootStack")));
        QVERIFY(!bundledFontsLoaded());

        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The first frame hands over to the root view, which has the fonts.
        QTRY_VERIFY(findNamed(start, QStringLiteral("rootStack")));
        QVERIFY(bundledFontsLoaded());
        QVERIFY(start->property("content").value<QQuickItem *>());
        // Without a secure store the restore ends signed out: the sign-in screen,
        // and the stand-alone splash is gone.
        QTRY_COMPARE(qv::routing::appRouter().path(), QStringLiteral("/login"));
        QTRY_VERIFY(!findNamed(findNamed(start, QStringLiteral("startupSplash")), QStringLiteral("bootBrandMark")));
        QVERIFY(findNamed(start, QStringLiteral("rootStack"))->isVisible());
    }

    void aWindowThatDrawsNothingStillGetsTheRootView()
    {
        QQuickView view; // never shown: no frame is ever drawn
        qv::showRootView(view);
        QQuickItem *start = view.rootObject();
        QVERIFY(start);
        QTRY_VERIFY_WITH_TIMEOUT(findNamed(start, QStringLiteral("rootStack")), qv::test::patienceMs);
    }

    void cleanupTestCase() { qv::releaseAppContainer(); }
};

QV_TEST_MAIN(RootViewStartTest)
#include "tst_root_view_start.moc"
