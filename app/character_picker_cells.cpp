/*
 * Serves a vector of cells to the view by role and decides how a new vector replaces it. update()
 * drops an identical list, refreshes the rows in place when the ids match in order, and resets the
 * model otherwise. Views bind to the names in roleNames(), which data() answers through the same
 * enumerators, so a new role needs an entry in both.
 */
#include "character_picker_cells.h"

#include <algorithm>

int CharacterPickerCells::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(cells.size());
}

QVariant CharacterPickerCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Cell& cell = cells.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case memberRole:
        return cell.id;
    case nameRole:
        return cell.name;
    case descriptionRole:
        return cell.description;
    case accessibleNameRole:
        return cell.accessibleName;
    case selectedRole:
        return cell.selected;
    case figureRole:
        return cell.figure;
    case hasFigureRole:
        return cell.hasFigure;
    case figureHeightRole:
        return cell.figureHeight;
    default:
        return {};
    }
}

QHash<int, QByteArray> CharacterPickerCells::roleNames() const {
    return {
        {memberRole, "member"},           {nameRole, "name"},
        {descriptionRole, "description"}, {accessibleNameRole, "accessibleName"},
        {selectedRole, "selected"},       {figureRole, "figure"},
        {hasFigureRole, "hasFigure"},     {figureHeightRole, "figureHeight"},
    };
}

void CharacterPickerCells::update(std::vector<Cell> shown) {
    if (shown == cells) {
        return;
    }
    if (!sameCharacters(shown, cells)) {
        beginResetModel();
        cells = std::move(shown);
        endResetModel();
        return;
    }
    cells = std::move(shown);
    // Two empty lists are equal and returned above, so the last row exists here. No roles are
    // named, which tells views that every role may have changed.
    emit dataChanged(index(0), index(rowCount() - 1));
}

bool CharacterPickerCells::sameCharacters(const std::vector<Cell>& left, const std::vector<Cell>& right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const Cell& one, const Cell& other) { return one.id == other.id; });
}
