/*
 * Holds the state of the payment form and carries it to one POST. start() watches the unpaid list
 * and turns each reload into drop-down rows, while the setters change the choice, amount and
 * method, clear the matching field error and emit formChanged. save() checks the input, asks for
 * the key that fits the body and hands run() the request, the invalidation and the closing step.
 * m_saving spans that whole attempt, and the choice is held as an id, so it is looked up again in
 * whatever list is current.
 */
#include "record_payment_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/dashboard/data/dashboard_providers.h"
#include "features/payments/data/payments_providers.h"

#include <memory>

namespace qv {

// The method chips need no reply, so they are filled before start() runs.
RecordPaymentController::RecordPaymentController(QObject *parent) : ScreenController(parent) { applyMethods(); }

RecordPaymentController::~RecordPaymentController() = default;

void RecordPaymentController::start()
{
    m_unpaid.watch(
        container(), unpaidAppointmentsProvider,
        [this](const QList<UnpaidAppointment> *list) {
            // The choice, amount and method stay across reloads.
            m_list = list ? *list : QList<UnpaidAppointment>{};
            // Rows keep the order of m_list, so a row number from bookingIndex() fits both.
            QList<UnpaidChoiceRow> rows;
            rows.reserve(m_list.size());
            for (const UnpaidAppointment &a : std::as_const(m_list))
                rows.append({a.id, a.clientName + QStringLiteral(" · ") + a.amountDueFormatted});
            m_bookingRows.setRows(std::move(rows));
            emit formChanged();
        },
        [](const QList<UnpaidAppointment> &list) { return list.isEmpty(); });
}

// The pointer leads into m_list: use it at once, since the next reload replaces the list. With "7"
// chosen and a reload that brings only 5 and 9, the result is null although m_selectedId still
// holds "7".
const UnpaidAppointment *RecordPaymentController::chosen() const
{
    if (!m_selectedId)
        return nullptr;
    for (const UnpaidAppointment &a : m_list)
        if (a.id == *m_selectedId)
            return &a;
    return nullptr;
}

int RecordPaymentController::bookingIndex() const
{
    if (!m_selectedId)
        return -1;
    for (qsizetype i = 0; i < m_list.size(); ++i)
        if (m_list[i].id == *m_selectedId)
            return int(i);
    return -1;
}

bool RecordPaymentController::canSave() const
{
    // A choice that a reload removed from the list cannot be paid here.
    return !m_saving && chosen() && !m_amount.trimmed().isEmpty();
}

void RecordPaymentController::clearError(QStringView serviceName)
{
    if (m_errors.clear({serviceName}))
        emit errorsChanged();
}

void RecordPaymentController::setAmount(const QString &text)
{
    // Writing the same text back changes nothing and keeps the service's words about that amount
    // on show.
    if (m_amount == text)
        return;
    m_amount = text;
    clearError(u"amount");
    emit formChanged();
}

void RecordPaymentController::chooseBooking(const QString &id)
{
    m_selectedId = id;
    clearError(u"appointment_id");
    if (const UnpaidAppointment *a = chosen()) {
        // Set directly, not through setAmount, so formChanged goes out once, when choice and
        // amount agree. An id outside the list leaves the typed amount as it is.
        m_amount = amountPrefill(a->amountDue);
        clearError(u"amount");
    }
    emit formChanged();
}

void RecordPaymentController::chooseMethod(const QString &code)
{
    m_method = code;
    clearError(u"method");
    applyMethods();
    emit formChanged();
}

// Rebuilds every chip, as the chosen mark and the translated label are both stored in the row.
// With m_method "cash", just the row of that code is marked.
void RecordPaymentController::applyMethods()
{
    QList<MethodChipRow> rows;
    for (const QString &code : paymentMethodCodes())
        rows.append({code, paymentMethodLabel(code), code == m_method});
    m_methodRows.setRows(std::move(rows));
}

void RecordPaymentController::save()
{
    // Also stops a second tap, since m_saving is true until the first attempt is done.
    if (!canSave())
        return;
    // canSave asks merely for text that is not blank; whether it is a number is settled here.
    const std::optional<double> amount = parseAmount(m_amount);
    if (!amount) {
        SnackHost::instance()->enqueue(tr("Enter a valid amount"));
        emit saveFinished(false);
        return;
    }
    bool isWhole = false;
    // The optional holds a value here, because canSave needs chosen(), which is null without one.
    // "12" gives 12, while "12a" leaves isWhole false.
    const qint64 appointmentId = m_selectedId->toLongLong(&isWhole);
    if (!isWhole) {
        // An id the service did not send as a whole number: nothing is sent.
        qCWarning(lcPayments).noquote() << "The payment could not be prepared: the appointment id is not a whole number";
        SnackHost::instance()->enqueue(genericErrorText());
        emit saveFinished(false);
        return;
    }
    // Built after the checks, so refused input never reaches the key store.
    const PaymentBody body{appointmentId, *amount, m_method};
    const QString key = m_keys.keyFor(body);
    // Must come before run(), so that Save is already closed when the request starts.
    m_saving = true;
    emit formChanged();
    run("Record payment",
        {
            .request = [body, key](state::Container &c) -> QCoro::Task<void> {
                // Works from copied values and the container, not from the controller, which may
                // be gone by then.
                const std::shared_ptr<PaymentsApi> api = c.read(paymentsApiProvider);
                co_await api->record(body.appointmentId, body.amount, body.method, key);
            },
            // The unpaid list, and every period of the dashboard's figures
            // (pending payments), also when the form has closed meanwhile.
            .invalidate =
                [](state::Container &c) {
                    c.invalidate(unpaidAppointmentsProvider);
                    c.invalidate(dashboardSummaryProvider);
                },
            .done =
                [this](const ActionOutcome &outcome) {
                    // Reopens the form first, so a failed attempt can be sent again.
                    m_saving = false;
                    emit formChanged();
                    if (m_errors.show(outcome.fieldErrors))
                        emit errorsChanged();
                    if (outcome.ok) {
                        SnackHost::instance()->enqueue(tr("Payment recorded"));
                        back();
                    } else {
                        SnackHost::instance()->enqueue(outcome.message());
                    }
                    emit saveFinished(outcome.ok);
                },
        });
}

void RecordPaymentController::back() { goBack(); }

} // namespace qv
