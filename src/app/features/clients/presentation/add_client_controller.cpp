/*
 * Keeps the new client's form in m_body and saves it. The setters all go through edit(), which
 * stores the text and drops that field's error; save() takes a snapshot, sends it, has the
 * affected providers computed again and then reports through a snack bar and saveFinished.
 * m_saving spans the time from the start of a save to its outcome, and both ends emit formChanged
 * so that bound views follow.
 */
#include "add_client_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/utils/log_categories.h"
#include "core/utils/words.h"
#include "core/widgets/snack_host.h"
#include "features/clients/data/client_providers.h"
#include "features/dashboard/data/dashboard_providers.h"

#include <memory>

namespace qv {

AddClientController::AddClientController(QObject *parent) : ScreenController(parent) {}

AddClientController::~AddClientController() = default;

void AddClientController::edit(QString NewClientBody::*field, const QString &typed, QStringView serviceName, bool oneLine)
{
    const QString text = oneLine ? qv::text::oneLine(typed) : typed;
    if (m_body.*field == text) {
        if (text != typed)
            emit formChanged(); // the field shows what is kept, not the line break it was handed
        return;
    }
    m_body.*field = text;
    // The name given here has to match the key in the service's field errors, which is why the
    // setters pass "notes" for the note. Other fields keep their errors.
    if (m_errors.clear({serviceName}))
        emit errorsChanged();
    emit formChanged();
}

// Name, phone and email are reduced to one line before they are stored; the note keeps its line
// breaks.
void AddClientController::setName(const QString &text) { edit(&NewClientBody::name, text, u"name", true); }
void AddClientController::setPhone(const QString &text) { edit(&NewClientBody::phone, text, u"phone", true); }
void AddClientController::setEmail(const QString &text) { edit(&NewClientBody::email, text, u"email", true); }
void AddClientController::setNote(const QString &text) { edit(&NewClientBody::notes, text, u"notes", false); }

void AddClientController::save()
{
    if (!canSave())
        return;
    // Request and key both come from this copy, so typing during the save cannot make them differ
    // from each other.
    const NewClientBody body = m_body;
    const QString key = m_keys.keyFor(body);
    m_saving = true;
    emit formChanged();
    struct Result {
        QString id, name;
    };
    // Carries the created client from the request to the done callback; a local of save() would be
    // gone by then.
    auto result = std::make_shared<Result>();
    // The request and the invalidation work from copies and the container and do not capture the
    // controller; the done callback does.
    run("Create client",
        {
            .request = [body, key, result](state::Container &c) -> QCoro::Task<void> {
                const std::shared_ptr<ClientsApi> api = c.read(clientsApiProvider);
                const CreatedClient created = co_await api->create(body.name, body.email, body.phone, body.notes, key);
                result->id = created.id;
                result->name = created.name;
            },
            // The lists, and the dashboard's client figures.
            .invalidate =
                [](state::Container &c) {
                    c.invalidate(clientsListProvider);
                    c.invalidate(dashboardSummaryProvider);
                },
            .done =
                [this, result](const ActionOutcome &outcome) {
                    // Cleared on success and failure alike, so a failed save does not leave the
                    // form in its saving state.
                    m_saving = false;
                    emit formChanged();
                    if (m_errors.show(outcome.fieldErrors))
                        emit errorsChanged();
                    if (outcome.ok) {
                        SnackHost::instance()->enqueue(tr("%1 added").arg(result->name));
                        // Leaving with the new id tells this exit from back(), which passes none.
                        goBack(result->id);
                    } else {
                        SnackHost::instance()->enqueue(outcome.message());
                    }
                    emit saveFinished(outcome.ok);
                },
        });
}

void AddClientController::back() { goBack(); }

} // namespace qv
