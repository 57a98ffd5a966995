#pragma once
// The controller of the record-payment form: the unpaid booking, the amount
// its choice fills in (editable), the method, and one POST with an
// idempotency key that follows the body (kept for a retry of the same body,
// renewed once what would be sent changes). Only a booking of the current
// unpaid list can be saved: a reload that drops the chosen one disables Save.

#include "core/api/idempotency_key.h"
#include "core/screen/field_errors.h"
#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/payments/data/payment_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

// One entry of the booking drop-down: client · amount due.
struct UnpaidChoiceRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
public:
    QString id, label;
    bool operator==(const UnpaidChoiceRow &) const = default;
};

// One method chip.
struct MethodChipRow {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool chosen MEMBER chosen)
public:
    QString code, label;
    bool chosen = false;
    bool operator==(const MethodChipRow &) const = default;
};

// What one attempt sends; the key is renewed when it changes.
struct PaymentBody {
    qint64 appointmentId = 0;
    double amount = 0;
    QString method;
    bool operator==(const PaymentBody &) const = default;
};

class RecordPaymentController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *unpaid READ unpaid CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *bookingRows READ bookingRows CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *methodRows READ methodRows CONSTANT)
    // The chosen booking's row in the drop-down; -1 when none is chosen or it left the list.
    Q_PROPERTY(int bookingIndex READ bookingIndex NOTIFY formChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY formChanged)
    Q_PROPERTY(QString method READ method NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
    // The service's words about a field after a refusal; cleared as it is edited.
    Q_PROPERTY(QString bookingError READ bookingError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString methodError READ methodError NOTIFY errorsChanged)

public:
    explicit RecordPaymentController(QObject *parent = nullptr);
    ~RecordPaymentController() override;

    state::ProviderWatcher *unpaid() { return &m_unpaid; }
    state::RowListModel *bookingRows() { return &m_bookingRows; }
    state::RowListModel *methodRows() { return &m_methodRows; }
    int bookingIndex() const;
    QString selectedId() const { return m_selectedId.value_or(QString()); }
    QString amount() const { return m_amount; }
    void setAmount(const QString &text);
    QString method() const { return m_method; }
    bool saving() const { return m_saving; }
    bool canSave() const;
    QString bookingError() const { return m_errors.text(u"appointment_id"); }
    QString amountError() const { return m_errors.text(u"amount"); }
    QString methodError() const { return m_errors.text(u"method"); }
    // The key the next attempt would carry when nothing changes.
    QString idempotencyKey() const { return m_keys.current(); }

    // Chooses a booking and fills in its amount due (over whatever was typed).
    Q_INVOKABLE void chooseBooking(const QString &id);
    Q_INVOKABLE void chooseMethod(const QString &code);
    // Records the payment (only when canSave).
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

signals:
    void formChanged();
    void errorsChanged();
    // A save has ended, one way or the other (tests wait for it).
    void saveFinished(bool ok);

protected:
    void start() override;
    void retranslate() override { applyMethods(); }

private:
    const UnpaidAppointment *chosen() const;
    void applyMethods();
    void clearError(QStringView serviceName);

    state::ProviderWatcher m_unpaid;
    QList<UnpaidAppointment> m_list;
    state::RowModel<UnpaidChoiceRow> m_bookingRows{[](const UnpaidChoiceRow &row) { return row.id; }};
    state::RowModel<MethodChipRow> m_methodRows{[](const MethodChipRow &row) { return row.code; }};
    std::optional<QString> m_selectedId;
    QString m_amount;
    QString m_method = QStringLiteral("cash");
    bool m_saving = false;
    IdempotencyKeys<PaymentBody> m_keys;
    FormFieldErrors m_errors{{QStringLiteral("appointment_id"), QStringLiteral("amount"), QStringLiteral("method")}};
};

} // namespace qv
