#pragma once
// An in-memory secure store registered on the secure-store channel, for tests.

#include <QMap>
#include <QString>
#include <QStringList>

namespace qv::test {

class FakeSecureStore {
public:
    // Registers this store on the channel (replacing any other handler).
    void install();

    QMap<QString, QString> entries;
    // When set, every call fails with a PlatformError "store_error".
    bool failing = false;
    // Keys whose reads or deletes fail, to reach failure paths one step at a time.
    QStringList failingReads;
    QStringList failingDeletes;
    // Every call as "method key", in order.
    QStringList calls;
};

} // namespace qv::test
