// The strict JSON readers every model goes through: each helper on every
// member of the object gives its value, TypeError or FormatError; the text
// form of any value and a serialised copy are always made, and the copy reads
// back as the same value.

#include "fuzz_support.h"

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
        if (json::parseObject(copy) != o)
            qv::fuzz::contractBroken("serialize", "the copy reads back as another value");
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
