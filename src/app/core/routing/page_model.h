#pragma once
// One router stack as the views see it: a row per page, bottom first. The
// router hands each stack's new pages to apply(); pages that stay where they
// were (same key) stay rows and only report changed data, the rest are
// removed and inserted. A StackView turns the removes into pops and the
// inserts into pushes (RouteStackView.qml).

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qv::routing {

struct PageRow {
    quint64 key = 0; // the same while the page is kept
    QUrl screen; // the QML file that shows the page
    QVariantMap arguments; // the screen's initial properties, updated in place
    bool framed = false; // inside WideFrame on wide windows
    QString location; // the page's location in text form (path and query)

    bool operator==(const PageRow &) const = default;
};

class PageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Page models belong to the router")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ScreenRole,
        ArgumentsRole,
        FramedRole,
        LocationRole,
    };
    Q_ENUM(Role)

    explicit PageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<PageRow> &rows() const { return m_rows; }

    // Makes `rows` the stack: the leading rows whose keys match stay (with
    // dataChanged where their data differ), the rows after them are removed,
    // then the new ones inserted.
    void apply(QList<PageRow> rows);

signals:
    void countChanged();

private:
    QList<PageRow> m_rows;
};

} // namespace qv::routing
