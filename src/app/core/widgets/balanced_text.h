#pragma once
// BalancedText: the narrowest wrap width that still gives no more lines than
// the full width gives, so that the lines come out of nearly equal length.

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace qv::widgets {

// Number of lines `text` takes in `font` when wrapped at `width` (the wrapping
// of a QML Text with Text.Wrap).
int countLines(const QString &text, const QFont &font, qreal width);

// The search: with n = lines(W), W itself when n ≤ 1, else ten bisection
// steps between W/2 and W, rounded up. An unbounded or non-numeric W is
// returned as it is (the caller shows the text plainly); a negative one as 0.
qreal balancedWidth(qreal maxWidth, const std::function<int(qreal)> &lines);
qreal balancedWidth(const QString &text, const QFont &font, qreal maxWidth);

} // namespace qv::widgets

class TextBalancer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TextBalancer *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE qreal balancedWidth(const QString &text, const QFont &font, qreal maxWidth) const;

private:
    TextBalancer() = default;
};
