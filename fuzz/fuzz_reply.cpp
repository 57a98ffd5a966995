// The reply decoder and the error decoder: any status, content type and body
// gives the reply's object (2xx), an ApiException (another status, or a body
// too costly to decode) or a FormatError (a 2xx body that is not text or not
// JSON); the decoding never takes more than its memory budget.

#include "fuzz_support.h"

#include "core/api/api_client.h"

namespace {

// The first byte picks the status and the content type; the rest is the body.
const int statuses[] = {200, 201, 204, 299, 301, 400, 401, 403, 404, 409, 422, 429, 500, 503, 0, 999};
const char *const contentTypes[] = {
    "application/json",
    "application/json; charset=utf-8",
    "application/json;charset=ISO-8859-1",
    "application/json; charset=us-ascii",
    "text/html; charset=latin1",
    "",
    "application/json; charset=\"utf-8\"",
    "text/plain; charset=utf-16",
    "application/problem+json",
    "application/json; charset",
    "; charset=UTF8",
    "APPLICATION/JSON ; Charset = Utf-8",
    "application/json; charset=windows-1252",
    "application/json; charset=ascii; charset=utf-8",
    "text/plain",
    "application/json; boundary=x; charset=iso-8859-1",
};

} // namespace

QV_FUZZ_INIT()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int status = statuses[data[0] & 0x0F];
    const QByteArray contentType(contentTypes[data[0] >> 4]);
    const QByteArray body = qv::fuzz::bytes(data + 1, size - 1);

    std::size_t peak = 0;
    try {
        const boost::json::object reply = qv::ApiClient::decode(status, contentType, body, &peak);
        if (status < 200 || status > 299)
            qv::fuzz::contractBroken("decode", "a status outside 2xx returned a value");
        (void)qv::json::serialize(reply);
    } catch (const qv::ApiException &e) {
        // The error decoder: its texts are read as a screen would.
        (void)qv::fuzz::touch(e.displayMessage());
        (void)qv::fuzz::touch(e.toString());
        if (e.errors())
            for (const auto &field : *e.errors())
                (void)qv::fuzz::touch(field.first + field.second.join(QLatin1Char('\n')));
    } catch (const qv::FormatError &) {
        if (status < 200 || status > 299)
            qv::fuzz::contractBroken("decode", "an error status failed with FormatError");
    } catch (const std::exception &e) {
        qv::fuzz::contractBroken("decode", e.what());
    }
    const std::size_t limit = std::max(qv::ApiClient::decodeMemoryFloor,
                                       qv::ApiClient::decodeMemoryFactor * std::size_t(body.size() * 2 + 16));
    if (peak > limit)
        qv::fuzz::contractBroken("decode", "the values took more than their budget");

    qv::fuzz::expectReaderContract("decodeText", [&] { (void)qv::fuzz::touch(qv::ApiClient::decodeText(contentType, body)); });
    return 0;
}
