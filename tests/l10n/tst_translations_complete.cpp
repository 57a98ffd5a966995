// The build check for translations: every text of the application must have
// a finished Greek and Albanian wording.
//
// It runs lupdate over src/app and src/host into a temporary file and compares what it
// finds with the committed area files src/app/l10n/<area>_el.ts and
// <area>_sq.ts. It fails, listing them, when
//   - a source text (context + source + disambiguation) has no finished
//     translation in any area file of a language,
//   - a committed translation is empty or unfinished,
//   - a plural (numerus) text lacks a form, or a translation drops or adds a
//     %1..%9 / %n placeholder,
//   - two area files translate the same text differently,
//   - an area file has no partner in the other language, or was not compiled
//     into the application as :/i18n/<area>_<lang>.qm.
//
// Workflow (see src/app/l10n/README.md): write texts in English with
// tr()/qsTr()/QCoreApplication::translate, then create or update your area's
// pair from the repository root, e.g.
//     /usr/lib/qt6/bin/lupdate src/app/features/auth -ts src/app/l10n/auth_el.ts src/app/l10n/auth_sq.ts -locations none -no-obsolete
// fill in every <translation> (remove type="unfinished") and rebuild.

#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

// These codes are the file name endings (<area>_el.ts, <area>_sq.ts) and also the names used in
// the problem list.
const QStringList languages{QStringLiteral("el"), QStringLiteral("sq")};
// Plural forms Qt's numerus rules give each language (one / other).
int numerusForms(const QString &language)
{
    Q_UNUSED(language);
    return 2;
}

// One <message> element of a .ts file. The same type holds freshly extracted source texts and
// committed translations, so the two can be matched through key().
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or one per plural form
    QString file;

    // The NUL characters keep the parts apart: without them context "ab" with source "c" and
    // context "a" with source "bc" would share a key. XML text cannot contain NUL, so the
    // separator never occurs in a part.
    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
    QString describe() const
    {
        // Both values are filled in by one arg() call, so a %2 inside the context is not taken for
        // a marker. The disambiguation gets its own arg() call for the same reason.
        QString text = QStringLiteral("context \"%1\", source \"%2\"").arg(context, source);
        if (!comment.isEmpty())
            text += QStringLiteral(", disambiguation \"%1\"").arg(comment);
        return text;
    }
};

// Reads the file as a stream, with an outer loop for contexts and an inner one for the parts of a
// message. `error` is written on failure only, so the caller passes an empty string and checks it
// after each call; the returned list may then be incomplete.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("context")) {
            // A context's name comes before its messages, so the value read from <name> holds for
            // the messages up to the next context.
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.file = QFileInfo(path).fileName();
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Runs up to the closing </message>. The atEnd() test also ends the loop in a
            // truncated file, where that tag never comes. Other elements, such as locations, are
            // skipped.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The type has to be read first, because readElementText() moves the reader on
                    // to the end tag, where the attributes are gone.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        // A plural text has no wording directly in <translation>, but one
                        // <numerusform> per form, and each becomes an entry in the list.
                        while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                            xml.readNext();
                            if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                                message.translations << xml.readElementText();
                        }
                    } else {
                        // An empty element still adds an empty string, which the check for empty
                        // wordings finds later.
                        message.translations << xml.readElementText();
                    }
                }
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Collects the distinct markers of a text. Being a set, it ignores order and repetition, so a
// translation may turn "%1 of %2" into "%2: %1".
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:L?[1-9]|n)"));
    QSet<QString> found;
    // %L1 is the same argument as %1, just formatted for the locale. With the L removed, a
    // translation may use either form.
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured().remove(QLatin1Char('L')));
    return found;
}

// Tries the Qt installation in use first, then a usual system path, then the search path. Gives an
// empty string when no candidate reports a Qt 6 version, and the caller fails the test with a
// hint.
QString findLupdate()
{
    QStringList candidates{
        QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/lupdate"),
        QStringLiteral("/usr/lib/qt6/bin/lupdate"),
        QStandardPaths::findExecutable(QStringLiteral("lupdate6")),
        QStandardPaths::findExecutable(QStringLiteral("lupdate-qt6")),
        QStandardPaths::findExecutable(QStringLiteral("lupdate")),
    };
    for (const QString &candidate : candidates) {
        // findExecutable() gives an empty string for a program it does not find, so such entries
        // are passed over here.
        if (candidate.isEmpty() || !QFileInfo(candidate).isExecutable())
            continue;
        // Qt 5's lupdate does not read Qt 6 QML; take a Qt 6 one only.
        QProcess version;
        // A candidate that does not start or takes longer than 10 s is skipped like one of the
        // wrong version. Output such as "lupdate version 6.4.2" matches, "5.15.8" does not. Both
        // output streams are searched, so it does not matter which one the tool uses.
        version.start(candidate, {QStringLiteral("-version")});
        if (version.waitForFinished(10000)
            && QString::fromLocal8Bit(version.readAllStandardOutput() + version.readAllStandardError())
                   .contains(QRegularExpression(QStringLiteral("\\b6\\.\\d+"))))
            return candidate;
    }
    return QString();
}

} // namespace

class TranslationsCompleteTest : public QObject {
    Q_OBJECT
private:
    // Directories handed to lupdate, filled once by initTestCase().
    QStringList m_sources;
    QDir m_l10n;

private slots:
    void initTestCase()
    {
        // The application's sources are in src/app, the host program's (whose
        // texts the app's area files carry too) in src/host.
        QDir root(QStringLiteral(QV_SOURCE_DIR));
        QVERIFY(root.cd(QStringLiteral("src")));
        QVERIFY(root.exists(QStringLiteral("app")));
        // src/app was required just above; src/host is added when it is there, so a tree without
        // the host program can still be checked.
        for (const QString &part : {QStringLiteral("app"), QStringLiteral("host")})
            if (root.exists(part))
                m_sources << root.filePath(part);
        m_l10n = QDir(root.filePath(QStringLiteral("app/l10n")));
        QVERIFY2(m_l10n.exists(), qPrintable(m_l10n.path()));
    }

    // Looks at file names and compiled resources only, not at the texts. Problems are gathered and
    // reported together, so one run shows everything that needs attention.
    void everyAreaHasBothLanguagesAndIsCompiledIn()
    {
        QStringList problems;
        const QStringList files = m_l10n.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        // The area may contain underscores itself: in "a_b_el.ts" the area is "a_b" and the
        // language "el".
        static const QRegularExpression name(QStringLiteral("^([a-z0-9_]+)_(el|sq)\\.ts$"));
        for (const QString &file : files) {
            const QRegularExpressionMatch match = name.match(file);
            if (!match.hasMatch()) {
                problems << file + QStringLiteral(": area files are named <area>_el.ts or <area>_sq.ts");
                continue;
            }
            // Swaps the language, so auth_el.ts asks for auth_sq.ts. Files of both languages pass
            // through here, so a missing partner is noticed whichever half is present.
            const QString partner = match.captured(1)
                + (match.captured(2) == QLatin1String("el") ? QStringLiteral("_sq.ts") : QStringLiteral("_el.ts"));
            if (!files.contains(partner))
                problems << file + QStringLiteral(": no ") + partner;
            // auth_el.ts has to be present as :/i18n/auth_el.qm. The test program must therefore
            // be linked with the application's resources.
            const QString compiled = QStringLiteral(":/i18n/") + QFileInfo(file).completeBaseName() + QStringLiteral(".qm");
            if (!QFile::exists(compiled))
                problems << file + QStringLiteral(": not compiled into the application as ") + compiled
                        + QStringLiteral(" (re-run cmake)");
        }
        if (!problems.isEmpty())
            QFAIL(qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
    }

    // Works in two passes per language: the committed area files are checked on their own and
    // gathered into one table, then each text extracted from the sources is looked up there.
    // Committed texts that the sources no longer use are checked in the first pass but not
    // reported as superfluous.
    void everyTextHasFinishedGreekAndAlbanianWordings()
    {
        const QString lupdate = findLupdate();
        QVERIFY2(!lupdate.isEmpty(), "lupdate of Qt 6 not found (Debian package qt6-l10n-tools)");

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // The file is new on each run, so it holds just what the sources contain now. Its
        // translations are still blank; from it the key and the plural flag are used.
        const QString extracted = scratch.filePath(QStringLiteral("extracted_el.ts"));
        QProcess run;
        // Puts lupdate's error output into the same stream, so that readAll() below can show it
        // when the run fails.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(lupdate,
                  m_sources
                      + QStringList{QStringLiteral("-ts"), extracted, QStringLiteral("-locations"), QStringLiteral("none"),
                                    QStringLiteral("-no-obsolete"), QStringLiteral("-silent")});
        QVERIFY2(run.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(run.readAll())));

        QString error;
        const QList<Message> sourceTexts = readTs(extracted, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList problems;
        for (const QString &language : languages) {
            // Built anew for each language, so a Greek wording can never stand in for a missing
            // Albanian one.
            std::map<QString, Message> committed;
            const QStringList files = m_l10n.entryList({QStringLiteral("*_") + language + QStringLiteral(".ts")}, QDir::Files,
                                                       QDir::Name);
            for (const QString &file : files) {
                const QList<Message> messages = readTs(m_l10n.filePath(file), &error);
                QVERIFY2(error.isEmpty(), qPrintable(error));
                for (const Message &message : messages) {
                    // Such entries are left out of the table. If a source text comes back into
                    // use, it is reported as having no translation until its entry is active
                    // again.
                    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
                        continue;
                    // The test for an empty list is needed because any_of() is false when there is
                    // nothing to look at. One blank plural form is enough to make the message
                    // unfinished.
                    const bool empty = message.translations.isEmpty()
                        || std::any_of(message.translations.begin(), message.translations.end(),
                                       [](const QString &text) { return text.isEmpty(); });
                    if (message.type == QLatin1String("unfinished") || empty) {
                        problems << QStringLiteral("%1: unfinished or empty: %2").arg(file, message.describe());
                        // The message is not entered in the table, so a text still in use is
                        // listed a second time below as having no translation.
                        continue;
                    }
                    for (const QString &translation : message.translations) {
                        // For a plural text %n is added to both sets, so it cancels out: "one
                        // booking" passes for "%n booking(s)". A dropped %1 is still noticed. Each
                        // form is compared separately.
                        QSet<QString> expected = placeholders(message.source);
                        if (message.numerus)
                            expected.insert(QStringLiteral("%n"));
                        // A plural form may spell out its count ("one booking") instead of %n.
                        QSet<QString> got = placeholders(translation);
                        if (message.numerus)
                            got.insert(QStringLiteral("%n"));
                        if (got != expected)
                            problems << QStringLiteral("%1: placeholders differ from the source in \"%2\": %3")
                                            .arg(file, translation, message.describe());
                    }
                    // Areas may share a text as long as all its wordings are equal, plural forms
                    // included. On a conflict the wording from the file that comes first by name
                    // stays in the table.
                    const auto known = committed.find(message.key());
                    if (known != committed.end() && known->second.translations != message.translations) {
                        problems << QStringLiteral("%1 and %2 translate differently: %3")
                                        .arg(known->second.file, file, message.describe());
                        continue;
                    }
                    committed.emplace(message.key(), message);
                }
            }

            for (const Message &text : sourceTexts) {
                const auto found = committed.find(text.key());
                if (found == committed.end()) {
                    problems << QStringLiteral("%1: no translation: %2").arg(language, text.describe());
                    continue;
                }
                const Message &translation = found->second;
                // Checked before the number of forms, which can be compared only when both sides
                // are plural.
                if (text.numerus != translation.numerus) {
                    problems << QStringLiteral("%1 (%2): plural and singular mixed up: %3")
                                    .arg(language, translation.file, text.describe());
                } else if (text.numerus && translation.translations.size() != numerusForms(language)) {
                    // The description is filled in last, because the source text may itself
                    // contain %1 or %2, which a later arg() call would replace.
                    problems << QStringLiteral("%1 (%2): %3 plural forms instead of %4: %5")
                                    .arg(language, translation.file)
                                    .arg(translation.translations.size())
                                    .arg(numerusForms(language))
                                    .arg(text.describe());
                }
            }
        }
        if (!problems.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 translation problem(s):\n").arg(problems.size())
                             + problems.join(QLatin1Char('\n'))));
    }
};

QV_TEST_MAIN(TranslationsCompleteTest)
#include "tst_translations_complete.moc"
