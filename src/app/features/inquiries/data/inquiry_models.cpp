/*
 * Turns the inquiries reply into plain values, one item at a time in the reply's order; a field of
 * the wrong type throws, so a caller gets the whole list or none of it.
 */
#include "features/inquiries/data/inquiry_models.h"

#include "core/api/json_reader.h"

namespace qv {

InquiryItem InquiryItem::fromJson(const boost::json::object &json)
{
    InquiryItem item;
    // A number 7 becomes "7"; the request path, the row key and the in-flight set all use this one
    // text form.
    item.id = json::textFormOf(json, "id");
    item.name = json::text(json, "name");
    item.email = json::optionalText(json, "email");
    item.message = json::text(json, "message");
    item.isRead = json::isTrue(json, "is_read");
    item.createdLabel = json::text(json, "created_label");
    (void)json::optionalText(json, "phone"); // checked, not kept
    return item;
}

InquiriesPayload InquiriesPayload::fromJson(const boost::json::object &reply)
{
    InquiriesPayload payload;
    const boost::json::object &meta = json::objectOf(reply, "meta");
    for (const auto &element : json::arrayOf(reply, "data"))
        payload.data.append(InquiryItem::fromJson(json::asObject(element, "inquiry")));
    payload.unread = json::count(meta, "unread");
    return payload;
}

} // namespace qv
