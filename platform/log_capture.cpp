/*
 * Routes Qt's messages through one static handler to the newest of a stack of captures, linked
 * through outer. Captures must end in the reverse order of their creation, because the destructor
 * makes its own outer the active one. activeMutex guards the stack, and each capture's mutex
 * guards its messages.
 */
#include "log_capture.h"

#include <QLatin1StringView>
#include <cstdio>

namespace {

constexpr QLatin1StringView prefix{"local.korvane.poker."};

std::mutex activeMutex;
LogCapture* active = nullptr;

QString fullCategory(const QString& category) {
    // Both "table" and "local.korvane.poker.table" give the latter.
    return category.startsWith(prefix) ? category : prefix + category;
}

} // namespace

LogCapture::LogCapture() {
    const std::scoped_lock lock{activeMutex};
    outer = active;
    active = this;
    // One handler for all nested captures, so other messages reach the original handler exactly once.
    previous = outer != nullptr ? outer->previous : qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock{activeMutex};
    active = outer;
    if (outer == nullptr) {
        qInstallMessageHandler(previous);
    }
}

std::vector<LogCapture::Message> LogCapture::messages() const {
    const std::scoped_lock lock{mutex};
    return captured;
}

std::vector<LogCapture::Message> LogCapture::messages(const QString& category) const {
    const auto wanted = fullCategory(category);
    std::vector<Message> found;
    // messages() returns a copy, so the lock is not held while filtering.
    for (const auto& message : messages()) {
        if (message.category == wanted) {
            found.push_back(message);
        }
    }
    return found;
}

void LogCapture::clear() {
    const std::scoped_lock lock{mutex};
    captured.clear();
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QString category = QString::fromUtf8(context.category != nullptr ? context.category : "");
    QtMessageHandler forward = nullptr;
    {
        const std::scoped_lock lock{activeMutex};
        if (active == nullptr) {
            return;
        }
        if (category.startsWith(prefix)) {
            // Locked inside activeMutex, which the destructor also needs, so the capture cannot go
            // away while it is written to.
            const std::scoped_lock capturedLock{active->mutex};
            active->captured.push_back(Message{category, type, text});
            return;
        }
        // Copied out so that forwarding runs unlocked; a handler that logs would otherwise lock
        // activeMutex twice on one thread.
        forward = active->previous;
    }
    if (forward != nullptr) {
        forward(type, context, text);
    } else {
        std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    }
}
