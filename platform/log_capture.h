#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <vector>

// Catches what the program writes to its own log categories ("local.korvane.poker.*") while it exists;
// other messages go on to the handler that was installed before. Captures nest: the newest one sees
// the messages.
class LogCapture {
public:
    struct Message {
        QString category;
        QtMsgType level = QtDebugMsg;
        QString text;
        friend bool operator==(const Message&, const Message&) = default;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Message> messages() const;
    // Messages of one category, given with or without the "local.korvane.poker." prefix.
    std::vector<Message> messages(const QString& category) const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    mutable std::mutex mutex;
    std::vector<Message> captured;
    QtMessageHandler previous = nullptr;
    LogCapture* outer = nullptr;
};
