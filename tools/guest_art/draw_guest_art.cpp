// Draws the seated guests' artwork and writes their two data assets:
//   <images>/club-table-empty.png, <images>/table-<id>-calm.png for the 28 characters,
//   <data>/poker-mouth-landmarks and <data>/poker-head-motion.
// Usage: draw-guest-art <images folder> <data folder>. Every run gives the same files.
#include "club_table_picture.h"
#include "guest_figure.h"
#include "guest_looks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

bool writeText(const QString& path, const QString& text) {
    // Replaces an existing file. A file that can't be opened or a write that returns -1 gives
    // false; an empty text counts as written.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

QString number(double value) {
    // QString::number ignores the locale and writes a decimal point, which the JSON text needs.
    // Five places turn 0.012 into 0.01200.
    return QString::number(value, 'f', 5);
}

QString mouthLandmarks() {
    QString text = QStringLiteral("{\n");
    for (std::size_t index = 0; index < guestLooks.size(); ++index) {
        // guestMouth returns the values in the order they are written: the centre, then the half
        // sizes, as fractions of the canvas. The id goes into the text without escaping, so it
        // must hold no quote or backslash.
        const auto [x, y, halfWidth, halfHeight] = guestMouth(guestLooks[index]);
        text += QStringLiteral("  \"%1\": [%2, %3, %4, %5]%6\n")
                    .arg(QString::fromLatin1(guestLooks[index].id), number(x), number(y), number(halfWidth),
                         number(halfHeight), index + 1 < guestLooks.size() ? QStringLiteral(",") : QString());
    }
    return text + QStringLiteral("}\n");
}

// One head movement over t from 0 to 1, as offsets in fractions of the figure; variant shifts its
// rhythm so that the clips of one reaction differ.
using Motion = std::function<std::pair<double, double>(double t, int variant)>;

double envelope(double t) {
    // Zero at both ends and 1 at t = 0.5, so a clip starts and ends at rest whatever its phase. At
    // t = 1 the rounded result is a tiny positive number, not a negative one, which std::pow with
    // a fractional exponent needs.
    return std::sin(std::numbers::pi * t);
}

QString clip(const Motion& motion, int variant, int points) {
    QString text = QStringLiteral("[");
    for (int point = 0; point < points; ++point) {
        // Dividing by points - 1 puts the last point exactly at t = 1. points must be at least 2,
        // or this divides by zero.
        const double t = point / static_cast<double>(points - 1);
        const auto [x, y] = motion(t, variant);
        text += QStringLiteral("[%1, %2]%3").arg(number(x), number(y), point + 1 < points ? ", " : "");
    }
    return text + QStringLiteral("]");
}

QString headMotion() {
    const double tau = 2 * std::numbers::pi;
    const std::vector<std::pair<const char*, Motion>> reactions{
        // A slow drift.
        {"calm",
         [tau](double t, int v) {
             return std::pair{0.005 * std::sin(tau * (0.6 + 0.2 * v) * t) * envelope(t),
                              0.003 * std::sin(tau * (0.4 + 0.1 * v) * t + v) * envelope(t)};
         }},
        // Nods.
        {"joy",
         [tau](double t, int v) {
             // Negative y is up. The absolute value turns each half wave into a rise, so 2, 2.5
             // and 3 waves give 4, 5 and 6 nods.
             return std::pair{0.002 * std::sin(tau * t + v) * envelope(t),
                              -0.009 * std::fabs(std::sin(tau * (2 + 0.5 * v) * t)) * envelope(t)};
         }},
        // The head sinks and comes back.
        {"sadness",
         [tau](double t, int v) {
             // An exponent below 1 widens the envelope's top, so the head stays low for longer: at
             // t = 0.1 the envelope is 0.31, which the power 0.6 lifts to 0.49.
             return std::pair{0.003 * std::sin(tau * (0.5 + 0.25 * v) * t) * envelope(t),
                              0.012 * std::pow(envelope(t), 0.6 + 0.2 * v)};
         }},
        // A short shake.
        {"irritation",
         [tau](double t, int v) {
             return std::pair{0.009 * std::sin(tau * (3 + 0.5 * v) * t) * envelope(t), 0.002 * envelope(t)};
         }},
        // A slide to one side.
        {"bluff",
         [tau](double t, int v) {
             // The ripple of at most 0.002 is smaller than the slide's 0.011 and fades with it, so
             // the head stays on one side throughout.
             return std::pair{0.011 * envelope(t) + 0.002 * std::sin(tau * (2 + v) * t) * envelope(t),
                              -0.003 * envelope(t)};
         }},
        // The head comes up.
        {"attention",
         [tau](double t, int v) {
             return std::pair{0.002 * std::sin(tau * (1 + 0.5 * v) * t) * envelope(t),
                              -0.011 * std::pow(envelope(t), 0.7 + 0.15 * v)};
         }},
    };
    QString text = QStringLiteral("{\n");
    for (std::size_t index = 0; index < reactions.size(); ++index) {
        const auto& [name, motion] = reactions[index];
        text += QStringLiteral("  \"%1\": [\n").arg(QString::fromLatin1(name));
        for (int variant = 0; variant < 3; ++variant) {
            text += QStringLiteral("    ") + clip(motion, variant, 36 + 6 * variant) +
                    (variant < 2 ? QStringLiteral(",\n") : QStringLiteral("\n"));
        }
        text += index + 1 < reactions.size() ? QStringLiteral("  ],\n") : QStringLiteral("  ]\n");
    }
    return text + QStringLiteral("}\n");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: draw-guest-art <images folder> <data folder>\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir images(QString::fromLocal8Bit(argv[1]));
    const QDir data(QString::fromLocal8Bit(argv[2]));
    // mkpath also succeeds for a folder that already exists, so the tool can be run again on the
    // same folders.
    if (!QDir().mkpath(images.path()) || !QDir().mkpath(data.path())) {
        return 1;
    }
    bool written = drawClubTable(1488, 990).save(images.filePath(QStringLiteral("club-table-empty.png")));
    for (const GuestLook& look : guestLooks) {
        const QString name = QStringLiteral("table-%1-calm.png").arg(QString::fromLatin1(look.id));
        // The save stands left of && so that one failure doesn't skip the remaining pictures,
        // while written stays false once anything has failed. Scale 2 gives 512 × 472 pixels.
        written = drawGuestFigure(look, 2).save(images.filePath(name)) && written;
    }
    written = writeText(data.filePath(QStringLiteral("poker-mouth-landmarks")), mouthLandmarks()) && written;
    written = writeText(data.filePath(QStringLiteral("poker-head-motion")), headMotion()) && written;
    return written ? 0 : 1;
}
