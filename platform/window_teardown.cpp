/*
 * Hides a window so that its items can be deleted afterwards.
 */
#include "window_teardown.h"

#include <QWindow>

void hideBeforeTeardown(QWindow& window) {
    window.hide();
}
