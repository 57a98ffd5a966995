/*
 * Reads the unpaid appointments out of a reply and holds the rules of the payment form.
 * listFromReply() passes each entry of the list to fromJson(). An amount due becomes form text in
 * amountPrefill(), and text from the form becomes a number again in parseAmount().
 */
#include "features/payments/data/payment_models.h"

#include "core/api/json_reader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace qv {

UnpaidAppointment UnpaidAppointment::fromJson(const boost::json::object &o)
{
    UnpaidAppointment a;
    a.id = json::textFormOf(o, "id");
    // Without a client object the name keeps the struct's default, which is the same "Client" used
    // when the name is missing.
    if (const boost::json::object *client = json::optionalObject(o, "client"))
        a.clientName = json::text(*client, "name", QStringLiteral("Client"));
    a.amountDue = json::real(o, "amount_due");
    a.amountDueFormatted = json::text(o, "amount_due_formatted", QStringLiteral("€0"));
    // Read for their types only: a malformed member fails the list.
    if (const boost::json::object *service = json::optionalObject(o, "service"))
        (void)json::text(*service, "name");
    (void)json::text(o, "date_label");
    (void)json::text(o, "time");
    (void)json::text(o, "price_formatted");
    return a;
}

QList<UnpaidAppointment> UnpaidAppointment::listFromReply(const boost::json::object &reply)
{
    QList<UnpaidAppointment> list;
    for (const boost::json::value &v : json::arrayOf(reply, "data"))
        list.append(fromJson(json::asObject(v, "unpaid appointment")));
    return list;
}

QList<QString> paymentMethodCodes()
{
    // A code added here also needs a branch in paymentMethodLabel(), or it is shown as "Other".
    return {QStringLiteral("cash"), QStringLiteral("card"), QStringLiteral("transfer"), QStringLiteral("other")};
}

QString paymentMethodLabel(const QString &code)
{
    // These are free functions without a tr() of their own, so the translation context is named in
    // each call and must match the one in the catalogue.
    if (code == QLatin1String("cash"))
        return QCoreApplication::translate("RecordPaymentController", "Cash");
    if (code == QLatin1String("card"))
        return QCoreApplication::translate("RecordPaymentController", "Card");
    if (code == QLatin1String("transfer"))
        return QCoreApplication::translate("RecordPaymentController", "Transfer");
    return QCoreApplication::translate("RecordPaymentController", "Other");
}

QString amountPrefill(double amountDue)
{
    // 40.0 leaves no remainder and gives "40". 19.999 does leave one, so it takes the two-decimal
    // path and reads "20.00", not "20".
    if (std::isfinite(amountDue) && std::fmod(amountDue, 1.0) == 0.0)
        return QString::number(amountDue, 'f', 0);
    // QString::number rounds ties away from zero (40.125 -> 40.13), unlike printf.
    return QString::number(amountDue, 'f', 2);
}

std::optional<double> parseAmount(const QString &typed)
{
    QString text = typed.trimmed();
    // Every comma is replaced, so "1,234.50" becomes "1.234.50", and its two points fail the
    // pattern below.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Digits with at most one decimal point: no sign, exponent, grouping or words.
    static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    // Digits are needed on at least one side of the point: "12." and ".5" match, while "." and an
    // empty text do not.
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "0" and "0.00" match the pattern and are refused here, as is a run of digits too long for a
    // finite double.
    if (!ok || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

} // namespace qv
