#pragma once
// The add-review sheet's form: a star rating, the client's name, an optional
// comment and whether the review shows on the public site. Each opening of
// the sheet makes a new one, so nothing typed survives closing it.

#include "core/screen/screen_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

class AddReviewController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // 1 to 5 stars; 5 at first.
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(bool visibleOnSite READ visibleOnSite WRITE setVisibleOnSite NOTIFY visibleOnSiteChanged)
    // A creation is on its way.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // A name that is not only blanks, and nothing on its way.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

public:
    explicit AddReviewController(QObject *parent = nullptr);
    ~AddReviewController() override;

    int rating() const { return m_rating; }
    void setRating(int rating);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    bool visibleOnSite() const { return m_visible; }
    void setVisibleOnSite(bool visible);
    bool saving() const { return m_saving; }
    bool canSave() const { return !m_saving && !m_name.trimmed().isEmpty(); }

    // Creates the review from the trimmed name and comment (no comment member
    // when it is blank). Success: saved(); a failure shows its message and
    // leaves the form as it was, for another try.
    Q_INVOKABLE void save();

signals:
    void ratingChanged();
    void nameChanged();
    void commentChanged();
    void visibleOnSiteChanged();
    void savingChanged();
    void canSaveChanged();
    // The review was created: the sheet closes with the result true.
    void saved();
    // A creation has ended, either way (tests wait for it).
    void saveFinished();

private:
    void setSaving(bool saving);

    int m_rating = 5;
    QString m_name;
    QString m_comment;
    bool m_visible = true;
    bool m_saving = false;
    bool m_couldSave = false;
};

} // namespace qv
