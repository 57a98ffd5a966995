#include "test_main.h"

#include "core/config/app_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using qv::AppSettings;

class AppSettingsTest : public QObject {
    Q_OBJECT

    static void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    void fileLivesUnderTheConfigHome()
    {
        QCOMPARE(AppSettings::filePath(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/quilvane-orv/settings.ini"));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(AppSettings::filePath(), QDir::homePath() + QStringLiteral("/.config/quilvane-orv/settings.ini"));
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void missingFileGivesTheBuildDefaults()
    {
        QFile::remove(AppSettings::filePath());
        const AppSettings s = AppSettings::load();
        QCOMPARE(s.host, QStringLiteral(QV_DEFAULT_SERVICE_HOST));
        QCOMPARE(s.appKey, QStringLiteral(QV_DEFAULT_APP_KEY));
        QVERIFY(s.caFile.isEmpty());
    }

    void serviceGroupOverridesEachSetting()
    {
        writeFile(AppSettings::filePath(), "[service]\nhost=127.0.0.1:4443\napp_key=qvb_abc\nca_file=/tmp/x/ca.pem\n");
        const AppSettings s = AppSettings::load();
        QCOMPARE(s.host, QStringLiteral("127.0.0.1:4443"));
        QCOMPARE(s.appKey, QStringLiteral("qvb_abc"));
        QCOMPARE(s.caFile, QStringLiteral("/tmp/x/ca.pem"));
        QFile::remove(AppSettings::filePath());
    }

    void partialFileKeepsTheOtherDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        writeFile(path, "[service]\napp_key=qvb_only\nhost=\n[other]\nhost=elsewhere\n");
        const AppSettings s = AppSettings::loadFrom(path);
        QCOMPARE(s.host, QStringLiteral(QV_DEFAULT_SERVICE_HOST));
        QCOMPARE(s.appKey, QStringLiteral("qvb_only"));
    }

    void relativeCaFileIsBesideTheSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        writeFile(path, "[service]\nca_file=ca.pem\n");
        QCOMPARE(AppSettings::loadFrom(path).caFile, QDir(dir.path()).filePath(QStringLiteral("ca.pem")));
    }
};

QV_TEST_MAIN(AppSettingsTest)
#include "tst_app_settings.moc"
