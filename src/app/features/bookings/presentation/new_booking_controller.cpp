/*
 * Runs the new-booking form. Three watched lists fill the drop-downs and the staff chips, the
 * setters write into one draft, and save() builds the request from that draft. A setter that
 * really changes something stores the value, clears the service's words about that field and then
 * emits formChanged, on which the bound properties are read again. The rows are kept apart from
 * the draft, which holds only ids, so the index and text getters look a chosen id up in the latest
 * list on each read.
 */
#include "new_booking_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/bookings/data/booking_providers.h"
#include "features/catalog/data/catalog_providers.h"
#include "features/clients/data/client_providers.h"
#include "features/dashboard/data/dashboard_providers.h"

namespace qv {

namespace {
// Gives the position of the id in the rows: with ids a, b, c and id c it gives 2. It gives -1 both
// when nothing is chosen and when the chosen id is not among the rows; if an id occurs twice, the
// first one counts.
int indexOfId(const QList<ChoiceRow> &rows, const std::optional<QString> &id)
{
    if (!id)
        return -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).id == *id)
            return int(i);
    return -1;
}
} // namespace

NewBookingController::NewBookingController(QObject *parent) : ScreenController(parent)
{
    // firstDay() and lastDay() are worked out from this day and are CONSTANT properties, so it is
    // fixed once; a form left open past midnight keeps its range.
    m_opened = QDate::currentDate();
    m_draft.date = m_opened;
}

NewBookingController::~NewBookingController() = default;

void NewBookingController::start()
{
    m_clients.watch(container(), clientsListProvider(QString()), [this](const QList<ClientItem> *clients) {
        QList<ChoiceRow> rows;
        // A null list leaves the rows empty, and the check below then forgets the chosen client
        // too.
        if (clients) {
            rows.reserve(clients->size());
            for (const ClientItem &c : *clients)
                rows.append(ChoiceRow{c.id, c.name});
        }
        // A client the list no longer holds (deleted, another branch) cannot be booked.
        if (m_draft.clientId && indexOfId(rows, m_draft.clientId) < 0)
            m_draft.clientId.reset();
        // The rows go in before formChanged, because clientIndex() searches the model and would
        // otherwise give a position in the former list.
        m_clientRows.setRows(std::move(rows));
        emit formChanged();
    });
    m_services.watch(container(), apiServicesProvider, [this](const QList<ServiceItem> *services) {
        // Kept beside the rows because serviceLine() needs the duration, which a ChoiceRow does
        // not carry. A chosen service missing from a new list stays in the draft; serviceIndex()
        // is then -1.
        m_serviceList = services ? *services : QList<ServiceItem>{};
        QList<ChoiceRow> rows;
        rows.reserve(m_serviceList.size());
        for (const ServiceItem &s : std::as_const(m_serviceList))
            rows.append(ChoiceRow{s.id, s.name + QStringLiteral(" · ") + s.priceFormatted});
        m_serviceRows.setRows(std::move(rows));
        emit formChanged();
    });
    m_staff.watch(container(), apiStaffProvider, [this](const QList<StaffMember> *staff) {
        m_staffList = staff ? *staff : QList<StaffMember>{};
        showStaff();
    });
}

// Each row carries its own chosen flag, so the chips are built anew both when the list changes and
// when another one is chosen. It emits formChanged itself, which is why chooseStaff() does not
// call changed().
void NewBookingController::showStaff()
{
    QList<StaffChipRow> rows;
    rows.reserve(m_staffList.size());
    for (const StaffMember &m : std::as_const(m_staffList))
        rows.append(StaffChipRow{m.id, m.name, m.initials(), QColor::fromRgba(m.color), m.id == m_draft.staffId});
    m_staffRows.setRows(std::move(rows));
    emit formChanged();
}

void NewBookingController::changed() { emit formChanged(); }

// errorsChanged goes out only when clear() reports a change, so typing in a field without an error
// does not make the error texts be read again.
void NewBookingController::edited(std::initializer_list<QStringView> serviceNames)
{
    if (m_errors.clear(serviceNames))
        emit errorsChanged();
}

void NewBookingController::setMode(Mode mode)
{
    const ClientMode next = mode == NewClient ? ClientMode::newClient : ClientMode::existing;
    // Choosing the current mode again must stop here, or it would wipe what was already entered.
    if (next == m_draft.mode)
        return;
    m_draft.setMode(next);
    // The client's fields start over.
    edited({u"client_id", u"client_name", u"client_phone", u"client_email"});
    changed();
}

int NewBookingController::clientIndex() const { return indexOfId(m_clientRows.rows(), m_draft.clientId); }
int NewBookingController::serviceIndex() const { return indexOfId(m_serviceRows.rows(), m_draft.serviceId); }

void NewBookingController::setName(const QString &text)
{
    // Setting the same text emits nothing and keeps the field's error, so a text field bound in
    // both directions cannot loop. The setters below follow the same pattern.
    if (m_draft.name == text)
        return;
    m_draft.name = text;
    edited({u"client_name"});
    changed();
}

void NewBookingController::setPhone(const QString &text)
{
    if (m_draft.phone == text)
        return;
    m_draft.phone = text;
    edited({u"client_phone"});
    changed();
}

void NewBookingController::setEmail(const QString &text)
{
    if (m_draft.email == text)
        return;
    m_draft.email = text;
    edited({u"client_email"});
    changed();
}

void NewBookingController::setNotes(const QString &text)
{
    if (m_draft.notes == text)
        return;
    m_draft.notes = text;
    edited({u"notes"});
    changed();
}

QString NewBookingController::dateText() const
{
    const QDate &d = m_draft.date;
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString NewBookingController::serviceLine() const
{
    if (!m_draft.serviceId)
        return {};
    for (const ServiceItem &s : m_serviceList) {
        if (s.id == *m_draft.serviceId)
            return tr("Duration ") + s.durationLabel + QStringLiteral(" · ") + s.priceFormatted;
    }
    return {};
}

void NewBookingController::chooseClient(const QString &id)
{
    // In new-client mode a choice from the list is ignored, so the draft does not gain a listed
    // client beside the typed details.
    if (m_draft.mode != ClientMode::existing || m_draft.clientId == id)
        return;
    m_draft.clientId = id;
    edited({u"client_id"});
    changed();
}

void NewBookingController::chooseService(const QString &id)
{
    if (m_draft.serviceId == id)
        return;
    m_draft.serviceId = id;
    edited({u"service_id"});
    changed();
}

void NewBookingController::chooseStaff(const QString &id)
{
    if (m_draft.staffId == id)
        return;
    m_draft.staffId = id;
    edited({u"staff_id"});
    showStaff();
}

void NewBookingController::setDate(const QDate &day)
{
    // Both ends of the range are accepted. A refused day leaves the draft and the shown error as
    // they were.
    if (!day.isValid() || day < firstDay() || day > lastDay() || day == m_draft.date)
        return;
    m_draft.date = day;
    // Day and slot are sent as one field, so editing either clears the same error.
    edited({u"starts_at"});
    changed();
}

void NewBookingController::setSlot(const QString &slot)
{
    if (!NewBookingDraft::timeSlots().contains(slot) || slot == m_draft.slot)
        return;
    m_draft.slot = slot;
    edited({u"starts_at"});
    changed();
}

void NewBookingController::save()
{
    // canSave() hands m_saving to the draft, so a second tap during a running request can be
    // turned away.
    if (!canSave())
        return;
    NewBookingRequest request;
    try {
        request = m_draft.request();
    } catch (...) {
        // A chosen id the service did not send as a number: nothing is sent.
        qCWarning(lcBookings).noquote() << "The booking could not be prepared:" << errorText(std::current_exception());
        SnackHost::instance()->enqueue(genericErrorText());
        // m_saving has not been set yet, so there is nothing to undo before the end is told.
        emit saveFinished(false);
        return;
    }
    // The key follows the content of the request: a retry with an unchanged form carries the same
    // key, which lets the service recognise the repeat.
    const QString key = m_keys.keyFor(request);
    m_saving = true;
    changed();
    run("Create booking",
        {
            .request = [request, key](state::Container &c) -> QCoro::Task<void> {
                // Request and key were captured by value, so edits made while the call runs do not
                // alter what is sent.
                const std::shared_ptr<BookingsApi> api = c.read(bookingsApiProvider);
                co_await api->create(request, key);
            },
            // The lists, and the figures a new booking changes too.
            .invalidate =
                [](state::Container &c) {
                    c.invalidate(appointmentsProvider);
                    c.invalidate(dayAppointmentsProvider);
                    c.invalidate(clientsListProvider);
                    c.invalidate(weekBookingCountsProvider);
                    c.invalidate(dashboardSummaryProvider);
                },
            .done =
                [this](const ActionOutcome &outcome) {
                    // Reset before changed(), so that saving and canSave are read with their new
                    // values.
                    m_saving = false;
                    changed();
                    if (m_errors.show(outcome.fieldErrors))
                        emit errorsChanged();
                    if (outcome.ok) {
                        SnackHost::instance()->enqueue(tr("Booking created"));
                        back();
                    } else {
                        SnackHost::instance()->enqueue(outcome.message());
                    }
                    emit saveFinished(outcome.ok);
                },
        });
}

void NewBookingController::back() { goBack(); }

} // namespace qv
