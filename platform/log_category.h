#pragma once

#include <QLoggingCategory>

// Categories of the unified log, named "local.korvane.poker.<category>". Messages are fixed texts without
// values. Levels: the log's "error" is qCCritical, its default level qCInfo; debug output is off unless
// QT_LOGGING_RULES turns it on.
//
// Another component declares its own in a header and defines it in one source file:
//   KORVANE_DECLARE_LOG_CATEGORY(tableLog)
//   KORVANE_LOG_CATEGORY(tableLog, "table")
#define KORVANE_DECLARE_LOG_CATEGORY(function) Q_DECLARE_LOGGING_CATEGORY(function)
#define KORVANE_LOG_CATEGORY(function, category)                                                             \
    Q_LOGGING_CATEGORY(function, "local.korvane.poker." category, QtInfoMsg)

KORVANE_DECLARE_LOG_CATEGORY(savedGameLog)
KORVANE_DECLARE_LOG_CATEGORY(ratingSyncLog)
KORVANE_DECLARE_LOG_CATEGORY(liveBroadcastLog)
