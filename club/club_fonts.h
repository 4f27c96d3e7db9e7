#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The system font designs the club's texts ask for.
enum class ClubFontDesign { standard, serif, monospaced, rounded };

// Family of the font that stands for a design; the fonts come from Debian packages and are
// registered with the application on first use, so the look does not depend on the machine.
QString fontFamily(ClubFontDesign design);

// Sizes of the platform text styles the club's views name, in points.
struct ClubTextStyle {
    static constexpr double title = 22;
    static constexpr double title2 = 17;
    static constexpr double title3 = 15;
    static constexpr double headline = 13;
    static constexpr double body = 13;
    static constexpr double subheadline = 11;
    static constexpr double footnote = 10;
    static constexpr double caption = 10;
    static constexpr double caption2 = 10;
};

// Families and text style sizes for QML.
class ClubFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString standard READ standard CONSTANT)
    Q_PROPERTY(QString serif READ serif CONSTANT)
    Q_PROPERTY(QString monospaced READ monospaced CONSTANT)
    Q_PROPERTY(QString rounded READ rounded CONSTANT)
    // The standard design with every digit as wide as the others, for numbers that change or stand in
    // columns.
    Q_PROPERTY(QString monospacedDigits READ standard CONSTANT)
    Q_PROPERTY(double title MEMBER title CONSTANT)
    Q_PROPERTY(double title2 MEMBER title2 CONSTANT)
    Q_PROPERTY(double title3 MEMBER title3 CONSTANT)
    Q_PROPERTY(double headline MEMBER headline CONSTANT)
    Q_PROPERTY(double body MEMBER body CONSTANT)
    Q_PROPERTY(double subheadline MEMBER subheadline CONSTANT)
    Q_PROPERTY(double footnote MEMBER footnote CONSTANT)
    Q_PROPERTY(double caption MEMBER caption CONSTANT)
    Q_PROPERTY(double caption2 MEMBER caption2 CONSTANT)

public:
    using QObject::QObject;

    QString standard() const { return fontFamily(ClubFontDesign::standard); }
    QString serif() const { return fontFamily(ClubFontDesign::serif); }
    QString monospaced() const { return fontFamily(ClubFontDesign::monospaced); }
    QString rounded() const { return fontFamily(ClubFontDesign::rounded); }

    // Family for a design named "serif", "monospaced", "rounded" or anything else (standard).
    Q_INVOKABLE QString family(const QString& design) const;

private:
    double title = ClubTextStyle::title;
    double title2 = ClubTextStyle::title2;
    double title3 = ClubTextStyle::title3;
    double headline = ClubTextStyle::headline;
    double body = ClubTextStyle::body;
    double subheadline = ClubTextStyle::subheadline;
    double footnote = ClubTextStyle::footnote;
    double caption = ClubTextStyle::caption;
    double caption2 = ClubTextStyle::caption2;
};
