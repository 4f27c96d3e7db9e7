#pragma once

#include "lobby_layout.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <vector>

class CharacterPickerModel;

// One of the lobby's three ways into play, by its fixed index: 0 "Новичок" opens a beginner table,
// 1 "Игры" and 2 "Турниры" the table lobby on its games or tournaments.
struct LobbyModeCard {
    int index = 0;
    QString title;
    // Also the accessibility hint.
    QString subtitle;
    QString symbol;
    QString accessibilityIdentifier;
    bool prominent = false;

    static const std::array<LobbyModeCard, 3>& all();
    // The cards row by row, top to bottom, each row left to right.
    static std::vector<std::vector<int>> rows(ModeCardArrangement arrangement);
    // Only the two cards beside each other under "Игры" are narrow.
    static bool isNarrow(ModeCardArrangement arrangement, int index);
};

// The mode cards for QML: what every card draws in the given arrangement, and the tap.
class LobbyModeCardsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed FINAL)
    Q_PROPERTY(int arrangement READ arrangement WRITE setArrangement NOTIFY changed FINAL)
    Q_PROPERTY(CharacterPickerModel* picker READ picker WRITE setPicker NOTIFY changed FINAL)
    // Rows of cards (lists of maps: index, title, subtitle, hint, symbol, accessibilityIdentifier,
    // prominent, narrow, showsSubtitle, symbolSize, titleSize, titleWeight, subtitleSize, spacing,
    // symbolColor, textColor).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(double rowSpacing READ rowSpacing NOTIFY changed FINAL)
    Q_PROPERTY(double cardSpacing READ cardSpacing NOTIFY changed FINAL)

public:
    using QObject::QObject;

    bool compact() const { return isCompact; }
    void setCompact(bool value);
    int arrangement() const { return rawValue(cardArrangement); }
    // 0, 1 or 2; anything else reads as the narrow arrangement.
    void setArrangement(int value);
    CharacterPickerModel* picker() const { return pickerModel; }
    void setPicker(CharacterPickerModel* value);

    QVariantList rows() const;
    double rowSpacing() const { return 5; }
    double cardSpacing() const { return cardArrangement == ModeCardArrangement::row ? 8 : 5; }

    // Ends the name's editing and commits it, then asks for the card's target to open.
    Q_INVOKABLE void tap(int index);

signals:
    void changed();
    void cardOpened(int index);

private:
    QVariantMap card(const LobbyModeCard& card) const;

    bool isCompact = false;
    ModeCardArrangement cardArrangement = ModeCardArrangement::row;
    QPointer<CharacterPickerModel> pickerModel;
};
