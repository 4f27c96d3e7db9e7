#pragma once

#include <QAccessible>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>

// The first node named `name` that a screen reader reaches from `node`: it passes over invisible nodes,
// such as panels that are not open and layers that something covers.
inline QAccessibleInterface* findAccessibleNamed(QAccessibleInterface* node, const QString& name) {
    if (node == nullptr || node->state().invisible) {
        return nullptr;
    }
    if (node->text(QAccessible::Name) == name) {
        return node;
    }
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* found = findAccessibleNamed(node->child(index), name)) {
            return found;
        }
    }
    return nullptr;
}

// Carries out one of a node's actions the way the AT-SPI bridge does; false when the node offers no such
// action.
inline bool doAccessibleAction(QAccessibleInterface* node, const QString& action) {
    QAccessibleActionInterface* actions = node == nullptr ? nullptr : node->actionInterface();
    if (actions == nullptr || !actions->actionNames().contains(action)) {
        return false;
    }
    actions->doAction(action);
    return true;
}

// Every node under `node` as the AT-SPI bridge lists them, shown or not, `node` first.
inline void forEachAccessible(QAccessibleInterface* node,
                              const std::function<void(QAccessibleInterface*)>& visit) {
    if (node == nullptr) {
        return;
    }
    visit(node);
    for (int index = 0; index < node->childCount(); ++index) {
        forEachAccessible(node->child(index), visit);
    }
}

// A node as a failure message names it: its role and name.
inline QString describeAccessible(QAccessibleInterface* node) {
    return QStringLiteral("%1 \"%2\"").arg(int(node->role()), 0, 16).arg(node->text(QAccessible::Name));
}

// The nodes of the tree that are not on screen. A covered layer's stand-in, an invisible pane with neither
// name nor children, is what the tree holds in place of what is hidden, and is not counted.
inline QStringList accessibleNodesNotShown(QAccessibleInterface* root) {
    QStringList found;
    forEachAccessible(root, [&](QAccessibleInterface* node) {
        const bool standIn = node->role() == QAccessible::Pane && node->childCount() == 0 &&
                             node->text(QAccessible::Name).isEmpty();
        if (node->state().invisible && !standIn) {
            found.append(describeAccessible(node));
        }
    });
    return found;
}

namespace accessible_tree_detail {

// Whether a screen reader is told `text` by `node`: controls speak their own name for what they draw, every
// other node names or describes the texts folded into it.
inline bool tells(QAccessibleInterface* node, const QString& text) {
    switch (node->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::ProgressBar:
        return !node->text(QAccessible::Name).isEmpty();
    default:
        return node->text(QAccessible::Name).contains(text) ||
               node->text(QAccessible::Description).contains(text);
    }
}

inline bool drawn(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0;
}

// A covered layer, or decoration: an item that leaves the tree with all it draws.
inline bool hidden(QQuickItem& item) {
    if (item.inherits("CoverableLayer")) {
        return item.property("covered").toBool();
    }
    // Read from the attached object where QML made one: asking for it through QML would make one, and an
    // item with one enters the tree.
    const QList<QObject*> attached = item.children();
    return std::any_of(attached.begin(), attached.end(), [](const QObject* object) {
        return object->inherits("QQuickAccessibleAttached") && object->property("ignored").toBool();
    });
}

} // namespace accessible_tree_detail

// The texts drawn under `root` that no shown node of the window's tree tells a screen reader: a text is told
// by its own node or by the nearest node it is folded into. Hidden items, covered layers and what the
// tree leaves out as decoration draw nothing for it.
inline QStringList shownTextsMissingFromTree(QQuickItem* root) {
    using namespace accessible_tree_detail;
    QHash<QObject*, QAccessibleInterface*> shownNodes;
    forEachAccessible(QAccessible::queryAccessibleInterface(root->window()), [&](QAccessibleInterface* node) {
        if (!node->state().invisible && node->object() != nullptr) {
            shownNodes.insert(node->object(), node);
        }
    });
    QStringList missing;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!drawn(*item) || hidden(*item)) {
            return;
        }
        const QString text =
            item->inherits("QQuickText") ? item->property("text").toString().trimmed() : QString();
        if (!text.isEmpty()) {
            QQuickItem* holder = item;
            while (holder != nullptr && !shownNodes.contains(holder)) {
                holder = holder->parentItem();
            }
            // A text with a node of its own reads as the name given to it.
            const bool named = holder == item && !shownNodes.value(holder)->text(QAccessible::Name).isEmpty();
            if (holder == nullptr || !(named || tells(shownNodes.value(holder), text))) {
                missing.append(text);
            }
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            visit(child);
        }
    };
    visit(root);
    return missing;
}

// What is wrong with the tree of `root`'s window for a screen reader, in words; empty when the tree holds
// every shown text and nothing that is not shown.
inline std::string accessibleTreeFaults(QQuickItem* root) {
    QStringList faults;
    const QStringList notShown =
        accessibleNodesNotShown(QAccessible::queryAccessibleInterface(root->window()));
    if (!notShown.isEmpty()) {
        faults.append(QStringLiteral("not shown: ") + notShown.join(QStringLiteral(" | ")));
    }
    const QStringList missing = shownTextsMissingFromTree(root);
    if (!missing.isEmpty()) {
        faults.append(QStringLiteral("texts missing: ") + missing.join(QStringLiteral(" | ")));
    }
    return faults.join(QStringLiteral("; ")).toStdString();
}
