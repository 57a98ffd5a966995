#pragma once
// The controller of the new-client form: four texts sent as typed (the name,
// phone and e-mail one line each: pasted line breaks do not stay), one POST
// with an idempotency key that follows the body (kept for a retry of the same
// body, renewed once what would be sent changes), field errors of a refusal
// shown at their fields, and the new id as the route's result.

#include "core/api/idempotency_key.h"
#include "core/screen/field_errors.h"
#include "core/screen/screen_controller.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qv {

// The body of one create attempt, as the form would send it.
struct NewClientBody {
    QString name, email, phone, notes;
    bool operator==(const NewClientBody &) const = default;
};

// The key of one form: the same while the body is the same, a new one when it changed.
class AddClientController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
    // A name with a non-blank character, and nothing in flight.
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
    // The service's words about each field after a refusal; cleared as the field is edited.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString noteError READ noteError NOTIFY errorsChanged)

public:
    explicit AddClientController(QObject *parent = nullptr);
    ~AddClientController() override;

    QString name() const { return m_body.name; }
    void setName(const QString &text);
    QString phone() const { return m_body.phone; }
    void setPhone(const QString &text);
    QString email() const { return m_body.email; }
    void setEmail(const QString &text);
    QString note() const { return m_body.notes; }
    void setNote(const QString &text);
    bool saving() const { return m_saving; }
    bool canSave() const { return !m_saving && !m_body.name.trimmed().isEmpty(); }
    QString nameError() const { return m_errors.text(u"name"); }
    QString phoneError() const { return m_errors.text(u"phone"); }
    QString emailError() const { return m_errors.text(u"email"); }
    QString noteError() const { return m_errors.text(u"notes"); }
    // The key the next attempt would carry when nothing changes.
    QString idempotencyKey() const { return m_keys.current(); }

    // Sends the client (only when canSave).
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

signals:
    void formChanged();
    void errorsChanged();
    // A save has ended, one way or the other (tests wait for it).
    void saveFinished(bool ok);

private:
    void edit(QString NewClientBody::*field, const QString &text, QStringView serviceName, bool oneLine);

    NewClientBody m_body;
    IdempotencyKeys<NewClientBody> m_keys;
    bool m_saving = false;
    FormFieldErrors m_errors{
        {QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("email"), QStringLiteral("notes")}};
};

} // namespace qv
