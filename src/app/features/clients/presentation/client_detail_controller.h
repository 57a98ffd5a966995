#pragma once
// The controller of one client's read-only profile, and its way to the
// new-booking form.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "features/clients/data/client_models.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

class ClientDetailController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The path's id; set by the route before the screen completes.
    Q_PROPERTY(QString clientId READ clientId WRITE setClientId NOTIFY clientIdChanged)
    // Loading / Error / Content of the client; retry().
    Q_PROPERTY(qv::state::ProviderWatcher *client READ client CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY shownChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY shownChanged)
    Q_PROPERTY(QColor color READ color NOTIFY shownChanged)
    Q_PROPERTY(QString tagLabel READ tagLabel NOTIFY shownChanged)
    Q_PROPERTY(QString visits READ visits NOTIFY shownChanged)
    Q_PROPERTY(QString spent READ spent NOTIFY shownChanged)
    // The last-visit label, or "—" without a last visit.
    Q_PROPERTY(QString lastVisit READ lastVisit NOTIFY shownChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY shownChanged)
    Q_PROPERTY(QString email READ email NOTIFY shownChanged)
    // The notes row shows only for notes that are present and not empty.
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY shownChanged)
    Q_PROPERTY(QString notes READ notes NOTIFY shownChanged)

public:
    explicit ClientDetailController(QObject *parent = nullptr);
    ~ClientDetailController() override;

    QString clientId() const { return m_id; }
    void setClientId(const QString &id);
    state::ProviderWatcher *client() { return &m_client; }
    const std::optional<ClientItem> &shown() const { return m_loaded; }

    QString name() const;
    QString initials() const;
    QColor color() const;
    QString tagLabel() const;
    QString visits() const;
    QString spent() const;
    QString lastVisit() const;
    QString phone() const;
    QString email() const;
    bool hasNotes() const;
    QString notes() const;

    // Opens the new-booking form.
    Q_INVOKABLE void bookAppointment();
    Q_INVOKABLE void back();

signals:
    void clientIdChanged();
    void shownChanged();

protected:
    void start() override;
    void retranslate() override { emit shownChanged(); }

private:
    QString m_id;
    state::ProviderWatcher m_client;
    std::optional<ClientItem> m_loaded;
};

} // namespace qv
