#pragma once

#include "club_member.h"
#include "club_reaction.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How a reaction shows on a portrait: scale, tilt in degrees, fade and the badge's symbol
// (empty for calm, which has no badge).
struct ClubPortraitEffect {
    double scale = 1;
    double rotationDegrees = 0;
    double opacity = 1;
    QString symbol;
};

ClubPortraitEffect portraitEffect(ClubReaction reaction);

// The letter drawn when a character has no portrait artwork: the first character of its localized
// name, or its fallback monogram when that name is empty.
QString portraitMonogram(const ClubMember& member);

// The portrait's decisions for QML, by reaction raw value and character id. An unknown reaction
// text reads as calm; an unknown id has no monogram.
class ClubPortraitLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE double scale(const QString& reaction) const;
    Q_INVOKABLE double rotation(const QString& reaction) const;
    Q_INVOKABLE double opacity(const QString& reaction) const;
    Q_INVOKABLE QString symbol(const QString& reaction) const;
    Q_INVOKABLE QString monogram(const QString& memberID) const;
    Q_INVOKABLE QString imageName(const QString& memberID) const;
};
