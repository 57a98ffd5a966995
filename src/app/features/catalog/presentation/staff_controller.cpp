/*
 * Shows the staff list as rows: the watcher set up in start() passes each list or null to show(),
 * which keeps a copy and replaces the rows. The copy lets a language change remake the labels
 * without another request.
 */
#include "staff_controller.h"

#include "features/catalog/data/catalog_providers.h"

namespace qv {

StaffController::StaffController(QObject *parent) : ScreenController(parent) {}

QString StaffController::todayLabel(int bookings) { return tr("%1 today").arg(QString::number(bookings)); }

void StaffController::start()
{
    m_staff.watch(
        container(), apiStaffProvider, [this](const QList<StaffMember> *list) { show(list); },
        [](const QList<StaffMember> &list) { return list.isEmpty(); });
}

void StaffController::retranslate() { show(&m_list); }

void StaffController::show(const QList<StaffMember> *list)
{
    m_list = list ? *list : QList<StaffMember>{};
    QList<StaffRow> rows;
    rows.reserve(m_list.size());
    // QColor::fromRgba keeps the alpha byte, so a colour left at 0 is fully transparent, not
    // black.
    for (const StaffMember &member : std::as_const(m_list))
        rows.append({member.id, member.name, member.position, member.initials(), QColor::fromRgba(member.color),
                     todayLabel(member.bookingsToday)});
    m_rows.setRows(std::move(rows));
}

} // namespace qv
