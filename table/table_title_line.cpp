#include "table_title_line.h"

#include "club_text.h"

QString TableTitleLine::modeTitle(PlayMode mode) {
    return clubText(QString::fromUtf8(rawValue(mode)));
}

QString TableTitleLine::handLine(std::int64_t handNumber, const PokerHand& hand) {
    return clubText(
        QStringLiteral("Раздача %1 · %2/%3"),
        {QString::number(handNumber), QString::number(hand.smallBlind), QString::number(hand.bigBlind)});
}

QString TableTitleLine::lobbyLabel(bool compact) {
    return compact ? QString() : clubText(QStringLiteral("Лобби"));
}

QString TableTitleLine::pauseIcon(bool paused) {
    return paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill");
}

QString TableTitleLine::pauseAccessibleName(bool paused) {
    return paused ? clubText(QStringLiteral("Продолжить")) : clubText(QStringLiteral("Пауза"));
}
