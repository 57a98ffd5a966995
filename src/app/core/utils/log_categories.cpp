/*
 * Defines the categories declared in the header, each exactly once, so that all code logging to an
 * area shares one object that filter rules reach by its string.
 */
#include "core/utils/log_categories.h"

namespace qv {

// With no level as a third argument, a category starts with its message types enabled until a rule
// says otherwise.
Q_LOGGING_CATEGORY(lcApp, "qv.app")
Q_LOGGING_CATEGORY(lcApi, "qv.api")
Q_LOGGING_CATEGORY(lcL10n, "qv.l10n")
Q_LOGGING_CATEGORY(lcRouting, "qv.routing")
Q_LOGGING_CATEGORY(lcScreen, "qv.screen")
Q_LOGGING_CATEGORY(lcState, "qv.state")
Q_LOGGING_CATEGORY(lcTheme, "qv.theme")
Q_LOGGING_CATEGORY(lcUtils, "qv.utils")
Q_LOGGING_CATEGORY(lcWidgets, "qv.widgets")

Q_LOGGING_CATEGORY(lcAuth, "qv.auth")
Q_LOGGING_CATEGORY(lcBookings, "qv.bookings")
Q_LOGGING_CATEGORY(lcCalendar, "qv.calendar")
Q_LOGGING_CATEGORY(lcClients, "qv.clients")
Q_LOGGING_CATEGORY(lcDashboard, "qv.dashboard")
Q_LOGGING_CATEGORY(lcInquiries, "qv.inquiries")
Q_LOGGING_CATEGORY(lcIntegrations, "qv.integrations")
Q_LOGGING_CATEGORY(lcNotifications, "qv.notifications")
Q_LOGGING_CATEGORY(lcOffers, "qv.offers")
Q_LOGGING_CATEGORY(lcPayments, "qv.payments")
Q_LOGGING_CATEGORY(lcReports, "qv.reports")
Q_LOGGING_CATEGORY(lcReviews, "qv.reviews")

} // namespace qv
