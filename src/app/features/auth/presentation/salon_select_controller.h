#pragma once
// The branch choice screen's state: what the branch area shows, the branch
// cards, and the actions (choose, retry, sign out). Navigation is left to the
// view: it goes to "/home" on picked() and to "/login" on signedOut().

#include "core/state/provider_container.h"
#include "features/auth/data/auth_models.h"
#include "features/auth/presentation/sign_out_action.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qv {

class SalonSelectController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "loading" (first load: four skeleton rows), "error", "picking" (the one
    // branch is being chosen: one skeleton row), "empty" or "list".
    Q_PROPERTY(QString area READ area NOTIFY changed)
    // {id, branch, subtitle} per branch, in the reply's order.
    Q_PROPERTY(QVariantList branches READ branches NOTIFY changed)
    // The load error's text form.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // A branch choice failed: the view shows the generic message above the list.
    Q_PROPERTY(bool pickFailed READ pickFailed NOTIFY changed)
    // The session's owner name; hasOwnerName false when the session has none.
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY changed)
    Q_PROPERTY(bool hasOwnerName READ hasOwnerName NOTIFY changed)
    Q_PROPERTY(bool autoPicked READ autoPicked NOTIFY changed)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY changed)

public:
    explicit SalonSelectController(QObject *parent = nullptr);
    ~SalonSelectController() override;

    QString area() const { return m_area; }
    QVariantList branches() const;
    QString errorText() const { return m_errorText; }
    bool pickFailed() const { return m_pickFailed; }
    QString ownerName() const { return m_ownerName.value_or(QString()); }
    bool hasOwnerName() const { return m_ownerName.has_value(); }
    bool autoPicked() const { return m_autoPicked; }
    bool signingOut() const { return m_signOut.running(); }

    // A tap on a branch card.
    Q_INVOKABLE void choose(int index);
    // "Retry" of the error card.
    Q_INVOKABLE void retry();
    // "Sign out".
    Q_INVOKABLE void signOut();
    // The view calls this once the frame that shows the one-row skeleton has
    // been drawn (autoPickPending()); it chooses the single branch.
    Q_INVOKABLE void runAutoPick();

    // Shows the owner and the branches given ({branch, location, badge} maps)
    // without the service or the session (the screenshot tour and design
    // previews); the providers are no longer followed.
    Q_INVOKABLE void preview(const QString &ownerName, const QVariantList &branches);

    void classBegin() override {}
    void componentComplete() override;

    // The container the controller works on (the app's unless set; tests).
    void setContainer(state::Container *container);

signals:
    void changed();
    // Exactly one branch came: the view calls runAutoPick() after the frame.
    void autoPickPending();
    // The branch is stored; the view goes to "/home".
    void picked();
    // The session has ended; the view goes to "/login".
    void signedOut();

private:
    static QCoro::Task<void> runChoose(QPointer<SalonSelectController> self, SalonOption option);
    void follow();
    void update(const state::AsyncValue<QList<SalonOption>> &value);
    state::Container *container() const;

    QPointer<state::Container> m_container;
    state::Subscription m_branchesSub;
    state::Subscription m_sessionSub;
    QString m_area = QStringLiteral("loading");
    QList<SalonOption> m_options;
    QString m_errorText;
    std::optional<QString> m_ownerName;
    bool m_autoPicked = false;
    bool m_choosing = false;
    bool m_pickFailed = false;
    SignOutAction m_signOut;
    // After a successful choice the screen is about to leave: what it shows
    // stays as it is (the branch list reloads for the new session meanwhile).
    bool m_frozen = false;
    std::optional<SalonOption> m_single;
};

} // namespace qv
