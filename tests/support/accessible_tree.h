#pragma once

#include <QAccessible>
#include <QString>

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
