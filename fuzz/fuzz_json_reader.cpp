// The strict JSON readers every model goes through: each helper on every
// member of the object gives its value, TypeError or FormatError; the text
// form of any value and a serialised copy are always made, and the copy reads
// back as the same value (a number too large for a double, read as infinity,
// is written as null: JSON has no infinity; a double of extreme magnitude may
// read back a few units in the last place off).

#include "fuzz_support.h"

#include <cmath>

namespace {
// The value as its serialised copy should read back.
boost::json::value finite(const boost::json::value &v)
{
    switch (v.kind()) {
    case boost::json::kind::double_:
        return std::isfinite(v.get_double()) ? v : boost::json::value(nullptr);
    case boost::json::kind::array: {
        boost::json::array out;
        for (const auto &e : v.get_array())
            out.push_back(finite(e));
        return out;
    }
    case boost::json::kind::object: {
        boost::json::object out;
        for (const auto &m : v.get_object())
            out[m.key()] = finite(m.value());
        return out;
    }
    default:
        return v;
    }
}

// Equal, but for doubles read back a few units in the last place off:
// serialize writes every double in plain decimal form, which for magnitudes
// beyond about 1e22 (and below about 1e-300) runs to more digits than
// Boost.JSON 1.81's number parser reads exactly.
bool sameValue(const boost::json::value &a, const boost::json::value &b)
{
    if (a.is_double() && b.is_double()) {
        const double x = a.get_double(), y = b.get_double();
        return x == y || std::abs(x - y) <= 1e-14 * std::max(std::abs(x), std::abs(y))
            || (std::abs(x) < 1e-300 && std::abs(y) < 1e-300);
    }
    if (a.kind() != b.kind())
        return false;
    if (a.is_array()) {
        const auto &p = a.get_array(), &q = b.get_array();
        if (p.size() != q.size())
            return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (!sameValue(p[i], q[i]))
                return false;
        return true;
    }
    if (a.is_object()) {
        const auto &p = a.get_object(), &q = b.get_object();
        if (p.size() != q.size())
            return false;
        for (auto i = p.begin(), j = q.begin(); i != p.end(); ++i, ++j)
            if (i->key() != j->key() || !sameValue(i->value(), j->value()))
                return false;
        return true;
    }
    return a == b;
}
} // namespace

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv;
    std::optional<boost::json::object> parsed;
    qv::fuzz::expectReaderContract("parseObject", [&] { parsed = json::parseObject(qv::fuzz::bytes(data, size)); });
    if (!parsed)
        return 0;
    const boost::json::object &o = *parsed;

    const QByteArray copy = json::serialize(o);
    qv::fuzz::expectReaderContract("serialize round trip", [&] {
        const boost::json::value back = json::parseObject(copy);
        if (!sameValue(back, finite(o))) {
            // Where the two differ, for the report.
            const QByteArray a = json::serialize(back), b = json::serialize(finite(o));
            qsizetype at = 0;
            while (at < a.size() && at < b.size() && a[at] == b[at])
                ++at;
            const QByteArray detail = "the copy reads back as another value: ..." + a.mid(std::max<qsizetype>(0, at - 40), 80)
                + "... instead of ..." + b.mid(std::max<qsizetype>(0, at - 40), 80) + "...";
            qv::fuzz::contractBroken("serialize", detail.constData());
        }
    });

    for (const auto &member : o) {
        const std::string_view key(member.key().data(), member.key().size());
        (void)qv::fuzz::touch(json::textForm(member.value()));
        (void)qv::fuzz::touch(json::textFormOf(o, key));
        (void)qv::fuzz::touch(json::textForms(o, key).join(QLatin1Char(',')));
        (void)json::isTrue(o, key);
        (void)json::objectIfAny(o, key);
        qv::fuzz::expectReaderContract("text", [&] { (void)qv::fuzz::touch(json::text(o, key)); });
        qv::fuzz::expectReaderContract("optionalText", [&] { (void)json::optionalText(o, key); });
        qv::fuzz::expectReaderContract("count", [&] { (void)json::count(o, key); });
        qv::fuzz::expectReaderContract("count64", [&] { (void)json::count64(o, key); });
        qv::fuzz::expectReaderContract("optionalCount", [&] { (void)json::optionalCount(o, key); });
        qv::fuzz::expectReaderContract("countOf", [&] { (void)json::countOf(member.value()); });
        qv::fuzz::expectReaderContract("real", [&] { (void)json::real(o, key); });
        qv::fuzz::expectReaderContract("boolean", [&] { (void)json::boolean(o, key); });
        qv::fuzz::expectReaderContract("objectOf", [&] { (void)json::objectOf(o, key).size(); });
        qv::fuzz::expectReaderContract("optionalObject", [&] { (void)json::optionalObject(o, key); });
        qv::fuzz::expectReaderContract("arrayOf", [&] {
            for (const auto &element : json::arrayOf(o, key)) {
                qv::fuzz::expectReaderContract("asObject", [&] { (void)json::asObject(element).size(); });
                qv::fuzz::expectReaderContract("countOf", [&] { (void)json::countOf(element); });
            }
        });
    }
    return 0;
}
