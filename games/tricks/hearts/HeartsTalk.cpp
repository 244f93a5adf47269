/*
 * Turns a table position into a talk kind, and a kind into a speaker with situation numbers.
 * PlayTalkKind judges a card already lying on the table, and TrickTalkKind a trick whose points
 * are counted but whose cards are not yet collected. ChooseTalk takes the current seat and the
 * trick's winner from the table it is given, not from the kind. The table is never changed; only
 * the caller's generator advances.
 */
#include "games/tricks/hearts/HeartsTalk.h"

#include <vector>

#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsRules.h"

namespace hearts {
namespace {

using trick::kSeatCount;

// Situations of the speech tables.
constexpr int32_t kGoodPlay = 0, kOtherGoodPlay = 1, kOtherSetback = 6, kWon = 10, kLost = 11,
                  kTie = 38, kTookWhatWasNeeded = 225, kLostAHighCard = 226;

// One player with points can still shoot the moon; with two or more, nobody can.
int32_t PlayersWithPoints(const HeartsTable& t) {
  int32_t n = 0;
  for (const HeartsSeat& s : t.seats)
    if (s.handPoints > 0) ++n;
  return n;
}

// The trick's winning card cannot be beaten: nobody still to play can
// follow its suit, or every higher card of the suit is in the pile. The
// knowledge is the winner's, on the players' recorded voids.
bool Unbeatable(const HeartsTable& t, int32_t winner) {
  if (winner < 0) return false;
  const Card c = t.seats[winner].played;
  // A local generator keeps this question from advancing the caller's random sequence.
  Random unused;
  HeartsAI view;
  view.Focus(t, winner, 2, unused);
  if (view.CountCannotFollow(c.Suit()) == view.YetToPlay()) return true;
  // A winning ace skips the loop and counts as unbeatable. For a winning queen of clubs, both the
  // king and the ace must be in the pile; either one still in a hand or in the current trick gives
  // false.
  for (int32_t r = c.Rank() + 1; r <= trick::kAce; ++r)
    if (!t.pile.Contains(Card::Of(r, c.Suit()))) return false;
  return true;
}

// The moon is at stake for P: 20 points or more, or 8 or more while the
// queen of spades is still out.
bool MoonAtStake(const HeartsTable& t, const HeartsSeat& p) {
  // With 9 points the moon is at stake until the queen's trick reaches the pile; after that it
  // takes 20.
  return p.handPoints >= 20 || (p.handPoints >= 8 && !t.pile.Contains(kQueenOfSpades));
}

}  // namespace

int16_t PlayTalkKind(const HeartsTable& t, int32_t seat, Card card, const TalkSeats& seats) {
  // Later tests overwrite earlier ones, so their order is the priority, with the queen of spades
  // last and strongest.
  int16_t kind = kNoTalk;
  const bool broken = HeartsBroken(t);
  const Card led = t.LedCard();
  const bool leading = seat == t.leader;
  const bool complete = t.AllPlayed();
  if (!leading && card.Suit() != led.Suit() && card.Suit() == trick::kHearts) {
    if (!broken)
      kind = kTalkHeartsBroken;
    else if (PlayersWithPoints(t) >= 2 && !complete)
      kind = kTalkHeartOnSureTrick;
  }
  if (leading && card.Suit() == trick::kHearts && !broken) kind = kTalkHeartsBroken;
  const int32_t withPoints = PlayersWithPoints(t);
  // These kinds are skipped while exactly one player has points.
  if (withPoints == 0 || withPoints >= 2) {
    // An example is the king of spades thrown on a club lead before the queen has been collected.
    if (card.Suit() == trick::kSpades && card.Rank() > trick::kQueen &&
        led.Suit() != trick::kSpades && !t.pile.Contains(kQueenOfSpades))
      kind = kTalkHighSpadeThrown;
    const bool points = card.Suit() == trick::kHearts || card == kQueenOfSpades;
    const int32_t winner = t.TrickWinner();
    // Breaking hearts keeps its own kind, but a heart on a sure trick gives way to this one when a
    // computer is winning.
    if (points && !complete && kind != kTalkHeartsBroken && winner >= 0 && seats.computer[winner] &&
        Unbeatable(t, winner))
      kind = kTalkPointsToSureTrick;
  }
  if (card == kQueenOfSpades) kind = kTalkQueenPlayed;
  return kind;
}

int16_t TrickTalkKind(const HeartsTable& t) {
  const int32_t w = t.TrickWinner();
  if (w < 0) return kNoTalk;
  const HeartsSeat& winner = t.seats[w];
  const int32_t taken = winner.lastTrickPoints, h = winner.handPoints;
  int32_t others = 0;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (i != w) others += t.seats[i].handPoints;
  if (taken == 0) return kNoTalk;
  if (h == kPointsPerHand) return kTalkMoonShot;
  // Equal values mean this trick brought the winner's first points. If another seat holds 10, the
  // queen is out and the winner takes one heart, the others' sum of 10 is all that seat's, so its
  // moon is stopped. A person must be one of the two.
  if (taken == h) {
    for (const HeartsSeat& p : t.seats)
      if (MoonAtStake(t, p) && (p.IsPerson() || winner.IsPerson()) && others == p.handPoints)
        return kTalkMoonStopped;
  }
  // Four hearts make at most 4 points, so 13 or more means the queen was in the trick. With 18
  // points and none elsewhere, the winner counts as a shooter.
  if (taken >= kQueenPoints) return others != 0 || h <= 16 ? kTalkQueenTaken : kTalkQueenToShooter;
  if (others != 0 && taken > 2) return kTalkPointsTaken;
  return kNoTalk;
}

TalkChoice ChooseTalk(const HeartsTable& t, int32_t kind, int32_t index, const TalkSeats& seats,
                      Random& random) {
  TalkChoice choice;
  std::vector<int32_t> computers;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (seats.computer[i]) computers.push_back(i);
  // Without a computer seat the choice stays empty and Says() is false.
  if (computers.empty()) return choice;
  const int32_t current = TrickTableState<HeartsSeat>::Clamp(t.current);
  const int32_t winner = t.TrickWinner();
  const bool currentComputer = seats.computer[current];
  const bool winnerComputer = winner >= 0 && seats.computer[winner];
  int32_t speaker = -1;
  int32_t alternative = -1;
  switch (kind) {
    case kTalkGameOver: {
      const bool tie = index >= kTieIndex;
      // Index 102 means a tie with seat 2 as the speaker.
      const int32_t seat = TrickTableState<HeartsSeat>::Clamp(tie ? index - kTieIndex : index);
      if (seats.computer[seat]) speaker = seat;
      choice.game = tie ? kTie : seats.computer[seat] ? kWon : kLost;
      break;
    }
    case kTalkHeartsBroken:
      choice.game = currentComputer ? 118 : 119;
      if (currentComputer) speaker = current;
      break;
    case kTalkMoonShot:
      choice.game = winnerComputer ? 120 : 121;
      if (winnerComputer) speaker = winner;
      break;
    case kTalkMoonStopped:
      // The search ends at the first seat that yields a situation; a person's moon stopped by
      // another person yields none.
      for (int32_t p = 0; p < kSeatCount && choice.game < 0; ++p) {
        if (!MoonAtStake(t, t.seats[p])) continue;
        if (!seats.computer[p] && winnerComputer) {
          speaker = winner;
          choice.game = 124;
          choice.general = kGoodPlay;
          alternative = kTookWhatWasNeeded;
        } else if (seats.computer[p]) {
          speaker = p;
          choice.game = 123;
          choice.general = kLostAHighCard;
        }
      }
      if (choice.game < 0) return TalkChoice();
      break;
    case kTalkQueenToShooter:
      choice.game = winnerComputer ? 125 : 126;
      if (winnerComputer) speaker = winner;
      break;
    case kTalkQueenTaken:
      choice.game = winnerComputer ? 127 : 128;
      choice.general = winnerComputer ? kLostAHighCard : kOtherSetback;
      if (winnerComputer) speaker = winner;
      break;
    case kTalkHeartOnSureTrick:
      // Only a person's heart on a computer's trick, or a computer's on a person's, is talked
      // about. The speaker must also have skill 2, otherwise no game situation is set and the
      // choice comes back empty.
      if (!currentComputer && winnerComputer && Unbeatable(t, winner)) {
        speaker = winner;
        if (seats.skill[winner] == 2) {
          choice.game = 129;
          choice.general = kLostAHighCard;
        }
      } else if (currentComputer && winner >= 0 && !winnerComputer && Unbeatable(t, winner)) {
        speaker = current;
        if (seats.skill[current] == 2) {
          choice.game = 130;
          choice.general = kGoodPlay;
        }
      }
      if (speaker < 0 || choice.game < 0) return TalkChoice();
      break;
    case kTalkQueenPlayed:
      choice.game = currentComputer ? 131 : 132;
      if (currentComputer) speaker = current;
      break;
    case kTalkPointsTaken:
      if (winnerComputer) {
        speaker = winner;
        choice.game = kLostAHighCard;
      } else {
        choice.game = kOtherSetback;
      }
      break;
    case kTalkPointsToSureTrick:
      if (!winnerComputer || seats.skill[winner] != 2) return TalkChoice();
      speaker = winner;
      choice.game = kLostAHighCard;
      break;
    case kTalkHighSpadeThrown:
      choice.game = currentComputer ? kGoodPlay : kOtherGoodPlay;
      if (currentComputer) speaker = current;
      break;
    default:
      return TalkChoice();
  }
  // Cases that name no speaker leave the remark to a computer; a lone one is taken without a
  // random draw.
  if (speaker < 0) {
    speaker = computers.size() == 1
                  ? computers[0]
                  : computers[random.Next(static_cast<uint32_t>(computers.size()))];
  }
  // Only a person's stopped moon sets an alternative, so other kinds make no draw here.
  if (choice.general >= 0 && alternative >= 0 && random.Next(2) != 0) choice.general = alternative;
  choice.speaker = speaker;
  return choice;
}

}  // namespace hearts
