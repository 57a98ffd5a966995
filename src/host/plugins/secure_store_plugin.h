#pragma once
// The secure-store channel over the desktop's keyring (Secret Service or
// KWallet, through QtKeychain). Every entry lives under one service name with
// the application's key as the entry's key. The plaintext fallback of
// QtKeychain is never enabled: without a keyring the store fails instead.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

namespace QKeychain {
class Job;
}

namespace qv::host {

class SecureStorePlugin : public QObject {
    Q_OBJECT
public:
    static inline const QString serviceName = QStringLiteral("quilvane-orv");

    explicit SecureStorePlugin(QObject *parent = nullptr);

    // Puts the handler on the secure-store channel.
    void registerChannel();

    // One call of the channel (see core/platform/method_channel.h).
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);

private:
    QCoro::Task<QVariant> read(QString key);
    QCoro::Task<void> write(QString key, QString value);
    QCoro::Task<void> remove(QString key);

    // Starts the job and waits for it; the job is freed afterwards.
    QCoro::Task<void> run(QKeychain::Job *job);
    // Turns a failed job into the channel's error.
    QCoro::Task<void> fail(int keychainError, QString keychainMessage);
};

} // namespace qv::host
