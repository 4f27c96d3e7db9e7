/*
 * Turns the player's stored name into one fit for viewers, or into none. The sharing setting is
 * asked first, and the name is read only when sharing is on. The name is then trimmed, composed,
 * cut and only at the end checked for unsafe characters, so the check judges exactly the text
 * viewers would get.
 */
#include "app_storage.h"
#include "poker_live_table.h"
#include "text_prefix.h"

namespace {

constexpr qsizetype maximumNameScalars = 64;
constexpr qsizetype maximumNameCharacters = 24;

bool isTrimmedAway(char32_t scalar) {
    switch (QChar::category(scalar)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        // Tab, line feed to carriage return and U+0085 have the category of control characters,
        // not separators, so the cases above miss them.
        return scalar == U'\t' || (scalar >= U'\n' && scalar <= U'\r') || scalar == U'\u0085';
    }
}

QString trimmed(const QString& text) {
    // Every character trimmed away lies in the basic plane, so code units are scalars here.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedAway(text.at(begin).unicode())) {
        ++begin;
    }
    // Text of white space alone ends with begin equal to end: three spaces give sliced(3, 0), an
    // empty string.
    while (end > begin && isTrimmedAway(text.at(end - 1).unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

bool changesDirection(char32_t scalar) {
    switch (QChar::direction(scalar)) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        // The marks carry the direction of a strong letter, so only their code points tell them apart.
        return scalar == U'\u061C' || scalar == U'\u200E' || scalar == U'\u200F';
    }
}

// A lone surrogate encodes no character; a name holding one is dropped like one holding a control.
bool isUnsafe(char32_t scalar) {
    const auto category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate ||
           changesDirection(scalar);
}

} // namespace

bool PokerLiveTable::hasUnsafeNameCharacters(const QString& text) {
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar unit = text.at(position);
        char32_t scalar = unit.unicode();
        // A pair counts as one scalar and its low half is skipped; a half without its partner
        // reaches isUnsafe as it stands.
        if (unit.isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(unit, text.at(++position));
        }
        if (isUnsafe(scalar)) {
            return true;
        }
    }
    return false;
}

std::optional<QString> PokerLiveTable::sanitizedDisplayName(const std::optional<QString>& name) {
    if (!name) {
        return std::nullopt;
    }
    // Composing comes before the cut, so "e" with a combining acute takes one of the 64 scalars,
    // not two.
    const auto composed = trimmed(*name).normalized(QString::NormalizationForm_C);
    auto cut = prefixCharacters(prefixUnicodeScalars(composed, maximumNameScalars), maximumNameCharacters);
    // An unsafe character beyond the cut is already gone and does not cost the player the name.
    if (cut.isEmpty() || hasUnsafeNameCharacters(cut)) {
        return std::nullopt;
    }
    return cut;
}

std::optional<QString> PokerLiveTable::localDisplayName() {
    auto& storage = AppStorage::shared();
    if (!storage.shareNameInLiveBroadcast()) {
        return std::nullopt;
    }
    return sanitizedDisplayName(storage.playerName());
}
