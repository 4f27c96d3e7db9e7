#pragma once

#include "club_member.h"
#include "club_reaction.h"
#include "poker_action.h"
#include "poker_chip_move.h"
#include "poker_hand.h"
#include "random_source.h"
#include "scheduler.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// What the table makes of one accepted move and of a finished hand: chip flights, seat labels, the
// reactions of the computer players and the waits that pace the payout. Pure: the table view applies it.
struct TableBookkeeping {
    struct ActionOutcome {
        // The chips the move put in, when it put any in.
        std::vector<PokerChipMove> betMoves;
        QString label;
        // Only ever for a computer seat.
        std::optional<ClubReaction> reaction;
    };

    struct HandReactionSeats {
        std::vector<int> winners;
        std::vector<int> losers;
    };

    // Reactions to actions keep at least this far apart, over the whole table.
    static constexpr Clock::Duration actionReactionSpacing = std::chrono::milliseconds(760);

    // chipMotionID is the table's last chip-move id; a new move takes the next one.
    static ActionOutcome afterAction(const PokerAction& action, const PokerHand& before,
                                     const PokerHand& after, int actor, std::int64_t& chipMotionID,
                                     RandomSource& source = systemRandomSource());

    // What each seat gets back at the end: won pots and returned bets added up.
    static std::map<int, std::int64_t> payoutMap(const PokerHand& hand);
    // One payout move per paid seat, in seat order.
    static std::vector<PokerChipMove> payoutMoves(const PokerHand& hand, std::int64_t& chipMotionID);
    // Every seat's stack before its payment lands.
    static std::vector<std::int64_t> heldStacks(const PokerHand& hand);
    // How long payout chips fly, by the bet moves that came before them.
    static Scheduler::Duration payoutHold(const std::vector<PokerChipMove>& chipMoves);

    static bool actionReactionAllowed(const std::optional<Clock::TimePoint>& last, Clock::TimePoint now);

    // Computer seats still in the hand, split by whether they were paid.
    static HandReactionSeats handReactionSeats(const PokerHand& hand);
    // Computer seats in the hand that have not reacted yet and are of the other sex than the avatar.
    static std::vector<int> openingAttentionSeats(const PokerHand& hand, const ClubMember& avatar,
                                                  const std::vector<ClubMember>& opponents,
                                                  const std::map<int, std::int64_t>& reactionEvents);
};
