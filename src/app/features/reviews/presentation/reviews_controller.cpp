/*
 * Merges three sources into the rows of the reviews screen: the loaded payload, the hidden ids and
 * the ids being flipped. start() subscribes to all three; each callback stores its part and
 * applyRows() rebuilds the rows from the stored parts, so they may arrive in any order. The
 * actions do not touch the rows themselves: their effects come back through these subscriptions.
 */
#include "reviews_controller.h"

#include "core/errors/errors.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/reviews/application/review_actions.h"
#include "features/reviews/data/reviews_providers.h"

namespace qv {

ReviewRow ReviewRow::of(const ReviewItem &item, bool toggling)
{
    ReviewRow row;
    row.id = item.id;
    row.clientName = item.clientName;
    row.ratingText = QString::number(item.rating) + QStringLiteral("★");
    row.comment = item.comment.value_or(QString());
    row.isVisible = item.isVisible;
    row.createdLabel = item.createdLabel;
    row.toggling = toggling;
    return row;
}

ReviewsController::ReviewsController(QObject *parent) : ScreenController(parent) { m_countText = countLabel(0); }

ReviewsController::~ReviewsController() = default;

QString ReviewsController::countLabel(int count)
{
    // The leading space belongs to the translated text, so a translation has to keep it.
    return QString::number(count) + (count == 1 ? tr(" review") : tr(" reviews"));
}

void ReviewsController::start()
{
    state::Container &c = container();
    // Set up before the list is watched, since the first rows must already leave out the hidden
    // reviews. A call before any payload is harmless: applyRows() then sets an empty list.
    m_hiddenSub = c.listen(
        hiddenReviewsProvider,
        [this](const std::optional<QSet<QString>> &, const QSet<QString> &hidden) {
            m_hidden = hidden;
            applyRows();
        },
        true);
    m_togglingSub = c.listen(
        reviewTogglesInFlightProvider,
        [this](const std::optional<QSet<QString>> &, const QSet<QString> &toggling) {
            m_toggling = toggling;
            applyRows();
        },
        true);
    // Empty when the service lists no review; all of them deleted here still shows the summary alone.
    m_reviews.watch(
        c, reviewsListProvider, [this](const ReviewsPayload *payload) { show(payload); },
        [](const ReviewsPayload &payload) { return payload.data.isEmpty(); });
}

void ReviewsController::retranslate()
{
    // The label is stored already translated, so a change of language has to build it again from
    // m_count.
    m_countText = countLabel(m_count);
    emit summaryChanged();
}

void ReviewsController::show(const ReviewsPayload *payload)
{
    if (payload)
        m_payload = *payload;
    else
        m_payload.reset();
    m_average = payload ? payload->averageRating : std::nullopt;
    // Taken from the payload, not from the rows: hiding one of 12 reviews leaves "12 reviews"
    // until the list reloads. Without a payload the summary falls back to a dash and "0 reviews".
    m_count = payload ? payload->count : 0;
    m_countText = countLabel(m_count);
    applyRows();
    emit summaryChanged();
}

void ReviewsController::applyRows()
{
    // With reviews A, B and C, B hidden and C being flipped, the rows are A and C, and only C is
    // marked as toggling.
    QList<ReviewRow> rows;
    if (m_payload) {
        for (const ReviewItem &item : m_payload->data) {
            if (!m_hidden.contains(item.id))
                rows.append(ReviewRow::of(item, m_toggling.contains(item.id)));
        }
    }
    m_rows.setRows(std::move(rows));
}

void ReviewsController::toggleVisibility(const QString &id)
{
    try {
        // The controller goes along as the screen, because a failed flip is told only while it
        // lives; a deletion takes no screen. Called from QML, where exceptions must not pass
        // through Qt, so whatever is thrown at the start ends in the catch.
        detach(ReviewActions::toggleVisibility(&container(), id, this), "Review visibility change");
    } catch (...) {
        qCWarning(lcReviews).noquote() << "Review visibility change could not start:" << errorText(std::current_exception());
        SnackHost::instance()->enqueue(genericErrorText());
    }
}

void ReviewsController::confirmDelete(const QString &id)
{
    try {
        detach(ReviewActions::deleteWithUndo(&container(), id), "Review deletion");
    } catch (...) {
        qCWarning(lcReviews).noquote() << "Review deletion could not start:" << errorText(std::current_exception());
        SnackHost::instance()->enqueue(genericErrorText());
    }
}

void ReviewsController::reviewAdded()
{
    try {
        // A failed reload is only logged: the review exists either way, so the user is still told
        // it was added.
        container().invalidate(reviewsListProvider);
    } catch (...) {
        qCWarning(lcReviews).noquote() << "The reviews could not be reloaded:" << errorText(std::current_exception());
    }
    SnackHost::instance()->enqueue(tr("Review added"));
}

} // namespace qv
