#pragma once
// The one wrapper through which the session, the REST client, the sign-in
// screen and the language holder reach the secure store. It catches nothing:
// a failure of the store reaches the caller unchanged.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace qv {

namespace storageKeys {
inline const QString token = QStringLiteral("qv_brands_token");
inline const QString profile = QStringLiteral("qv_brands_profile");
inline const QString lastEmail = QStringLiteral("qv_brands_last_email");
inline const QString branchId = QStringLiteral("qv_brands_branch_id");
inline const QString locale = QStringLiteral("qv_brands_locale");
inline const QString theme = QStringLiteral("qv_brands_theme");
inline const QString textSize = QStringLiteral("qv_brands_text_size");
inline const QString notificationPromptSnoozedUntil = QStringLiteral("notif_prompt_snoozed_until");
} // namespace storageKeys

class TokenStorage {
public:
    QCoro::Task<std::optional<QString>> readToken() const;
    QCoro::Task<void> writeToken(QString token) const;
    QCoro::Task<void> clearToken() const;

    QCoro::Task<std::optional<QString>> readProfile() const;
    QCoro::Task<void> writeProfile(QString profileJson) const;

    QCoro::Task<std::optional<QString>> readLastEmail() const;
    QCoro::Task<void> writeLastEmail(QString email) const;

    QCoro::Task<std::optional<QString>> readBranchId() const;
    QCoro::Task<void> writeBranchId(QString branchId) const;
    QCoro::Task<void> clearBranchId() const;

    QCoro::Task<std::optional<QString>> readLocale() const;
    QCoro::Task<void> writeLocale(QString code) const;

    // Deletes the token, the branch id and the profile, one after the other;
    // what was deleted before a failure stays deleted.
    QCoro::Task<void> clearAll() const;
};

} // namespace qv
