/*
 * Holds the add-review form and sends it. The setters store a value and emit its signal only when
 * it differs; the name and the saving flag also decide canSave, which guards save(). save() raises
 * the flag and hands copies of the form to run(), whose done callback lowers it and reports the
 * result.
 */
#include "add_review_controller.h"

#include "core/state/provider_container.h"
#include "core/widgets/snack_host.h"
#include "features/reviews/data/reviews_providers.h"

#include <algorithm>

namespace qv {

AddReviewController::AddReviewController(QObject *parent) : ScreenController(parent)
{
    // canSave is derived, so m_couldSave remembers the last answer and the signal goes out only
    // when it flips: typing "A" and then "An" into an empty form emits it once.
    auto follow = [this] {
        const bool can = canSave();
        if (std::exchange(m_couldSave, can) != can)
            emit canSaveChanged();
    };
    connect(this, &AddReviewController::nameChanged, this, follow);
    connect(this, &AddReviewController::savingChanged, this, follow);
}

AddReviewController::~AddReviewController() = default;

void AddReviewController::setRating(int rating)
{
    // Clamped before the comparison, so a 7 while 5 is set becomes 5 and emits nothing.
    rating = std::clamp(rating, 1, 5);
    if (m_rating == rating)
        return;
    m_rating = rating;
    emit ratingChanged();
}

void AddReviewController::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void AddReviewController::setComment(const QString &comment)
{
    if (m_comment == comment)
        return;
    m_comment = comment;
    emit commentChanged();
}

void AddReviewController::setVisibleOnSite(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleOnSiteChanged();
}

void AddReviewController::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void AddReviewController::save()
{
    // Also stops a second tap while a creation is on its way, which would otherwise post the
    // review twice.
    if (!canSave())
        return;
    setSaving(true);
    // The request captures these copies and not the controller, so it does not depend on the form
    // while it runs.
    const QString name = m_name.trimmed();
    const QString comment = m_comment.trimmed();
    const int rating = m_rating;
    const bool visible = m_visible;
    run("Add review",
        {
            .request = [name, rating, comment, visible](state::Container &c) -> QCoro::Task<void> {
                const std::shared_ptr<ReviewsApi> api = c.read(reviewsApiProvider);
                QCoro::Task<ReviewItem> creating = api->create(name, rating, comment, visible);
                (void)co_await std::move(creating);
            },
            .invalidate = [](state::Container &c) { c.invalidate(reviewsListProvider); },
            .done =
                [this](const ActionOutcome &outcome) {
                    // Lowered first, so canSave is up to date when saved() or saveFinished() is
                    // handled.
                    setSaving(false);
                    if (outcome.ok)
                        emit saved();
                    else
                        SnackHost::instance()->enqueue(outcome.message());
                    emit saveFinished();
                },
        });
}

} // namespace qv
