/*
 * Maps font designs to family names. The getters and the lookup by text lead to fontFamily(),
 * which registers the font files before it returns a name, so a family is not asked for before its
 * files are loaded.
 */
#include "club_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

static void registerFontFiles() {
    // A static local is initialised once, even with several threads calling, so later calls skip
    // the file checks.
    static const bool registered = [] {
        const QStringList files{
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
            "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
            "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        };
        for (const QString& file : files) {
            // A missing file is skipped without an error; the family name is returned all the
            // same, and Qt then picks a substitute font.
            if (QFile::exists(file)) {
                QFontDatabase::addApplicationFont(file);
            }
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QString fontFamily(ClubFontDesign design) {
    registerFontFiles();
    switch (design) {
    case ClubFontDesign::standard:
        return QStringLiteral("DejaVu Sans");
    case ClubFontDesign::serif:
        return QStringLiteral("DejaVu Serif");
    case ClubFontDesign::monospaced:
        return QStringLiteral("DejaVu Sans Mono");
    case ClubFontDesign::rounded:
        return QStringLiteral("Comfortaa");
    }
    return {};
}

QString ClubFonts::family(const QString& design) const {
    if (design == QLatin1String("serif")) {
        return serif();
    }
    if (design == QLatin1String("monospaced")) {
        return monospaced();
    }
    if (design == QLatin1String("rounded")) {
        return rounded();
    }
    // The comparison is case-sensitive, so "Serif" ends up here too.
    return standard();
}
