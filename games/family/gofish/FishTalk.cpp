/*
 * Picks who speaks at a moment of a Go Fish turn and with which line, without changing the table.
 * ChooseTalk first draws a speaker and a general situation for the current turn; the kind of
 * moment then decides whether they are used, replaced by the asked opponent, or dropped. A dropped
 * moment gives a default TalkChoice, whose Says() is false.
 */
#include "games/family/gofish/FishTalk.h"

#include "games/family/gofish/FishRules.h"

namespace fish {

namespace {

constexpr int8_t kNameLines[10][10] = {
    {-1, 3, 6, 5, 1, 8, 0, 7, 4, 2}, {0, -1, 5, 4, 8, 6, 2, 7, 1, 3},
    {0, 1, -1, 8, 4, 3, 2, 6, 5, 7}, {0, 1, 7, -1, 8, 6, 4, 3, 5, 2},
    {0, 2, 7, 8, -1, 3, 1, 4, 5, 6}, {0, 1, 6, 4, 3, -1, 5, 8, 2, 7},
    {0, 3, 6, 5, 1, 8, -1, 7, 4, 2}, {0, 1, 7, 2, 5, 8, 4, -1, 3, 6},
    {0, 3, 8, 1, 5, 4, 2, 7, -1, 6}, {0, 1, 7, 5, 2, 4, 6, 8, 3, -1},
};

// The range check comes first, so a chosenOpponent of -1 is no computer and never indexes the
// seats.
bool IsComputer(const FishTable& t, int32_t seat) {
  return seat >= 0 && seat < kSeats && !t.seats[seat].IsPerson() &&
         t.seats[seat].character != kEmptySeat;
}

TalkChoice Make(int32_t speaker, int32_t situation, int32_t general, double chance,
                double importance) {
  return TalkChoice{speaker, situation, general, chance, importance};
}

}  // namespace

TalkChoice ChooseTalk(const FishTable& t, int32_t kind, int32_t cards, Random& random) {
  const int32_t current = t.currentPlayer;
  const bool personsTurn = current >= 0 && current < kSeats && t.seats[current].IsPerson();
  const int32_t others = t.playerCount > 1 ? t.playerCount - 1 : 1;
  // On the person's turn one of the seats from 1 up speaks: with four players Next(3) gives 0-2,
  // so seat 1, 2 or 3.
  const int32_t speaker =
      personsTurn ? static_cast<int32_t>(random.Next(static_cast<uint32_t>(others))) + 1 : current;
  int32_t general = -1;
  switch (random.Next(3)) {
    case 0:
      general = personsTurn ? 1 : 0;
      break;
    case 1:
      general = personsTurn ? 29 : 28;
      break;
    default:
      general = personsTurn ? 226 : 225;
      break;
  }
  const int32_t opponent = t.chosenOpponent;
  switch (kind) {
    case kTalkGoFish:
      if (IsComputer(t, opponent)) return Make(opponent, kSayGoFish, -1, 0, 1.0);
      break;
    case kTalkHandsOver:
      // Two cards give 254 + 2 - 1 = 255; a count outside 1-3 would run into other situations.
      if (IsComputer(t, opponent) && cards >= 1 && cards <= 3)
        return Make(opponent, kSayHandsOverOne + cards - 1, -1, 0, 1.0);
      break;
    case kTalkAfterDraw:
      if (t.passTurn == 0)
        return Make(speaker, personsTurn ? 1 : kSayDrewAsked, general, 0.5, 0.75);
      if (IsComputer(t, current) && FindBook(t.seats[current].hand) == 0)
        return Make(speaker, 5, 226, 0.5, 0.25);
      break;
    case kTalkAfterBook: {
      // Only a strict lead counts, a tie does not. An invalid current seat starts as false, which
      // also keeps the loop from indexing with it.
      bool most = current >= 0 && current < kSeats;
      for (int32_t s = 0; most && s < kSeats; ++s)
        if (s != current && t.seats[s].books >= t.seats[current].books) most = false;
      if (most) return Make(speaker, personsTurn ? 42 : 39, personsTurn ? 13 : 12, 0.5, 0.5);
      return Make(speaker, personsTurn ? 1 : 0, personsTurn ? 226 : 225, 0.5, 0.5);
    }
    case kTalkOutOfCards:
      if (IsComputer(t, opponent) && t.seats[opponent].books == 0)
        return Make(speaker, kSayOutOfCards, 43, 0.25, 1.0);
      break;
    case kTalkHandOver: {
      const auto leaders = FindLeaders(t);
      // The person among the leaders, even a shared lead, comes before any computer's own win
      // line.
      if (leaders[0]) return Make(speaker, 11, -1, 0, 1.0);
      for (int32_t s = 1; s < kSeats; ++s)
        if (leaders[s] && IsComputer(t, s)) return Make(s, 10, -1, 0, 1.0);
      break;
    }
    default:
      break;
  }
  return TalkChoice();
}

int32_t OpponentNameLine(int32_t asker, int32_t asked) {
  if (asker < 0 || asker > 9 || asked < 0 || asked > 9) return -1;
  return kNameLines[asker][asked];
}

int32_t RankWordLine(int32_t rank) { return rank == kAce ? 0 : rank - 1; }

}  // namespace fish
