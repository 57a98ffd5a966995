#pragma once
// The More menu: seven sections of entries that lead to the screens without a
// tab of their own, and the filter that decides what the signed-in user sees.

#include "features/auth/data/auth_models.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv::more {

struct MoreMenuItem {
    QString label;
    std::optional<QString> subtitle;
    QString icon; // a Material icon name, drawn in the section's accent
    std::optional<QString> route; // an entry without one is never shown
    bool requiresBilling = false; // only for a user who may manage billing
};

struct MoreMenuSection {
    QString title;
    QString accent; // an AppColors name
    QString soft; // an AppColors name
    QList<MoreMenuItem> items;
};

namespace MoreMenu {
// The whole menu in the language in force, built afresh on each call.
QList<MoreMenuSection> sections();
// What `session` sees: entries with a route that need no billing rights or
// belong to a user who may manage billing; sections left empty are dropped.
QList<MoreMenuSection> sectionsFor(const AuthSession &session);
QList<MoreMenuSection> filter(QList<MoreMenuSection> sections, const AuthSession &session);
} // namespace MoreMenu

// "/customers" and "/bookings" are tabs: gone to; every other route is pushed.
bool opensByGoing(const QString &route);

// The owner card's place line: brand and branch joined when both are set and
// differ, else the branch's name, the business's name or "Your salon".
QString placeLine(const AuthSession &session);
// The owner card's plan line after "You're on ": the session's plan label, or
// "Pro Plan" when the session has no plan at all.
QString ownerPlanLabel(const AuthSession &session);

} // namespace qv::more
