#include "club_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString clubText(const QString& key) {
    installClubTranslations();
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate("Korvane", utf8.constData());
}

// One pass over the text, so a value that itself holds "%2" is never expanded again.
QString clubText(const QString& key, const QStringList& values) {
    const QString pattern = clubText(key);
    QString text;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        qsizetype end = index + 1;
        while (pattern.at(index) == u'%' && end < pattern.size() && pattern.at(end).isDigit()) {
            ++end;
        }
        const qsizetype number = end > index + 1 ? pattern.mid(index + 1, end - index - 1).toLongLong() : 0;
        if (number >= 1 && number <= values.size()) {
            text += values.at(number - 1);
            index = end - 1;
        } else {
            text += pattern.at(index);
        }
    }
    return text;
}

QString groupedInteger(std::int64_t value) {
    return QLocale().toString(static_cast<qlonglong>(value));
}

QString signedInteger(std::int64_t value) {
    const QLocale locale;
    if (value > 0) {
        return locale.positiveSign() + locale.toString(static_cast<qlonglong>(value));
    }
    return locale.toString(static_cast<qlonglong>(value));
}

void installClubTranslations() {
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr) {
        return;
    }
    installed = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Every text of the game is Russian whatever the locale; the table only holds the keys that are not.
    if (translator->load(QStringLiteral(":/i18n/korvane_ru"))) {
        QCoreApplication::installTranslator(translator);
    }
}
