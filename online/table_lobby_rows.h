#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The table lobby's rows for a view: one map per listed table in the role "row". A new listing of the
// same tables changes the rows in place, so a row's delegate (and the button that was clicked in it)
// outlives the change; other tables reset the list.
class TableLobbyRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { rowRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // Each row holds "number".
    void update(const QVariantList& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool listsTheSameTables(const QVariantList& rows) const;

    QVariantList current;
};
