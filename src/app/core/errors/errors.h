#pragma once
// The error types of the application, below every area that throws or shows
// them. ApiException is the one that screens show; the others are distinct so
// that callers catching ApiException let them pass (a provider then shows them
// through its error state).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace qv {

// Per-field errors of a failed reply, in the order the reply lists them.
using FieldErrors = QList<QPair<QString, QStringList>>;

class ApiException : public std::runtime_error {
public:
    explicit ApiException(QString message, std::optional<int> statusCode = std::nullopt,
                          std::optional<FieldErrors> errors = std::nullopt);

    const QString &message() const { return m_message; }
    std::optional<int> statusCode() const { return m_statusCode; }
    const std::optional<FieldErrors> &errors() const { return m_errors; }

    // The first text of the first field's list when there is one, else the message.
    QString displayMessage() const;
    // "ApiException(" + status (or null) + "): " + message.
    QString toString() const;

private:
    QString m_message;
    std::optional<int> m_statusCode;
    std::optional<FieldErrors> m_errors;
};

// Bytes that are not valid text in their charset, or text that is not JSON.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A JSON value of the wrong type where a reader expects another.
class TypeError : public std::runtime_error {
public:
    explicit TypeError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// An operation that cannot run in the current state ("Not ready").
class StateError : public std::runtime_error {
public:
    explicit StateError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

namespace platform {

// The one error type a method-channel call fails with (core/platform).
class PlatformError : public std::runtime_error {
public:
    PlatformError(QString code, QString message);
    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }

    static inline const QString notImplemented = QStringLiteral("not_implemented");
    static inline const QString notConfigured = QStringLiteral("not_configured");
    static inline const QString invalidArguments = QStringLiteral("invalid_arguments");
    static inline const QString storeUnavailable = QStringLiteral("store_unavailable");
    static inline const QString storeError = QStringLiteral("store_error");
    static inline const QString notificationsUnavailable = QStringLiteral("notifications_unavailable");

private:
    QString m_code;
    QString m_message;
};

} // namespace platform

// The text of any error for a log line or a screen that prints an error's text
// form: ApiException's own form, else the error's message.
QString errorText(const std::exception_ptr &error);

} // namespace qv
