#pragma once
// What every fuzz target shares: the application object the readers may need
// (translations, QLocale), and the reader contract. A reader given any input
// either returns a value or fails with the error types it documents; anything
// else it throws is a fault, and so is a crash, a sanitizer report, a hang or
// an allocation past libFuzzer's limits, which the fuzzer itself reports.
//
// A target is one .cpp defining LLVMFuzzerTestOneInput (and, through
// QV_FUZZ_INIT, LLVMFuzzerInitialize). The same file builds two ways: with
// libFuzzer under clang (scripts/fuzz), and with replay_main.cpp as a plain
// program that feeds it the stored corpus (a CTest test of the normal build).

#include "core/api/json_reader.h"
#include "core/errors/errors.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <typeinfo>

namespace qv::fuzz {

// The application object, made once. Readers translate texts and read the
// locale, which want one to exist. Their log lines are dropped (millions of
// inputs); a fatal message still ends the run, as Qt aborts after it.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int argc = 1;
    static char name[] = "qv-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input as the service's JSON object, as the readers get it; none when it
// is not a JSON object (the reply decoder's own target covers such bodies).
inline std::optional<boost::json::object> objectFrom(const uint8_t *data, size_t size)
{
    try {
        return qv::json::parseObject(bytes(data, size));
    } catch (const FormatError &) {
    } catch (const TypeError &) {
    }
    return std::nullopt;
}

[[noreturn]] inline void contractBroken(const char *what, const char *detail)
{
    std::fprintf(stderr, "fuzz: %s broke its contract: %s\n", what, detail);
    std::fflush(stderr);
    std::abort();
}

// Runs one reader: a value, TypeError or FormatError are its contract; any
// other exception aborts the run with the reader's name.
template<class Read>
void expectReaderContract(const char *what, Read read)
{
    try {
        read();
    } catch (const TypeError &) {
    } catch (const FormatError &) {
    } catch (const std::exception &e) {
        contractBroken(what, (QByteArray("threw ") + typeid(e).name() + ": " + e.what()).constData());
    } catch (...) {
        contractBroken(what, "threw a non-standard exception");
    }
}

// Touches a value's text so that a reader's result is really read (a
// dangling or uninitialised string shows up under the sanitizers).
inline std::size_t touch(const QString &text)
{
    std::size_t sum = 0;
    for (const QChar c : text)
        sum += c.unicode();
    return sum;
}

} // namespace qv::fuzz

// Defines LLVMFuzzerInitialize: the application object, then `extra` (a block).
#define QV_FUZZ_INIT(...)                                                                                                      \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                                       \
    {                                                                                                                          \
        qv::fuzz::ensureApplication();                                                                                         \
        __VA_ARGS__                                                                                                            \
        return 0;                                                                                                              \
    }
