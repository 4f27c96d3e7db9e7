/*
 * Holds the lobby layer's size and a picker, and derives the layout from them on demand. The
 * getters of changing measures each build the whole layout anew, so there is no cached copy to
 * keep in step. One signal serves all the changing properties, and the picker's own changes are
 * forwarded to it.
 */
#pragma once

#include "lobby_layout.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class CharacterPickerModel;

// The lobby column's layout for QML, from the lobby layer's size and the player card's state. It also
// tells the player card whenever the side-by-side condition changes, so the arrangement in use while
// the name is edited is the one of the last change before the edit.
class LobbyLayoutModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)
    Q_PROPERTY(CharacterPickerModel* picker READ picker WRITE setPicker NOTIFY changed FINAL)

    Q_PROPERTY(bool compact READ compact NOTIFY changed FINAL)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY changed FINAL)
    Q_PROPERTY(double horizontalMargin READ horizontalMargin NOTIFY changed FINAL)
    Q_PROPERTY(double verticalMargin READ verticalMargin NOTIFY changed FINAL)
    Q_PROPERTY(double spacing READ spacing NOTIFY changed FINAL)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY changed FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY changed FINAL)
    Q_PROPERTY(double pickerWidth READ pickerWidth NOTIFY changed FINAL)
    Q_PROPERTY(double pickerMinimumHeight READ pickerMinimumHeight NOTIFY changed FINAL)
    Q_PROPERTY(double sideBySideGap READ sideBySideGap CONSTANT FINAL)
    Q_PROPERTY(int modeCardArrangement READ modeCardArrangement NOTIFY changed FINAL)
    Q_PROPERTY(bool showsModeCards READ showsModeCards NOTIFY changed FINAL)
    Q_PROPERTY(double titleSize READ titleSize NOTIFY changed FINAL)

public:
    using QObject::QObject;

    double width() const { return layoutWidth; }
    void setWidth(double value);
    double height() const { return layoutHeight; }
    void setHeight(double value);
    CharacterPickerModel* picker() const { return pickerModel; }
    void setPicker(CharacterPickerModel* value);

    LobbyLayout layout() const;

    bool compact() const { return layout().compact; }
    bool sideBySide() const { return layout().sideBySide; }
    double horizontalMargin() const { return layout().horizontalMargin; }
    double verticalMargin() const { return layout().verticalMargin; }
    double spacing() const { return layout().spacing; }
    double contentWidth() const { return layout().contentWidth; }
    double columnWidth() const { return layout().columnWidth; }
    // At 800 by 450 the content is 784 and the column is capped at 254, which leaves 784 - 254 -
    // 10 = 520.
    double pickerWidth() const { return layout().pickerWidth(); }
    double pickerMinimumHeight() const { return layout().pickerMinimumHeight; }
    double sideBySideGap() const { return LobbyLayout::sideBySideGap; }
    // LobbyModeCardsModel::setArrangement maps the same numbers back by hand, so the enum's values
    // and that mapping must change together.
    int modeCardArrangement() const { return rawValue(layout().modeCardArrangement); }
    bool showsModeCards() const { return layout().showsModeCards; }
    double titleSize() const { return layout().titleSize; }

signals:
    void changed();

private:
    // Sends the condition only when it differs from the last one sent: a resize from 900 to 1000
    // at height 450 tells the picker nothing new.
    void reportCondition();

    // Both lengths start at 0, so until they are set the layout is compact with the minimum
    // content width of 1.
    double layoutWidth = 0;
    double layoutHeight = 0;
    // The picker is not owned; QPointer turns null when it is destroyed, and the null checks then
    // treat it as no picker.
    QPointer<CharacterPickerModel> pickerModel;
    QMetaObject::Connection pickerConnection;
    QMetaObject::Connection horizontalConnection;
    std::optional<bool> reportedCondition;
};
