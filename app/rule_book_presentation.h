#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// What shows a RuleBook: its close goes to the onClose handler the owner gave, and only when there is none
// does the book dismiss itself (it hides and reports dismissed()).
class RuleBookPresentation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    // The panel's close button and Escape.
    Q_INVOKABLE void closeBook();

signals:
    // The owner's onClose.
    void close();
    void dismissed();
};
