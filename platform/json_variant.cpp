#include "json_variant.h"

#include <QJsonDocument>

// Wrapped in an array, so a lone number, text or flag parses too.
QVariant jsonVariant(const JsonValue& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString("[" + jsonText(json) + "]"))
        .toVariant()
        .toList()
        .value(0);
}
