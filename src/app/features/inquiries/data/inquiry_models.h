#pragma once
// Messages that visitors of the business's public site sent, as the service
// lists them. Reading is strict (core/api/json_reader.h).

#include <boost/json.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace qv {

struct InquiryItem {
    QString id; // the text form of whatever "id" holds
    QString name;
    std::optional<QString> email;
    QString message;
    bool isRead = false; // only a JSON true marks it read
    QString createdLabel;

    // One element of the list's "data" ("phone" must be a text or null and is not kept).
    static InquiryItem fromJson(const boost::json::object &json);
    bool operator==(const InquiryItem &) const = default;
};

struct InquiriesPayload {
    QList<InquiryItem> data;
    int unread = 0; // the service's count, never counted here

    // The whole "/inquiries" reply: "data" (a list) and "meta" (an object with "unread").
    static InquiriesPayload fromJson(const boost::json::object &reply);
    bool operator==(const InquiriesPayload &) const = default;
};

} // namespace qv
