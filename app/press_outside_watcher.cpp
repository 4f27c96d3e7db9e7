/*
 * Keeps an event filter on the window that holds the target item and tests where each press lands
 * against that item. Both setTarget and the item's windowChanged signal lead to follow, which
 * moves the filter, so it sits on one window at a time. The active flag is checked only when an
 * event arrives, so switching it leaves the filter in place.
 */
#include "press_outside_watcher.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

void PressOutsideWatcher::setTarget(QQuickItem* item) {
    if (item == targetItem) {
        return;
    }
    // Otherwise the former target's window changes would still move the filter.
    disconnect(windowConnection);
    targetItem = item;
    if (item != nullptr) {
        windowConnection = connect(item, &QQuickItem::windowChanged, this, &PressOutsideWatcher::follow);
    }
    follow(item != nullptr ? item->window() : nullptr);
    emit targetChanged();
}

void PressOutsideWatcher::setActive(bool value) {
    if (value == watching) {
        return;
    }
    watching = value;
    emit activeChanged();
}

void PressOutsideWatcher::follow(QQuickWindow* window) {
    if (watchedWindow != nullptr) {
        watchedWindow->removeEventFilter(this);
    }
    watchedWindow = window;
    if (window != nullptr) {
        window->installEventFilter(this);
    }
}

bool PressOutsideWatcher::isOutsideTarget(QPointF scenePosition) const {
    // Needs a non-null target, which eventFilter checks first.
    const QPointF local = targetItem->mapFromScene(scenePosition);
    return !targetItem->contains(local);
}

bool PressOutsideWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watching && targetItem != nullptr && watched == watchedWindow) {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
        if (press) {
            auto* pointer = static_cast<QPointerEvent*>(event);
            // For a touch, the first point alone decides.
            if (pointer->pointCount() > 0 && isOutsideTarget(pointer->point(0).scenePosition())) {
                emit pressedOutside();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
