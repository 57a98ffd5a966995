#include "host_program.h"

#include "host_log.h"
#include "main.h"

#include "core/utils/detached.h"

#include <QGuiApplication>

#include <exception>

namespace qv::host {

Q_LOGGING_CATEGORY(lcHost, "qv.host")

void configureApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quilvane.Orv"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

HostProgram::HostProgram(AppEntry entry, QString stateFile)
    : m_entry(entry ? std::move(entry) : AppEntry(&qv::appMain)), m_window(std::make_unique<MainWindow>(std::move(stateFile))),
      m_plugins(std::make_unique<HostPlugins>(m_window.get()))
{
}

HostProgram::~HostProgram()
{
    m_quitSignals.reset();
    // The window and its screens first, then what the library holds, while
    // the application object is still there.
    m_window.reset();
    qv::appShutdown();
}

void HostProgram::start()
{
    // The library reaches the platform only through these channels, so they
    // exist before its first line runs.
    m_plugins->registerAll();
    if (!m_quitSignals) {
        m_quitSignals = std::make_unique<QuitSignals>();
        QObject::connect(
            m_quitSignals.get(), &QuitSignals::received, QCoreApplication::instance(),
            [](int signal) {
                qCInfo(lcHost).noquote() << "Quitting on signal" << signal;
                QCoreApplication::quit();
            },
            Qt::SingleShotConnection);
    }
    detach(run(this), "Start-up");
}

QCoro::Task<void> HostProgram::run(HostProgram *self)
{
    // The program outlives its run: it is destroyed only after the event loop.
    try {
        co_await self->m_entry(*self->m_window);
    } catch (const std::exception &error) {
        qCWarning(lcHost).noquote() << "Start-up failed:" << error.what();
    } catch (...) {
        qCWarning(lcHost).noquote() << "Start-up failed with an unknown error";
    }
    // A failed start still shows the window rather than leaving an invisible
    // process behind.
    self->m_window->show();
}

} // namespace qv::host
