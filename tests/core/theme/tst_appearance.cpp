// Appearance choices: text scale rule, stored choices and their restore, the
// user's choice winning over a late read, theme resolution against the
// desktop, and live desktop changes reaching the palette and the type scale.

#include "test_main.h"

#include "await.h"
#include "fake_secure_store.h"

#include "core/platform/method_channel.h"
#include "core/utils/detached.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_typography.h"
#include "core/theme/appearance.h"
#include "core/theme/appearance_controller.h"
#include "core/theme/appearance_notifier.h"
#include "core/theme/desktop_settings.h"

#include <QCoro/QCoroTimer>
#include <QDBusVariant>
#include <QSignalSpy>

#include <chrono>

using namespace qv::theme;
using qv::test::FakeSecureStore;

// QTest's addColumn and QFETCH move table cells by meta type, so both enums are declared here,
// outside any namespace and ahead of the tables that carry them.
Q_DECLARE_METATYPE(qv::theme::AppThemeChoice)
Q_DECLARE_METATYPE(qv::theme::TextSizeChoice)

namespace {

// A store whose reads take a while, so a choice can be made before they end.
struct SlowStore {
    // Holds both the seeded values and whatever is written later, so a test can read it to see
    // what was persisted.
    QMap<QString, QString> entries;
    // The handler captures this object by pointer, so the store has to outlive every call that
    // goes through the channel.
    void install()
    {
        using namespace qv::platform;
        ChannelRegistry::instance().registerChannel(
            channels::secureStore, [this](const QString &method, const QVariant &arguments) -> QCoro::Task<QVariant> {
                // Copied out before the coroutine first suspends, because the parameters are
                // references that may no longer be valid after the sleep.
                const QString key = arguments.toMap().value(QStringLiteral("key")).toString();
                if (method == secureStoreMethods::read) {
                    // The lookup comes after the pause, so a read answers with what the map holds
                    // 30 ms later, not at the moment of the request.
                    co_await QCoro::sleepFor(std::chrono::milliseconds(30));
                    // A missing key answers with an invalid QVariant, which differs from a stored
                    // empty string.
                    co_return entries.contains(key) ? QVariant(entries.value(key)) : QVariant();
                }
                // Any method other than read is handled as a write and finishes without a pause.
                entries.insert(key, arguments.toMap().value(QStringLiteral("value")).toString());
                co_return QVariant();
            });
    }
};

// The flag is tested first because a restore that has already ended will not emit again, and
// waiting for the signal would then run into the timeout. A failing QVERIFY returns from this
// helper only: the failure is recorded, but the calling test carries on.
void waitForRestore(AppearanceNotifier &notifier)
{
    if (!notifier.restoreFinished())
        QVERIFY(QSignalSpy(&notifier, &AppearanceNotifier::restored).wait(qv::test::patienceMs));
}

// An appearance holder restored from an empty in-memory store, beside a
// desktop that reports no settings of its own.
struct RestoredAppearance {
    // Member order matters: the container must exist before the notifier reference is bound to it,
    // and reverse destruction takes the container down before the store.
    FakeSecureStore store;
    qv::state::Container container;
    AppearanceNotifier &notifier;
    DesktopSettings desktop{DesktopSettings::Source::none};

    // The comma expression installs the store before the notifier is requested, since the restore
    // starts reading without any further call. Waiting in the body means a test begins with
    // settled state and sees no late change from the restore.
    RestoredAppearance() : notifier((store.install(), container.notifier(appearanceProvider))) { waitForRestore(notifier); }
};

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, dropping the handler of the previous
    // one, whose store has gone out of scope by then.
    void init() { qv::platform::ChannelRegistry::instance().clear(); }

    // Each expected value is the desktop factor times the size's own factor (0.94, 1.08, 1.22,
    // 1.38), held within 0.85 to 2.2.
    void textScaleFollowsTheDesktopAndClamps_data()
    {
        QTest::addColumn<double>("system");
        QTest::addColumn<QList<double>>("expected"); // small, standard, large, extraLarge
        QTest::newRow("system 1.0") << 1.0 << QList<double>{0.94, 1.08, 1.22, 1.38};
        // Upper bound: 2.0 * 1.22 = 2.44 and 2.0 * 1.38 = 2.76 both end at 2.2, while 2.0 * 1.08 =
        // 2.16 still fits.
        QTest::newRow("system 2.0") << 2.0 << QList<double>{1.88, 2.16, 2.2, 2.2};
        // Lower bound: 0.8 * 0.94 = 0.752 is raised to 0.85, while 0.8 * 1.08 = 0.864 passes
        // unchanged.
        QTest::newRow("system 0.8") << 0.8 << QList<double>{0.85, 0.864, 0.976, 1.104};
        // Zero counts as a missing factor and is replaced by 1.0; merely clamping the product
        // would give 0.85 for all sizes.
        QTest::newRow("no usable system factor") << 0.0 << QList<double>{0.94, 1.08, 1.22, 1.38};
        QTest::newRow("not a number") << qQNaN() << QList<double>{0.94, 1.08, 1.22, 1.38};
    }
    void textScaleFollowsTheDesktopAndClamps()
    {
        QFETCH(double, system);
        QFETCH(QList<double>, expected);
        // Must stay in the order of the expected column, because the loop pairs the two by index.
        const TextSizeChoice sizes[] = {TextSizeChoice::small, TextSizeChoice::standard, TextSizeChoice::large,
                                        TextSizeChoice::extraLarge};
        for (int i = 0; i < 4; ++i) {
            // Compared with a tolerance because the products are not exact in binary floating
            // point; the size's name identifies the failing entry.
            QVERIFY2(qAbs(appTextScaler(system, sizes[i]) - expected[i]) < 1e-9, qPrintable(name(sizes[i])));
            QCOMPARE(systemTextScale, std::isfinite(system) && system > 0 ? system : 1.0);
        }
    }

    void storedChoicesAreRestoredByExactName_data()
    {
        QTest::addColumn<QString>("storedTheme");
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<AppThemeChoice>("theme");
        QTest::addColumn<TextSizeChoice>("size");
        // Null strings stand for absent keys: the test body then inserts nothing, and the defaults
        // system and standard remain.
        QTest::newRow("nothing stored") << QString() << QString() << AppThemeChoice::system << TextSizeChoice::standard;
        QTest::newRow("dark, extraLarge") << "dark"
                                          << "extraLarge" << AppThemeChoice::dark << TextSizeChoice::extraLarge;
        QTest::newRow("light, small") << "light"
                                      << "small" << AppThemeChoice::light << TextSizeChoice::small;
        // Matching is case sensitive, so these fall back to the defaults just as unknown names do.
        QTest::newRow("wrong case") << "Dark"
                                    << "extralarge" << AppThemeChoice::system << TextSizeChoice::standard;
        QTest::newRow("unknown") << "sepia"
                                 << "huge" << AppThemeChoice::system << TextSizeChoice::standard;
    }
    void storedChoicesAreRestoredByExactName()
    {
        QFETCH(QString, storedTheme);
        QFETCH(QString, storedSize);
        QFETCH(AppThemeChoice, theme);
        QFETCH(TextSizeChoice, size);
        FakeSecureStore store;
        // isNull, not isEmpty, decides whether the key exists, so a row could still store an empty
        // string.
        if (!storedTheme.isNull())
            store.entries.insert(QStringLiteral("qv_brands_theme"), storedTheme);
        if (!storedSize.isNull())
            store.entries.insert(QStringLiteral("qv_brands_text_size"), storedSize);
        store.install();
        qv::state::Container container;
        AppearanceNotifier &notifier = container.notifier(appearanceProvider);
        waitForRestore(notifier);
        QCOMPARE(notifier.state().theme, theme);
        QCOMPARE(notifier.state().textSize, size);
        // Pins the exact sequence of store calls: one read for each key, theme first.
        QCOMPARE(store.calls, (QStringList{QStringLiteral("read qv_brands_theme"), QStringLiteral("read qv_brands_text_size")}));
    }

    // The theme read succeeds with dark and only the text size read fails, yet the state stays at
    // its defaults. The restore is all or nothing, and it still reports itself finished after a
    // failure.
    void aFailedReadKeepsTheChoicesInForce()
    {
        FakeSecureStore store;
        store.entries.insert(QStringLiteral("qv_brands_theme"), QStringLiteral("dark"));
        store.failingReads << QStringLiteral("qv_brands_text_size");
        store.install();
        qv::state::Container container;
        AppearanceNotifier &notifier = container.notifier(appearanceProvider);
        waitForRestore(notifier);
        QCOMPARE(notifier.state(), AppearanceSettings{});
    }

    void choicesAreStoredByNameAndAFailedWriteStillApplies()
    {
        RestoredAppearance appearance;
        FakeSecureStore &store = appearance.store;
        AppearanceNotifier &notifier = appearance.notifier;
        qv::test::await(notifier.setTextSize(TextSizeChoice::extraLarge));
        qv::test::await(notifier.setTheme(AppThemeChoice::dark));
        // The stored form is the bare enumerator name, the same spelling the restore accepts, not
        // the qualified form that toString returns.
        QCOMPARE(store.entries.value(QStringLiteral("qv_brands_theme")), QStringLiteral("dark"));
        QCOMPARE(store.entries.value(QStringLiteral("qv_brands_text_size")), QStringLiteral("extraLarge"));

        store.failing = true;
        qv::test::await(notifier.setTheme(AppThemeChoice::light)); // completes normally
        QCOMPARE(notifier.state().theme, AppThemeChoice::light);
        // After a failed write the two sides differ: light is in force while the store keeps the
        // earlier dark.
        QCOMPARE(store.entries.value(QStringLiteral("qv_brands_theme")), QStringLiteral("dark"));
    }

    // The user's choice wins over a stored one that arrives later.
    void aChoiceMadeDuringTheRestoreIsKept()
    {
        SlowStore store;
        store.entries.insert(QStringLiteral("qv_brands_theme"), QStringLiteral("light"));
        store.entries.insert(QStringLiteral("qv_brands_text_size"), QStringLiteral("small"));
        store.install();
        qv::state::Container container;
        AppearanceNotifier &notifier = container.notifier(appearanceProvider);
        // Guards the premise of the test: if the restore had already ended here, no late read
        // would be left to compete with the choice.
        QVERIFY(!notifier.restoreFinished());
        QSignalSpy changes(&notifier, &qv::state::NotifierBase::stateChanged);
        // Detached instead of awaited, so the event loop does not run and the slow reads stay
        // pending while the state is checked on the next line.
        qv::detach(notifier.setTheme(AppThemeChoice::dark), "test");
        QCOMPARE(notifier.state().theme, AppThemeChoice::dark); // at once
        waitForRestore(notifier);
        // The theme stays the user's; the untouched text size comes from the store.
        QCOMPARE(notifier.state().theme, AppThemeChoice::dark);
        QCOMPARE(notifier.state().textSize, TextSizeChoice::small);
        // One change for the user's choice and one for the restored text size; the theme that was
        // read causes no change of its own.
        QCOMPARE(changes.count(), 2);
        // The write belongs to the detached task and may end later, so it is polled for. This also
        // keeps the store alive until the write has landed.
        QTRY_COMPARE(store.entries.value(QStringLiteral("qv_brands_theme")), QStringLiteral("dark"));
    }

    void themeResolvesAgainstTheDesktop_data()
    {
        QTest::addColumn<AppThemeChoice>("choice");
        QTest::addColumn<uint>("colorScheme"); // portal: 0 none, 1 dark, 2 light
        QTest::addColumn<bool>("dark");
        QTest::newRow("system, desktop dark") << AppThemeChoice::system << 1u << true;
        QTest::newRow("system, desktop light") << AppThemeChoice::system << 2u << false;
        // Without a preference from the desktop, the system choice resolves to light.
        QTest::newRow("system, no preference") << AppThemeChoice::system << 0u << false;
        QTest::newRow("light, desktop dark") << AppThemeChoice::light << 1u << false;
        QTest::newRow("dark, desktop light") << AppThemeChoice::dark << 2u << true;
        QTest::newRow("dark, no preference") << AppThemeChoice::dark << 0u << true;
    }
    void themeResolvesAgainstTheDesktop()
    {
        QFETCH(AppThemeChoice, choice);
        QFETCH(uint, colorScheme);
        QFETCH(bool, dark);
        RestoredAppearance appearance;
        AppearanceNotifier &notifier = appearance.notifier;
        DesktopSettings &desktop = appearance.desktop;
        // Applied before the controller exists, so the controller has to pick up the current
        // desktop value when it is constructed and not only react to later changes.
        desktop.applySetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                             QVariant::fromValue(colorScheme));
        AppearanceController controller(notifier, desktop);
        qv::test::await(notifier.setTheme(choice));
        // The controller's answer and the application-wide palette are checked separately, as the
        // first must have been passed on to the second.
        QCOMPARE(controller.dark(), dark);
        QCOMPARE(AppColors::isDark(), dark);
    }

    // The desktop switching to dark, to reduced motion or to larger text
    // reaches the palette and the type scale live, without any rebuild.
    void desktopChangesApplyLive()
    {
        RestoredAppearance appearance;
        AppearanceNotifier &notifier = appearance.notifier;
        DesktopSettings &desktop = appearance.desktop;
        AppearanceController controller(notifier, desktop);
        QVERIFY(!controller.dark());
        QVERIFY(!controller.reducedMotion());
        // The standard size's factor 1.08 times a desktop factor of 1.0, already pushed to the
        // type scale by the controller's construction.
        QCOMPARE(controller.textScale(), 1.08);
        QCOMPARE(AppTypography::scale(), 1.08);

        // Both spies start after the controller is built, so its initial setup is not counted.
        QSignalSpy palette(AppColors::instance(), &AppColors::paletteChanged);
        QSignalSpy scale(AppTypography::instance(), &AppTypography::scaleChanged);
        // As the portal delivers them: the value nested in a D-Bus variant.
        desktop.applySetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                             QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u))));
        // Checked without running the event loop: the setting has to reach the controller and the
        // palette within the applySetting call.
        QVERIFY(controller.dark());
        QCOMPARE(AppColors::teal(), QColor(0xFF2DD4BF));
        QCOMPARE(palette.count(), 1);

        desktop.applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("text-scaling-factor"),
                             QVariant::fromValue(QDBusVariant(1.5)));
        // Standard size under the new factor: 1.08 * 1.5 = 1.62.
        QVERIFY(qAbs(controller.textScale() - 1.62) < 1e-9);
        // A single emission in total, so the earlier colour scheme change did not touch the type
        // scale.
        QCOMPARE(scale.count(), 1);
        // The 14 pixel base becomes 14 * 1.62 = 22.68, rounded to 23.
        QCOMPARE(AppTypography::ui().font.pixelSize(), qRound(14 * 1.62));

        // Passed as a plain value this time; settings are accepted with or without the D-Bus
        // wrapping. Animations switched off reads as reduced motion.
        desktop.applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                             QVariant(false));
        QVERIFY(controller.reducedMotion());

        // Settings of the wrong type or unknown keys change nothing.
        QSignalSpy changed(&desktop, &DesktopSettings::changed);
        desktop.applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("text-scaling-factor"),
                             QVariant(QStringLiteral("big")));
        // The right type but out of range: a factor that is not positive is rejected before it can
        // replace the 1.5 in force.
        desktop.applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("text-scaling-factor"),
                             QVariant(-2.0));
        desktop.applySetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), QVariant(1));
        QCOMPARE(changed.count(), 0);

        // A user choice of light overrides the dark desktop; back to system follows it again.
        qv::test::await(notifier.setTheme(AppThemeChoice::light));
        QVERIFY(!AppColors::isDark());
        // The dark scheme set earlier is still remembered by the desktop object, so returning to
        // system needs no new desktop event.
        qv::test::await(notifier.setTheme(AppThemeChoice::system));
        QVERIFY(AppColors::isDark());
        desktop.applySetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                             QVariant::fromValue(2u));
        QVERIFY(!AppColors::isDark());
    }

    void previewScaleUsesEachSizesOwnFactor()
    {
        RestoredAppearance appearance;
        AppearanceNotifier &notifier = appearance.notifier;
        DesktopSettings &desktop = appearance.desktop;
        desktop.applySetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("text-scaling-factor"),
                             QVariant(2.0));
        AppearanceController controller(notifier, desktop);
        // The preview obeys the same upper bound as the applied scale: 1.22 * 2.0 = 2.44 becomes
        // 2.2. The size in force is still standard, so the argument alone selects the factor.
        QCOMPARE(controller.previewScale(int(TextSizeChoice::large)), 2.2);
        QCOMPARE(controller.previewScale(int(TextSizeChoice::extraLarge)), 2.2);
        QCOMPARE(controller.previewScale(int(TextSizeChoice::small)), 1.88);
        // The controller takes plain integers, so a number matching no theme can arrive; it must
        // leave the choice as it was.
        controller.setTheme(42); // ignored
        QCOMPARE(notifier.state().theme, AppThemeChoice::system);
    }

    void namesAndTextForms()
    {
        QCOMPARE(toString(AppThemeChoice::dark), QStringLiteral("AppThemeChoice.dark"));
        QCOMPARE(toString(TextSizeChoice::extraLarge), QStringLiteral("TextSizeChoice.extraLarge"));
        const AppearanceSettings settings{AppThemeChoice::light, TextSizeChoice::large};
        // An argument replaces only its own field; std::nullopt, or leaving out the trailing
        // argument, keeps the current value.
        QCOMPARE(settings.copyWith(AppThemeChoice::dark), (AppearanceSettings{AppThemeChoice::dark, TextSizeChoice::large}));
        QCOMPARE(settings.copyWith(std::nullopt, TextSizeChoice::small),
                 (AppearanceSettings{AppThemeChoice::light, TextSizeChoice::small}));
    }
};

// The Q_OBJECT class is defined in a source file, so its generated moc code has to be included
// after the full class definition.
QV_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
