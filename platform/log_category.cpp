/*
 * Defines log categories that print from info level upwards by default.
 */
#include "log_category.h"

KORVANE_LOG_CATEGORY(savedGameLog, "saved-game")
KORVANE_LOG_CATEGORY(ratingSyncLog, "rating-sync")
KORVANE_LOG_CATEGORY(liveBroadcastLog, "live-broadcast")
