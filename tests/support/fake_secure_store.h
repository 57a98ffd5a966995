#pragma once
// An in-memory secure store registered on the secure-store channel, for tests.

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qv::test {

class FakeSecureStore {
public:
    // Registers this store on the channel (replacing any other handler).
    void install();

    QMap<QString, QString> entries;
    // When set, every call fails with a PlatformError of `failingCode`.
    bool failing = false;
    // Keys whose reads, writes or deletes fail, to reach failure paths one step at a time.
    QStringList failingReads;
    QStringList failingWrites;
    QStringList failingDeletes;
    // The code failures carry: "store_error" (the keyring refused or failed)
    // or "store_unavailable" (no keyring at all).
    QString failingCode = QStringLiteral("store_error");
    // Writes take this long (a keyring that asks before it stores).
    int writeDelayMs = 0;
    // Every call as "method key", in order.
    QStringList calls;

private:
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);
};

} // namespace qv::test
