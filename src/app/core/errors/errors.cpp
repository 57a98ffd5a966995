/*
 * Builds the error objects and turns them, or any captured exception, into text to show or log.
 */
#include "core/errors/errors.h"

namespace qv {

ApiException::ApiException(QString message, std::optional<int> statusCode, std::optional<FieldErrors> errors)
    : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_statusCode(statusCode),
      m_errors(std::move(errors))
{
}

QString ApiException::displayMessage() const
{
    // Only the first field counts: if its list is empty, the general message is used even when a
    // later field has texts.
    if (m_errors && !m_errors->isEmpty() && !m_errors->first().second.isEmpty())
        return m_errors->first().second.first();
    return m_message;
}

QString ApiException::toString() const
{
    const QString status = m_statusCode ? QString::number(*m_statusCode) : QStringLiteral("null");
    return QStringLiteral("ApiException(") + status + QStringLiteral("): ") + m_message;
}

namespace platform {

// The base is initialised before the members, so what() is composed before code and message are
// moved from.
PlatformError::PlatformError(QString code, QString message)
    : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()), m_code(std::move(code)),
      m_message(std::move(message))
{
}

} // namespace platform

QString errorText(const std::exception_ptr &error)
{
    if (!error)
        return {};
    // Rethrowing recovers the concrete type; the std::exception handler must follow the two types
    // derived from it, or it would catch them first.
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        return e.toString();
    } catch (const platform::PlatformError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace qv
