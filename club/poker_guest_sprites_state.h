#pragma once

#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What PokerGuestSprites.qml lays out: the characters that get a figure (the first four members) and
// each slot's box. The figures change only when that list does, so the table screen may hand over
// its opponents as often as it likes without restarting the guests' gestures.
class PokerGuestSpritesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList members READ members WRITE setMembers NOTIFY membersChanged FINAL)
    Q_PROPERTY(QStringList figures READ figures NOTIFY figuresChanged FINAL)

public:
    static constexpr qsizetype maximumFigures = 4;

    using QObject::QObject;

    QStringList members() const { return memberIDs; }
    void setMembers(const QStringList& ids);
    QStringList figures() const { return figureIDs; }

    // The figure box of a slot in a view of width × height: left, top, width, height.
    Q_INVOKABLE QRectF figureBox(int slot, double width, double height) const;

signals:
    void membersChanged();
    void figuresChanged();

private:
    QStringList memberIDs;
    QStringList figureIDs;
};
