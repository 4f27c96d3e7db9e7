/*
 * Takes each new listing and either patches the held rows or resets the whole list. The choice
 * rests on the "number" values in order: 3, 4 followed by 4, 3 counts as other tables and resets.
 * A patch signals just the rows whose maps differ.
 */
#include "table_lobby_rows.h"

namespace {

QVariant numberOf(const QVariant& row) {
    return row.toMap().value(QStringLiteral("number"));
}

} // namespace

void TableLobbyRows::update(const QVariantList& rows) {
    if (!listsTheSameTables(rows)) {
        beginResetModel();
        current = rows;
        endResetModel();
        return;
    }
    // Both lists have the same length and numbers here, so a position means the same table in
    // each.
    for (qsizetype position = 0; position < rows.size(); ++position) {
        if (current.at(position) != rows.at(position)) {
            current[position] = rows.at(position);
            const QModelIndex changed = index(static_cast<int>(position));
            emit dataChanged(changed, changed, {rowRole});
        }
    }
}

bool TableLobbyRows::listsTheSameTables(const QVariantList& rows) const {
    if (rows.size() != current.size()) {
        return false;
    }
    for (qsizetype position = 0; position < rows.size(); ++position) {
        if (numberOf(rows.at(position)) != numberOf(current.at(position))) {
            return false;
        }
    }
    return true;
}

int TableLobbyRows::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(current.size());
}

QVariant TableLobbyRows::data(const QModelIndex& index, int role) const {
    if (role != rowRole || !index.isValid() || index.row() >= current.size()) {
        return {};
    }
    return current.at(index.row());
}

QHash<int, QByteArray> TableLobbyRows::roleNames() const {
    return {{rowRole, "row"}};
}
