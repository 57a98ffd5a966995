#pragma once
// The subscription screen ("/subscription"): the plan, its status line, the
// invoices, and the cancel request. A confirmed cancel sends one request,
// then restores the session (the router passes through "/boot", which closes
// this screen) and says "Subscription canceled" through the application's
// snack host, so the message is seen after the screen has gone.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/settings/data/settings_models.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv::settings {

struct InvoiceRow {
    Q_GADGET
    Q_PROPERTY(QString invoiceNumber MEMBER invoiceNumber)
    Q_PROPERTY(QString amountFormatted MEMBER amountFormatted)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString issueLabel MEMBER issueLabel)
public:
    QString key;
    QString invoiceNumber, amountFormatted, status, issueLabel;
    bool operator==(const InvoiceRow &) const = default;
};

class SubscriptionController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *billing READ billingWatcher CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *invoices READ invoices CONSTANT)
    Q_PROPERTY(QString planName READ planName NOTIFY billingChanged)
    Q_PROPERTY(QString priceFormatted READ priceFormatted NOTIFY billingChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY billingChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY billingChanged)
    // The cancel request and the session restore after it are running.
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged)

public:
    explicit SubscriptionController(QObject *parent = nullptr);

    state::ProviderWatcher *billingWatcher() { return &m_watcher; }
    state::RowListModel *invoices() { return &m_invoices; }
    QString planName() const { return m_billing.name; }
    QString priceFormatted() const { return m_billing.priceFormatted; }
    QString statusLine() const { return m_statusLine; }
    bool canCancel() const { return m_billing.canCancel; }
    bool cancelling() const { return m_cancelling; }

    // After the dialog's "Cancel plan": sends the cancel request, unless one runs.
    Q_INVOKABLE void cancel();

signals:
    void billingChanged();
    void cancellingChanged();
    // The cancel has ended (tests wait for it).
    void cancelFinished(bool ok);

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const BillingInfo *billing);
    void setCancelling(bool cancelling);

    state::ProviderWatcher m_watcher;
    state::RowModel<InvoiceRow> m_invoices{[](const InvoiceRow &row) { return row.key; }};
    BillingInfo m_billing;
    QString m_statusLine;
    bool m_cancelling = false;
};

} // namespace qv::settings
