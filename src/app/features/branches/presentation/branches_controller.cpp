/*
 * Turns the watched branches list into display rows, and keeps the last list so that a language
 * change can rebuild them without a request.
 */
#include "branches_controller.h"

#include "features/branches/data/branches_providers.h"

namespace qv {

BranchesController::BranchesController(QObject *parent) : ScreenController(parent) {}

void BranchesController::start()
{
    m_branches.watch(
        container(), branchesListProvider, [this](const QList<BranchDetail> *list) { show(list); },
        [](const QList<BranchDetail> &list) { return list.isEmpty(); });
}

// The subtitle's "No address set" follows the language.
void BranchesController::retranslate() { show(&m_list); }

void BranchesController::show(const QList<BranchDetail> *list)
{
    // The list may be m_list itself, as in retranslate(): the conditional makes a copy before
    // assigning. A null list empties the rows.
    m_list = list ? *list : QList<BranchDetail>{};
    QList<BranchDetailRow> rows;
    rows.reserve(m_list.size());
    for (const BranchDetail &branch : std::as_const(m_list))
        rows.append({branch.name, branch.subtitle(), branch.phone.value_or(QString()), branch.email.value_or(QString()),
                     branch.isDefault});
    m_rows.setRows(std::move(rows));
}

} // namespace qv
