#pragma once
// The two rules every record avatar follows (bookings, clients, staff): which
// palette entry an id text takes, and which initials a name shows.

#include <QString>

#include <cstdint>

namespace qv {

// Jenkins' one-at-a-time hash over the text's UTF-16 code units, kept to its
// low 30 bits and never 0 (the empty text gives 1). Stable across runs and
// builds, so a record keeps its colour; take it modulo the palette's size.
std::uint32_t idTextHash(const QString &text);

// The initials of a name: the trimmed name split at runs of white space; two
// or more parts give the first character of each of the first two, fewer give
// the first character of the name as stored (before trimming); upper-cased.
// The empty name gives the empty text.
QString nameInitials(const QString &name);

} // namespace qv
