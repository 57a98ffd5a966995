/*
 * Declares the display row of a branch and the controller that fills a row model from the watched
 * list. QML reads the loading state from the watcher and the content from the model, both of which
 * live inside the controller.
 */
#pragma once
// The branches screen: the business's locations, read-only (nothing here
// switches the branch the user works at).

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/branches/data/branch_detail.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

// A flattened branch: optional texts have become plain strings, and the subtitle is already in the
// current language, so rows must be rebuilt when the language changes.
struct BranchDetailRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    // Empty when absent or empty: the line is not shown.
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
public:
    QString name, subtitle, phone, email;
    bool isDefault = false;
    bool operator==(const BranchDetailRow &) const = default;
};

class BranchesController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *branches READ branches CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)

public:
    explicit BranchesController(QObject *parent = nullptr);

    // Points to a member, so the pointer stays the same and is valid only as long as the
    // controller.
    state::ProviderWatcher *branches() { return &m_branches; }
    state::RowListModel *rows() { return &m_rows; }
    QList<BranchDetailRow> branchRows() const { return m_rows.rows(); }

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const QList<BranchDetail> *list);

    state::ProviderWatcher m_branches;
    // The name serves as the row's key, as BranchDetail keeps no id.
    state::RowModel<BranchDetailRow> m_rows{[](const BranchDetailRow &row) { return row.name; }};
    // The last list shown, before translation; retranslate() builds the rows from it again.
    QList<BranchDetail> m_list;
};

} // namespace qv
