#pragma once
// Every line logged while one lives, with its level and category: for tests
// that check which area a line belongs to (QTest::ignoreMessage sees neither
// the category nor lines it was not told about). Lines still reach the
// handler that was in place, so the test's output shows them.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace qv::test {

struct LogCapture {
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };
    static inline QList<Line> lines;
    static inline QtMessageHandler previous = nullptr;

    LogCapture()
    {
        lines.clear();
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        lines.append({type, QString::fromUtf8(context.category), text});
        if (previous)
            previous(type, context, text);
    }
};

} // namespace qv::test
