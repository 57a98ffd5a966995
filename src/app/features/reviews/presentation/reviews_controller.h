#pragma once
// The controller of the reviews screen: the list with its average and count,
// the reviews the user deleted left out, and the actions on a review (show or
// hide, delete with Undo) and after the add-review sheet.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/reviews/data/review_models.h"

#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

// One review as its card shows it.
struct ReviewRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString clientName MEMBER clientName)
    // The rating followed by "★" ("4★").
    Q_PROPERTY(QString ratingText MEMBER ratingText)
    // Empty when there is none.
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(bool isVisible MEMBER isVisible)
    Q_PROPERTY(QString createdLabel MEMBER createdLabel)
    // A visibility change of this review is on its way.
    Q_PROPERTY(bool toggling MEMBER toggling)
public:
    QString id, clientName, ratingText, comment;
    bool isVisible = true;
    QString createdLabel;
    bool toggling = false;

    static ReviewRow of(const ReviewItem &item, bool toggling);
    static QString keyOf(const ReviewRow &row) { return row.id; }
    bool operator==(const ReviewRow &) const = default;
};

class ReviewsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Loading / Error / Empty (the service lists none) / Content.
    Q_PROPERTY(qv::state::ProviderWatcher *reviews READ reviews CONSTANT)
    // The reviews not deleted by the user, in the service's order (roles: ReviewRow's properties).
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)
    // The summary: the average with one decimal or "—", and "12 reviews".
    Q_PROPERTY(QString averageText READ averageText NOTIFY summaryChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY summaryChanged)

public:
    explicit ReviewsController(QObject *parent = nullptr);
    ~ReviewsController() override;

    state::ProviderWatcher *reviews() { return &m_reviews; }
    state::RowListModel *rows() { return &m_rows; }
    QList<ReviewRow> rowList() const { return m_rows.rows(); }
    QString averageText() const { return averageRatingText(m_average); }
    QString countText() const { return m_countText; }

    // "1 review", "0 reviews", "2 reviews" in the language in force.
    static QString countLabel(int count);

    // Show or Hide: the service flips it; the list shows the result when it has reloaded.
    Q_INVOKABLE void toggleVisibility(const QString &id);
    // Delete: hidden at once, sent when its 6-second Undo window closes.
    Q_INVOKABLE void confirmDelete(const QString &id);
    // The add-review sheet created a review.
    Q_INVOKABLE void reviewAdded();

signals:
    void summaryChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const ReviewsPayload *payload);
    void applyRows();

    state::ProviderWatcher m_reviews;
    state::RowModel<ReviewRow> m_rows{&ReviewRow::keyOf};
    state::Subscription m_hiddenSub;
    state::Subscription m_togglingSub;
    std::optional<ReviewsPayload> m_payload;
    QSet<QString> m_hidden;
    QSet<QString> m_toggling;
    std::optional<double> m_average;
    int m_count = 0;
    QString m_countText;
};

} // namespace qv
