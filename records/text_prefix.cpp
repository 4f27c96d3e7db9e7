/*
 * Shortens text to a number of characters or Unicode scalars; neither cut splits a valid surrogate
 * pair.
 */
#include "text_prefix.h"

#include <QTextBoundaryFinder>

QString prefixCharacters(const QString& text, qsizetype count) {
    if (count <= 0) {
        return {};
    }
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    // The finder starts at 0, so each step ends one whole cluster; running out first means that
    // text has fewer than count.
    while (boundaries.toNextBoundary() != -1) {
        if (++taken == count) {
            return text.first(boundaries.position());
        }
    }
    return text;
}

QString prefixUnicodeScalars(const QString& text, qsizetype count) {
    qsizetype position = 0;
    for (qsizetype taken = 0; taken < count && position < text.size(); ++taken) {
        const bool pair = text.at(position).isHighSurrogate() && position + 1 < text.size() &&
                          text.at(position + 1).isLowSurrogate();
        position += pair ? 2 : 1;
    }
    return text.first(position);
}
