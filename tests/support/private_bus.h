#pragma once
// A private D-Bus session bus for one test process, with nothing on it and
// nothing that can be started on it. It points DBUS_SESSION_BUS_ADDRESS at
// itself, so every library in the process (QtDBus, GLib) uses it from its first
// call: start it before the application exists, from the test's
//     QV_TEST_MAIN_BEFORE_APPLICATION(TestClass, qv::test::startPrivateSessionBus)
// (a file-scope one would start in every test of its program).

#include <string>
#include <sys/types.h>

namespace qv::test {

class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Empty when the bus could not be started (the tests that need it fail).
    const std::string &address() const { return m_address; }

private:
    pid_t m_pid = -1;
    std::string m_directory;
    std::string m_address;
};

// The process's one private bus, started on the first call; it stops when the
// process ends.
PrivateSessionBus &privateSessionBus();
inline void startPrivateSessionBus() { privateSessionBus(); }

} // namespace qv::test
