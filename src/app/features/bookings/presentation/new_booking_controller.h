#pragma once
// The controller of the new-booking form: the client (one of the list, or a
// new one), service, staff member, day and slot, and the note; one POST with
// an idempotency key that follows what is sent. A chosen client that a reload
// drops from the list is forgotten (Save waits for a new choice); the
// service's words about a field show at that field.

#include "core/screen/field_errors.h"
#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/bookings/application/new_booking_draft.h"
#include "features/catalog/data/catalog_models.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qv {


// One entry of the client or service drop-down.
struct ChoiceRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
public:
    QString id, label;
    bool operator==(const ChoiceRow &) const = default;
};

// One staff chip.
struct StaffChipRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool chosen MEMBER chosen)
public:
    QString id, name, initials;
    QColor color;
    bool chosen = false;
    bool operator==(const StaffChipRow &) const = default;
};

class NewBookingController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY formChanged)
    // The three lists the form offers; each section shows its own state.
    Q_PROPERTY(qv::state::ProviderWatcher *clients READ clients CONSTANT)
    Q_PROPERTY(qv::state::ProviderWatcher *services READ services CONSTANT)
    Q_PROPERTY(qv::state::ProviderWatcher *staff READ staff CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *clientRows READ clientRows CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *serviceRows READ serviceRows CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *staffRows READ staffRows CONSTANT)
    // The chosen entries' rows in the drop-downs (-1: none).
    Q_PROPERTY(int clientIndex READ clientIndex NOTIFY formChanged)
    Q_PROPERTY(int serviceIndex READ serviceIndex NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY formChanged)
    Q_PROPERTY(QDate date READ date NOTIFY formChanged)
    // The day as d/M/yyyy (5/3/2025).
    Q_PROPERTY(QString dateText READ dateText NOTIFY formChanged)
    // The days the picker offers: from yesterday to 180 days ahead.
    Q_PROPERTY(QDate firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDate lastDay READ lastDay CONSTANT)
    Q_PROPERTY(QString slot READ slot NOTIFY formChanged)
    Q_PROPERTY(QStringList timeSlots READ timeSlots CONSTANT)
    // "Duration 45 min · €25" for a chosen service that is in the loaded list; empty otherwise.
    Q_PROPERTY(QString serviceLine READ serviceLine NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
    // The service's words about a field after a refusal; cleared as it is edited.
    Q_PROPERTY(QString clientError READ clientError NOTIFY errorsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString serviceError READ serviceError NOTIFY errorsChanged)
    Q_PROPERTY(QString staffError READ staffError NOTIFY errorsChanged)
    Q_PROPERTY(QString dateError READ dateError NOTIFY errorsChanged)
    Q_PROPERTY(QString notesError READ notesError NOTIFY errorsChanged)

public:
    enum Mode { Existing, NewClient };
    Q_ENUM(Mode)

    explicit NewBookingController(QObject *parent = nullptr);
    ~NewBookingController() override;

    Mode mode() const { return m_draft.mode == ClientMode::existing ? Existing : NewClient; }
    void setMode(Mode mode);
    state::ProviderWatcher *clients() { return &m_clients; }
    state::ProviderWatcher *services() { return &m_services; }
    state::ProviderWatcher *staff() { return &m_staff; }
    state::RowListModel *clientRows() { return &m_clientRows; }
    state::RowListModel *serviceRows() { return &m_serviceRows; }
    state::RowListModel *staffRows() { return &m_staffRows; }
    int clientIndex() const;
    int serviceIndex() const;
    QString name() const { return m_draft.name; }
    void setName(const QString &text);
    QString phone() const { return m_draft.phone; }
    void setPhone(const QString &text);
    QString email() const { return m_draft.email; }
    void setEmail(const QString &text);
    QString notes() const { return m_draft.notes; }
    void setNotes(const QString &text);
    QDate date() const { return m_draft.date; }
    QString dateText() const;
    QDate firstDay() const { return NewBookingDraft::firstDay(m_opened); }
    QDate lastDay() const { return NewBookingDraft::lastDay(m_opened); }
    QString slot() const { return m_draft.slot; }
    QStringList timeSlots() const { return NewBookingDraft::timeSlots(); }
    QString serviceLine() const;
    bool saving() const { return m_saving; }
    bool canSave() const { return m_draft.canSave(m_saving); }
    QString clientError() const { return m_errors.text(u"client_id"); }
    QString nameError() const { return m_errors.text(u"client_name"); }
    QString phoneError() const { return m_errors.text(u"client_phone"); }
    QString emailError() const { return m_errors.text(u"client_email"); }
    QString serviceError() const { return m_errors.text(u"service_id"); }
    QString staffError() const { return m_errors.text(u"staff_id"); }
    QString dateError() const { return m_errors.text(u"starts_at"); }
    QString notesError() const { return m_errors.text(u"notes"); }

    const NewBookingDraft &draft() const { return m_draft; }
    // The key the next attempt would carry when nothing changes.
    QString idempotencyKey() const { return m_keys.current(); }

    Q_INVOKABLE void chooseClient(const QString &id);
    Q_INVOKABLE void chooseService(const QString &id);
    // Tapping the chosen chip keeps it.
    Q_INVOKABLE void chooseStaff(const QString &id);
    // A day outside the picker's range is refused.
    Q_INVOKABLE void setDate(const QDate &day);
    Q_INVOKABLE void setSlot(const QString &slot);
    // Sends the booking (only when canSave).
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

signals:
    void formChanged();
    void errorsChanged();
    // A save has ended, one way or the other (tests wait for it).
    void saveFinished(bool ok);

protected:
    void start() override;
    void retranslate() override { emit formChanged(); }

private:
    void showStaff();
    void changed();
    void edited(std::initializer_list<QStringView> serviceNames);

    NewBookingDraft m_draft;
    IdempotencyKeys<NewBookingRequest> m_keys;
    FormFieldErrors m_errors{{QStringLiteral("client_id"), QStringLiteral("client_name"), QStringLiteral("client_phone"),
                              QStringLiteral("client_email"), QStringLiteral("service_id"), QStringLiteral("staff_id"),
                              QStringLiteral("starts_at"), QStringLiteral("notes")}};
    QDate m_opened;
    bool m_saving = false;
    state::ProviderWatcher m_clients, m_services, m_staff;
    QList<ServiceItem> m_serviceList;
    QList<StaffMember> m_staffList;
    state::RowModel<ChoiceRow> m_clientRows{[](const ChoiceRow &row) { return row.id; }};
    state::RowModel<ChoiceRow> m_serviceRows{[](const ChoiceRow &row) { return row.id; }};
    state::RowModel<StaffChipRow> m_staffRows{[](const StaffChipRow &row) { return row.id; }};
};

} // namespace qv
