#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Reduce Motion for the club's views, always the shared setting: in Qt 6.4 a default-constructible
// QML singleton gets an instance of its own, which would never see the shared value change.
class ClubMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    explicit ClubMotion(QObject* parent = nullptr);

    bool reduceMotion() const;

signals:
    void reduceMotionChanged();
};
