#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A layer that something drawn above it covers at times (the launch splash, a full-window overlay), or a
// panel that is covered while closed. While covered, its content is out of the accessibility tree; what it
// draws and its input stay as they are.
// Qt 6.4's Accessible.ignored takes only the item itself out and still lists its children, so a covered
// layer stands in the tree as one invisible node without children, and an uncovered one is passed over.
class CoverableLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool covered READ isCovered WRITE setCovered NOTIFY coveredChanged FINAL)

public:
    explicit CoverableLayer(QQuickItem* parent = nullptr);

    bool isCovered() const { return covered; }
    void setCovered(bool value);

    void componentComplete() override;

signals:
    void coveredChanged();

private:
    void updateAccessibility();

    bool covered = false;
};
