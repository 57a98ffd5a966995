/*
 * Feeds the inquiries screen from two subscriptions: the list payload and the set of ids with a
 * flip under way. A change in either rebuilds the rows from the stored copies of both, so they may
 * arrive in any order. A tap goes out through InquiryActions and its result returns through the
 * same subscriptions; isRead is not changed locally.
 */
#include "inquiries_controller.h"

#include "core/errors/errors.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/inquiries/application/inquiry_actions.h"
#include "features/inquiries/data/inquiries_providers.h"

namespace qv {

InquiryRow InquiryRow::of(const InquiryItem &item, bool toggling)
{
    InquiryRow row;
    row.id = item.id;
    row.name = item.name;
    row.email = item.email.value_or(QString());
    row.message = item.message;
    row.isRead = item.isRead;
    row.createdLabel = item.createdLabel;
    row.toggling = toggling;
    return row;
}

InquiriesController::InquiriesController(QObject *parent) : ScreenController(parent) {}

InquiriesController::~InquiriesController() = default;

QString InquiriesController::unreadLabel(int unread)
{
    // The space belongs to the translated text, so a translation has to keep it to part the number
    // from the word.
    return unread > 0 ? QString::number(unread) + tr(" unread") : QString();
}

void InquiriesController::start()
{
    state::Container &c = container();
    m_togglingSub = c.listen(
        inquiryTogglesInFlightProvider,
        [this](const std::optional<QSet<QString>> &, const QSet<QString> &toggling) {
            m_toggling = toggling;
            applyRows();
        },
        true);
    // The last lambda decides the Empty state from the items alone, whatever the unread count
    // says.
    m_inquiries.watch(
        c, inquiriesListProvider, [this](const InquiriesPayload *payload) { show(payload); },
        [](const InquiriesPayload &payload) { return payload.data.isEmpty(); });
}

// The label is stored already translated, so a language change has to build it again from the last
// payload; the rows hold no translated text.
void InquiriesController::retranslate() { setUnreadText(unreadLabel(m_payload ? m_payload->unread : 0)); }

void InquiriesController::show(const InquiriesPayload *payload)
{
    // Without a payload the stored copy is dropped too, otherwise the next change of the toggling
    // set would bring the old rows back.
    if (payload)
        m_payload = *payload;
    else
        m_payload.reset();
    applyRows();
    setUnreadText(unreadLabel(payload ? payload->unread : 0));
}

void InquiriesController::setUnreadText(QString text)
{
    // A reload with the same count ends here and does not notify the bindings.
    if (m_unreadText == text)
        return;
    m_unreadText = std::move(text);
    emit unreadTextChanged();
}

void InquiriesController::applyRows()
{
    QList<InquiryRow> rows;
    if (m_payload) {
        rows.reserve(m_payload->data.size());
        for (const InquiryItem &item : m_payload->data)
            rows.append(InquiryRow::of(item, m_toggling.contains(item.id)));
    }
    m_rows.setRows(std::move(rows));
}

void InquiriesController::toggleRead(const QString &id)
{
    // Catches only what is thrown while the call is being started; an exception raised after the
    // coroutine has suspended cannot reach this catch.
    try {
        detach(InquiryActions::toggleRead(&container(), id, this), "Inquiry read change");
    } catch (...) {
        qCWarning(lcInquiries).noquote() << "Inquiry read change could not start:" << errorText(std::current_exception());
        SnackHost::instance()->enqueue(genericErrorText());
    }
}

} // namespace qv
