// The JSON copies on disk.

#include "test_main.h"

#include "core/cache/disk_cache.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace qv;

class TestDiskCache : public QObject {
    Q_OBJECT

    static void writeRaw(const QString &key, const QByteArray &bytes)
    {
        QFile file(DiskCache::folder() + "/" + DiskCache::safe(key) + ".json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void init() { DiskCache::clear(); }

    void safeNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("dashboard key") << "dashboard_12_today"
                                       << "dashboard_12_today";
        QTest::newRow("slash and space") << "a/b c"
                                         << "a_b_c";
        QTest::newRow("dots and dashes") << "../x-y.z"
                                         << "___x-y_z";
        QTest::newRow("non-ASCII") << "κ1"
                                   << "_1";
        QTest::newRow("empty") << ""
                               << "";
    }
    void safeNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QCOMPARE(DiskCache::safe(key), file);
    }

    void folderIsInAppData()
    {
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/qv_cache";
        QCOMPARE(DiskCache::folder(), expected);
        QVERIFY(expected.contains("quilvane-orv"));
        QVERIFY(QDir(expected).exists());
    }

    void roundTripAndFileName()
    {
        boost::json::object value{{"b", 1}, {"a", "x"}};
        DiskCache::write("dashboard_12_today", value);
        QVERIFY(QFile::exists(DiskCache::folder() + "/dashboard_12_today.json"));
        QCOMPARE(*DiskCache::read("dashboard_12_today"), value);
        // Keys that differ only in replaced characters share one file.
        QCOMPARE(*DiskCache::read("dashboard 12/today"), value);
        DiskCache::write("dashboard_12_today", boost::json::object{{"c", 2}});
        QCOMPARE(*DiskCache::read("dashboard_12_today"), (boost::json::object{{"c", 2}}));
    }

    void unreadableReadsAsNone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("array") << QByteArray("[1]");
        QTest::newRow("broken") << QByteArray("{\"a\":");
        QTest::newRow("text") << QByteArray("\"a\"");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\": \"\xff\"}");
    }
    void unreadableReadsAsNone()
    {
        QFETCH(QByteArray, bytes);
        writeRaw("k", bytes);
        QVERIFY(!DiskCache::read("k"));
        QVERIFY(!DiskCache::read("never written"));
    }

    void clearDeletesTheFolderAndWritesRecreateIt()
    {
        DiskCache::write("a", boost::json::object{{"x", 1}});
        const QString folder = DiskCache::folder();
        DiskCache::clear();
        QVERIFY(!QDir(folder).exists());
        QVERIFY(!DiskCache::read("a"));
        DiskCache::clear(); // twice is harmless
        DiskCache::write("a", boost::json::object{{"x", 2}});
        QCOMPARE(*DiskCache::read("a"), (boost::json::object{{"x", 2}}));
    }

    void unwritableFolderIsIgnored()
    {
        // A file where the folder should be: nothing fails, nothing is stored.
        DiskCache::clear();
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/qv_cache";
        QDir().mkpath(QFileInfo(path).path());
        QFile blocker(path);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DiskCache::write("a", boost::json::object{{"x", 1}});
        QVERIFY(!DiskCache::read("a"));
        QFile::remove(path);
    }
};

QV_TEST_MAIN(TestDiskCache)
#include "tst_disk_cache.moc"
