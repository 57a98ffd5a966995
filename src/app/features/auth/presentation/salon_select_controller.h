#pragma once
// The branch choice screen's state: the branch list (through its watcher and
// rows), the automatic pick of a lone branch, and the actions (choose, sign
// out). It goes to "/home" once a branch is stored and to "/login" after
// signing out.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/auth/data/auth_models.h"
#include "features/auth/presentation/sign_out_action.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

// One branch card.
struct BranchRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString branch MEMBER branch)
    // The location (left out when "—" or blank), " · ", the badge.
    Q_PROPERTY(QString subtitle MEMBER subtitle)
public:
    QString id, branch, subtitle;

    static BranchRow of(const SalonOption &option);
    bool operator==(const BranchRow &) const = default;
};

class SalonSelectController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The branch list: Loading (four skeleton rows), Error (the error card
    // with errorText), Empty ("No branches available") or Content.
    Q_PROPERTY(qv::state::ProviderWatcher *branches READ branches CONSTANT)
    // The branch cards, in the reply's order.
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)
    // The lone branch is being chosen: one skeleton row instead of the list.
    Q_PROPERTY(bool picking READ picking NOTIFY pickingChanged)
    // Storing a choice failed: the generic text above the list (empty when none).
    Q_PROPERTY(QString pickError READ pickError NOTIFY pickErrorChanged)
    // The session's owner name; hasOwnerName false when the session has none.
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY ownerNameChanged)
    Q_PROPERTY(bool hasOwnerName READ hasOwnerName NOTIFY hasOwnerNameChanged)
    Q_PROPERTY(qv::SignOutAction *signOut READ signOut CONSTANT)

public:
    explicit SalonSelectController(QObject *parent = nullptr);
    ~SalonSelectController() override;

    state::ProviderWatcher *branches() { return &m_branches; }
    state::RowListModel *rows() { return &m_rows; }
    bool picking() const { return m_picking; }
    QString pickError() const { return m_pickFailed ? genericErrorText() : QString(); }
    QString ownerName() const { return m_ownerName.value_or(QString()); }
    bool hasOwnerName() const { return m_ownerName.has_value(); }
    SignOutAction *signOut() { return &m_signOut; }

    // A tap on the card of that row.
    Q_INVOKABLE void choose(int row);
    // The view calls this once the frame that shows the one-row skeleton has
    // been drawn (after autoPickPending); it chooses the lone branch.
    Q_INVOKABLE void runAutoPick();

signals:
    void pickingChanged();
    void pickErrorChanged();
    void ownerNameChanged();
    void hasOwnerNameChanged();
    // Exactly one branch came: the view calls runAutoPick() after the frame.
    void autoPickPending();

protected:
    void start() override;
    void retranslate() override;

private:
    void follow();
    void show(const QList<SalonOption> *options);
    void setOwner(const std::optional<QString> &name);
    void setPicking(bool picking);
    void setPickFailed(bool failed);
    void pick(SalonOption option);

    state::ProviderWatcher m_branches;
    state::RowModel<BranchRow> m_rows{[](const BranchRow &row) { return row.id; }};
    state::Subscription m_session;
    SignOutAction m_signOut;
    QList<SalonOption> m_options;
    std::optional<QString> m_ownerName;
    std::optional<SalonOption> m_single;
    bool m_autoPicked = false;
    bool m_picking = false;
    bool m_choosing = false;
    bool m_pickFailed = false;
};

} // namespace qv
