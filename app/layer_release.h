#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Decides when a layer's Loader holds its content. A layer that is no longer wanted is first hidden and
// goes only once the window has synchronised that: under the threaded render loop the render thread may be
// drawing the layer's last frame (Quick 3D's offscreen pass among it) while the GUI thread deletes what
// that frame reads, which corrupts the heap. From the next synchronisation on the hidden layer is not
// drawn. The layer keeps the content it was made for until it has gone: an owner's deleteLater of that
// content waits for it. A layer given content again while it goes is made afresh after it has gone.
class LayerRelease : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)
    // What the layer is to show; null for no layer.
    Q_PROPERTY(QObject* content READ content WRITE setContent NOTIFY contentChanged FINAL)
    // What the layer's Loader binds its active to, and its item its content. The content announces only
    // a new one: the item of a layer that goes keeps its own to the end.
    Q_PROPERTY(bool held READ isHeld NOTIFY heldChanged FINAL)
    Q_PROPERTY(QObject* heldContent READ heldContent NOTIFY heldContentChanged FINAL)

public:
    using QObject::QObject;
    ~LayerRelease() override;

    QQuickItem* layer() const { return layerItem; }
    void setLayer(QQuickItem* item);
    QObject* content() const { return wantedContent; }
    void setContent(QObject* value);
    bool isHeld() const { return held; }
    QObject* heldContent() const { return shownContent; }

signals:
    void layerChanged();
    void contentChanged();
    void heldChanged();
    void heldContentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideUntilSynchronised();
    void deleteWithheldContent(QObject* content);
    void release();
    void hold(QObject* value);

    QPointer<QQuickItem> layerItem;
    QMetaObject::Connection synchronisation;
    QPointer<QObject> wantedContent;
    QPointer<QObject> shownContent;
    bool held = false;
    bool contentDeletionWithheld = false;
};
