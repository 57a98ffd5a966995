#pragma once
// The service's words about a form's fields after a refusal, for the fields
// the form shows: the first text of each, kept until that field is edited or
// the next attempt ends. Fields the form does not show are left to the snack
// bar (it shows the first field's text anyway).
//
//   FormFieldErrors m_errors{{QStringLiteral("name"), QStringLiteral("phone")}}; // the service's names
//   QString nameError() const { return m_errors.text(u"name"); }
//   void setName(const QString &t) { ...; if (m_errors.clear(u"name")) emit errorsChanged(); }
//   .done = [this](const ActionOutcome &outcome) {
//       if (m_errors.show(outcome.fieldErrors)) emit errorsChanged(); ... }

#include "core/errors/errors.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

namespace qv {

class FormFieldErrors {
public:
    explicit FormFieldErrors(QStringList fields);

    // The text shown at `field`; empty when there is none.
    QString text(QStringView field) const;
    // After an attempt: each shown field takes the first text the reply gives
    // it, the others none (a success passes no errors and clears them all).
    // True when any text changed.
    bool show(const FieldErrors &errors);
    // `fields` were edited: their texts go. True when any was shown.
    bool clear(std::initializer_list<QStringView> fields);

private:
    QStringList m_fields;
    QStringList m_texts; // by the index of m_fields
};

} // namespace qv
