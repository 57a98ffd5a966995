#include "add_client_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/clients/data/client_providers.h"
#include "features/dashboard/data/dashboard_providers.h"

#include <memory>

namespace qv {

AddClientController::AddClientController(QObject *parent) : ScreenController(parent) {}

AddClientController::~AddClientController() = default;

void AddClientController::edit(QString NewClientBody::*field, const QString &text, QString *error)
{
    if (m_body.*field == text)
        return;
    m_body.*field = text;
    if (!error->isEmpty()) {
        error->clear();
        emit errorsChanged();
    }
    emit formChanged();
}

void AddClientController::setName(const QString &text) { edit(&NewClientBody::name, text, &m_nameError); }
void AddClientController::setPhone(const QString &text) { edit(&NewClientBody::phone, text, &m_phoneError); }
void AddClientController::setEmail(const QString &text) { edit(&NewClientBody::email, text, &m_emailError); }
void AddClientController::setNote(const QString &text) { edit(&NewClientBody::notes, text, &m_noteError); }

void AddClientController::showFieldErrors(const QList<QPair<QString, QStringList>> &errors)
{
    m_nameError.clear();
    m_phoneError.clear();
    m_emailError.clear();
    m_noteError.clear();
    for (const auto &[field, texts] : errors) {
        const QString first = texts.value(0);
        if (field == QLatin1String("name"))
            m_nameError = first;
        else if (field == QLatin1String("phone"))
            m_phoneError = first;
        else if (field == QLatin1String("email"))
            m_emailError = first;
        else if (field == QLatin1String("notes"))
            m_noteError = first;
    }
    emit errorsChanged();
}

void AddClientController::save()
{
    if (!canSave())
        return;
    const NewClientBody body = m_body;
    const QString key = m_keys.keyFor(body);
    m_saving = true;
    emit formChanged();
    struct Result {
        QString id, name;
        QList<QPair<QString, QStringList>> fieldErrors;
    };
    auto result = std::make_shared<Result>();
    run("Create client",
        {
            .request = [body, key, result](state::Container &c) -> QCoro::Task<void> {
                const std::shared_ptr<ClientsApi> api = c.read(clientsApiProvider);
                try {
                    const CreatedClient created = co_await api->create(body.name, body.email, body.phone, body.notes, key);
                    result->id = created.id;
                    result->name = created.name;
                } catch (const ApiException &e) {
                    result->fieldErrors = e.errors().value_or(FieldErrors{});
                    throw;
                }
            },
            // The lists, and the dashboard's client figures.
            .invalidate =
                [](state::Container &c) {
                    c.invalidate(clientsListProvider);
                    c.invalidate(dashboardSummaryProvider);
                },
            .done =
                [this, result](const ActionOutcome &outcome) {
                    m_saving = false;
                    emit formChanged();
                    showFieldErrors(result->fieldErrors);
                    if (outcome.ok) {
                        SnackHost::instance()->enqueue(tr("%1 added").arg(result->name));
                        try {
                            router().pop(result->id);
                        } catch (...) {
                            qCWarning(lcClients).noquote() << "Could not close the form:" << errorText(std::current_exception());
                        }
                    } else {
                        SnackHost::instance()->enqueue(outcome.message());
                    }
                    emit saveFinished(outcome.ok);
                },
        });
}

void AddClientController::back()
{
    try {
        router().pop();
    } catch (...) {
        qCWarning(lcClients).noquote() << "Could not close the form:" << errorText(std::current_exception());
    }
}

} // namespace qv
