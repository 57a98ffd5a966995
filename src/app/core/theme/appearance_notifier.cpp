/*
 * Reads the stored appearance choices at start and stores new ones, in coroutines whose failures
 * end in a log warning. The restore and the setters can interleave while a read is pending, so two
 * flags record which choices were made meanwhile, and the restore fills in only the others.
 */
#include "appearance_notifier.h"

#include "core/api/token_storage.h"
#include "core/platform/secure_store.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"

#include <QPointer>

namespace qv::theme {

void AppearanceNotifier::start() { detach(_restore(), "appearance restore"); }

QCoro::Task<void> AppearanceNotifier::_restore()
{
    // The holder may be destroyed while a read is pending, so this pointer is checked after the
    // reads before any member is touched.
    QPointer<AppearanceNotifier> self(this);
    std::optional<QString> storedTheme;
    std::optional<QString> storedTextSize;
    bool failed = false;
    try {
        storedTheme = co_await platform::SecureStore::read(storageKeys::theme);
        if (!self)
            co_return;
        storedTextSize = co_await platform::SecureStore::read(storageKeys::textSize);
    } catch (const std::exception &error) {
        // A failed read leaves the choices in force; nothing is shown.
        qCWarning(lcTheme).noquote() << "Appearance choices not read:" << error.what();
        // One failed read drops both results: a theme that was read is not applied when the text
        // size then fails.
        failed = true;
    } catch (...) {
        qCWarning(lcTheme).noquote() << "Appearance choices not read";
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        m_restoreFinished = true;
        emit restored();
        co_return;
    }

    // A missing or unknown stored name matches no choice and gives the default.
    const AppThemeChoice theme = themeChoiceFromName(storedTheme.value_or(QString())).value_or(AppThemeChoice::system);
    const TextSizeChoice textSize =
        textSizeChoiceFromName(storedTextSize.value_or(QString())).value_or(TextSizeChoice::standard);
    // A choice made while the read was under way is newer than the stored one.
    setState({m_themeChosen ? state().theme : theme, m_textSizeChosen ? state().textSize : textSize});
    // Set before the signal, so that a slot asking restoreFinished() already gets true.
    m_restoreFinished = true;
    emit restored();
}

QCoro::Task<void> AppearanceNotifier::setTheme(AppThemeChoice theme)
{
    // Set before the first suspension, so a restore that resumes later sees it. If dark is picked
    // while light and large are being read, the result is dark and large.
    m_themeChosen = true;
    setState(state().copyWith(theme));
    try {
        co_await platform::SecureStore::write(storageKeys::theme, name(theme));
    } catch (const std::exception &error) {
        qCWarning(lcTheme).noquote() << "Theme choice not stored:" << error.what();
    } catch (...) {
        qCWarning(lcTheme).noquote() << "Theme choice not stored";
    }
}

QCoro::Task<void> AppearanceNotifier::setTextSize(TextSizeChoice textSize)
{
    m_textSizeChosen = true;
    setState(state().copyWith(std::nullopt, textSize));
    try {
        // No member is used after this wait, so the write may outlast the holder.
        co_await platform::SecureStore::write(storageKeys::textSize, name(textSize));
    } catch (const std::exception &error) {
        qCWarning(lcTheme).noquote() << "Text size choice not stored:" << error.what();
    } catch (...) {
        qCWarning(lcTheme).noquote() << "Text size choice not stored";
    }
}

} // namespace qv::theme
