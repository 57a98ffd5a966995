/*
 * Follows one client through a provider watcher: each delivery is copied into an optional, and the
 * text and colour getters work from that copy. One signal, shownChanged, tells the bindings to
 * read them again, both after a delivery and after a language change. Until a client arrives, or
 * once null is delivered, the getters return empty values.
 */
#include "client_detail_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "features/clients/data/client_providers.h"
#include "features/clients/presentation/client_labels.h"

namespace qv {

namespace {
const QString noValue = QStringLiteral("—");
} // namespace

ClientDetailController::ClientDetailController(QObject *parent) : ScreenController(parent) {}

ClientDetailController::~ClientDetailController() = default;

void ClientDetailController::setClientId(const QString &id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit clientIdChanged();
    // Before the start the id is only stored, because start() reads it then. Later a new id needs
    // a new watch, or the screen would stay on the previous client.
    if (isStarted())
        start();
}

void ClientDetailController::start()
{
    m_client.watch(container(), clientDetailProvider(m_id), [this](const ClientItem *client) {
        // Null clears the copy, so a previous client's details do not remain.
        m_loaded = client ? std::optional<ClientItem>(*client) : std::nullopt;
        emit shownChanged();
    });
}

QString ClientDetailController::name() const { return m_loaded ? m_loaded->name : QString(); }
QString ClientDetailController::initials() const { return m_loaded ? m_loaded->initials() : QString(); }
// fromRgba keeps the alpha of the stored value; the plain QColor constructor would ignore it.
QColor ClientDetailController::color() const { return m_loaded ? QColor::fromRgba(m_loaded->color) : QColor(); }
QString ClientDetailController::tagLabel() const { return m_loaded ? clientTagDisplay(m_loaded->tag) : QString(); }
QString ClientDetailController::visits() const { return m_loaded ? QString::number(m_loaded->visits) : QString(); }
QString ClientDetailController::spent() const { return m_loaded ? m_loaded->spentFormatted : QString(); }

QString ClientDetailController::lastVisit() const
{
    if (!m_loaded)
        return {};
    return clientLastVisitLabel(*m_loaded).value_or(noValue);
}

QString ClientDetailController::phone() const { return m_loaded ? m_loaded->phone : QString(); }
QString ClientDetailController::email() const { return m_loaded ? m_loaded->email : QString(); }
bool ClientDetailController::hasNotes() const { return m_loaded && m_loaded->notes && !m_loaded->notes->isEmpty(); }
QString ClientDetailController::notes() const { return m_loaded ? m_loaded->notes.value_or(QString()) : QString(); }

void ClientDetailController::bookAppointment() { pushTo(QStringLiteral("/bookings/new")); }

void ClientDetailController::back() { goBack(); }

} // namespace qv
