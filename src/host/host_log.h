#pragma once
// The host program's logging category, "qv.host" (defined in
// host_program.cpp); the library's areas have theirs in
// core/utils/log_categories.h.

#include <QLoggingCategory>

namespace qv::host {

Q_DECLARE_LOGGING_CATEGORY(lcHost)

} // namespace qv::host
