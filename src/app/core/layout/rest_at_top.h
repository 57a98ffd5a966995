#pragma once
// Keeps a list that rests at its top there while its header changes height.
// A ListView keeps its offset when its header grows (the day's figures come
// in) or shrinks (a skeleton goes), so a list opened at its top would show
// the header's top cut off under the bar. A view the user has scrolled, or
// one still moving, keeps its place.
//
//   ListView { id: list; header: ...; RestAtTop { view: list } }

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace qv::layout {

class RestAtTop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Flickable (a ListView): its originY, contentY and moving.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit RestAtTop(QObject *parent = nullptr);

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

signals:
    void viewChanged();

private slots:
    void originMoved();

private:
    QPointer<QQuickItem> m_view;
    qreal m_lastOriginY = 0;
};

} // namespace qv::layout
