#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The characters of the picker's shown page, as a list model so that a change of the selection or of
// the sizes updates the cells in place: only a new page brings new cells.
class CharacterPickerCells : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    struct Cell {
        QString id;
        QString name;
        QString description;
        QString accessibleName;
        bool selected = false;
        // The asset name of the hall figure, and whether that artwork exists.
        QString figure;
        bool hasFigure = false;
        double figureHeight = 0;

        friend bool operator==(const Cell&, const Cell&) = default;
    };

    enum Role {
        memberRole = Qt::UserRole + 1,
        nameRole,
        descriptionRole,
        accessibleNameRole,
        selectedRole,
        figureRole,
        hasFigureRole,
        figureHeightRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Cell>& all() const { return cells; }
    // The same characters in the same order are updated in place; any other list replaces the cells.
    void update(std::vector<Cell> shown);

private:
    static bool sameCharacters(const std::vector<Cell>& left, const std::vector<Cell>& right);

    std::vector<Cell> cells;
};
