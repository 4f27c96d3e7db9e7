#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QQuickItem;

// While it lives, answers every key of the string table with the key in brackets, so a text looked up
// anywhere else, or not looked up at all, comes back unmarked.
class MarkingTranslator final : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QLatin1StringView(context) != QLatin1StringView("Korvane")) {
            return {};
        }
        return marked(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

    static QString marked(const QString& key) { return QStringLiteral("[") + key + QStringLiteral("]"); }

    // Russian texts shown by the visible text items under item that did not come from the string table,
    // that is, with Cyrillic letters outside every bracketed (looked-up) piece.
    static QStringList unmarkedTexts(QQuickItem* item);
};
