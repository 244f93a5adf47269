/*
 * Builds the fixed-size move messages that the table's dispatcher applies and a network record
 * carries. Each builder starts from a zeroed array and writes just the bytes its kind uses, which
 * CheckReceivedRecord relies on when it refuses a move with a stray nonzero byte.
 */
#include "games/cribgin/cribbage/CribbageMove.h"

namespace cribbage {

namespace {

Move PlayerMoveOf(PlayerMove what) {
  Move m{};
  m[0] = kMovePlayer;
  m[1] = what;
  return m;
}

}  // namespace

Move MakeOptionsMove(uint8_t rankOrder, uint8_t pegColour, uint8_t pegTrack, uint8_t firstDealer,
                     uint8_t nextComputer) {
  Move m{};
  m[0] = kMoveOptions;
  m[1] = rankOrder;
  m[2] = pegColour;
  m[3] = pegTrack;
  m[4] = firstDealer;
  m[5] = nextComputer;
  return m;
}

Move MakeDealMove(const cribgin::DeckOrder& deck) {
  Move m{};
  m[0] = kMoveDeal;
  // Deck position i goes to byte i + 1, after the kind, so 52 cards fill the 53 bytes exactly.
  for (size_t i = 0; i < deck.size(); ++i) m[i + 1] = deck[i].code;
  return m;
}

Move MakeDiscardMove(int32_t seat, int32_t first, int32_t second) {
  Move m = PlayerMoveOf(kDiscardMove);
  // The casts keep the low eight bits and nothing is checked here: a position of -1 would become
  // 255.
  m[2] = static_cast<uint8_t>(first);
  m[3] = static_cast<uint8_t>(second);
  m[4] = static_cast<uint8_t>(seat);
  return m;
}

Move MakePlayMove(int32_t handIndex) {
  Move m = PlayerMoveOf(kPlayMove);
  m[2] = static_cast<uint8_t>(handIndex);
  return m;
}

Move MakeGoMove() { return PlayerMoveOf(kGoMove); }

}  // namespace cribbage
