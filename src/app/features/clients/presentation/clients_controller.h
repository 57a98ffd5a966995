#pragma once
// The controller of the Clients tab: the server's answer for the search text
// as typed (each text its own provider member, so a late answer for an older
// text never shows under a newer one), narrowed locally by the tag chip and
// the text test, under letter headings in the order of the reply.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/clients/data/client_models.h"
#include "features/clients/presentation/client_labels.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

// One row of the list: a letter heading or a client card.
struct ClientListRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool isHeader MEMBER isHeader)
    Q_PROPERTY(QString heading MEMBER heading)
    // Card: its place in its own section (the entrance's stagger).
    Q_PROPERTY(int indexInSection MEMBER indexInSection)
    Q_PROPERTY(QString clientId MEMBER clientId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString tagLabel MEMBER tagLabel)
    Q_PROPERTY(QColor tagBackground MEMBER tagBackground)
    Q_PROPERTY(QColor tagForeground MEMBER tagForeground)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString visitsLabel MEMBER visitsLabel)
    // Empty: no last-visit chip.
    Q_PROPERTY(QString lastVisitLabel MEMBER lastVisitLabel)
    Q_PROPERTY(QString spent MEMBER spent)
    // A notes line shows whenever the client has notes, even empty ones.
    Q_PROPERTY(bool hasNotes MEMBER hasNotes)
    Q_PROPERTY(QString notes MEMBER notes)
public:
    QString key;
    bool isHeader = false;
    QString heading;
    int indexInSection = 0;
    QString clientId, name, initials;
    QColor color;
    QString tagLabel;
    QColor tagBackground, tagForeground;
    QString phone, email, visitsLabel, lastVisitLabel, spent;
    bool hasNotes = false;
    QString notes;

    // In the language, theme and date in force now.
    static ClientListRow card(const ClientItem &client, int indexInSection);
    bool operator==(const ClientListRow &) const = default;
};

// The visible rows of a loaded list: the clients that pass the filter and
// the text test, under their letter headings.
QList<ClientListRow> clientListRows(const QList<ClientItem> &clients, ClientsFilter filter, const QString &query);

class ClientsController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Loading / Error / Content of the current search text's list; retry(), refresh().
    Q_PROPERTY(qv::state::ProviderWatcher *list READ list CONSTANT)
    // Headings and cards (roles: ClientListRow's properties).
    Q_PROPERTY(qv::state::RowListModel *rows READ rows CONSTANT)
    // "N clients" for a loaded list (before the chip and the text test); empty otherwise.
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    // A loaded list of which nothing is left to show.
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY showsEmptyChanged)
    Q_PROPERTY(Filter filter READ filter NOTIFY filterChanged)
    // The search text exactly as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)

public:
    enum Filter { All, NewClient, Regular, Vip, Inactive };
    Q_ENUM(Filter)

    explicit ClientsController(QObject *parent = nullptr);
    ~ClientsController() override;

    state::ProviderWatcher *list() { return &m_list; }
    state::RowListModel *rows() { return &m_rows; }
    QList<ClientListRow> rowList() const { return m_rows.rows(); }
    QString countText() const { return m_countText; }
    bool showsEmpty() const { return m_showsEmpty; }
    Filter filter() const { return m_filter; }
    QString query() const { return m_query; }
    void setQuery(const QString &query);

    // A chip's label in the language in force.
    Q_INVOKABLE QString filterLabel(int filter) const;
    // A chip: tapping the chosen one keeps it.
    Q_INVOKABLE void selectFilter(int filter);
    // Opens a client's detail (never one without a usable id).
    Q_INVOKABLE void openClient(const QString &id);
    // Opens the new-client form; when it closes, whatever its result, every
    // search's list is read again.
    Q_INVOKABLE void addClient();

signals:
    void countTextChanged();
    void showsEmptyChanged();
    void filterChanged();
    void queryChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void follow();
    void updateRows();

    state::ProviderWatcher m_list;
    state::RowModel<ClientListRow> m_rows{[](const ClientListRow &row) { return row.key; }};
    QList<ClientItem> m_loaded;
    bool m_hasList = false;
    Filter m_filter = All;
    QString m_query;
    QString m_countText;
    bool m_showsEmpty = false;
};

} // namespace qv
