/*
 * Maps a reaction to a portrait's scale, tilt, fade and badge, and a character to its monogram and
 * image name. The QML methods for reactions parse the text on each call and pick one field of the
 * same portraitEffect result, so they agree with each other.
 */
#include "club_portrait_look.h"

#include "club_text.h"

#include <QTextBoundaryFinder>

ClubPortraitEffect portraitEffect(ClubReaction reaction) {
    switch (reaction) {
    case ClubReaction::calm:
        return {};
    case ClubReaction::joy:
        // Values go in field order: scale, degrees, opacity, symbol. Joy is thus drawn at 1.1
        // times the size, untilted and opaque.
        return {1.1, 0, 1, QStringLiteral("sparkle")};
    case ClubReaction::sadness:
        return {1, 0, 0.75, QStringLiteral("arrow.down")};
    case ClubReaction::irritation:
        return {1, -4, 1, QStringLiteral("waveform.path")};
    case ClubReaction::bluff:
        return {1, 4, 1, QStringLiteral("theatermasks")};
    case ClubReaction::attention:
        return {1, 0, 1, QStringLiteral("sparkles")};
    }
    return {};
}

static QString firstCharacter(const QString& text) {
    // One visible character can take several UTF-16 units, such as a letter with a combining
    // accent, and left(1) could split it. Empty text has no next boundary and gives an empty
    // string.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : QString();
}

QString portraitMonogram(const ClubMember& member) {
    const QString name = clubText(QString::fromStdString(member.nameResource));
    return name.isEmpty() ? QString::fromStdString(member.fallbackMonogram) : firstCharacter(name);
}

static ClubPortraitEffect effectFor(const QString& reaction) {
    return portraitEffect(fromRawValue<ClubReaction>(reaction.toStdString()).value_or(ClubReaction::calm));
}

double ClubPortraitLook::scale(const QString& reaction) const {
    return effectFor(reaction).scale;
}

double ClubPortraitLook::rotation(const QString& reaction) const {
    return effectFor(reaction).rotationDegrees;
}

double ClubPortraitLook::opacity(const QString& reaction) const {
    return effectFor(reaction).opacity;
}

QString ClubPortraitLook::symbol(const QString& reaction) const {
    return effectFor(reaction).symbol;
}

QString ClubPortraitLook::monogram(const QString& memberID) const {
    const std::optional<ClubMember> member = ClubMember::withID(memberID.toStdString());
    return member ? portraitMonogram(*member) : QString();
}

QString ClubPortraitLook::imageName(const QString& memberID) const {
    // Nothing is looked up, so an unknown id gets a name too.
    return QStringLiteral("portrait-") + memberID;
}
