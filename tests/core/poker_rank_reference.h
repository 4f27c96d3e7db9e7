#pragma once

#include "poker_rank.h"

#include <optional>
#include <span>

// A plain second evaluator, written straight from the rules and kept simple rather than fast: it grades
// five cards by counting ranks and searches every five-card selection in order, keeping the first of the
// greatest. The evaluator's fast path is checked against it.
PokerRank referenceEvaluate(std::span<const PokerCard, 5> cards);
std::optional<PokerRank::Best> referenceBest(std::span<const PokerCard> cards);
