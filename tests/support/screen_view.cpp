/*
 * Loads one QML screen into a window with its own router and lets a test find its items and drag
 * on it. The engine gets the container and the router before the source is set, because loading
 * already creates the screen. A load that fails leaves no root: isReady turns false and the
 * lookups give null or an empty list.
 */
#include "screen_view.h"

#include "app.h"
#include "core/routing/app_routes.h"

#include <QQmlEngine>
#include <QtTest/QtTest>

namespace qv::test {

namespace {
// Walks the visual tree, parent before children. An item inside a hidden parent counts as
// invisible too, so a hidden item ends its whole branch.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (!item->isVisible())
        return;
    if (item->objectName() == name)
        out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}
} // namespace

ScreenView::ScreenView(state::Container &container, const QString &path, QSize size)
    : m_router(std::make_unique<routing::Router>(routing::appRouteTable(), routing::Router::SessionSource{})),
      m_view(std::make_unique<QQuickView>())
{
    prepareEngine(*m_view->engine(), container, *m_router);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
    m_view->setSource(QUrl(QStringLiteral("qrc:/Quilvane/") + path));
    m_view->show();
}

ScreenView::~ScreenView()
{
    // The view (and its controllers) goes before the router it points at.
    m_view.reset();
}

bool ScreenView::isReady() const { return m_view->status() == QQuickView::Ready && m_view->rootObject(); }

QString ScreenView::errors() const
{
    QStringList lines;
    for (const QQmlError &e : m_view->errors())
        lines << e.toString();
    return lines.join(QLatin1Char('\n'));
}

QQuickItem *ScreenView::root() const { return m_view->rootObject(); }

QQuickItem *ScreenView::find(const QString &objectName) const
{
    if (!root())
        return nullptr;
    if (root()->objectName() == objectName)
        return root();
    // findChild searches descendants only, hence the separate check of the root above.
    return root()->findChild<QQuickItem *>(objectName);
}

QList<QQuickItem *> ScreenView::visibleItems(const QString &objectName) const
{
    QList<QQuickItem *> out;
    if (root())
        collect(root(), objectName, out);
    return out;
}

void ScreenView::pull(QPoint start, int distance)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
    // Moves in steps of 10 pixels, so the view sees a drag and not one jump: 200 gives 20 moves,
    // while 205 gives 20 and releases 5 pixels further on.
    for (int dy = 10; dy <= distance; dy += 10)
        QTest::mouseMove(m_view.get(), start + QPoint(0, dy), 16);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, start + QPoint(0, distance), 16);
}

} // namespace qv::test
