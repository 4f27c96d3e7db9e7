#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Measures of the shared club views that follow from the room they are given, in points.
struct ClubLayoutRules {
    // A full-window panel is compact below 450 points of height.
    static bool panelIsCompact(double height) { return height < 450; }
    static double panelUnit(double height) { return panelIsCompact(height) ? 8 : 16; }
    static double panelTitleSize(double height) { return panelIsCompact(height) ? 21 : 34; }

    // The standings put the header beside the grid below 380 points of height.
    static bool standingsAreCompact(double height) { return height < 380; }

    // Columns of at least 96 points, 10 apart, that fit a width; never fewer than one.
    static int tileColumns(double width);

    // A club button: faded when disabled whatever the press, dimmed while pressed.
    static double buttonOpacity(bool enabled, bool pressed);
};

class ClubLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool panelIsCompact(double height) const { return ClubLayoutRules::panelIsCompact(height); }
    Q_INVOKABLE double panelUnit(double height) const { return ClubLayoutRules::panelUnit(height); }
    Q_INVOKABLE double panelTitleSize(double height) const { return ClubLayoutRules::panelTitleSize(height); }
    Q_INVOKABLE bool standingsAreCompact(double height) const {
        return ClubLayoutRules::standingsAreCompact(height);
    }
    Q_INVOKABLE int tileColumns(double width) const { return ClubLayoutRules::tileColumns(width); }
    Q_INVOKABLE double buttonOpacity(bool enabled, bool pressed) const {
        return ClubLayoutRules::buttonOpacity(enabled, pressed);
    }
};
