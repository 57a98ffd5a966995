/*
 * Builds the rows of the client list from a watched provider picked by the search text. The watch
 * callback stores the reply, and updateRows() derives the rows, the count text and the empty flag
 * from it together with the chip and the query. Changes of chip, query, language, palette or
 * watcher state end there too, so these values stay in step. Adding a client waits for the form to
 * close, then invalidates the lists.
 */
#include "clients_controller.h"

#include "core/errors/errors.h"
#include "core/routing/app_routes.h"
#include "core/routing/location.h"
#include "core/routing/router.h"
#include "core/theme/app_colors.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "features/clients/data/client_providers.h"

#include <QPointer>

namespace qv {

ClientListRow ClientListRow::card(const ClientItem &client, int indexInSection)
{
    ClientListRow row;
    // The prefix keeps card keys apart from heading keys, which start with "h": an id "A" gives
    // "cA", a heading "A" gives "hA".
    row.key = QStringLiteral("c") + client.id;
    row.indexInSection = indexInSection;
    row.clientId = client.id;
    row.name = client.name;
    row.initials = client.initials();
    row.color = QColor::fromRgba(client.color);
    row.tagLabel = clientTagDisplay(client.tag);
    const auto colors = clientTagColors(client.tag);
    row.tagBackground = colors.first;
    row.tagForeground = colors.second;
    row.phone = client.phone;
    row.email = client.email;
    row.visitsLabel = clientVisitsLabel(client.visits);
    row.lastVisitLabel = clientLastVisitLabel(client).value_or(QString());
    row.spent = client.spentFormatted;
    row.hasNotes = client.notes.has_value();
    row.notes = client.notes.value_or(QString());
    return row;
}

QList<ClientListRow> clientListRows(const QList<ClientItem> &clients, ClientsFilter filter, const QString &query)
{
    QList<ClientItem> visible;
    for (const ClientItem &c : clients)
        if (clientPassesFilter(c, filter) && clientMatchesText(c, query))
            visible.append(c);
    QList<ClientListRow> rows;
    QSet<QString> keys;
    // Grouping gets only the clients that passed both tests, so the headings are worked out from
    // what is visible.
    for (const ClientSection &section : ClientsMock::grouped(visible)) {
        ClientListRow header;
        header.key = QStringLiteral("h") + section.heading;
        header.isHeader = true;
        header.heading = section.heading;
        rows.append(header);
        int index = 0;
        for (const ClientItem &c : section.clients) {
            ClientListRow row = ClientListRow::card(c, index++);
            // The model needs unique keys; a reply may repeat an id.
            QString key = row.key;
            // Tries suffixes from 2 until one is free: three clients with the id 7 get "c7",
            // "c7#2" and "c7#3".
            for (int n = 2; keys.contains(key); ++n)
                key = row.key + QLatin1Char('#') + QString::number(n);
            row.key = key;
            keys.insert(key);
            rows.append(row);
        }
    }
    return rows;
}

ClientsController::ClientsController(QObject *parent) : ScreenController(parent)
{
    // Rows hold finished colours, not references to the theme, so a new palette means building
    // them again.
    connect(theme::AppColors::instance(), &theme::AppColors::paletteChanged, this, &ClientsController::updateRows);
    connect(&m_list, &state::ProviderWatcher::stateChanged, this, &ClientsController::updateRows);
}

ClientsController::~ClientsController() = default;

void ClientsController::start() { follow(); }

void ClientsController::retranslate() { updateRows(); }

void ClientsController::follow()
{
    m_list.watch(container(), clientsListProvider(m_query), [this](const QList<ClientItem> *clients) {
        // Tells a loaded but empty list from no list at all; m_loaded is empty in both cases, yet
        // only the first may show the empty state.
        m_hasList = clients != nullptr;
        m_loaded = clients ? *clients : QList<ClientItem>{};
        updateRows();
    });
}

void ClientsController::updateRows()
{
    const bool loaded = m_hasList;
    // The cast relies on Filter and ClientsFilter listing their values in the same order: Vip and
    // vip are both 3.
    m_rows.setRows(loaded ? clientListRows(m_loaded, ClientsFilter(int(m_filter)), m_query) : QList<ClientListRow>{});
    const QString count = loaded ? clientsCountLabel(m_loaded.size()) : QString();
    // exchange stores the new text before the signal goes out, so a slot reads the current value,
    // and an unchanged text emits nothing.
    if (std::exchange(m_countText, count) != count)
        emit countTextChanged();
    // Has to follow setRows(), since it counts the new rows.
    const bool empty = loaded && m_rows.count() == 0;
    if (std::exchange(m_showsEmpty, empty) != empty)
        emit showsEmptyChanged();
}

void ClientsController::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    // Before the start the text is only kept; start() then watches with it.
    if (isStarted())
        follow();
    // Applies the new text to whatever list is held now, without relying on the watch to call back
    // first.
    updateRows();
}

QString ClientsController::filterLabel(int filter) const
{
    // The argument is a plain int from QML, so it is checked before the cast; outside All to
    // Inactive the label is empty.
    if (filter < All || filter > Inactive)
        return {};
    return clientsFilterLabel(ClientsFilter(filter));
}

void ClientsController::selectFilter(int filter)
{
    if (filter < All || filter > Inactive || Filter(filter) == m_filter)
        return;
    m_filter = Filter(filter);
    emit filterChanged();
    updateRows();
}

void ClientsController::openClient(const QString &id)
{
    if (const std::optional<QString> path = routing::clientPath(id))
        pushTo(*path);
}

namespace {
// The form can stay open for long, so both objects are held by QPointer, which turns null if they
// are destroyed meanwhile. The parameters are values because references could dangle once the
// coroutine suspends.
QCoro::Task<void> addAndReload(QPointer<routing::Router> router, QPointer<state::Container> container)
{
    if (!router)
        co_return;
    co_await router->pushForResult(routing::Location::parse(QStringLiteral("/customers/new")));
    if (container)
        container->invalidate(clientsListProvider);
}
} // namespace

void ClientsController::addClient()
{
    try {
        // Detached because the click handler cannot wait for the form; the catch logs what is
        // thrown while starting.
        detach(addAndReload(QPointer<routing::Router>(&router()), QPointer<state::Container>(&container())), "Add client");
    } catch (...) {
        qCWarning(lcClients).noquote() << "The new-client form could not be opened:" << errorText(std::current_exception());
    }
}

} // namespace qv
