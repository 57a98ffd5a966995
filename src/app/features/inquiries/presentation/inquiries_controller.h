#pragma once
// The controller of the inquiries screen: the messages with the service's
// unread count, and the read toggle of each.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/inquiries/data/inquiry_models.h"

#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

// One inquiry as its card shows it.
struct InquiryRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    // Empty when there is none.
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool isRead MEMBER isRead)
    Q_PROPERTY(QString createdLabel MEMBER createdLabel)
    // A read toggle of this inquiry is on its way.
    Q_PROPERTY(bool toggling MEMBER toggling)
public:
    QString id, name, email, message;
    bool isRead = false;
    QString createdLabel;
    bool toggling = false;

    static InquiryRow of(const InquiryItem &item, bool toggling);
    static QString keyOf(const InquiryRow &row) { return row.id; }
    bool operator==(const InquiryRow &) const = default;
};

class InquiriesController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Loading / Error / Empty (no inquiries) / Content.
    Q_PROPERTY(qv::state::ProviderWatcher *inquiries READ inquiries CONSTANT)
    // Roles: InquiryRow's properties.
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)
    // "3 unread" while the service counts unread inquiries; empty otherwise.
    Q_PROPERTY(QString unreadText READ unreadText NOTIFY unreadTextChanged)

public:
    explicit InquiriesController(QObject *parent = nullptr);
    ~InquiriesController() override;

    state::ProviderWatcher *inquiries() { return &m_inquiries; }
    state::RowListModel *rows() { return &m_rows; }
    QList<InquiryRow> rowList() const { return m_rows.rows(); }
    QString unreadText() const { return m_unreadText; }

    // "3 unread" for a count above 0, else empty.
    static QString unreadLabel(int unread);

    // Mark read / Mark unread: the service flips it; the list shows the result when it has reloaded.
    Q_INVOKABLE void toggleRead(const QString &id);

signals:
    void unreadTextChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const InquiriesPayload *payload);
    void applyRows();
    void setUnreadText(QString text);

    state::ProviderWatcher m_inquiries;
    state::RowModel<InquiryRow> m_rows{&InquiryRow::keyOf};
    state::Subscription m_togglingSub;
    std::optional<InquiriesPayload> m_payload;
    QSet<QString> m_toggling;
    QString m_unreadText;
};

} // namespace qv
