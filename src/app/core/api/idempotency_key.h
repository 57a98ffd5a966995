#pragma once
#include <QString>

namespace qv {

// A fresh random version-4 UUID in lower-case 8-4-4-4-12 form, from the
// system's cryptographically secure source. Create forms make one when they
// open and send it with every attempt of their one creation request.
QString newIdempotencyKey();

} // namespace qv
