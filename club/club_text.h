#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

// The application's string table: the Russian text is the key, and a key without an entry shows
// itself. Inserted values go where "%1", "%2" ... stand.
QString clubText(const QString& key);
QString clubText(const QString& key, const QStringList& values);

// Integers as the current locale writes them: digit grouping, and for signed amounts a plus sign when
// positive, a minus sign when negative and no sign for 0.
QString groupedInteger(std::int64_t value);
QString signedInteger(std::int64_t value);

// Loads the compiled string table into the application once it exists; clubText does it on first use.
void installClubTranslations();

// The same helpers for QML.
class ClubText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString text(const QString& key) const { return clubText(key); }
    Q_INVOKABLE QString format(const QString& key, const QStringList& values) const {
        return clubText(key, values);
    }
    Q_INVOKABLE QString integer(double value) const {
        return groupedInteger(static_cast<std::int64_t>(value));
    }
    Q_INVOKABLE QString signedAmount(double value) const {
        return signedInteger(static_cast<std::int64_t>(value));
    }
};
