/*
 * Runs a dbus-daemon child on a configuration of its own and points the process's environment at
 * it. The constructor writes the configuration, forks and blocks until the child has printed its
 * address into a pipe. A step that fails returns early with the address empty, and the destructor
 * undoes only what was reached, going by the process id and the directory name.
 */
#include "private_bus.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {

PrivateSessionBus::PrivateSessionBus()
{
    char pattern[] = "/tmp/qv-bus-XXXXXX";
    if (!mkdtemp(pattern))
        return;
    m_directory = pattern;
    const std::string config = m_directory + "/bus.conf";
    {
        // The inner block closes the stream, so the file is complete before the daemon reads it.
        std::ofstream out(config);
        out << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
            << m_directory
            << "</listen><auth>EXTERNAL</auth>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    }
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string configArg = "--config-file=" + config;
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The bus must not outlive a test that crashes or is killed, nor hold
        // the test's output open.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A parent that died before prctl took effect sends no death signal; a changed parent id
        // reveals that.
        if (getppid() != parent)
            _exit(1);
        dup2(fds[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, 2);
        close(fds[0]);
        execlp("dbus-daemon", "dbus-daemon", configArg.c_str(), "--nofork", "--print-address=1", (char *)nullptr);
        _exit(127);
    }
    // With this copy of the write end open, the read below would never meet the end of the pipe if
    // the daemon died without printing.
    close(fds[1]);
    if (m_pid < 0) {
        close(fds[0]);
        return;
    }
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    m_address = line;
    if (!m_address.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
    // Nothing may try to start a bus of its own.
    unsetenv("DISPLAY");
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    if (!m_directory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }
}

PrivateSessionBus &privateSessionBus()
{
    static PrivateSessionBus bus;
    return bus;
}

} // namespace qv::test
