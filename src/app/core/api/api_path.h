#pragma once
// Paths of one record: "/reviews/" + id + "/visibility". The id is sent as one
// percent-encoded path segment, so a "/", "?" or "#" in it cannot change the
// target; an id that cannot name a record (empty, "null", "." or "..") is
// never sent: StateError.

#include <QString>

namespace qv {

QString recordPath(const QString &prefix, const QString &id, const QString &suffix = {});

} // namespace qv
