/*
 * Hides a layer's content from screen readers while the layer is covered. A change of the covered
 * flag is written to the item's Accessible.ignored property, and the nearest accessible ancestor
 * is then told that its children changed. A factory installed with the first layer supplies the
 * childless node that stands for a covered layer.
 */
#include "coverable_layer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>

namespace {

// The next ancestor in the accessibility tree: the nearest accessible item, or the window.
QAccessibleInterface* accessibleAncestor(const QQuickItem& item) {
    QQuickWindow* window = item.window();
    for (QQuickItem* ancestor = item.parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem()) {
        // The window's own interface stands in for its content item, so the walk ends here. An
        // item without a window can run out of ancestors and get nullptr.
        if (window != nullptr && ancestor == window->contentItem()) {
            return QAccessible::queryAccessibleInterface(window);
        }
        if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(ancestor)) {
            return found;
        }
    }
    return nullptr;
}

// What a covered layer shows a screen reader: an invisible pane without children.
class CoveredLayerInterface final : public QAccessibleObject {
public:
    explicit CoveredLayerInterface(CoverableLayer* layer)
        : QAccessibleObject(layer) {}

    QWindow* window() const override { return layer()->window(); }
    QAccessibleInterface* parent() const override { return accessibleAncestor(*layer()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Pane; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

    // Accessibility rectangles are in screen coordinates, so the bounds go from item to scene and
    // then through the window to the screen. Without a window the rectangle is empty.
    QRect rect() const override {
        const QQuickWindow* shown = layer()->window();
        if (shown == nullptr) {
            return {};
        }
        const QRectF scene = layer()->mapRectToScene(layer()->boundingRect());
        return {shown->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
    }

private:
    // The static cast holds because the factory builds this interface only for objects that passed
    // its qobject_cast.
    CoverableLayer* layer() const { return static_cast<CoverableLayer*>(object()); }
};

QAccessibleInterface* coveredLayerFactory(const QString&, QObject* object) {
    if (auto* layer = qobject_cast<CoverableLayer*>(object)) {
        return new CoveredLayerInterface(layer);
    }
    // nullptr tells QAccessible to go on to the next factory, which keeps other items with their
    // usual interfaces.
    return nullptr;
}

} // namespace

CoverableLayer::CoverableLayer(QQuickItem* parent)
    : QQuickItem(parent) {
    // Factories installed later are asked first: this one comes after Qt Quick's own.
    static const bool installed = [] {
        QAccessible::installFactory(coveredLayerFactory);
        return true;
    }();
    // The variable exists only so that its initializer runs once, however many layers are created.
    Q_UNUSED(installed)
}

void CoverableLayer::setCovered(bool value) {
    if (covered == value) {
        return;
    }
    covered = value;
    emit coveredChanged();
    // While the QML object is still being built, only the flag is stored; componentComplete
    // applies the final value.
    if (isComponentComplete()) {
        updateAccessibility();
    }
}

void CoverableLayer::componentComplete() {
    QQuickItem::componentComplete();
    // Needed even if covered was never set: an uncovered layer has to be marked as ignored, and
    // setCovered(false) returns early on a new layer.
    updateAccessibility();
}

// Qt Quick lists an item, instead of its children, only while it is not ignored.
void CoverableLayer::updateAccessibility() {
    // The QML context is needed to resolve the attached name "Accessible" through the imports of
    // the document that created the layer.
    QQmlProperty ignored(this, QStringLiteral("Accessible.ignored"), qmlContext(this));
    if (!ignored.write(!covered)) {
        qWarning("CoverableLayer: Accessible.ignored cannot be set here");
        return;
    }
    // Sent after the write, so that a client rereading the tree on this event finds the new state.
    // The event names the ancestor because it is that node's child list that changes.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* container = accessibleAncestor(*this)) {
            QAccessibleEvent reorder(container, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reorder);
        }
    }
}
