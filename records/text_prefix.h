#pragma once

#include <QString>

// The first count characters (extended grapheme clusters) of text, or the whole text when it is shorter.
QString prefixCharacters(const QString& text, qsizetype count);

// The first count Unicode scalars of text, or the whole text when it is shorter. A surrogate pair counts
// as one scalar; a lone surrogate counts as one as well.
QString prefixUnicodeScalars(const QString& text, qsizetype count);
