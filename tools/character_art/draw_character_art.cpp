// Draws the club's artwork of the characters and the player: portrait-<id>.png and hall-<id>.png for every
// character of the cast, club-character-hall.png, and the four peek-hands pictures with their -front parts.
// Usage: draw-character-art <images folder>. Every run gives the same files.
#include "character_portrait.h"
#include "club_hall_picture.h"
#include "club_member.h"
#include "guest_looks.h"
#include "hall_figure.h"
#include "peek_hands_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

namespace {

constexpr int portraitSide = 256;
// A hall figure is laid out on a 256 × 480 canvas, so a scale of 2 saves it as 512 × 960 pixels.
constexpr int hallFigureScale = 2;
constexpr int hallWidth = 1600;
constexpr int hallHeight = 1000;
// Only the width is fixed here. Each picture's height follows from its look's aspect: 217/680
// gives 1360 × 434.
constexpr int peekHandsWidth = 1360;

// Compares ids by content and returns a pointer into the table itself, or null when no entry
// matches, so the caller has to check before using it.
const GuestLook* lookOf(const std::string& id) {
    for (const GuestLook& look : guestLooks) {
        if (id == look.id) {
            return &look;
        }
    }
    return nullptr;
}

bool drawCharacter(const QDir& images, const ClubMember& member) {
    const GuestLook* look = lookOf(member.id);
    if (look == nullptr) {
        std::fprintf(stderr, "no look for %s\n", member.id.c_str());
        return false;
    }
    const QString id = QString::fromStdString(member.id);
    const bool portrait = drawCharacterPortrait(*look, portraitSide)
                              .save(images.filePath(QStringLiteral("portrait-%1.png").arg(id)));
    const bool figure = drawHallFigure(*look, member.isMale(), hallFigureScale)
                            .save(images.filePath(QStringLiteral("hall-%1.png").arg(id)));
    // Both saves have already run by now, so a failed portrait does not keep the hall figure from
    // being written.
    return portrait && figure;
}

bool drawHands(const QDir& images, const PeekHandsLook& look) {
    const PeekHandsPicture picture = drawPeekHands(look, peekHandsWidth);
    const QString name = QString::fromLatin1(look.name);
    // The front part is saved only after the back part has been saved successfully.
    return picture.back.save(images.filePath(name + QStringLiteral(".png"))) &&
           picture.front.save(images.filePath(name + QStringLiteral("-front.png")));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: draw-character-art <images folder>\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir images(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(images.path())) {
        return 1;
    }
    bool written =
        drawClubHall(hallWidth, hallHeight).save(images.filePath(QStringLiteral("club-character-hall.png")));
    for (const ClubMember& member : ClubMember::roster()) {
        // The call stands to the left of && so that it runs even after an earlier failure; with
        // the operands swapped, the first failure would skip every later character.
        written = drawCharacter(images, member) && written;
    }
    for (const PeekHandsLook& look : peekHandsLooks) {
        written = drawHands(images, look) && written;
    }
    return written ? 0 : 1;
}
