/*
 * Bisects for the balanced width, laying the text out afresh at each trial. The search sees the
 * text only through a line-counting function; QML reaches it through TextBalancer.
 */
#include "balanced_text.h"

#include <QQmlEngine>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace qv::widgets {

int countLines(const QString &text, const QFont &font, qreal width)
{
    QString laidOut = text;
    // QTextLayout breaks a line at the separator character, not at a plain newline.
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max<qreal>(width, 0));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

qreal balancedWidth(qreal maxWidth, const std::function<int(qreal)> &lines)
{
    if (!std::isfinite(maxWidth))
        return maxWidth;
    if (maxWidth <= 0)
        return 0;
    const int n = lines(maxWidth);
    if (n <= 1)
        return maxWidth;
    qreal lo = maxWidth / 2;
    qreal hi = maxWidth;
    // hi keeps to a width that needs no more than n lines. Ten halvings of the range leave little
    // doubt: for a width of 1024 the last gap is 512 / 1024, half a pixel.
    for (int i = 0; i < 10; ++i) {
        const qreal mid = (lo + hi) / 2;
        if (lines(mid) > n)
            lo = mid;
        else
            hi = mid;
    }
    // Rounded up, since rounding down could cost an extra line.
    return std::min(std::ceil(hi), std::ceil(maxWidth));
}

qreal balancedWidth(const QString &text, const QFont &font, qreal maxWidth)
{
    return balancedWidth(maxWidth, [&](qreal width) { return countLines(text, font, width); });
}

} // namespace qv::widgets

TextBalancer *TextBalancer::create(QQmlEngine *, QJSEngine *)
{
    static TextBalancer *balancer = new TextBalancer; // stateless, lives for the process
    QJSEngine::setObjectOwnership(balancer, QJSEngine::CppOwnership);
    return balancer;
}

qreal TextBalancer::balancedWidth(const QString &text, const QFont &font, qreal maxWidth) const
{
    return qv::widgets::balancedWidth(text, font, maxWidth);
}
