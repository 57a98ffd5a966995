#pragma once
// Strict readers for the service's JSON replies. Every feature reader goes
// through these so that one rule holds everywhere: a missing member or null
// takes the default, a member of another JSON type fails the whole reading
// with TypeError, and a number that does not fit its field is a FormatError.

#include <boost/json.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qv::json {

using boost::json::array;
using boost::json::object;
using boost::json::value;

QString toQString(boost::json::string_view text);
boost::json::string fromQString(const QString &text);

// The text form of any JSON value, as the service's reference client prints
// it: 7 -> "7", 7.0 -> "7.0", 1.5 -> "1.5", 1e21 -> "1e+21", true -> "true",
// null -> "null", a text unchanged, [1, "a"] -> "[1, a]", {"a": 1} -> "{a: 1}".
QString textForm(const value &v);

// Text member: a JSON string; missing or null gives `fallback`.
QString text(const object &o, std::string_view key, const QString &fallback = {});
// Text member that may be absent: missing or null gives none.
std::optional<QString> optionalText(const object &o, std::string_view key);
// The same member's UTF-8 bytes as they sit in the reply (no text made).
std::optional<std::string_view> optionalUtf8(const object &o, std::string_view key);

// The texts of one reply, each distinct one made once: a list of thousands
// of records repeats the same names, labels and money texts, and equal
// texts then share one QString. It keeps views into the reply's values, so
// it lives no longer than they do.
class TextCache {
public:
    QString operator()(boost::json::string_view text);

private:
    struct Entry {
        std::string_view text;
        QString string;
    };
    void grow();

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots; // open-addressed: 0 free, else entry + 1
};
// text() and optionalText(), the texts taken through the cache.
QString text(const object &o, std::string_view key, const QString &fallback, TextCache &cache);
std::optional<QString> optionalText(const object &o, std::string_view key, TextCache &cache);
// Text form of a member; missing gives `missing` (null gives "null").
QString textFormOf(const object &o, std::string_view key, const QString &missing = QStringLiteral("null"));

// Whole-number member: a JSON number truncated toward zero; missing or null
// gives `fallback`. A value outside the field's range is a FormatError.
int count(const object &o, std::string_view key, int fallback = 0);
qint64 count64(const object &o, std::string_view key, qint64 fallback = 0);
std::optional<int> optionalCount(const object &o, std::string_view key);
// The same for a bare value (an array element).
int countOf(const value &v);
// Real-number member; missing or null gives `fallback`.
double real(const object &o, std::string_view key, double fallback = 0.0);

// Boolean member: a JSON boolean; missing or null gives `fallback`.
bool boolean(const object &o, std::string_view key, bool fallback = false);
// True only when the member is exactly the boolean true; any other value (of any type) is false.
bool isTrue(const object &o, std::string_view key);

// Object member: missing or null gives the empty object; another type fails.
const object &objectOf(const object &o, std::string_view key);
// Object member that may be absent: missing or null gives nullptr; another type fails.
const object *optionalObject(const object &o, std::string_view key);
// Object member, leniently: nullptr for anything that is not an object.
const object *objectIfAny(const object &o, std::string_view key);
// Array member: missing or null gives the empty array; another type fails.
const array &arrayOf(const object &o, std::string_view key);
// A value that must be an object (an array element).
const object &asObject(const value &v, std::string_view what = "element");
// An array member's elements as text forms; anything but an array gives the empty list.
QStringList textForms(const object &o, std::string_view key);
// The "data" member of a reply as an object (missing or null: empty).
inline const object &dataObject(const object &reply) { return objectOf(reply, "data"); }

// JSON text to an object: not JSON is a FormatError, another top-level value a TypeError.
object parseObject(const QByteArray &utf8);
// JSON text in member order, numbers in plain decimal form (12.5 as "12.5",
// never "1.25E1"; a whole double keeps its ".0"). Request bodies and stored
// copies are written with it.
QByteArray serialize(const value &v);

} // namespace qv::json
