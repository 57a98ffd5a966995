/*
 * Keeps a copy of the watched company profile and turns it into display text. Each delivery
 * replaces the copy and emits one shared signal; the getters then work out their text afresh, so
 * no formatted string is cached and a language change needs only that same signal.
 */
#include "company_controller.h"

#include "features/company/data/company_providers.h"

namespace qv {

namespace {
const QString noValue = QStringLiteral("—");

// An absent value and a present but empty one both become the dash.
QString orDash(const std::optional<QString> &value) { return value && !value->isEmpty() ? *value : noValue; }
} // namespace

CompanyController::CompanyController(QObject *parent) : ScreenController(parent) {}

void CompanyController::start()
{
    m_profile.watch(container(), companyProfileProvider, [this](const CompanyProfile *profile) {
        // A null profile resets the copy, so no field of an earlier profile stays on display.
        m_value = profile ? *profile : CompanyProfile{};
        emit changed();
    });
}

QString CompanyController::planLabelOf(const QString &planName)
{
    if (planName.isEmpty())
        return {};
    return tr("%1 Plan").arg(planName);
}

QString CompanyController::planLabel() const { return planLabelOf(m_value.planName()); }
QString CompanyController::email() const { return m_value.email.isEmpty() ? noValue : m_value.email; }
QString CompanyController::phone() const { return orDash(m_value.phone); }
QString CompanyController::address() const { return orDash(m_value.address); }

QString CompanyController::location() const
{
    const QString line = m_value.locationLine();
    return line.isEmpty() ? noValue : line;
}

} // namespace qv
