// The type information the build writes for the QML tools (qmllint, the
// compiler of bindings to C++) names every C++ base and attached type that
// QML knows. Qt 6.4's registrar finds those only by their qualified names;
// where one is missed the tools silently lose every inherited member, and
// the bindings that use them stay interpreted.

#include "test_main.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <memory>

namespace {

struct TypeInfo {
    QString prototype;
    QString attachedType;
};

// Components of a .qmltypes file by C++ name; only their own lines (one
// indentation level below "Component {") are read, not their members'.
QHash<QString, TypeInfo> readTypeInfo(const QString &text)
{
    static const QRegularExpression field(QStringLiteral("^ {8}(\\w+): \"([^\"]*)\"$"), QRegularExpression::MultilineOption);
    QHash<QString, TypeInfo> types;
    for (const QString &component : text.split(QStringLiteral("\n    Component {"))) {
        QString name;
        TypeInfo info;
        for (auto it = field.globalMatch(component); it.hasNext();) {
            const auto match = it.next();
            if (match.captured(1) == u"name")
                name = match.captured(2);
            else if (match.captured(1) == u"prototype")
                info.prototype = match.captured(2);
            else if (match.captured(1) == u"attachedType")
                info.attachedType = match.captured(2);
        }
        if (!name.isEmpty())
            types.insert(name, info);
    }
    return types;
}

} // namespace

class QmlTypeInfoTest : public QObject {
    Q_OBJECT

private slots:
    void basesAndAttachedTypesAreKnown()
    {
        // The test program sits in <build>/tests, the module in <build>/src/app.
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/Quilvane/App.qmltypes"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const auto types = readTypeInfo(QString::fromUtf8(file.readAll()));
        QVERIFY(types.size() > 10);

        // Importing the module registers its types, so their metaobjects can be found by name.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Quilvane\nimport QtQml\nQtObject {}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        int checked = 0;
        for (auto it = types.cbegin(); it != types.cend(); ++it) {
            const QString &name = it.key();
            if (!it->attachedType.isEmpty())
                QVERIFY2(types.contains(it->attachedType),
                         qPrintable(name + QStringLiteral(": attached type ") + it->attachedType));
            const QMetaObject *meta = QMetaType::fromName((name + u'*').toUtf8()).metaObject();
            if (!meta || !meta->superClass())
                continue;
            const QString base = QString::fromLatin1(meta->superClass()->className());
            if (!types.contains(base))
                continue; // a base of Qt's own, or one QML does not know
            QCOMPARE(it->prototype + QStringLiteral(" (base of ") + name + u')',
                     base + QStringLiteral(" (base of ") + name + u')');
            ++checked;
        }
        // The controllers derive from the screen kit's base: they are among those checked.
        QVERIFY(checked > 10);
    }
};

QV_TEST_MAIN(QmlTypeInfoTest)
#include "tst_qml_type_info.moc"
