#pragma once
// The More tab ("/more"): the owner card and the menu of the signed-in user,
// both following the session (a new role or language shows at once).

#include "core/screen/screen_controller.h"
#include "core/state/provider_container.h"
#include "core/state/row_list_model.h"
#include "features/auth/data/auth_models.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv::more {

// One menu entry, with what its section block needs to draw it.
struct MenuRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString route MEMBER route)
    Q_PROPERTY(QString sectionTitle MEMBER sectionTitle)
    Q_PROPERTY(QString accent MEMBER accent)
    Q_PROPERTY(QString soft MEMBER soft)
    // The first and last entry of its section (the label above, the card's ends).
    Q_PROPERTY(bool first MEMBER first)
    Q_PROPERTY(bool last MEMBER last)
public:
    QString key;
    QString label, subtitle, icon, route, sectionTitle, accent, soft;
    bool first = false, last = false;
    bool operator==(const MenuRow &) const = default;
};

class MoreController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::RowListModel *items READ items CONSTANT)
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY sessionChanged)
    Q_PROPERTY(QString ownerInitials READ ownerInitials NOTIFY sessionChanged)
    Q_PROPERTY(QString roleLine READ roleLine NOTIFY sessionChanged)
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY sessionChanged)
    Q_PROPERTY(QString planLabel READ planLabel NOTIFY sessionChanged)

public:
    explicit MoreController(QObject *parent = nullptr);

    state::RowListModel *items() { return &m_items; }
    QString ownerName() const;
    QString ownerInitials() const { return m_session.ownerInitials(); }
    QString roleLine() const;
    QString placeLine() const;
    QString planLabel() const;

    // Opens the entry at `index` of items: a tab is gone to, the rest pushed.
    Q_INVOKABLE void openItem(int index);
    // "Manage" on the owner card: "/subscription" (the router sends a user
    // without billing rights back to "/more").
    Q_INVOKABLE void manage();

signals:
    void sessionChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void rebuild();

    state::Subscription m_subscription;
    AuthSession m_session;
    state::RowModel<MenuRow> m_items{[](const MenuRow &row) { return row.key; }};
};

} // namespace qv::more
