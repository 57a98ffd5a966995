/*
 * Keeps the state of the create-offer form and publishes the offer. Setting the clock fixes the
 * default end date and the picker's range, and start() follows the service list and checks the
 * chosen service against it. Editing a field clears that field's error. save() checks the discount
 * and the service id first, takes an idempotency key for the finished body and sends both; its
 * done step then shows the reply's field errors, and leaves the screen on success.
 */
#include "create_offer_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/catalog/data/catalog_providers.h"
#include "features/offers/data/offers_providers.h"

#include <memory>

namespace qv {

namespace {
// Calendar days, so a change of daylight-saving time moves no date.
constexpr int defaultLengthDays = 14;
// Both ends can be picked, so the range holds 366 days.
constexpr int pickerSpanDays = 365;
} // namespace

CreateOfferController::CreateOfferController(QObject *parent)
    : ScreenController(parent), m_now([] { return QDateTime::currentDateTime(); })
{
    // Passes a copy of the stored clock through setClock(), so the first dates are set the same
    // way as after a clock change.
    setClock(m_now);
}

CreateOfferController::~CreateOfferController() = default;

void CreateOfferController::setClock(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    // This replaces an end date already chosen. A clock at 20 February 2026 gives 6 March 2026.
    m_endsOn = m_now().date().addDays(defaultLengthDays);
    preparePicker();
    emit formChanged();
}

void CreateOfferController::start()
{
    m_services.watch(container(), apiServicesProvider, [this](const QList<ServiceItem> *services) {
        // Set before serviceIndex() is called below, which searches this list. Null services empty
        // the list but keep the chosen id until a list arrives to check it against.
        m_serviceList = services ? *services : QList<ServiceItem>{};
        // A chosen service that a reload no longer lists is dropped, so the
        // drop-down never shows one choice while another would be sent.
        if (services && m_serviceId && serviceIndex() < 0)
            m_serviceId.reset();
        QList<OfferServiceRow> rows;
        rows.reserve(m_serviceList.size());
        for (const ServiceItem &s : std::as_const(m_serviceList))
            rows.append({s.id, s.name});
        m_serviceRows.setRows(std::move(rows));
        emit formChanged();
    });
}

// Gives -1 both when no service is chosen and when the chosen id is not in the list; the watch
// callback tells the two apart by testing m_serviceId first.
int CreateOfferController::serviceIndex() const
{
    if (!m_serviceId)
        return -1;
    for (qsizetype i = 0; i < m_serviceList.size(); ++i)
        if (m_serviceList[i].id == *m_serviceId)
            return int(i);
    return -1;
}

QString CreateOfferController::endsOnText() const
{
    return QStringLiteral("%1/%2/%3").arg(m_endsOn.day()).arg(m_endsOn.month()).arg(m_endsOn.year());
}

void CreateOfferController::preparePicker()
{
    // The clock is read once, so both ends of the range count from the same day even around
    // midnight.
    const QDate today = m_now().date();
    m_pickerFirst = today;
    m_pickerLast = today.addDays(pickerSpanDays);
    emit pickerChanged();
}

QDate CreateOfferController::pickerDay() const
{
    // The end date fixed at opening can lie before today once midnight has passed.
    return std::clamp(m_endsOn, m_pickerFirst, m_pickerLast);
}

void CreateOfferController::setEndsOn(const QDate &day)
{
    // The range is the one last fixed by preparePicker(), not one taken from the clock now.
    // Picking the current end date again changes nothing and leaves its error showing.
    if (!day.isValid() || day < m_pickerFirst || day > m_pickerLast || day == m_endsOn)
        return;
    m_endsOn = day;
    clearError(&m_endsOnError);
    emit formChanged();
}

// Signals only when there was an error to remove, so ordinary typing does not emit errorsChanged
// each time.
void CreateOfferController::clearError(QString *error)
{
    if (error->isEmpty())
        return;
    error->clear();
    emit errorsChanged();
}

void CreateOfferController::setTitle(const QString &text)
{
    if (m_title == text)
        return;
    m_title = text;
    clearError(&m_titleError);
    emit formChanged();
}

void CreateOfferController::setDiscount(const QString &text)
{
    if (m_discount == text)
        return;
    m_discount = text;
    clearError(&m_discountError);
    emit formChanged();
}

void CreateOfferController::chooseService(const QString &id)
{
    // Kept as text here; save() turns it into the number that is sent.
    m_serviceId = id;
    clearError(&m_serviceError);
    emit formChanged();
}

void CreateOfferController::showFieldErrors(const QList<QPair<QString, QStringList>> &errors)
{
    // All four are cleared first, so an error from an earlier attempt does not outlive it. An
    // empty list therefore just clears the form's errors.
    m_titleError.clear();
    m_serviceError.clear();
    m_discountError.clear();
    m_endsOnError.clear();
    for (const auto &[field, texts] : errors) {
        // Only the first text of a field is shown. value(0) gives an empty string for an empty
        // list, where indexing would be out of range.
        const QString first = texts.value(0);
        if (field == QLatin1String("title"))
            m_titleError = first;
        else if (field == QLatin1String("service_id"))
            m_serviceError = first;
        else if (field == QLatin1String("discount_percent"))
            m_discountError = first;
        else if (field == QLatin1String("ends_on"))
            m_endsOnError = first;
    }
    emit errorsChanged();
}

void CreateOfferController::save()
{
    if (!canSave())
        return;
    // canSave() only asks that the discount is not blank, so "abc" or "150" gets this far and is
    // refused before a key is taken.
    const std::optional<int> discount = parseDiscount(m_discount);
    if (!discount) {
        SnackHost::instance()->enqueue(tr("Enter a discount between 1 and 100"));
        emit saveFinished(false);
        return;
    }
    // The key follows this body, so the title is trimmed first: "Spring" and "Spring " make equal
    // bodies and count as the same attempt.
    OfferBody body{m_title.trimmed(), *discount, m_endsOn, std::nullopt};
    if (m_serviceId) {
        bool isWhole = false;
        const qint64 id = m_serviceId->toLongLong(&isWhole);
        if (!isWhole) {
            // Sending no service here would publish the offer for every service.
            qCWarning(lcOffers).noquote() << "The offer could not be prepared: the service id is not a whole number";
            SnackHost::instance()->enqueue(genericErrorText());
            emit saveFinished(false);
            return;
        }
        body.serviceId = id;
    }
    const QString key = m_keys.keyFor(body);
    // Makes canSave() false, so another save() returns at once until the done step resets it.
    m_saving = true;
    emit formChanged();
    // Shared by the two lambdas below: the request fills it when the server refuses the offer, and
    // the done step reads it afterwards.
    auto fieldErrors = std::make_shared<QList<QPair<QString, QStringList>>>();
    run("Create offer",
        {
            .request = [body, key, fieldErrors](state::Container &c) -> QCoro::Task<void> {
                const std::shared_ptr<OffersApi> api = c.read(offersApiProvider);
                try {
                    co_await api->create(body, key);
                } catch (const ApiException &e) {
                    *fieldErrors = e.errors().value_or(FieldErrors{});
                    // Thrown on so that the action still ends as a failure; the catch is only
                    // there to copy the field errors.
                    throw;
                }
            },
            // Offers are not listed in the app: nothing to refresh.
            .invalidate = {},
            .done =
                [this, fieldErrors](const ActionOutcome &outcome) {
                    m_saving = false;
                    emit formChanged();
                    // Runs on success too, where the list is empty and old errors are cleared.
                    showFieldErrors(*fieldErrors);
                    if (outcome.ok) {
                        SnackHost::instance()->enqueue(tr("Offer published"));
                        back();
                    } else {
                        SnackHost::instance()->enqueue(outcome.message());
                    }
                    emit saveFinished(outcome.ok);
                },
        });
}

void CreateOfferController::back() { goBack(); }

} // namespace qv
