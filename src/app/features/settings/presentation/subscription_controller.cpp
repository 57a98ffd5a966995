#include "features/settings/presentation/subscription_controller.h"

#include "core/errors/errors.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "features/settings/data/settings_providers.h"
#include "features/settings/presentation/settings_texts.h"

#include <QCoreApplication>
#include <QPointer>

namespace qv::settings {

SubscriptionController::SubscriptionController(QObject *parent) : ScreenController(parent) {}

void SubscriptionController::start()
{
    m_watcher.watch(container(), billingProvider, [this](const BillingInfo *billing) { show(billing); });
}

void SubscriptionController::show(const BillingInfo *billing)
{
    if (!billing)
        return;
    m_billing = *billing;
    m_statusLine = billingStatusLine(m_billing);
    QList<InvoiceRow> rows;
    for (const BillingInvoice &invoice : m_billing.invoices) {
        // Invoice numbers are the rows' identity; a repeated one is told apart by its order.
        rows.append(InvoiceRow{invoice.invoiceNumber, invoice.invoiceNumber, invoice.amountFormatted, invoice.status,
                               invoice.issueLabel});
    }
    m_invoices.setRows(std::move(rows));
    emit billingChanged();
}

void SubscriptionController::retranslate()
{
    m_statusLine = billingStatusLine(m_billing);
    emit billingChanged();
}

void SubscriptionController::setCancelling(bool cancelling)
{
    if (m_cancelling == cancelling)
        return;
    m_cancelling = cancelling;
    emit cancellingChanged();
}

void SubscriptionController::cancel()
{
    if (m_cancelling || !isStarted())
        return;
    setCancelling(true);
    run("Subscription cancel",
        {
            .request = [](state::Container &c) -> QCoro::Task<void> {
                const auto api = c.read(settingsApiProvider);
                QPointer<AuthSessionNotifier> session(&c.notifier(authSessionProvider));
                QPointer<state::Container> container(&c);
                try {
                    co_await api->cancelSubscription();
                } catch (const TypeError &) {
                    // Accepted: the reply's members are not used here, so a malformed
                    // one does not turn the cancel into a failure.
                }
                if (container)
                    container->invalidate(billingProvider);
                // The session now carries the plan as the service reports it. The
                // restore passes through "/boot", which closes this screen.
                if (session)
                    co_await session->restore();
                SnackHost::instance()->enqueue(QCoreApplication::translate("SubscriptionScreen", "Subscription canceled"));
            },
            .invalidate = [](state::Container &c) { c.invalidate(billingProvider); },
            .done =
                [this](const ActionOutcome &outcome) {
                    if (!outcome.ok)
                        SnackHost::instance()->enqueue(outcome.message());
                    setCancelling(false);
                    emit cancelFinished(outcome.ok);
                },
        });
}

} // namespace qv::settings
