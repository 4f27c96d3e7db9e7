#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Tells when, while it is active, a mouse button or a touch goes down anywhere in the window outside
// the target item: a click on the hall or on another control ends what the target was doing. The press
// itself goes on to whatever lies under it.
class PressOutsideWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)

public:
    using QObject::QObject;

    QQuickItem* target() const { return targetItem; }
    void setTarget(QQuickItem* item);
    bool isActive() const { return watching; }
    void setActive(bool value);

signals:
    void targetChanged();
    void activeChanged();
    void pressedOutside();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QQuickWindow* window);
    bool isOutsideTarget(QPointF scenePosition) const;

    QPointer<QQuickItem> targetItem;
    QPointer<QQuickWindow> watchedWindow;
    QMetaObject::Connection windowConnection;
    bool watching = false;
};
