#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The full-window panels that are open, in the order they opened. Only the topmost answers the
// cancel key: two enabled Escape shortcuts in one window would be ambiguous and neither would fire.
class ClubPanelStack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int top READ top NOTIFY topChanged)

public:
    using QObject::QObject;

    // A token for a newly shown panel, which is now the topmost.
    Q_INVOKABLE int open();
    // Forgets a panel; unknown tokens are ignored.
    Q_INVOKABLE void close(int token);
    // The topmost panel's token, 0 when none is open.
    int top() const { return panels.empty() ? 0 : panels.back(); }

signals:
    void topChanged();

private:
    std::vector<int> panels;
    int lastToken = 0;
};
