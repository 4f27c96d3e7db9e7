#pragma once

#include "poker_action.h"
#include "poker_card.h"
#include "table_view.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// What the offline table's QML draws, computed from the table's state and the felt's size: every text,
// flag and placement the views show, in forms QML binds to. The buttons' commands come back here, so the
// choice of what a click does stays in C++.
class PokerTableFace : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TableView* table READ table WRITE setTable NOTIFY tableChanged FINAL)
    Q_PROPERTY(double feltWidth READ feltWidth WRITE setFeltWidth NOTIFY changed FINAL)
    Q_PROPERTY(double feltHeight READ feltHeight WRITE setFeltHeight NOTIFY changed FINAL)
    Q_PROPERTY(bool tablePicture READ tablePicture WRITE setTablePicture NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap layout READ layout NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap layers READ layers NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap player READ player NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList board READ board NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap pot READ pot NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap club READ club NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap bottomPanel READ bottomPanel NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap topBar READ topBar NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap peek READ peek NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap overlay READ overlay NOTIFY changed FINAL)

public:
    using QObject::QObject;

    TableView* table() const { return table_; }
    void setTable(TableView* table);
    double feltWidth() const { return width_; }
    void setFeltWidth(double width);
    double feltHeight() const { return height_; }
    void setFeltHeight(double height);
    bool tablePicture() const { return tablePicture_; }
    void setTablePicture(bool present);

    QVariantMap layout() const;
    QVariantMap layers() const;
    QVariantList seats() const;
    QVariantMap player() const;
    QVariantList board() const;
    QVariantMap pot() const;
    QVariantMap club() const;
    QVariantMap bottomPanel() const;
    QVariantMap topBar() const;
    QVariantMap peek() const;
    QVariantMap overlay() const;

    // The hand result card in its felt form (one winner) or panel form (up to five).
    Q_INVOKABLE QVariantMap resultCard(bool detailed) const;
    // Where the felt's result card of that height stands, clear of the plates' band and the pot line:
    // {x, y, width, height, scale}, scaled about its bottom centre.
    // Where the bottom area of that height stands when its longest label needs neededWidth, clear of the
    // player's header: {x, y, width}.
    Q_INVOKABLE QVariantMap bottomAreaPlace(double neededWidth, double areaHeight,
                                            const QRectF& header) const;
    Q_INVOKABLE QVariantMap resultPlace(double cardHeight, double platesTop, double platesBottom,
                                        const QRectF& potLine, double topBarBottom) const;

    // The match summary with the chosen hand (-1: the last) and that hand's review.
    Q_INVOKABLE QVariantMap summary(qint64 selectedHand) const;

    // A bottom-panel button was clicked; the number is the button's command.
    Q_INVOKABLE void press(int command);
    Q_INVOKABLE void moveSlider(double value);

    std::optional<PokerAction> advisedAction() const;

signals:
    void tableChanged();
    void changed();

private:
    QVariantList cardList(const std::vector<PokerCard>& cards) const;
    QVariantMap cardValue(const PokerCard& card) const;

    QPointer<TableView> table_;
    QMetaObject::Connection tableConnection;
    double width_ = 0;
    double height_ = 0;
    bool tablePicture_ = false;
};
