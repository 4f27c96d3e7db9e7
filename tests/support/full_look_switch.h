#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets KORVANE_FULL_LOOK while it lives (the test programs run with it at 1) and puts back what it was.
class FullLookSwitch {
public:
    explicit FullLookSwitch(const char* value)
        : saved(qgetenv("KORVANE_FULL_LOOK")) {
        qputenv("KORVANE_FULL_LOOK", value);
    }
    FullLookSwitch(const FullLookSwitch&) = delete;
    FullLookSwitch& operator=(const FullLookSwitch&) = delete;
    ~FullLookSwitch() { qputenv("KORVANE_FULL_LOOK", saved); }

private:
    QByteArray saved;
};
