/*
 * Looks for Cyrillic letters that remain in visible items' texts once every bracketed piece is
 * stripped.
 */
#include "marking_translator.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>

namespace {

bool holdsCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar character) {
        return character.unicode() >= 0x0400 && character.unicode() <= 0x04FF;
    });
}

// The text with every bracketed piece taken out, the innermost first, as lookups may nest.
QString withoutLookedUpTexts(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    // Starts at -1 so that an empty text also ends normally. "[a [b]] c" becomes "[a ] c", then "
    // c", and a pass that removes nothing ends the loop.
    qsizetype before = -1;
    while (before != text.size()) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

} // namespace

QStringList MarkingTranslator::unmarkedTexts(QQuickItem* item) {
    QStringList found;
    // An invisible item ends the walk for its whole subtree.
    if (!item->isVisible()) {
        return found;
    }
    const QString text = item->property("text").toString();
    if (holdsCyrillic(withoutLookedUpTexts(text))) {
        found.append(text);
    }
    for (QQuickItem* child : item->childItems()) {
        found.append(unmarkedTexts(child));
    }
    return found;
}
