#include "rule_book_presentation.h"

#include <QMetaMethod>

void RuleBookPresentation::closeBook() {
    // QML handlers (onClose:) count as connections here.
    if (isSignalConnected(QMetaMethod::fromSignal(&RuleBookPresentation::close))) {
        emit close();
        return;
    }
    setVisible(false);
    emit dismissed();
}
