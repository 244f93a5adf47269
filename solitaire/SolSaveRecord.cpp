/*
 * Turns a solitaire game into a byte record of fixed size and back, and checks a record before it
 * is used. A layout from the table says where each group of piles, the next-card spots and the
 * common block lie; the common block holds the cards, counts, option byte and time. Piles are
 * saved as deck indices, so a restore must read the common block, which rebuilds the deck order,
 * before it refills the piles. CheckFor belongs before Restore, which uses the bytes as they
 * stand. A value added to the record needs a matching step in writing, checking and restoring.
 */
#include "solitaire/SolSaveRecord.h"

#include <algorithm>

#include "dialogs/SavedGameFile.h"
#include "engine/ByteReader.h"
#include "engine/DebugLog.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolStandings.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"

namespace {

using Layout = SolSaveRecord::Layout;
using Error = SolSaveRecord::Error;

// Klondike (116): foundations 7-10 (13 cards each), columns 0-6 (20 each),
// the waste (30), two bytes of padding, the spots of the 12 piles, the
// common block. The restore refills columns, foundations, then the waste.
const Layout kLayouts[] = {
    {116, 1584, {{0, 7, 20, 52}, {7, 4, 13, 0}, {11, 1, 30, 192}}, 224, 12, 320},
    // Games 100-109, each group in the order its restore refills.
    {100, 1424, {{0, 4, 13, 0}, {5, 1, 52, 57}, {4, 1, 5, 52}}, 112, 6, 160},
    {101, 1596, {{0, 13, 11, 52}, {13, 4, 13, 0}}, 196, 17, 332},
    {102, 1516, {{0, 8, 13, 52}, {8, 4, 13, 0}}, 156, 12, 252},
    {103, 1420, {{0, 10, 4, 0}, {11, 2, 3, 40}, {10, 1, 1, 46}}, 48, 13, 156},
    {104, 1596, {{0, 8, 15, 52}, {11, 4, 13, 0}, {8, 3, 13, 172}}, 212, 15, 332},
    {105, 1488, {{0, 5, 18, 52}, {6, 4, 13, 0}, {5, 1, 1, 142}}, 144, 10, 224},
    {106, 1528, {{0, 4, 15, 52}, {6, 4, 13, 0}, {4, 1, 52, 125}, {5, 1, 13, 112}}, 180, 10, 264},
    {107, 1432, {{0, 16, 1, 0}, {16, 1, 1, 16}, {17, 1, 4, 17}}, 24, 18, 168},
    {108, 1528, {{0, 8, 3, 0}, {10, 4, 13, 93}, {8, 1, 52, 24}, {9, 1, 17, 76}}, 148, 14, 264},
    {109, 1572, {{0, 8, 11, 0}, {16, 4, 13, 96}, {8, 8, 1, 88}}, 148, 20, 308},
    // Games 110-115 and 117-119, each group in the order its restore refills.
    {110, 1840, {{0, 4, 13, 0}, {5, 8, 52, 53}, {4, 1, 1, 52}}, 472, 13, 576},
    {111, 1512, {{0, 6, 14, 0}, {7, 4, 13, 106}, {6, 1, 22, 84}}, 160, 11, 248},
    {112, 1564, {{0, 10, 13, 52}, {10, 4, 13, 0}}, 184, 14, 300},
    {113, 1592, {{0, 8, 18, 0}, {12, 4, 13, 148}, {8, 4, 1, 144}}, 200, 16, 328},
    {114, 1348, {{0, 4, 13, 0}}, 52, 4, 84},
    {115, 1416, {{0, 7, 5, 0}, {7, 1, 52, 35}}, 88, 8, 152},
    {117, 1592, {{0, 16, 7, 52}, {16, 4, 13, 0}}, 164, 20, 328},
    {118, 1512, {{0, 6, 8, 52}, {16, 1, 52, 0}, {6, 10, 1, 100}}, 112, 17, 248},
    {119, 1600, {{0, 7, 18, 52}, {14, 4, 13, 0}, {7, 7, 1, 178}}, 188, 18, 336},
    // Shamrocks, Slide, Spiderette and Strategy (124-127).
    {124, 1552, {{0, 18, 3, 0}, {18, 4, 13, 54}}, 108, 22, 288},
    {125, 1636, {{0, 24, 1, 0}, {26, 5, 9, 24}, {25, 1, 52, 70}, {24, 1, 1, 69}}, 124, 31, 372},
    {126, 1496, {{0, 7, 25, 0}}, 176, 7, 232},
    {127, 1528, {{0, 8, 13, 0}, {9, 4, 13, 105}, {8, 1, 1, 104}}, 160, 13, 264},
    // Triplets (128).
    {128, 1524, {{0, 18, 3, 0}, {18, 1, 52, 54}}, 108, 19, 260},
    // Yukon, Spider, Forty Thieves and Clock (129, 138, 142, 145).
    {129, 1560, {{0, 7, 22, 52}, {7, 4, 13, 0}}, 208, 11, 296},
    {138, 1596, {{0, 10, 25, 0}}, 252, 10, 332},
    // Colorado (139).
    {139, 3604, {{0, 20, 100, 0}, {21, 8, 13, 2001}, {20, 1, 1, 2000}}, 2108, 29, 2340},
    {142, 1776, {{0, 10, 15, 0}, {11, 8, 13, 254}, {10, 1, 104, 150}}, 360, 19, 512},
    // Red and Black, Terrace and Aces and Kings (140, 141, 143).
    {140, 2408, {{0, 8, 100, 0}, {9, 8, 13, 900}, {8, 1, 100, 800}}, 1004, 17, 1144},
    {141, 1776, {{0, 9, 15, 0}, {11, 8, 13, 250}, {9, 1, 104, 135}, {10, 1, 11, 239}}, 356, 19, 512},
    {143, 1624, {{0, 4, 1, 0}, {7, 8, 13, 134}, {4, 1, 104, 4}, {5, 2, 13, 108}}, 240, 15, 360},
    {145, 1540, {{0, 12, 13, 0}, {12, 1, 4, 156}, {13, 1, 1, 160}}, 164, 14, 276},
    // Poker Square (120): the grid, the current card, the waste.
    {120, 1512, {{0, 25, 1, 0}, {25, 1, 1, 25}, {26, 1, 5, 26}}, 32, 27, 248},
    // Pyramid (121): the foundation, the pyramid, the waste, the reserve, the
    // stock-fed pile; its cover links lie in bytes 0-207 (its own code).
    {121, 1672, {{10, 1, 52, 355}, {0, 1, 28, 296}, {9, 1, 23, 324}, {1, 7, 1, 348}, {8, 1, 1, 347}},
     208, 11, 408},
    // Baroness, Betsy Ross, Four Seasons and Sultan (132-134, 136); their
    // counters beyond the piles are their own code. Four Seasons keeps four
    // bytes between its x and y spots (an eleventh x slot).
    {132, 1476, {{0, 5, 13, 0}, {5, 1, 52, 65}, {6, 2, 13, 117}}, 144, 8, 212},
    {133, 1456, {{0, 1, 52, 52}, {1, 4, 13, 0}}, 108, 10, 192},
    {134, 1588, {{0, 5, 15, 52}, {6, 4, 13, 0}, {5, 1, 52, 179}}, 232, 11, 324},
    {136, 1632, {{0, 8, 1, 0}, {8, 1, 104, 8}, {9, 1, 1, 112}, {10, 8, 13, 113}}, 220, 18, 368},
    // Mount Olympus (137): nine tableau piles of 20 slots, sixteen foundations.
    {137, 1852, {{0, 9, 20, 0}, {9, 16, 13, 180}}, 388, 25, 588},
    // Batsford (144): tableau, foundations, then the stock-fed pile and the reserve.
    {144, 1800, {{0, 10, 22, 0}, {12, 8, 13, 272}, {10, 1, 49, 220}, {11, 1, 3, 269}}, 376, 20, 536},
    // Scorpion (122): the seven columns, 22 cards each.
    {122, 1476, {{0, 7, 22, 0}}, 156, 7, 212},
    // Seahaven Towers (123): columns, foundations, then the cells.
    {123, 1644, {{0, 10, 18, 0}, {14, 4, 13, 184}, {10, 4, 1, 180}}, 236, 18, 380},
    // Fast 21 (130): the columns, the current card, the discard (its three
    // cards in bytes 53-55); Best 21 (131): the columns, the current card,
    // the discard.
    {130, 1388, {{0, 4, 13, 0}, {4, 1, 1, 52}, {5, 1, 3, 53}}, 56, 6, 124},
    {131, 1400, {{0, 5, 13, 0}, {5, 1, 1, 65}, {6, 1, 1, 66}}, 68, 7, 136},
    // Euchre (135): the hand, the turned card, the computer's first card,
    // the trick; its bidding and points are its own code.
    {135, 1352, {{0, 5, 1, 2}, {5, 1, 1, 0}, {6, 1, 1, 1}, {7, 1, 1, 7}}, 8, 8, 88},
    // 3 Towers, Sum 11 and Pick 2 (146-148): the waste, then the grid; their
    // cover links lie in bytes 0-207 (their own code).
    {146, 1688, {{1, 1, 52, 252}, {0, 1, 28, 224}}, 208, 2, 424},
    {147, 1608, {{1, 1, 52, 246}, {0, 1, 22, 224}}, 208, 2, 344},
    {148, 1596, {{1, 1, 52, 257}, {0, 1, 33, 224}}, 208, 2, 332},
    // Alhambra (149): reserves, foundations, the waste, the single card.
    {149, 1660, {{0, 8, 4, 0}, {10, 8, 13, 137}, {9, 1, 104, 33}, {8, 1, 1, 32}}, 244, 18, 396},
};

int32_t Now() { return gGame != nullptr ? gGame->GetTick() : 0; }

// Reads four bytes from any address, aligned or not; the caller makes sure that they lie inside
// the record.
int32_t ReadI32(const uint8_t* at) {
  uint32_t v = 0;
  ByteReader reader(at, 4);
  reader.ReadU32(v);
  return static_cast<int32_t>(v);
}

bool InCoordinateRange(int32_t v) {
  return v >= -SolSaveRecord::kMaxCoordinate && v <= SolSaveRecord::kMaxCoordinate;
}

bool IsFlag(uint8_t v) { return v == 0 || v == 1; }

int32_t DeckSize(const std::vector<uint8_t>& codes) {
  // The record has kCardSlots places for cards, so a larger deck is counted only up to there.
  return static_cast<int32_t>(std::min<size_t>(codes.size(), SolSaveRecord::kCardSlots));
}

// Checks the cards in deck order: their codes, then their flags and positions. The first fault
// found is the one reported.
Error CheckCards(const uint8_t* common, const std::vector<uint8_t>& deckCodes) {
  const int32_t cards = DeckSize(deckCodes);
  const auto n = static_cast<size_t>(cards);
  if (!savedgame::AreValidCardCodes(common + SolSaveRecord::kCodesAt, n)) return Error::kCardCode;
  std::vector<uint8_t> saved(common + SolSaveRecord::kCodesAt,
                             common + SolSaveRecord::kCodesAt + n);
  std::vector<uint8_t> live(deckCodes.begin(), deckCodes.begin() + cards);
  // The record keeps the cards in their shuffled order, so both lists are sorted before they are
  // compared. Duplicates count, which matters with two decks: 3, 1, 1 matches 1, 3, 1 but not 1,
  // 3, 3.
  std::sort(saved.begin(), saved.end());
  std::sort(live.begin(), live.end());
  if (saved != live) return Error::kCardSet;
  for (size_t i = 0; i < n; ++i) {
    if (!IsFlag(common[SolSaveRecord::kShownAt + i]) ||
        !IsFlag(common[SolSaveRecord::kFaceUpAt + i]) ||
        !IsFlag(common[SolSaveRecord::kLockedAt + i]))
      return Error::kFlag;
    // Each card has eight bytes of position, x in the first four and y in the last four.
    const uint8_t* place = common + SolSaveRecord::kPositionsAt + 8 * i;
    if (!InCoordinateRange(ReadI32(place)) || !InCoordinateRange(ReadI32(place + 4)))
      return Error::kPosition;
  }
  return Error::kNone;
}

// The highest foundation count a game keeps in the score byte: the deck's
// size, but Triplets' lone King scores 156.
int32_t MaxScoreByte(int32_t game, int32_t cards) {
  constexpr int32_t kTriplets = 128;
  constexpr int32_t kLoneKingScore = 156;
  return game == kTriplets ? kLoneKingScore : cards;
}

Error CheckCounts(const Layout& layout, const uint8_t* common, int32_t cards) {
  if (!IsFlag(common[SolSaveRecord::kUnplayedAt])) return Error::kFlag;
  // The score byte is unsigned: a score above 127 is no negative number.
  const int32_t score = common[SolSaveRecord::kScoreAt];
  if (score > MaxScoreByte(layout.game, cards)) return Error::kScore;
  // The byte is signed, so 255 reads as -1, which is allowed. The highest valid index is cards -
  // 1.
  const auto next = static_cast<int8_t>(common[SolSaveRecord::kNextCardAt]);
  if (next < -1 || next >= cards) return Error::kNextCard;
  const auto stock = static_cast<int8_t>(common[SolSaveRecord::kStockCountAt]);
  // A game without a stock gets the limit 0.
  if (!savedgame::IsValidCount(stock, solfw::HasStock(layout.game) ? cards : 0))
    return Error::kStockCount;
  const int32_t elapsed = ReadI32(common + SolSaveRecord::kElapsedAt);
  if (elapsed < 0 || elapsed > SolSaveRecord::kMaxElapsedTicks) return Error::kElapsed;
  return Error::kNone;
}

// Makes sure that each pile byte is a deck index or the empty mark, and that no card lies in two
// piles. A card in no pile is accepted, since it may still be in the stock.
Error CheckPiles(const Layout& layout, const uint8_t* bytes, int32_t cards) {
  std::vector<bool> seen(static_cast<size_t>(cards), false);
  for (const SolSaveRecord::PileBytes& group : layout.groups) {
    const auto count = static_cast<size_t>(group.pileCount * group.bytesPerPile);
    const uint8_t* at = bytes + group.offset;
    // This has to come before the loop, which uses the bytes as indices into seen.
    if (!savedgame::AreValidDeckIndices(at, count, cards)) return Error::kPileCard;
    for (size_t i = 0; i < count; ++i) {
      if (at[i] == SolSaveRecord::kNoCard) continue;
      if (seen[at[i]]) return Error::kCardTwice;
      seen[at[i]] = true;
    }
  }
  // Two numbers for each pile: the block of xs and the block of ys are checked in one run.
  for (int32_t i = 0; i < 2 * layout.spotPiles; ++i) {
    if (!InCoordinateRange(ReadI32(bytes + layout.spotsOffset + 4 * static_cast<size_t>(i))))
      return Error::kSpot;
  }
  return Error::kNone;
}

// The option word of a game in the profile's solitaire block with its
// option byte replaced, written back.
void StoreOptionByte(int32_t game, uint8_t optionByte) {
  if (gUserProfile == nullptr || game < solfw::kFirstGame || game > solfw::kLastGame) return;
  uint8_t block[solfw::kBlockBytes] = {};
  GetProfileGameBlock(solfw::kSolitaireBlock, *gUserProfile, block, sizeof block);
  const auto at = static_cast<size_t>(4 * (game - solfw::kFirstGame));
  const auto word = static_cast<uint32_t>(ReadI32(block + at));
  BlockWriter writer(block, sizeof block);
  writer.Seek(at);
  writer.WriteI32(static_cast<int32_t>((word & 0x00FFFFFFu) | (uint32_t{optionByte} << 24)));
  SetProfileGameBlock(solfw::kSolitaireBlock, *gUserProfile, block, sizeof block);
}

// Writes each pile from its bottom card up and fills the unused places with kNoCard, so nothing of
// an earlier save stays behind. Cards beyond a pile's room are left out with a debug message;
// FitsRecord tells beforehand whether that would happen.
void WritePiles(Solitaire_Game& game, const Layout& layout, BlockWriter& writer) {
  Solitaire_Deck& deck = *game.deck;
  for (const SolSaveRecord::PileBytes& group : layout.groups) {
    for (int32_t k = 0; k < group.pileCount; ++k) {
      SolHand* pile = game.GetPile(group.firstPile + k);
      const int32_t held = pile != nullptr ? pile->Size() : 0;
      if (held > group.bytesPerPile)
        DebugPrint("Solitaire %d: pile %d holds %d cards, the record keeps %d\n", layout.game,
                   group.firstPile + k, held, group.bytesPerPile);
      // Each pile has a fixed start, however many cards it holds: Klondike's column 2 begins at 52
      // + 2 x 20 = 92.
      writer.Seek(group.offset + static_cast<size_t>(k * group.bytesPerPile));
      for (int32_t j = 0; j < group.bytesPerPile; ++j) {
        const int32_t index = j < held ? deck.IndexOf(pile->CardAt(j)) : -1;
        writer.WriteU8(index < 0 ? SolSaveRecord::kNoCard : static_cast<uint8_t>(index));
      }
    }
  }
  // All the xs come first, then all the ys. A missing pile is written as 0 to keep the later ones
  // at their offsets, and RestoreSpots reads the same order.
  writer.Seek(layout.spotsOffset);
  for (int32_t i = 0; i < layout.spotPiles; ++i) {
    SolHand* pile = game.GetPile(i);
    writer.WriteI32(pile != nullptr ? pile->GetNextX() : 0);
  }
  for (int32_t i = 0; i < layout.spotPiles; ++i) {
    SolHand* pile = game.GetPile(i);
    writer.WriteI32(pile != nullptr ? pile->GetNextY() : 0);
  }
}

// Adds the saved cards in the order of the layout's groups, bottom card first. It only adds, so
// the piles must be empty, and the deck must already be in its saved order because the bytes are
// deck indices. The dealing flag is up for the whole refill.
void RefillPiles(Solitaire_Game& game, const Layout& layout, const uint8_t* record) {
  game.dealing = 1;
  for (const SolSaveRecord::PileBytes& group : layout.groups) {
    for (int32_t k = 0; k < group.pileCount; ++k) {
      SolHand* pile = game.GetPile(group.firstPile + k);
      const uint8_t* at = record + group.offset + static_cast<size_t>(k * group.bytesPerPile);
      for (int32_t j = 0; pile != nullptr && j < group.bytesPerPile; ++j) {
        SolCard* card = at[j] == SolSaveRecord::kNoCard ? nullptr : game.deck->SolCardAt(at[j]);
        if (card != nullptr) pile->AddCard(card);
      }
    }
  }
  game.dealing = 0;
}

// Only hides cards and never shows one, so a card that the refill itself hid stays hidden.
void RehideCards(Solitaire_Game& game, const uint8_t* block) {
  const int32_t cards = std::min(game.deck->Size(), SolSaveRecord::kCardSlots);
  for (int32_t i = 0; i < cards; ++i) {
    SolCard* card = game.deck->SolCardAt(i);
    if (block[SolSaveRecord::kShownAt + static_cast<size_t>(i)] == 0 && card->IsShown()) card->Hide();
  }
}

// Sets the saved spots over whatever the refill left, so it has to run after RefillPiles. In
// Klondike the 12 xs start at byte 224 and the ys at 224 + 48 = 272, ending at 320, where the
// common block begins.
void RestoreSpots(Solitaire_Game& game, const Layout& layout, const uint8_t* record) {
  const uint8_t* xs = record + layout.spotsOffset;
  const uint8_t* ys = xs + 4 * static_cast<size_t>(layout.spotPiles);
  for (int32_t i = 0; i < layout.spotPiles; ++i) {
    SolHand* pile = game.GetPile(i);
    const auto at = 4 * static_cast<size_t>(i);
    if (pile != nullptr) pile->SetNext(ReadI32(xs + at), ReadI32(ys + at));
  }
}

}  // namespace

const char* SolSaveRecord::ErrorText(Error error) {
  switch (error) {
    case Error::kNone:
      return "ok";
    case Error::kNoLayout:
      return "the game keeps no saved record";
    case Error::kSize:
      return "wrong record size";
    case Error::kGameNumber:
      return "record of another game";
    case Error::kCardCode:
      return "bad card code";
    case Error::kCardSet:
      return "cards that are not the game's deck";
    case Error::kFlag:
      return "bad card or unplayed flag";
    case Error::kPosition:
      return "card position out of range";
    case Error::kPileCard:
      return "pile byte that is no deck index";
    case Error::kCardTwice:
      return "card in two piles";
    case Error::kNextCard:
      return "deal index outside the deck";
    case Error::kStockCount:
      return "bad stock count";
    case Error::kScore:
      return "bad foundation count";
    case Error::kElapsed:
      return "time out of range";
    case Error::kSpot:
      return "pile spot out of range";
    case Error::kOwnValue:
      return "a value of the game's own out of range";
  }
  // Reached only by a value that is none of the cases above.
  return "damaged";
}

// The result points into the static table, so it stays valid and must not be freed. Null means
// that the game has no record, and the callers each decide what follows from that.
const SolSaveRecord::Layout* SolSaveRecord::FindLayout(int32_t game) {
  for (const Layout& layout : kLayouts) {
    if (layout.game == game) return &layout;
  }
  return nullptr;
}

// Works on plain bytes and a list of card codes, so it needs no running game. The steps go from
// the outside in, and the first error ends the check.
SolSaveRecord::Error SolSaveRecord::Check(const Layout& layout, const uint8_t* bytes, size_t size,
                                          const std::vector<uint8_t>& deckCodes) {
  // The exact size comes first, because the reads below trust the layout's offsets.
  if (bytes == nullptr || size != layout.size || layout.commonOffset + kCommonBlockSize > size)
    return Error::kSize;
  const uint8_t* common = bytes + layout.commonOffset;
  if (common[kGameNumberAt] != layout.game) return Error::kGameNumber;
  Error error = CheckCards(common, deckCodes);
  // DeckSize gives the same limited card count to both checks, so counts and pile bytes are
  // measured against the cards just compared.
  if (error == Error::kNone) error = CheckCounts(layout, common, DeckSize(deckCodes));
  if (error == Error::kNone) error = CheckPiles(layout, bytes, DeckSize(deckCodes));
  return error;
}

// The sum is made in 64 bits and then limited, so it cannot overflow. A negative total becomes 0:
// a sitting of -50 with 20 carried over gives 0.
int32_t SolSaveRecord::AddElapsed(int64_t sitting, int32_t carried) {
  return static_cast<int32_t>(std::clamp<int64_t>(sitting + carried, 0, kMaxElapsedTicks));
}

std::vector<uint8_t> SolSaveRecord::DeckCodes(Solitaire_Game& game) {
  std::vector<uint8_t> codes;
  // A game without a deck gives an empty list.
  for (int32_t i = 0; game.deck != nullptr && i < game.deck->Size(); ++i) {
    SolCard* card = game.deck->SolCardAt(i);
    if (card != nullptr) codes.push_back(static_cast<uint8_t>(card->GetCode()));
  }
  return codes;
}

SolSaveRecord::Error SolSaveRecord::CheckFor(Solitaire_Game& game, const uint8_t* bytes,
                                             size_t size) {
  const Layout* layout = FindLayout(game.GetGameNumber());
  if (layout == nullptr) return Error::kNoLayout;
  const Error error = Check(*layout, bytes, size, DeckCodes(game));
  if (error != Error::kNone) return error;
  // The game's own test runs last, so it can count on a record of the right size, game and deck.
  return game.OwnValuesValid(bytes, size) ? Error::kNone : Error::kOwnValue;
}

std::function<bool(const uint8_t*, size_t)> SolSaveRecord::BlockCheck() {
  return [](const uint8_t* bytes, size_t size) {
    // The game is looked up when the check runs, not when it is made, so a stored check always
    // judges against the game then on the table. Without one it refuses the record.
    Solitaire_Game* game = CurrentSolGame();
    if (game == nullptr) return false;
    const Error error = CheckFor(*game, bytes, size);
    if (error != Error::kNone)
      DebugPrint("Solitaire %d: saved record refused: %s\n", game->GetGameNumber(),
                 ErrorText(error));
    return error == Error::kNone;
  };
}

// --- Saving ------------------------------------------------------------------------

bool SolSaveRecord::FitsRecord(Solitaire_Game& game) {
  const Layout* layout = FindLayout(game.GetGameNumber());
  // A game without a layout writes no pile bytes, so nothing can be too large for it.
  if (layout == nullptr) return true;
  for (const PileBytes& group : layout->groups) {
    for (int32_t k = 0; k < group.pileCount; ++k) {
      SolHand* pile = game.GetPile(group.firstPile + k);
      // One pile over its room is enough: Klondike's columns have 20 places, so a column of 21
      // cards does not fit.
      if (pile != nullptr && pile->Size() > group.bytesPerPile) return false;
    }
  }
  return true;
}

// Fills the game's own record buffer. If the layout, the buffer or the deck is missing, or the
// buffer's size differs from the layout's, it returns before writing a byte.
void SolSaveRecord::Write(Solitaire_Game& game) {
  const Layout* layout = FindLayout(game.GetGameNumber());
  uint8_t* record = game.GetSaveRecord();
  if (layout == nullptr || record == nullptr || game.deck == nullptr ||
      static_cast<size_t>(game.GetSaveRecordSize()) != layout->size)
    return;
  BlockWriter writer(record, layout->size);
  WritePiles(game, *layout, writer);
  // The common block gets its own writer, so the offsets in it count from the block's start and
  // are the same for each game.
  WriteCommonSaveBlock(game, record + layout->commonOffset);
}

void SolSaveRecord::WriteCommonSaveBlock(Solitaire_Game& game, uint8_t* block) {
  if (block == nullptr || game.deck == nullptr) return;
  const int32_t now = Now();
  // The end tick is set even if the game goes on after the save.
  game.endTick = now;
  BlockWriter writer(block, kCommonBlockSize);
  writer.WriteU8(static_cast<uint8_t>(game.GetGameNumber()));
  Solitaire_Deck& deck = *game.deck;
  const int32_t cards = std::min(deck.Size(), kCardSlots);
  for (int32_t i = 0; i < cards; ++i) {
    SolCard* card = deck.SolCardAt(i);
    const auto at = static_cast<size_t>(i);
    // Place i in the four byte lists and the position list belongs to deck card i, the same index
    // that the pile bytes use.
    block[kCodesAt + at] = static_cast<uint8_t>(card->GetCode());
    block[kShownAt + at] = card->IsShown() ? 1 : 0;
    block[kFaceUpAt + at] = card->IsFaceUp() ? 1 : 0;
    block[kLockedAt + at] = card->GetPlaced() ? 1 : 0;
    writer.Seek(kPositionsAt + 8 * at);
    writer.WriteI32(card->GetX());
    writer.WriteI32(card->GetY());
  }
  // The next five bytes are written one after another without a seek, so the unplayed flag, score,
  // next card, stock count and option byte must stay neighbours in this order. The reader finds
  // each by its own constant.
  writer.Seek(kUnplayedAt);
  writer.WriteU8(game.IsUnplayed() ? 1 : 0);
  // Unsigned, because Triplets can score 156; the two counts after it are signed so that -1
  // survives.
  writer.WriteU8(static_cast<uint8_t>(game.foundationCount));
  writer.WriteI8(static_cast<int8_t>(deck.GetNextCard()));
  writer.WriteI8(static_cast<int8_t>(game.stock != nullptr ? game.stock->GetCount() : 0));
  // Keeps only the top byte of the option word, the part StoreOptionByte puts back.
  writer.WriteU8(static_cast<uint8_t>(game.ReadOptionWord() >> 24));
  writer.Seek(kElapsedAt);
  // A clock that never started adds nothing to the time carried over.
  const int64_t sitting = game.startTick != 0 ? int64_t{now} - game.startTick : 0;
  writer.WriteI32(AddElapsed(sitting, game.savedElapsed));
}

// --- Restoring -----------------------------------------------------------------------

void SolSaveRecord::ReadCommonSaveBlock(Solitaire_Game& game, const uint8_t* block) {
  if (block == nullptr || game.deck == nullptr) return;
  // The saved option byte has to reach the profile before ReadOptions runs, so that the game
  // continues under the options it was saved with. The draw count given to the stock below is
  // taken after that.
  StoreOptionByte(game.GetGameNumber(), block[kOptionByteAt]);
  if (BoardCharacter* player = game.GetPlayer(0)) player->SaveGameBlock();
  game.ReadOptions();
  game.freshDeal = block[kUnplayedAt];
  game.savedElapsed = ReadI32(block + kElapsedAt);
  game.foundationCount = block[kScoreAt];
  Solitaire_Deck& deck = *game.deck;
  // The move history is not saved. The counter restarts, each card's history is cleared further
  // down and the undo command is switched off, and these three belong together.
  deck.moveCounter = 0;
  // The cast to a signed byte turns 255 back into -1.
  deck.SetNextCard(static_cast<int8_t>(block[kNextCardAt]));
  if (game.stock != nullptr) {
    game.stock->SetCount(static_cast<int8_t>(block[kStockCountAt]));
    game.stock->SetDrawCount(game.drawCount);
    game.stock->UpdateImage();
  }
  const int32_t cards = std::min(deck.Size(), kCardSlots);
  for (int32_t i = 0; i < cards; ++i) {
    SolCard* card = deck.SolCardAt(i);
    const auto at = static_cast<size_t>(i);
    // Deck place i becomes the card that was saved there. Without this the pile bytes would pick
    // cards from the present shuffle.
    card->SetFromCode(block[kCodesAt + at]);
    card->SetPosition(ReadI32(block + kPositionsAt + 8 * at),
                      ReadI32(block + kPositionsAt + 8 * at + 4));
    card->SetPlaced(block[kLockedAt + at]);
    // A hidden card keeps its face too (a pile may show it again later).
    if (block[kFaceUpAt + at] != 0) {
      card->ShowFace();
    } else {
      card->ShowBack();
    }
    if (block[kShownAt + at] == 0) card->Hide();
    card->History().Clear();
  }
  game.EnableMenuItem(kUndoCommand, 0);
}

// Takes over only the saved options and leaves the cards and piles alone. Like Restore, it reads
// the record unchecked, so the record must already have passed CheckFor.
void SolSaveRecord::ReadSavedOptions(Solitaire_Game& game) {
  const Layout* layout = FindLayout(game.GetGameNumber());
  const uint8_t* record = game.GetSaveRecord();
  if (layout == nullptr || record == nullptr) return;
  StoreOptionByte(game.GetGameNumber(), record[layout->commonOffset + kOptionByteAt]);
  game.ReadOptions();
}

// Rebuilds the game from its record in a fixed order: deck and counts, piles, hidden cards, spots,
// clock. It checks only that the layout, record and deck exist. The bytes must have passed
// CheckFor, and the piles must be laid out and empty.
void SolSaveRecord::Restore(Solitaire_Game& game) {
  const Layout* layout = FindLayout(game.GetGameNumber());
  uint8_t* record = game.GetSaveRecord();
  if (layout == nullptr || record == nullptr || game.deck == nullptr) return;
  // A standings dialog of the game that was on the table goes with it.
  SolStandingsDialog::DeleteFor(game);
  game.standingsRecorded = 0;
  // Has to come before RefillPiles, which looks the cards up by their saved deck index.
  ReadCommonSaveBlock(game, record + layout->commonOffset);
  // The player's seat is only a spot to click in solitaire: no portrait.
  if (BoardCharacter* player = game.GetPlayer(0)) {
    player->RestoreSeat(0, true);
    player->HideFigure();
  }
  RefillPiles(game, *layout, record);
  // A refilled stacked pile shows the cards it had hidden under its top:
  // they are hidden again as they were saved.
  RehideCards(game, record + layout->commonOffset);
  RestoreSpots(game, *layout, record);
  // The clock starts afresh and the earlier time stays in savedElapsed, so the next save adds the
  // two: 3000 ticks carried over and 500 played give 3500.
  game.startTick = Now();
  // Comes last, when the whole table is back in place.
  game.SetScriptState(SolScriptState::kIdle);
}
