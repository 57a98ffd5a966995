#pragma once
// The services screen: the branch's services under a row of category chips.
// Read-only; the chosen chip lives as long as the screen and is changed only
// by a tap on a chip.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/catalog/data/catalog_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

// One chip: its key (the category as written, or "All") and its label.
struct ServiceChipRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    QString key, label;
    bool selected = false;
    bool operator==(const ServiceChipRow &) const = default;
};

// One service card.
struct ServiceRow {
    Q_GADGET
    // The record id.
    Q_PROPERTY(QString key MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    // The category as written, " · " and the duration (built even when a part is empty).
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString price MEMBER price)
    // The AppColors entry of the category's colour.
    Q_PROPERTY(QString colorName MEMBER colorName)
public:
    QString id, name, detail, price, colorName;
    bool operator==(const ServiceRow &) const = default;
};

class ServicesController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::state::ProviderWatcher *services READ services CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *chips READ chips CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)
    // The chosen chip's key as the user left it ("All" at first).
    Q_PROPERTY(QString chosen READ chosen NOTIFY chosenChanged)

public:
    explicit ServicesController(QObject *parent = nullptr);

    state::ProviderWatcher *services() { return &m_services; }
    state::RowListModel *chips() { return &m_chips; }
    state::RowListModel *rows() { return &m_rows; }
    QList<ServiceChipRow> chipRows() const { return m_chips.rows(); }
    QList<ServiceRow> serviceRows() const { return m_rows.rows(); }
    QString chosen() const { return m_chosen; }

    // A tap on a chip (the selected one too): it becomes the choice.
    Q_INVOKABLE void choose(const QString &key);

signals:
    void chosenChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void show(const QList<ServiceItem> *services);
    void rebuild();

    state::ProviderWatcher m_services;
    state::RowModel<ServiceChipRow> m_chips{[](const ServiceChipRow &row) { return row.key; }};
    state::RowModel<ServiceRow> m_rows{[](const ServiceRow &row) { return row.id; }};
    QList<ServiceItem> m_list;
    QString m_chosen;
};

} // namespace qv
