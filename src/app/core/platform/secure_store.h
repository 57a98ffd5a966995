#pragma once
// The secure key-value store, reached through the host's secure-store channel.
// A key that was never written (or was deleted) reads as no value. Failures of
// the store arrive as PlatformError and are passed on unchanged.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace qv::platform {

class SecureStore {
public:
    static QCoro::Task<std::optional<QString>> read(QString key);
    static QCoro::Task<void> write(QString key, QString value);
    static QCoro::Task<void> remove(QString key);
};

} // namespace qv::platform
