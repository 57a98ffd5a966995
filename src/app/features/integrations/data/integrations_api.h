#pragma once
// The integrations of the chosen branch ("/integrations") and their five
// actions. One reply describes all five integrations; the server writes every
// text shown (subtitles, status words, addresses, snippets, errors), the
// client composes none of them. Replies are read strictly: a block must be an
// object (null or missing: empty), a text a JSON string; another type fails
// the whole read with TypeError.

#include <boost/json.hpp>

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace qv {
class ApiClient;
}

namespace qv::integrations {

struct BookingIntegration {
    QString subtitle;
    QString status = QStringLiteral("Ready");
    QString statusTone = QStringLiteral("ready");
    QString bookUrl;
    QString qrUrl;

    static BookingIntegration fromJson(const boost::json::object &o);
    bool operator==(const BookingIntegration &) const = default;
};

struct EmbedIntegration {
    QString subtitle;
    QString status = QStringLiteral("Ready");
    QString statusTone = QStringLiteral("ready");
    QString embedUrl;
    QString bookUrl;
    QString iframeSnippet;
    QString popupSnippet;

    static EmbedIntegration fromJson(const boost::json::object &o);
    bool operator==(const EmbedIntegration &) const = default;
};

struct WhatsAppIntegration {
    QString subtitle;
    QString status = QStringLiteral("Off");
    QString statusTone = QStringLiteral("setup");
    bool platformEnabled = false; // only true
    bool cloudEnabled = false; // only true
    bool notifyConfirmation = true; // true unless false
    bool notifyReminder = false; // only true
    std::optional<QString> lastError;

    static WhatsAppIntegration fromJson(const boost::json::object &o);
    bool operator==(const WhatsAppIntegration &) const = default;
};

struct GoogleIntegration {
    QString subtitle;
    QString status = QStringLiteral("Setup");
    QString statusTone = QStringLiteral("setup");
    QString bookUrl;
    QString gbpHelpUrl;
    std::optional<QString> gbpLinkedAt; // never read as a date
    bool rwgEnabled = false;
    bool rwgSandbox = false;
    std::optional<QString> placeId;
    bool scheduleEnabled = false;
    std::optional<QString> lastError;

    bool isLinked() const { return gbpLinkedAt && !gbpLinkedAt->isEmpty(); }
    bool hasPlaceId() const { return placeId && !placeId->isEmpty(); }

    static GoogleIntegration fromJson(const boost::json::object &o);
    bool operator==(const GoogleIntegration &) const = default;
};

struct StripeIntegration {
    QString subtitle;
    QString status = QStringLiteral("Setup");
    QString statusTone = QStringLiteral("setup");
    bool connected = false;
    QString hint;

    static StripeIntegration fromJson(const boost::json::object &o);
    bool operator==(const StripeIntegration &) const = default;
};

struct IntegrationsPayload {
    BookingIntegration booking;
    EmbedIntegration embed;
    WhatsAppIntegration whatsapp;
    GoogleIntegration google;
    StripeIntegration stripe;

    // From the "data" member of a reply (the GET and every action answer alike).
    static IntegrationsPayload fromJson(const boost::json::object &data);
    bool operator==(const IntegrationsPayload &) const = default;
};

// The colour of a status pill: "on" teal-dark, "setup" orange, anything else
// (also "ready", "" and "On") green. Exact, case-sensitive.
QColor statusToneColor(const QString &tone);

class IntegrationsApi {
public:
    explicit IntegrationsApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<IntegrationsPayload> show() const;
    QCoro::Task<IntegrationsPayload> syncGoogle() const;
    // {"place_id": placeId} as given (an empty text is sent too).
    QCoro::Task<IntegrationsPayload> connectGoogle(QString placeId) const;
    QCoro::Task<IntegrationsPayload> markGbpLinked() const;
    QCoro::Task<IntegrationsPayload> toggleSchedule(bool enabled) const;
    QCoro::Task<IntegrationsPayload> updateWhatsApp(bool cloudEnabled, bool notifyConfirmation, bool notifyReminder) const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv::integrations
