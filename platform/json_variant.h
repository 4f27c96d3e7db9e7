#pragma once

#include "json_read.h"

#include <QVariant>

// A record's JSON form as QML reads it: objects become maps, arrays lists, numbers keep whole 64-bit
// integers whole.
QVariant jsonVariant(const JsonValue& json);
