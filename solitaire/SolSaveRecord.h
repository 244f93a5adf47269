// The save record of a solitaire game: the game's own part (the deck
// indices of its piles' cards and the piles' next-card spots) followed by
// the 1264-byte common block that every game shares (the deck's cards with
// their faces, places and locks, the score, the deal index, the stock
// count, the option byte and the time played).
//
// Each game's record layout is one row of a table (game number, where each
// group of piles lies, in the order the restore refills them, where the
// spots and the common block lie). The framework writes and restores any
// game that has a row; a game with more state extends its own
// WriteSaveRecord / ReadSaveRecord around these.
//
// A record read from a file is checked whole before any of it is used:
// every card code, flag, position, deck index, count and time must be in
// range, and the codes must be exactly the cards of the game's deck. The
// saved-game controller refuses a record that fails (and tells the player);
// the restore checks again and leaves the game untouched.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class Solitaire_Game;

class SolSaveRecord {
 public:
  static constexpr size_t kCommonBlockSize = 1264;
  static constexpr int32_t kCardSlots = 104;
  // Offsets inside the common block.
  static constexpr size_t kGameNumberAt = 0;
  static constexpr size_t kCodesAt = 1;
  static constexpr size_t kShownAt = 105;
  static constexpr size_t kFaceUpAt = 209;
  static constexpr size_t kPositionsAt = 316;  // x, y as two i32 per card
  static constexpr size_t kLockedAt = 1148;
  static constexpr size_t kUnplayedAt = 1252;
  static constexpr size_t kScoreAt = 1253;
  static constexpr size_t kNextCardAt = 1254;
  static constexpr size_t kStockCountAt = 1255;
  static constexpr size_t kOptionByteAt = 1256;
  static constexpr size_t kElapsedAt = 1260;
  static constexpr uint8_t kNoCard = 0xFF;  // -1 in a pile's bytes
  // A card or spot position the game can show (parked cards stand 10000
  // pixels off to the right).
  static constexpr int32_t kMaxCoordinate = 32767;
  // The most time a game carries: a thousand hours of ticks, far below
  // what a 32-bit tick count holds, so sums of it never overflow.
  static constexpr int32_t kMaxElapsedTicks = 1000 * 60 * 60 * 60;

  // Piles firstPile .. firstPile + pileCount - 1, `bytesPerPile` deck
  // indices each (bottom card first, -1 filling), from `offset`.
  struct PileBytes {
    int32_t firstPile;
    int32_t pileCount;
    int32_t bytesPerPile;
    size_t offset;
  };
  struct Layout {
    int32_t game;
    size_t size;  // the whole record
    // In the order the restore refills the piles.
    std::vector<PileBytes> groups;
    size_t spotsOffset;  // x of every pile as i32, then every y
    int32_t spotPiles;
    size_t commonOffset;
  };

  // Why a record was refused.
  enum class Error {
    kNone,
    kNoLayout,    // the game keeps no record
    kSize,        // not the game's record size
    kGameNumber,  // another game's record
    kCardCode,    // a code that is no card
    kCardSet,     // codes that are not this game's deck
    kFlag,        // a shown, face-up, locked or unplayed byte not 0 or 1
    kPosition,    // a card position out of range
    kPileCard,    // a pile byte that is no deck index
    kCardTwice,   // a card in two places
    kNextCard,    // a deal index outside the deck
    kStockCount,  // a stock count outside 0 .. deck size (0 without a stock)
    kScore,       // a foundation count above the deck size (156 in Triplets)
    kElapsed,     // a time below 0 or beyond kMaxElapsedTicks
    kSpot,        // a next-card spot out of range
    kOwnValue,    // a value of the game's own part out of range
  };
  static const char* ErrorText(Error error);

  // The layout of a game, or null for a game that keeps no record yet.
  static const Layout* FindLayout(int32_t game);

  // Checks a record of `game` whose deck holds `deckCodes` (the code of
  // every deck card, in any order).
  static Error Check(const Layout& layout, const uint8_t* bytes, size_t size,
                     const std::vector<uint8_t>& deckCodes);
  // Checks a record for the game as it is now (its number and deck).
  static Error CheckFor(Solitaire_Game& game, const uint8_t* bytes, size_t size);
  // The check the solitaire room hands the saved-game controller: a record
  // for the current game.
  static std::function<bool(const uint8_t*, size_t)> BlockCheck();

  // Every pile of the game's layout holds no more cards than its bytes in
  // the record keep (a game without a layout: true).
  static bool FitsRecord(Solitaire_Game& game);

  // The game's part of its record (the piles and their spots) from its
  // layout, then the common block. Nothing for a game without a layout.
  static void Write(Solitaire_Game& game);
  // Fills the common block at `block` (kCommonBlockSize bytes) from the
  // game; the game's end tick becomes now.
  static void WriteCommonSaveBlock(Solitaire_Game& game, uint8_t* block);
  // The framework's state from the common block: the option byte into the
  // profile, the options read again, the unplayed flag, time, foundation
  // count, deal index and stock, and every deck card's code, place, lock
  // and face; histories emptied, undo greyed.
  static void ReadCommonSaveBlock(Solitaire_Game& game, const uint8_t* block);
  // The saved option byte into the profile and the game's options read
  // again, before the restore rebuilds the piles (so they are built under
  // the options the game was saved with).
  static void ReadSavedOptions(Solitaire_Game& game);
  // The restore after the framework's reset (ReadSaveRecord): the common
  // block, the player's seat, the piles refilled in the layout's order,
  // their spots, the clock restarted, the room script idle.
  static void Restore(Solitaire_Game& game);

  // The deck codes of the game's cards, in deck order.
  static std::vector<uint8_t> DeckCodes(Solitaire_Game& game);

  // The time played: `carried` ticks from a restored game and `sitting`
  // ticks of this sitting, added in 64 bits and kept within
  // 0 .. kMaxElapsedTicks.
  static int32_t AddElapsed(int64_t sitting, int32_t carried);
};
