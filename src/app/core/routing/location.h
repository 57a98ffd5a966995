#pragma once
// A place in the application: a path, its query parameters and an opaque
// extra value handed to the screen (never part of the text form).

#include <QMap>
#include <QString>
#include <QVariant>

namespace qv::routing {

struct Location {
    QString path; // percent-encoded segments, as written in an address
    QMap<QString, QString> query; // decoded names and values
    QVariant extra;

    // Reads "/path?a=1&b=two" (a fragment is dropped). "" and "/" mean "/boot".
    static Location parse(const QString &uri, const QVariant &extra = {});

    // The text form: the path, then "?" and the form-encoded query when there is one.
    QString uri() const;

    bool operator==(const Location &other) const { return path == other.path && query == other.query && extra == other.extra; }
};

// Percent-encodes one path segment (everything but the unreserved characters).
QString encodeSegment(const QString &segment);
// Decodes a percent-encoded segment or query part ("+" is left alone).
QString decodePercent(const QString &text);

} // namespace qv::routing
