#pragma once

#include "service/store.h"

#include <optional>

namespace olk::service {

// What a game of Olk can produce, so the service refuses what no game can
// have played.
//
// At the end of a deal every seat scores its hand value (0 for a punished
// knocker, at most 31) and a seat's balance moves by three times its own
// result minus the other three results: at most 3 x 31 = 93 either way in
// one deal (a loose bound: only the knocker can score 0, yet it is safe).
// Balances are sums over deals, so a rated game of 4 deals moves the
// result by at most 4 x 93 = 372 and a cycle of 40 deals by 40 x 93 = 3720.
//
// The world tables of anonymous cycles (804, 904) have nothing but the
// score to go by, so they take the exact bounds of one deal:
// - up: the own hand is worth 31 at most; the other three hold nine cards,
//   and a hand is worth at least its highest card. Of the nine lowest
//   cards (the four 2s, the four 3s and a 4) one hand has the 4 and one of
//   the two others a 3, since four 2s cannot fill both: at least 2 + 3 + 4
//   (three 2s are worth 2 without the three-of-a-kind rule, 30 with it).
//   Less only when one of them knocked and is punished, scoring 0: its
//   result must be the lowest, so the two others are worth at least 3 and
//   4 (three 2s for the knocker, then 2, 3, 3 and 3, 3, 4 in four suits):
//   0 + 3 + 4 = 7. So 3 x 31 - 7 = 86.
// - down: a punished knocker scores 0 while the others may hold 31 each
//   (ace and two tens of three suits): -93.
// A cycle of 40 deals: from 40 x -93 = -3720 to 40 x 86 = 3440.
namespace plausible {

constexpr qint64 dealBalanceMost = 3 * 31;
constexpr qint64 ratedGameDeals = 4;
constexpr qint64 cycleDeals = 40;
constexpr qint64 ratedGameResultMost = ratedGameDeals * dealBalanceMost;  // 372
constexpr qint64 cycleScoreMost = cycleDeals * dealBalanceMost;           // 3720
constexpr qint64 dealGainMost = 3 * 31 - (0 + 3 + 4);                     // 86
constexpr qint64 anonymousCycleMost = cycleDeals * dealGainMost;          // 3440
constexpr qint64 anonymousCycleLeast = -cycleDeals * dealBalanceMost;     // -3720
// The points a rated game counts as lost while it is being played.
constexpr qint64 provisionalDeduction = 200;

// A cycle score of an anonymous world table (804, 904).
bool cycleScore(qint64 score);

// The next state of an account's game record, or empty when `written`
// cannot follow `stored`. `open` is the rated game begun on the stored
// record and not yet finished (the cycle's deals and score from before it).
//
// The game writes the record twice per rated game of 4 deals:
// - at its start, a provisional record: Kon grows by 4, the new deals count
//   as -200 points in the rating, KonL and Score are 0 (the cycle's
//   progress is lost when the game is abandoned), everything else as read;
//   the service notes the cycle's deals and score from before it;
// - at its end, the final record: Kon stays, the -200 are taken back and the
//   real result r (|r| <= 372) added; KonL grows by 4 and Score becomes the
//   cycle score before the game plus r, or, when that completes the 40-deal
//   cycle, KonL and Score return to 0, Sessions grows by 1 and Best becomes
//   the larger of Best and the cycle score. A final record is taken once
//   per provisional one.
// A write that changes nothing is accepted and changes nothing (a request
// repeated after its reply was lost).
// The rating R of K deals stands for the sum S = K x (R - K / 40) of their
// results; the sum must move exactly as above (to a rounding of the
// rating's 15 digits) and stay within 93 per deal.
// A final record that completes the cycle leaves the cycle's score as the
// record's unreported cycle (the one report to table 1104 it may make);
// every other record keeps the stored one.
using RecordState = StoredRecord;
std::optional<RecordState> nextRecord(const RecordState& stored, const GameRecord& written);

}  // namespace plausible

}  // namespace olk::service
