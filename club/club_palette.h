#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Opaque sRGB colour from components in 0...1.
QColor clubColor(double red, double green, double blue);

// The three club colours, each built once and shared.
struct Color {
    static const QColor& clubGold();
    static const QColor& clubIvory();
    static const QColor& clubInk();
};

// The palette for QML: ClubPalette.clubGold and so on.
class ClubPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor clubGold READ clubGold CONSTANT)
    Q_PROPERTY(QColor clubIvory READ clubIvory CONSTANT)
    Q_PROPERTY(QColor clubInk READ clubInk CONSTANT)

public:
    using QObject::QObject;

    QColor clubGold() const { return Color::clubGold(); }
    QColor clubIvory() const { return Color::clubIvory(); }
    QColor clubInk() const { return Color::clubInk(); }
};
