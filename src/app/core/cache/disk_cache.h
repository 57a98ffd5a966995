#pragma once
// Small JSON copies on disk, one file per key, in the folder "qv_cache" of
// the per-user application data directory. Nothing here ever fails: a file
// error reads as no copy, and a write or delete error is ignored.

#include <QString>

#include <boost/json.hpp>

#include <optional>

namespace qv {

class DiskCache {
public:
    // The stored object, or none: no file, not JSON, not an object, any file error.
    static std::optional<boost::json::object> read(const QString &key);
    // Replaces the key's file atomically and flushes it to disk.
    static void write(const QString &key, const boost::json::object &value);
    // Deletes the folder with everything in it and forgets it for the run.
    static void clear();

    // The key's file name without ".json": every character other than A-Z,
    // a-z, 0-9, "_" and "-" becomes "_".
    static QString safe(const QString &key);
    // The folder (created when missing), or empty when it cannot be made.
    static QString folder();
};

} // namespace qv
