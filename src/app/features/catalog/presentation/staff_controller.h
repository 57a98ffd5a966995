#pragma once
// The staff screen: the branch's team, read-only.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/catalog/data/catalog_models.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

struct StaffRow {
    Q_GADGET
    // The record id.
    Q_PROPERTY(QString key MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString position MEMBER position)
    Q_PROPERTY(QString initials MEMBER initials)
    // The member's colour, fixed when the member was read.
    Q_PROPERTY(QColor avatarColor MEMBER color)
    // The number of today's bookings, then the word for today.
    Q_PROPERTY(QString todayLabel MEMBER todayLabel)
public:
    QString id, name, position, initials;
    QColor color;
    QString todayLabel;
    bool operator==(const StaffRow &) const = default;
};

class StaffController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *staff READ staff CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)

public:
    explicit StaffController(QObject *parent = nullptr);

    state::ProviderWatcher *staff() { return &m_staff; }
    state::RowListModel *rows() { return &m_rows; }
    QList<StaffRow> staffRows() const { return m_rows.rows(); }

    // "N today" in the language in force: no plural form, 0 included.
    static QString todayLabel(int bookings);

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const QList<StaffMember> *list);

    state::ProviderWatcher m_staff;
    state::RowModel<StaffRow> m_rows{[](const StaffRow &row) { return row.id; }};
    QList<StaffMember> m_list;
};

} // namespace qv
