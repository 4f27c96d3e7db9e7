/*
 * Moves a layer from one content to the next in the order hide, synchronise, unload, show, load.
 * wantedContent is the latest request and shownContent what the Loader still has; a live
 * synchronisation connection means a removal is under way, and release() finishes it.
 */
#include "layer_release.h"

#include <QEvent>
#include <QQuickWindow>
#include <utility>

LayerRelease::~LayerRelease() {
    deleteWithheldContent(shownContent);
}

void LayerRelease::setLayer(QQuickItem* item) {
    if (layerItem == item) {
        return;
    }
    layerItem = item;
    emit layerChanged();
}

void LayerRelease::setContent(QObject* value) {
    if (wantedContent == value) {
        return;
    }
    wantedContent = value;
    emit contentChanged();
    // Only the wish is recorded here; release() reads wantedContent at the end, so the last of
    // several changes wins.
    if (synchronisation) {
        return;
    }
    if (held) {
        hideUntilSynchronised();
    } else {
        hold(value);
    }
}

void LayerRelease::hideUntilSynchronised() {
    QQuickWindow* window = layerItem ? layerItem->window() : nullptr;
    // An unexposed window's render thread draws nothing.
    if (window == nullptr || !window->isExposed()) {
        release();
        return;
    }
    layerItem->setVisible(false);
    if (shownContent) {
        shownContent->installEventFilter(this);
    }
    // The signal comes from the render thread under the threaded loop; the queued connection
    // brings release() back to this object's thread, once.
    synchronisation =
        connect(window, &QQuickWindow::afterSynchronizing, this, &LayerRelease::release,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Asks for a frame, as an idle window might not synchronise by itself.
    window->update();
}

void LayerRelease::release() {
    disconnect(synchronisation);
    synchronisation = {};
    QPointer<QObject> leftContent = shownContent;
    // Emits held as false first, so the Loader lets the old item go before the layer is visible
    // again.
    hold(nullptr);
    if (leftContent) {
        leftContent->removeEventFilter(this);
    }
    if (layerItem) {
        layerItem->setVisible(true);
    }
    hold(wantedContent);
    if (leftContent != shownContent) {
        deleteWithheldContent(leftContent);
    }
}

void LayerRelease::hold(QObject* value) {
    // held is compared too, since shownContent turns null by itself when its object is destroyed.
    if (held == (value != nullptr) && shownContent == value) {
        return;
    }
    held = value != nullptr;
    shownContent = value;
    emit heldChanged();
    if (value != nullptr) {
        emit heldContentChanged();
    }
}

bool LayerRelease::eventFilter(QObject* watched, QEvent* event) {
    // The owner let it go while the layer still shows it: it goes with the layer.
    if (watched == shownContent && event->type() == QEvent::DeferredDelete) {
        contentDeletionWithheld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void LayerRelease::deleteWithheldContent(QObject* content) {
    // Clears the flag as it reads it, so a withheld deletion is posted once.
    if (std::exchange(contentDeletionWithheld, false) && content) {
        content->deleteLater();
    }
}
