#pragma once
// The controllers of the two report screens. Both only read: the service
// computes and formats every figure, and these pass them on as sent.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/reports/data/report_models.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace qv {

// One appointment card of the daily report.
struct DailyAppointmentCardRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString client MEMBER client)
    // service + " · " + staff, built also when a part is empty.
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString price MEMBER price)
public:
    QString id, time, client, detail, price;
    bool operator==(const DailyAppointmentCardRow &) const = default;
};

// One entry of the overall report's top lists.
struct RankRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    // The booking count: "1 booking", "0 bookings", ...
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString name, detail, value;
    bool operator==(const RankRow &) const = default;
};

// Today's report. The day is the local date of the moment the screen looks
// at it, not of the moment it opened: past midnight it follows the new day
// (a new key, so the loading view, then that day's report), and the day
// before stays held under its own key.
class DailyReportController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *report READ report CONSTANT)
    Q_PROPERTY(QString dayKey READ dayKey NOTIFY dayChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed)
    Q_PROPERTY(QString bookings READ bookings NOTIFY changed)
    Q_PROPERTY(QString completed READ completed NOTIFY changed)
    Q_PROPERTY(QString cancelled READ cancelled NOTIFY changed)
    Q_PROPERTY(QString revenue READ revenue NOTIFY changed)
    Q_PROPERTY(qv::state::RowListModel *appointments READ appointments CONSTANT)
    Q_PROPERTY(bool hasAppointments READ hasAppointments NOTIFY changed)

public:
    explicit DailyReportController(QObject *parent = nullptr);

    state::ProviderWatcher *report() { return &m_report; }
    QString dayKey() const { return m_dayKey; }
    QString dateLabel() const { return m_value.dateLabel; }
    QString bookings() const { return QString::number(m_value.bookings); }
    QString completed() const { return QString::number(m_value.completed); }
    QString cancelled() const { return QString::number(m_value.cancelled); }
    QString revenue() const { return m_value.revenueFormatted; }
    state::RowListModel *appointments() { return &m_rows; }
    bool hasAppointments() const { return !m_value.appointments.isEmpty(); }
    const DailyReport &value() const { return m_value; }

    // The clock the day is read from (tests).
    void setClock(std::function<QDateTime()> now);
    // Looks at the clock again and follows the day's key when it changed.
    Q_INVOKABLE void checkDay();
    // Opens an appointment's booking detail ("/bookings/<id>").
    Q_INVOKABLE void openBooking(const QString &id);

signals:
    void changed();
    void dayChanged();

protected:
    void start() override;

private:
    void show(const DailyReport *report);

    std::function<QDateTime()> m_now;
    QString m_dayKey;
    state::ProviderWatcher m_report;
    DailyReport m_value;
    state::RowModel<DailyAppointmentCardRow> m_rows{[](const DailyAppointmentCardRow &row) { return row.id; }};
    QTimer m_dayTimer;
};

class OverallReportController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *report READ report CONSTANT)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY changed)
    Q_PROPERTY(QString revenue READ revenue NOTIFY changed)
    // "12 bookings · 9 completed · 1 cancelled", without plural forms.
    Q_PROPERTY(QString summaryLine READ summaryLine NOTIFY changed)
    Q_PROPERTY(qv::state::RowListModel *topServices READ topServices CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *topStaff READ topStaff CONSTANT)
    Q_PROPERTY(bool hasTopServices READ hasTopServices NOTIFY changed)
    Q_PROPERTY(bool hasTopStaff READ hasTopStaff NOTIFY changed)

public:
    explicit OverallReportController(QObject *parent = nullptr);

    state::ProviderWatcher *report() { return &m_report; }
    QString rangeLabel() const { return m_value.rangeLabel; }
    QString revenue() const { return m_value.revenueFormatted; }
    QString summaryLine() const;
    state::RowListModel *topServices() { return &m_services; }
    state::RowListModel *topStaff() { return &m_staff; }
    bool hasTopServices() const { return !m_value.topServices.isEmpty(); }
    bool hasTopStaff() const { return !m_value.topStaff.isEmpty(); }
    QList<RankRow> serviceRows() const { return m_services.rows(); }
    QList<RankRow> staffRows() const { return m_staff.rows(); }

    // "1 booking" for the form one, "<n> bookings" otherwise, in the language in force.
    static QString bookingCountText(qint64 count);
    static QString summaryLineOf(int total, int completed, int cancelled);

signals:
    void changed();

protected:
    void start() override;
    void retranslate() override { applyRows(); }

private:
    void applyRows();

    state::ProviderWatcher m_report;
    OverallReport m_value;
    state::RowModel<RankRow> m_services{[](const RankRow &row) { return row.name; }};
    state::RowModel<RankRow> m_staff{[](const RankRow &row) { return row.name; }};
};

} // namespace qv
