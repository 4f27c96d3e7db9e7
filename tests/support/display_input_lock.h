#pragma once

#include <QDir>
#include <QLockFile>
#include <QString>
#include <QtGlobal>

// Test programs share one display, with one keyboard focus and one pointer: a window of another program
// shown or activated meanwhile takes the focus or the hover away. A test that needs either holds this
// lock, one per display, for as long as it needs them.
class DisplayInputLock {
public:
    DisplayInputLock()
        : file(QDir::temp().filePath("korvane-test-focus" + qEnvironmentVariable("DISPLAY").remove('/') +
                                     ".lock")) {
        file.setStaleLockTime(0);
        held = file.lock();
    }

    bool isHeld() const { return held; }

private:
    QLockFile file;
    bool held = false;
};
