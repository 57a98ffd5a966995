#pragma once
// The branch's unpaid appointments and the rules of the record-payment form:
// the amount a choice fills in, and how a typed amount is read.

#include <boost/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace qv {

struct UnpaidAppointment {
    QString id; // the text form of the reply's id
    QString clientName = QStringLiteral("Client");
    double amountDue = 0;
    QString amountDueFormatted = QStringLiteral("€0");
    bool operator==(const UnpaidAppointment &) const = default;

    static UnpaidAppointment fromJson(const boost::json::object &o);
    // The "data" list of a "/payments/unpaid" reply.
    static QList<UnpaidAppointment> listFromReply(const boost::json::object &reply);
};

// The methods in the order the form offers them; the code is what is sent.
QList<QString> paymentMethodCodes();
// The label of a method in the language in force; an unknown code reads as "Other".
QString paymentMethodLabel(const QString &code);

// The amount a chosen booking fills in: no decimals for a whole amount, else
// two (40 -> "40", 40.5 -> "40.50", 19.999 -> "20.00").
QString amountPrefill(double amountDue);

// A typed amount: trimmed, "," read as ".", a plain decimal number that is
// finite and above 0; none otherwise ("12,5" is 12.5; "0", "-3", "1,234.50",
// "abc", "1e3" are refused).
std::optional<double> parseAmount(const QString &typed);

} // namespace qv
