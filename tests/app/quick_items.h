#pragma once

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <vector>

// Repeater delegates are children of their item, not of its object: these walk the item tree, in the order
// of the children.
inline void collectItems(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted,
                         std::vector<QQuickItem*>& found) {
    if (wanted(item)) {
        found.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collectItems(child, wanted, found);
    }
}

inline std::vector<QQuickItem*> itemsWhere(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted) {
    std::vector<QQuickItem*> found;
    collectItems(root, wanted, found);
    return found;
}

inline QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    const auto found = itemsWhere(root, [&](QQuickItem* item) { return item->objectName() == name; });
    return found.empty() ? nullptr : found.front();
}

// Keeps a frame under artifacts/app/ for a person to look at.
inline void keepFrame(const QImage& frame, const QString& name) {
    QDir().mkpath(QStringLiteral("artifacts/app"));
    frame.save(QStringLiteral("artifacts/app/") + name + QStringLiteral(".png"));
}
