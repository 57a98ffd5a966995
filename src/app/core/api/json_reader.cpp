/*
 * Turns parsed JSON members into typed values and writes JSON back out. Most member readers look a
 * key up through present(), which folds missing and null into one case, then convert the value or
 * leave through wrongType(). Whole numbers share truncated(), which settles rounding and range. A
 * returned reference, pointer or view leads into the caller's object, or to a static empty one, so
 * the parsed reply has to outlive it. serialize() walks the tree through write(), because doubles
 * need their own text form at any depth.
 */
#include "core/api/json_reader.h"

#include "core/errors/errors.h"

#include <QHashFunctions>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qv::json {

namespace {

// Static, so that objectOf() can return a reference that stays valid after the call.
const object &emptyObject()
{
    static const object empty;
    return empty;
}

const array &emptyArray()
{
    static const array empty;
    return empty;
}

QString keyText(std::string_view key) { return QString::fromUtf8(key.data(), qsizetype(key.size())); }

const char *kindName(const value &v)
{
    switch (v.kind()) {
    case boost::json::kind::null:
        return "null";
    case boost::json::kind::bool_:
        return "a boolean";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return "a number";
    case boost::json::kind::string:
        return "a text";
    case boost::json::kind::array:
        return "an array";
    case boost::json::kind::object:
        return "an object";
    }
    return "a value";
}

// Being noreturn, it lets callers use the value right after their type check and lets real() end
// without a return.
[[noreturn]] void wrongType(std::string_view key, const char *expected, const value &got)
{
    throw TypeError(
        QStringLiteral("\"%1\" must be %2, not %3").arg(keyText(key), QLatin1String(expected), QLatin1String(kindName(got))));
}

// The member, or nullptr when it is missing or null.
const value *present(const object &o, std::string_view key)
{
    const value *v = o.if_contains(key);
    return (v && !v->is_null()) ? v : nullptr;
}

// Shortest round-trip digits printed the way JavaScript (and so the reference
// client) prints a double, with ".0" added to whole numbers.
QString doubleText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == 0)
        return std::signbit(d) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    char buf[64];
    // The sign is left out here and put back at the end, so the digit handling below sees only
    // positive numbers.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // The exponent is read with its sign. For 1234.5 the text is "1.2345e+03": digits "12345",
    // exponent 3, so k is 5 and n is 4, and the point goes after the fourth digit.
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int k = int(digits.size());
    const int n = exponent + 1; // position of the decimal point
    std::string out;
    if (k <= n && n <= 21) {
        // A whole number, padded up to the point: 1500 has digits "15" and n = 4, which gives "15"
        // + "00" + ".0".
        out = digits + std::string(size_t(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 1234.5 becomes "1234" + "." + "5".
        out = digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        // A small fraction: 0.00012 has digits "12" and n = -3, so three zeros go between "0." and
        // the digits.
        out = "0." + std::string(size_t(-n), '0') + digits;
    } else {
        // Too large or too small for plain form. 1e21 has n = 22 and becomes "1e+21"; 1.5e-7 has n
        // = -6 and becomes "1.5e-7".
        out = digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += (n - 1 >= 0) ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
    if (d < 0)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// Reads a number as Int, dropping the fraction. A break out of the switch means the number does
// not fit and ends in the FormatError at the bottom; a value that is no number leaves through
// wrongType() instead.
template<class Int>
Int truncated(const value &v, std::string_view key)
{
    switch (v.kind()) {
    case boost::json::kind::int64: {
        const std::int64_t i = v.get_int64();
        if (i < std::int64_t(std::numeric_limits<Int>::min()) || i > std::int64_t(std::numeric_limits<Int>::max()))
            break;
        return Int(i);
    }
    case boost::json::kind::uint64: {
        const std::uint64_t u = v.get_uint64();
        // Only the upper bound needs a test, as an unsigned value cannot be below the minimum.
        if (u > std::uint64_t(std::numeric_limits<Int>::max()))
            break;
        return Int(u);
    }
    case boost::json::kind::double_: {
        // Truncation comes before the range test, so for int 2147483647.9 still fits as 2147483647
        // while 2147483648.0 does not. The test is written as a negated "in range" so that NaN,
        // which fails both comparisons, is refused too; converting it to Int would be undefined.
        const double t = std::trunc(v.get_double());
        // Both bounds are exact powers of two, so the comparison is exact.
        if (!(t >= double(std::numeric_limits<Int>::min()) && t < -double(std::numeric_limits<Int>::min())))
            break;
        return Int(t);
    }
    default:
        wrongType(key, "a number", v);
    }
    throw FormatError(QStringLiteral("\"%1\" is out of range").arg(keyText(key)));
}

} // namespace

QString toQString(boost::json::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

boost::json::string fromQString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(boost::json::string_view(utf8.constData(), size_t(utf8.size())));
}

// Recurses into arrays and objects. Texts inside them get no quotes or escapes, so the result is
// for display or comparison and cannot be parsed back.
QString textForm(const value &v)
{
    switch (v.kind()) {
    case boost::json::kind::null:
        return QStringLiteral("null");
    case boost::json::kind::bool_:
        return v.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::int64:
        return QString::number(v.get_int64());
    case boost::json::kind::uint64: {
        // The reference runtime has no unsigned 64-bit integers: beyond the
        // signed range a JSON integer is read as a double.
        const std::uint64_t u = v.get_uint64();
        if (u <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return QString::number(u);
        // 9223372036854775808, one past the signed range, comes out as "9223372036854776000.0":
        // the shortest digits, padded with zeros.
        return doubleText(double(u));
    }
    case boost::json::kind::double_:
        return doubleText(v.get_double());
    case boost::json::kind::string:
        return toQString(v.get_string());
    case boost::json::kind::array: {
        QStringList parts;
        for (const value &e : v.get_array())
            parts << textForm(e);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case boost::json::kind::object: {
        QStringList parts;
        for (const auto &m : v.get_object())
            parts << toQString(m.key()) + QStringLiteral(": ") + textForm(m.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    }
    return {};
}

QString text(const object &o, std::string_view key, const QString &fallback)
{
    const value *v = present(o, key);
    if (!v)
        return fallback;
    if (!v->is_string())
        wrongType(key, "a text", *v);
    return toQString(v->get_string());
}

std::optional<QString> optionalText(const object &o, std::string_view key)
{
    const value *v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongType(key, "a text", *v);
    return toQString(v->get_string());
}

std::optional<std::string_view> optionalUtf8(const object &o, std::string_view key)
{
    const value *v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongType(key, "a text", *v);
    const boost::json::string &s = v->get_string();
    // The view points into the string held by o, so it is valid only while that object lives
    // unchanged.
    return std::string_view(s.data(), s.size());
}

namespace {
// FNV-1a over the bytes, from a start that differs per process.
std::size_t textHash(std::string_view text)
{
    // Fixed at the first call: grow() and the lookup must get the same hash for the same text, or
    // stored entries would not be found again.
    static const std::size_t start = 14695981039346656037ull ^ std::size_t(QHashSeed::globalSeed());
    std::size_t h = start;
    for (const char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // The callers keep only the low bits as a slot index, so higher bits are folded into them.
    return h ^ (h >> 29);
}
} // namespace

// Doubles the slot table and places the entries anew, since their positions depend on its size.
// The size goes 64, 128, 256 and so on; it has to stay a power of two for "& mask" to work as a
// remainder.
void TextCache::grow()
{
    m_slots.assign(m_slots.empty() ? 64 : m_slots.size() * 2, 0);
    const std::size_t mask = m_slots.size() - 1;
    for (std::uint32_t e = 0; e < m_entries.size(); ++e) {
        std::size_t at = textHash(m_entries[e].text) & mask;
        // The entries are distinct already, so the first free slot will do and no texts need
        // comparing.
        while (m_slots[at])
            at = (at + 1) & mask;
        m_slots[at] = e + 1;
    }
}

// Looks the text up by linear probing and adds it when the probe meets a free slot. The cache key
// is a view into the reply, while the returned QString shares its data with the stored one and may
// outlive both.
QString TextCache::operator()(boost::json::string_view text)
{
    // Long texts (notes) seldom repeat: not worth keeping.
    if (text.size() > 96)
        return toQString(text);
    const std::string_view key(text.data(), text.size());
    // Keeps the table at most half full: the first call makes 64 slots, and with 32 entries stored
    // the next lookup makes 128. The probe loop below has no other end than a match or a free
    // slot, so one must always be left.
    if (m_entries.size() * 2 >= m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = textHash(key) & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = m_slots[at];
        if (!slot) {
            m_entries.push_back(Entry{key, toQString(text)});
            // The entry is already appended, so the new size is its index + 1, the form in which
            // slots are stored.
            m_slots[at] = std::uint32_t(m_entries.size());
            return m_entries.back().string;
        }
        // Different texts can land on the same slot, so the text itself is compared before the
        // probe moves on.
        if (m_entries[slot - 1].text == key)
            return m_entries[slot - 1].string;
    }
}

QString text(const object &o, std::string_view key, const QString &fallback, TextCache &cache)
{
    const value *v = present(o, key);
    if (!v)
        return fallback;
    if (!v->is_string())
        wrongType(key, "a text", *v);
    // Only a text from the reply goes through the cache; the fallback is returned as it is.
    return cache(v->get_string());
}

std::optional<QString> optionalText(const object &o, std::string_view key, TextCache &cache)
{
    const value *v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongType(key, "a text", *v);
    return cache(v->get_string());
}

QString textFormOf(const object &o, std::string_view key, const QString &missing)
{
    // Not present(): a null member has to reach textForm() and give "null", while only a missing
    // one takes the default.
    const value *v = o.if_contains(key);
    return v ? textForm(*v) : missing;
}

int count(const object &o, std::string_view key, int fallback)
{
    const value *v = present(o, key);
    return v ? truncated<int>(*v, key) : fallback;
}

qint64 count64(const object &o, std::string_view key, qint64 fallback)
{
    const value *v = present(o, key);
    return v ? truncated<qint64>(*v, key) : fallback;
}

std::optional<int> optionalCount(const object &o, std::string_view key)
{
    const value *v = present(o, key);
    if (!v)
        return std::nullopt;
    return truncated<int>(*v, key);
}

int countOf(const value &v) { return truncated<int>(v, "element"); }

// Takes integers as well, because the parser stores 3 as an integer and 3.0 as a double. Integers
// beyond 2^53 may be rounded.
double real(const object &o, std::string_view key, double fallback)
{
    const value *v = present(o, key);
    if (!v)
        return fallback;
    if (v->is_double())
        return v->get_double();
    if (v->is_int64())
        return double(v->get_int64());
    if (v->is_uint64())
        return double(v->get_uint64());
    wrongType(key, "a number", *v);
}

bool boolean(const object &o, std::string_view key, bool fallback)
{
    const value *v = present(o, key);
    if (!v)
        return fallback;
    if (!v->is_bool())
        wrongType(key, "a boolean", *v);
    return v->get_bool();
}

bool isTrue(const object &o, std::string_view key)
{
    // Never throws on a wrong type, unlike boolean(): the text "true" or the number 1 simply
    // counts as false.
    const value *v = o.if_contains(key);
    return v && v->is_bool() && v->get_bool();
}

const object &objectOf(const object &o, std::string_view key)
{
    const object *p = optionalObject(o, key);
    return p ? *p : emptyObject();
}

const object *optionalObject(const object &o, std::string_view key)
{
    const value *v = present(o, key);
    if (!v)
        return nullptr;
    if (!v->is_object())
        wrongType(key, "an object", *v);
    return &v->get_object();
}

const object *objectIfAny(const object &o, std::string_view key)
{
    const value *v = o.if_contains(key);
    return (v && v->is_object()) ? &v->get_object() : nullptr;
}

const array &arrayOf(const object &o, std::string_view key)
{
    const value *v = present(o, key);
    if (!v)
        return emptyArray();
    if (!v->is_array())
        wrongType(key, "an array", *v);
    return v->get_array();
}

// There may be no member name for an array element, so "what" stands in its place in the error
// message.
const object &asObject(const value &v, std::string_view what)
{
    if (!v.is_object())
        wrongType(what, "an object", v);
    return v.get_object();
}

QStringList textForms(const object &o, std::string_view key)
{
    QStringList out;
    const value *v = o.if_contains(key);
    if (v && v->is_array()) {
        for (const value &e : v->get_array())
            out << textForm(e);
    }
    return out;
}

// Empty or cut-off input counts as invalid JSON as well. The parser reports through ec, so its
// failure reaches callers as this program's own FormatError.
object parseObject(const QByteArray &utf8)
{
    boost::system::error_code ec;
    value v = boost::json::parse(boost::json::string_view(utf8.constData(), size_t(utf8.size())), ec);
    if (ec)
        throw FormatError(QStringLiteral("Not valid JSON"));
    if (!v.is_object())
        throw TypeError(QStringLiteral("The JSON text is not an object"));
    // v is local, so its object is moved out instead of copying the whole tree.
    return std::move(v.get_object());
}

namespace {
// A double as a plain decimal: the shortest digits that read back as the same
// number, never in exponent form ("12.5", not "1.25E1"), with ".0" on whole
// numbers so the value stays a real number for the reader.
void writeDouble(std::string &out, double d)
{
    if (!std::isfinite(d)) {
        out += "null"; // JSON has no NaN or infinity (requests with one are refused before this)
        return;
    }
    char buffer[512]; // the longest fixed form of a double has 309 integer digits
    // Without a precision, to_chars picks the shortest digits that read back as the same number.
    // Tiny values are long too: 5e-324 takes 326 characters, which still fits the buffer.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
    if (ec != std::errc()) {
        out += boost::json::serialize(value(d)); // not reached for a finite double
        return;
    }
    out.append(buffer, end);
    // 12 is printed as "12" and would be read back as an integer, so it becomes "12.0".
    if (std::find(buffer, end, '.') == end)
        out += ".0";
}

// Arrays and objects are walked here rather than given to the library whole, so that doubles
// nested in them also reach writeDouble(). Texts, integers, booleans and null take the library's
// form.
void write(std::string &out, const value &v)
{
    switch (v.kind()) {
    case boost::json::kind::double_:
        writeDouble(out, v.get_double());
        return;
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const value &e : v.get_array()) {
            if (!first)
                out += ',';
            first = false;
            write(out, e);
        }
        out += ']';
        return;
    }
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto &member : v.get_object()) {
            if (!first)
                out += ',';
            first = false;
            // The library adds the quotes and escapes the key where needed.
            out += boost::json::serialize(member.key());
            out += ':';
            write(out, member.value());
        }
        out += '}';
        return;
    }
    default:
        out += boost::json::serialize(v);
        return;
    }
}
} // namespace

QByteArray serialize(const value &v)
{
    std::string s;
    write(s, v);
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace qv::json
