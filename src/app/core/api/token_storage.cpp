/*
 * Gives each stored session value a pair of read and write calls, some with a clear call, over a
 * fixed key in the secure store. The methods use no members, so copies of the object are
 * interchangeable. Apart from clearAll(), they are not coroutines themselves but hand the store's
 * own task to the caller, who awaits it.
 */
#include "core/api/token_storage.h"

#include "core/platform/secure_store.h"

namespace qv {

using platform::SecureStore;

QCoro::Task<std::optional<QString>> TokenStorage::readToken() const { return SecureStore::read(storageKeys::token); }
QCoro::Task<void> TokenStorage::writeToken(QString token) const
{
    // The text is taken by value so that it can be moved on into the store call.
    return SecureStore::write(storageKeys::token, std::move(token));
}
QCoro::Task<void> TokenStorage::clearToken() const { return SecureStore::remove(storageKeys::token); }

QCoro::Task<std::optional<QString>> TokenStorage::readProfile() const { return SecureStore::read(storageKeys::profile); }
QCoro::Task<void> TokenStorage::writeProfile(QString profileJson) const
{
    return SecureStore::write(storageKeys::profile, std::move(profileJson));
}

QCoro::Task<std::optional<QString>> TokenStorage::readLastEmail() const { return SecureStore::read(storageKeys::lastEmail); }
QCoro::Task<void> TokenStorage::writeLastEmail(QString email) const
{
    return SecureStore::write(storageKeys::lastEmail, std::move(email));
}

QCoro::Task<std::optional<QString>> TokenStorage::readBranchId() const { return SecureStore::read(storageKeys::branchId); }
QCoro::Task<void> TokenStorage::writeBranchId(QString branchId) const
{
    return SecureStore::write(storageKeys::branchId, std::move(branchId));
}
QCoro::Task<void> TokenStorage::clearBranchId() const { return SecureStore::remove(storageKeys::branchId); }

QCoro::Task<std::optional<QString>> TokenStorage::readLocale() const { return SecureStore::read(storageKeys::locale); }
QCoro::Task<void> TokenStorage::writeLocale(QString code) const
{
    return SecureStore::write(storageKeys::locale, std::move(code));
}

// Each removal is awaited before the next starts, and a failure skips the rest. The token goes
// first, so a later failure cannot leave it behind. The last email and the locale are kept.
QCoro::Task<void> TokenStorage::clearAll() const
{
    co_await SecureStore::remove(storageKeys::token);
    co_await SecureStore::remove(storageKeys::branchId);
    co_await SecureStore::remove(storageKeys::profile);
}

} // namespace qv
