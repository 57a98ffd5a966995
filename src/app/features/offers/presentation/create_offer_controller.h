#pragma once
// The controller of the create-offer form: title, whole-percent discount, an
// optional service and the last valid day; one POST with an idempotency key
// that follows the body (kept for a retry of the same body, renewed once
// what would be sent changes).

#include "core/api/idempotency_key.h"
#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/catalog/data/catalog_models.h"
#include "features/offers/data/offers_api.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace qv {

// One entry of the service drop-down.
struct OfferServiceRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
public:
    QString id, label;
    bool operator==(const OfferServiceRow &) const = default;
};

class CreateOfferController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString discount READ discount WRITE setDiscount NOTIFY formChanged)
    Q_PROPERTY(qv::state::ProviderWatcher *services READ services CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *serviceRows READ serviceRows CONSTANT)
    // The chosen service's row (-1: all services).
    Q_PROPERTY(int serviceIndex READ serviceIndex NOTIFY formChanged)
    Q_PROPERTY(QDate endsOn READ endsOn NOTIFY formChanged)
    // The last day as d/M/yyyy (5/3/2026).
    Q_PROPERTY(QString endsOnText READ endsOnText NOTIFY formChanged)
    // The picker's range, fixed by preparePicker(): today to a year ahead.
    Q_PROPERTY(QDate pickerFirstDay READ pickerFirstDay NOTIFY pickerChanged)
    Q_PROPERTY(QDate pickerLastDay READ pickerLastDay NOTIFY pickerChanged)
    // The day the picker opens on: the end date, clamped into the range.
    Q_PROPERTY(QDate pickerDay READ pickerDay NOTIFY pickerChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString serviceError READ serviceError NOTIFY errorsChanged)
    Q_PROPERTY(QString discountError READ discountError NOTIFY errorsChanged)
    Q_PROPERTY(QString endsOnError READ endsOnError NOTIFY errorsChanged)

public:
    explicit CreateOfferController(QObject *parent = nullptr);
    ~CreateOfferController() override;

    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString discount() const { return m_discount; }
    void setDiscount(const QString &text);
    state::ProviderWatcher *services() { return &m_services; }
    state::RowListModel *serviceRows() { return &m_serviceRows; }
    int serviceIndex() const;
    QString serviceId() const { return m_serviceId.value_or(QString()); }
    QDate endsOn() const { return m_endsOn; }
    QString endsOnText() const;
    QDate pickerFirstDay() const { return m_pickerFirst; }
    QDate pickerLastDay() const { return m_pickerLast; }
    QDate pickerDay() const;
    bool saving() const { return m_saving; }
    bool canSave() const { return !m_saving && !m_title.trimmed().isEmpty() && !m_discount.trimmed().isEmpty(); }
    QString titleError() const { return m_titleError; }
    QString serviceError() const { return m_serviceError; }
    QString discountError() const { return m_discountError; }
    QString endsOnError() const { return m_endsOnError; }
    // The key the next attempt would carry when nothing changes.
    QString idempotencyKey() const { return m_keys.current(); }

    // The clock "now" is read from (tests); the default end date is fixed when
    // the form starts.
    void setClock(std::function<QDateTime()> now);

    Q_INVOKABLE void chooseService(const QString &id);
    // Fixes the picker's range from the clock now (call before opening it).
    Q_INVOKABLE void preparePicker();
    // A day outside the picker's range is refused.
    Q_INVOKABLE void setEndsOn(const QDate &day);
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

signals:
    void formChanged();
    void errorsChanged();
    void pickerChanged();
    // A save has ended, one way or the other (tests wait for it).
    void saveFinished(bool ok);

protected:
    void start() override;

private:
    void clearError(QString *error);
    void showFieldErrors(const QList<QPair<QString, QStringList>> &errors);

    std::function<QDateTime()> m_now;
    QString m_title;
    QString m_discount = QStringLiteral("15");
    std::optional<QString> m_serviceId;
    QDate m_endsOn;
    QDate m_pickerFirst, m_pickerLast;
    bool m_saving = false;
    IdempotencyKeys<OfferBody> m_keys;
    state::ProviderWatcher m_services;
    QList<ServiceItem> m_serviceList;
    state::RowModel<OfferServiceRow> m_serviceRows{[](const OfferServiceRow &row) { return row.id; }};
    QString m_titleError, m_serviceError, m_discountError, m_endsOnError;
};

} // namespace qv
