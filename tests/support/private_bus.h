#pragma once
// A private D-Bus session bus for one test process, with nothing on it and
// nothing that can be started on it. Declare one at file scope: it starts
// before main() and points DBUS_SESSION_BUS_ADDRESS at itself, so every
// library in the process (QtDBus, GLib) uses it from its first call.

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

} // namespace qv::test
