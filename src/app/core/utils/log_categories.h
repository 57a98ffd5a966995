#pragma once
// One logging category per area, named "qv.<area>". Failures are written at
// warning level, routine lines at debug or info; an area is quietened or
// opened with QT_LOGGING_RULES, e.g. "qv.api.debug=true" or "qv.theme=false".
// Never log a password, a token, the Authorization or X-App-Key values, or a
// request body.

#include <QLoggingCategory>

namespace qv {

// core
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcL10n)
Q_DECLARE_LOGGING_CATEGORY(lcRouting)
Q_DECLARE_LOGGING_CATEGORY(lcScreen)
Q_DECLARE_LOGGING_CATEGORY(lcState)
Q_DECLARE_LOGGING_CATEGORY(lcTheme)
Q_DECLARE_LOGGING_CATEGORY(lcUtils)
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)

// features
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
Q_DECLARE_LOGGING_CATEGORY(lcBookings)
Q_DECLARE_LOGGING_CATEGORY(lcCalendar)
Q_DECLARE_LOGGING_CATEGORY(lcClients)
Q_DECLARE_LOGGING_CATEGORY(lcDashboard)
Q_DECLARE_LOGGING_CATEGORY(lcInquiries)
Q_DECLARE_LOGGING_CATEGORY(lcIntegrations)
Q_DECLARE_LOGGING_CATEGORY(lcNotifications)
Q_DECLARE_LOGGING_CATEGORY(lcOffers)
Q_DECLARE_LOGGING_CATEGORY(lcPayments)
Q_DECLARE_LOGGING_CATEGORY(lcReports)
Q_DECLARE_LOGGING_CATEGORY(lcReviews)

} // namespace qv
