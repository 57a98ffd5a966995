#pragma once
// The company screen: the business's profile, read-only (it is edited on the
// service's web dashboard).

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "features/company/data/company_profile.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

class CompanyController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *profile READ profile CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // "Pro Plan" / "Πλάνο Pro" / "Plani Pro"; empty without a plan.
    Q_PROPERTY(QString planLabel READ planLabel NOTIFY changed)
    // The detail rows' values, "—" where there is nothing to show.
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString location READ location NOTIFY changed)
    // Empty when there is none: the card is not shown.
    Q_PROPERTY(QString bookingUrl READ bookingUrl NOTIFY changed)
    // Empty when there is none: the storefront tile stands in.
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY changed)

public:
    explicit CompanyController(QObject *parent = nullptr);

    state::ProviderWatcher *profile() { return &m_profile; }
    QString name() const { return m_value.name; }
    QString planLabel() const;
    QString email() const;
    QString phone() const;
    QString address() const;
    QString location() const;
    QString bookingUrl() const { return m_value.bookingUrl.value_or(QString()); }
    QString logoUrl() const { return m_value.logoUrl.value_or(QString()); }

    // The plan label of `planName` (already capitalised) in the language in force.
    static QString planLabelOf(const QString &planName);

signals:
    void changed();

protected:
    void start() override;
    void retranslate() override { emit changed(); }

private:
    state::ProviderWatcher m_profile;
    CompanyProfile m_value;
};

} // namespace qv
