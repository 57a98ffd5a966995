// Colours that do not simply follow the theme: the dark panels (revenue hero,
// owner card, plan card) keep their accents in both themes, and the premium
// badge is amber wherever it shows. Each in the light and the dark theme, in
// the real root view against the fake service.

#include "test_main.h"

#include "app_harness.h"

#include "core/theme/app_colors.h"
#include "core/theme/appearance_controller.h"

#include <QColor>
#include <QQuickItem>

using qv::test::AppHarness;
using namespace qv::theme;

namespace {

// The colour `item` draws for `part`: its own colour; "label", the text of a
// button; "outline", the border of a button's background; "icon:NAME", the
// icon of that name inside it.
QColor drawn(QQuickItem *item, const QString &part)
{
    if (part.isEmpty())
        return item->property("color").value<QColor>();
    if (part == QLatin1String("outline")) {
        auto *background = item->property("background").value<QQuickItem *>();
        QObject *border = background ? background->property("border").value<QObject *>() : nullptr;
        return border ? border->property("color").value<QColor>() : QColor();
    }
    const QString text = part == QLatin1String("label") ? item->property("text").toString() : part.section(QLatin1Char(':'), 1);
    for (QQuickItem *child : item->findChildren<QQuickItem *>()) {
        if (child->inherits("QQuickText") && child->property("text").toString() == text)
            return child->property("color").value<QColor>();
    }
    return QColor();
}

} // namespace

class FixedColoursTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

private slots:
    void cleanupTestCase()
    {
        m_app.reset();
        AppearanceController::instance()->setTheme(0);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("colour");

        struct Row {
            const char *name, *route, *item, *part;
            QRgb light, dark;
        };
        const QRgb amber = palette::orange.dark;
        const Row rows[] = {
            {"hero live dot", "/home", "heroLiveDot", "", palette::green.dark, palette::green.dark},
            {"owner card manage link", "/more", "managePlan", "label", palette::teal.light, palette::teal.dark},
            {"owner card rosette", "/more", "ownerCard", "icon:workspace_premium", amber, amber},
            {"settings plan badge", "/settings", "subscriptionCard", "icon:workspace_premium", amber, amber},
            {"plan card badge", "/subscription", "planBadge", "", amber, amber},
            {"cancel label", "/subscription", "cancelSubscription", "label", palette::red.dark, palette::red.dark},
            {"cancel outline", "/subscription", "cancelSubscription", "outline", 0xFFD32F2F, 0xFFD32F2F},
        };
        for (const bool dark : {false, true}) {
            for (const Row &row : rows) {
                QTest::addRow("%s, %s", row.name, dark ? "dark" : "light")
                    << QString::fromLatin1(row.route) << QString::fromLatin1(row.item) << QString::fromLatin1(row.part) << dark
                    << (dark ? row.dark : row.light);
            }
        }
    }

    void colours()
    {
        QFETCH(QString, route);
        QFETCH(QString, item);
        QFETCH(QString, part);
        QFETCH(bool, dark);
        QFETCH(QRgb, colour);

        if (!m_app)
            m_app = AppHarness::openedAtHome(QSize(1000, 1000));
        AppearanceController::instance()->setTheme(dark ? 2 : 1);
        QTRY_COMPARE(AppColors::isDark(), dark);
        if (m_app->route() != route) {
            // Tabs are gone to; the other screens are pushed above "/home".
            const bool tab = route == QLatin1String("/home") || route == QLatin1String("/more");
            QVERIFY(m_app->router().go(tab ? route : QStringLiteral("/home")));
            if (!tab)
                QVERIFY(m_app->router().push(route));
            QVERIFY(m_app->waitForRoute(route));
        }
        QQuickItem *shown = m_app->waitFor(item);
        QVERIFY(shown);
        QTRY_COMPARE(drawn(shown, part), QColor::fromRgba(colour));
    }
};

QV_TEST_MAIN(FixedColoursTest)
#include "tst_fixed_colours.moc"
