// Loads every QML file of the app's module once, each on a fresh engine, and
// fails with the component's errors when one does not compile or cannot be
// created. Files that only make sense with required properties set are
// compiled but not created.

#include "test_main.h"

#include "app.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

class QmlSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void loads_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator it(QStringLiteral(":/Quilvane"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        QVERIFY2(paths.size() > 1, "no QML files found in qrc:/Quilvane");
        for (const QString &path : std::as_const(paths))
            QTest::newRow(qPrintable(path.mid(QStringLiteral(":/Quilvane/").size()))) << path;
    }

    void loads()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray source = file.readAll();
        const bool singleton = source.contains("pragma Singleton");

        QQmlEngine engine;
        qv::prepareEngine(engine);
        if (singleton) {
            // A singleton is made by the engine on first use: use it once.
            const QString name = QFileInfo(path).baseName();
            QQmlComponent user(&engine);
            user.setData("import QtQml\nimport Quilvane\nQtObject { property var used: " + name.toUtf8() + " }\n",
                         QUrl(QStringLiteral("qrc:/smoke/") + name + QStringLiteral("User.qml")));
            std::unique_ptr<QObject> object(user.create());
            QVERIFY2(object, qPrintable(user.errorString()));
            QVERIFY2(!object->property("used").isNull(), "singleton was not created");
            return;
        }
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path));
        QTRY_VERIFY(!component.isLoading());
        QVERIFY2(!component.isError(), qPrintable(component.errorString()));

        QQuickWindow window;
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            const QString errors = component.errorString();
            if (errors.contains(QLatin1String("Required property")))
                QSKIP("needs required properties");
            QFAIL(qPrintable(errors));
        }
        if (auto *item = qobject_cast<QQuickItem *>(object.get())) {
            item->setParentItem(window.contentItem());
            item->setSize(QSizeF(400, 300));
        }
        QCoreApplication::processEvents();
    }
};

QV_TEST_MAIN(QmlSmokeTest)
#include "tst_qml_smoke.moc"
