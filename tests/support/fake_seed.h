#pragma once
// The realistic salon that the fake service serves: one business with three
// branches (Thessaloniki, Tirana, Limassol), its team, catalogue, clients,
// several hundred bookings around "today", reviews, inquiries, notifications
// in Greek and Albanian, settings, billing and integrations. Generated
// deterministically from the reference time given to it, so tests can count on
// what it holds. Times are the salon's wall-clock times (no zone).

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <boost/json.hpp>

namespace qv::test {

struct SeedTenant {
    int id = 1;
    QString name, slug, plan, businessType, businessTypeLabel, businessNoun;
};

struct SeedUser {
    int id = 0;
    QString name, email, password;
    QStringList roles;
};

struct SeedBranch {
    int id = 0;
    QString name, address, city, country, postcode, phone, email, imageUrl;
    bool isDefault = false, isActive = true;
};

struct SeedStaff {
    int id = 0;
    int branchId = 0;
    QString name, role, email, phone;
    bool active = true;
};

struct SeedCategory {
    int id = 0;
    int parentId = 0; // 0: a top-level category; otherwise a subcategory of that id
    QString name;
};

struct SeedService {
    int id = 0;
    int categoryId = 0; // a subcategory id where it has one
    QString name, description;
    int durationMinutes = 0;
    int priceCents = 0;
    bool active = true;
};

struct SeedClient {
    int id = 0;
    QString name, phone, email;
    QString notes; // may be empty
    QDate createdOn;
};

// Status words as the service sends them.
namespace bookingStatus {
inline const QString pending = QStringLiteral("pending");
inline const QString confirmed = QStringLiteral("confirmed");
inline const QString completed = QStringLiteral("completed");
inline const QString cancelled = QStringLiteral("cancelled");
inline const QString noShow = QStringLiteral("no_show");
} // namespace bookingStatus

struct SeedBooking {
    int id = 0;
    int branchId = 0;
    int clientId = 0;
    int serviceId = 0;
    int staffId = 0;
    QDateTime startsAt; // salon wall-clock time
    int durationMinutes = 0;
    QString status;
    int priceCents = 0;
    bool paid = false;
    QString notes;
};

struct SeedReview {
    int id = 0;
    int branchId = 0;
    int clientId = 0;
    QString clientName; // a review added by hand names its client (clientId 0)
    int rating = 5;
    QString comment;
    QDateTime createdAt;
    bool visible = true;
};

struct SeedInquiry {
    int id = 0;
    int branchId = 0;
    QString name, email, phone, subject, message;
    QDateTime createdAt;
    bool read = false;
};

struct SeedNotification {
    int id = 0;
    QString type; // booking, order, review, other
    QString title, body, timeLabel, route;
    bool unread = false;
};

struct SeedOffer {
    int id = 0;
    QString title;
    int discountPercent = 0;
    int serviceId = 0; // 0: all services
    QDate validFrom, validUntil;
};

// The integrations as the service first reports them (booking link, embed,
// WhatsApp, Google, Stripe); the QR address is added per service.
boost::json::object seedIntegrations();

struct FakeSeed {
    // Everything is laid out around `now` (bookings from six weeks back to three ahead).
    explicit FakeSeed(const QDateTime &now = QDateTime::currentDateTime());

    QDateTime now;
    SeedTenant tenant;
    QList<SeedUser> users; // users[0] is the owner of the demo sign-in
    QList<SeedBranch> branches; // branches[0] is the default (Thessaloniki)
    QList<SeedStaff> staff;
    QList<SeedCategory> categories;
    QList<SeedService> services;
    QList<SeedClient> clients;
    QList<SeedBooking> bookings; // sorted by start
    QList<SeedReview> reviews;
    QList<SeedInquiry> inquiries;
    QList<SeedNotification> notifications;
    QList<SeedOffer> offers;
    boost::json::object settings; // business settings as the service stores them
    boost::json::object billing; // plan, renewal, invoices
    boost::json::object integrations; // booking link, embed, Google, Stripe, WhatsApp (the reply's "data")

    const SeedUser &owner() const { return users.first(); }
    const SeedUser *userByEmail(const QString &email) const;
    const SeedClient *client(int id) const;
    const SeedService *service(int id) const;
    const SeedStaff *staffMember(int id) const;
    const SeedBranch *branch(int id) const;
    const SeedCategory *category(int id) const;
    // Bookings whose start falls on [from, to] (inclusive days).
    QList<const SeedBooking *> bookingsBetween(const QDate &from, const QDate &to) const;

    // The service's money format: "€1,234" or "€45.50".
    static QString money(qint64 cents);
};

} // namespace qv::test
