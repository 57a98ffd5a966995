#pragma once
// One screen in a window of its own, on a test's container and router:
//
//   qv::test::ScreenView screen(m_session.container(), "features/catalog/presentation/StaffScreen.qml");
//   QVERIFY(screen.isReady());
//   QTRY_VERIFY(screen.find("staffList")->isVisible());

#include "core/routing/router.h"
#include "core/state/provider_container.h"

#include <QQuickItem>
#include <QQuickView>
#include <QString>

#include <memory>

namespace qv::test {

class ScreenView {
public:
    // `path` is the screen's file under src/app ("features/<f>/presentation/<Name>.qml").
    ScreenView(state::Container &container, const QString &path, QSize size = QSize(420, 800));
    ~ScreenView();

    bool isReady() const;
    QString errors() const;
    QQuickView &view() { return *m_view; }
    QQuickItem *root() const;
    routing::Router &router() { return *m_router; }

    // The first item of that name (visible or not); null when there is none.
    QQuickItem *find(const QString &objectName) const;
    // The visible items of that name, in tree order (Repeater delegates included).
    QList<QQuickItem *> visibleItems(const QString &objectName) const;
    // The screen's controller (its "controller" property).
    template<class C>
    C *controller() const
    {
        return root() ? root()->property("controller").value<C *>() : nullptr;
    }

    // Pulls the list down by `distance` pixels from `start` and lets go.
    void pull(QPoint start, int distance = 200);

private:
    std::unique_ptr<routing::Router> m_router;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace qv::test
