/*
 * Gives table-driven solitaire games their common parts: piles, option bits, the save record,
 * extra undo and deal steps, and rank tests. Piles are built once from the layout tables and reset
 * for later games. The record is one byte buffer of fixed size that each game lays out with its
 * own offsets, and the helpers here check their range before they touch it. Undo hooks report
 * through undoAgain whether the move before must be taken back as well.
 */
#include "solitaire/games/PileGame.h"

#include "engine/DebugLog.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"
#include "solitaire/TableHand.h"

namespace {

// The high Ace counts as 1, so the rank tests below see one kind of Ace.
int32_t PlainRank(const SolCard* card) {
  return card->GetRank() == PavixCard::kHighAce ? 1 : card->GetRank();
}

}  // namespace

PileGame::PileGame(int32_t number, int32_t recordSize, int32_t commonBlockAt)
    : Solitaire_Game(number),
      record(static_cast<size_t>(recordSize), 0),
      commonAt(commonBlockAt) {}

PileGame::~PileGame() {
  if (resetButton != nullptr) resetButton->Hide();
  DeleteOwned(resetButton);
  ClearPiles();
}

// --- Piles ---------------------------------------------------------------------------

void PileGame::BuildPiles() { BuildTablePiles(optionByte); }

void PileGame::BuildTablePiles(uint32_t options) {
  // Only the first call creates piles; later calls reuse them, so pointers to piles stay good from
  // game to game. If the table has no pile to give, building stops with those made so far.
  if (GetPileCount() == 0) {
    const int32_t count = PileCountOf(-1);
    for (int32_t i = 0; i < count; ++i) {
      std::unique_ptr<SolHand> pile = MakeTablePile(gameNumber);
      if (pile == nullptr) break;
      pile->Layout(i);
      AddPile(std::move(pile));
    }
  }
  ResetPilesForDeal();
  ClearBaseRanks();
  // The options come last so that they act on piles already reset.
  ApplyTableOptions(options);
}

void PileGame::ClearBaseRanks() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->baseRank = 0;
}

void PileGame::ApplyTableOptions(uint32_t options) {
  for (int32_t i = 0; i < GetPileCount(); ++i) ApplyPileOptions(*GetPile(i), gameNumber, options);
}

void PileGame::RedrawPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
}

int32_t PileGame::PileSize(int32_t index) const {
  SolHand* pile = GetPile(index);
  return pile != nullptr ? pile->Size() : 0;
}

SolCard* PileGame::TopOf(int32_t index) const {
  SolHand* pile = GetPile(index);
  return pile != nullptr ? pile->GetTopCard() : nullptr;
}

// Both ends of the range are included. The card's own pile is skipped, as dropping a card where it
// lies is no move; -1 means that no pile takes it.
int32_t PileGame::FirstAccepting(SolCard* card, int32_t first, int32_t last) const {
  if (card == nullptr) return -1;
  for (int32_t i = first; i <= last; ++i) {
    SolHand* pile = GetPile(i);
    if (pile != nullptr && pile != card->GetPile() && pile->CanAccept(card)) return i;
  }
  return -1;
}

// --- Options and the save record ---------------------------------------------------------

int32_t PileGame::GetSavedGameNumber() {
  const auto at = static_cast<size_t>(commonAt);
  // The number is a single byte; an offset past the end of the record reads as 0.
  return at < record.size() ? record[at] : 0;
}

int32_t PileGame::GetOption(int32_t which) {
  if (which < 0 || which > 7) return 0;
  // With optionByte 5, binary 101, options 0 and 2 are on and option 1 is off.
  return static_cast<int32_t>((optionByte >> which) & 1u);
}

uint8_t* PileGame::GetSaveRecord() { return record.data(); }

int32_t PileGame::GetSaveRecordSize() { return static_cast<int32_t>(record.size()); }

// The options are the top byte of the option word: 0x05000000 gives 5.
void PileGame::LoadOptionByte() { optionByte = (ReadOptionWord() >> 24) & 0xFFu; }

// Checks the record without restoring or logging, for games that must prepare something between
// the check and the framework's restore.
bool PileGame::RecordAccepted() {
  return SolSaveRecord::CheckFor(*this, record.data(), record.size()) ==
         SolSaveRecord::Error::kNone;
}

// A refused record is logged and leaves the game untouched; the caller should restore its own
// fields only after true.
bool PileGame::RestoreFramework() {
  const SolSaveRecord::Error error = SolSaveRecord::CheckFor(*this, record.data(), record.size());
  if (error != SolSaveRecord::Error::kNone) {
    DebugPrint("Solitaire %d: saved record not restored: %s\n", gameNumber,
               SolSaveRecord::ErrorText(error));
    return false;
  }
  Solitaire_Game::ReadSaveRecord();
  return true;
}

void PileGame::WriteCoverLinks(size_t at) {
  // The block is written whole or not at all.
  if (deck == nullptr || at + kCoverLinkBytes > record.size()) return;
  const int32_t cards = kCoverLinkBytes / 4;
  for (int32_t i = 0; i < cards; ++i) {
    SolCard* card = deck->SolCardAt(i);
    for (int32_t kind = 0; kind < 4; ++kind) {
      SolCard* link =
          card != nullptr ? card->GetCoverLink(static_cast<SolCard::CoverLink>(kind)) : nullptr;
      const int32_t index = link != nullptr ? deck->IndexOf(link) : -1;
      // The block holds one run of bytes for each link kind, not four bytes for each card. With 52
      // cards to a run, kind 2 of card 5 is at offset 52 * 2 + 5 = 109. Links are stored as deck
      // positions, so they are right only if the deck has the same order when they are read.
      record[at + static_cast<size_t>(cards * kind + i)] =
          index < 0 ? SolSaveRecord::kNoCard : static_cast<uint8_t>(index);
    }
  }
}

bool PileGame::CoverLinksValid(const uint8_t* bytes, size_t size, size_t at) const {
  if (bytes == nullptr || at + kCoverLinkBytes > size || deck == nullptr) return false;
  for (size_t i = 0; i < static_cast<size_t>(kCoverLinkBytes); ++i) {
    const uint8_t b = bytes[at + i];
    // A byte must be the no-card mark or a position within the deck, because ReadCoverLinks uses
    // it as an index.
    if (b != SolSaveRecord::kNoCard && b >= deck->Size()) return false;
  }
  return true;
}

void PileGame::ReadCoverLinks(size_t at) {
  // The whole block is checked before the first link is set, so one bad byte leaves all links as
  // they were.
  if (!CoverLinksValid(record.data(), record.size(), at)) return;
  const int32_t cards = kCoverLinkBytes / 4;
  for (int32_t i = 0; i < cards && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    for (int32_t kind = 0; kind < 4; ++kind) {
      const uint8_t b = record[at + static_cast<size_t>(cards * kind + i)];
      card->SetCoverLink(static_cast<SolCard::CoverLink>(kind),
                         b == SolSaveRecord::kNoCard ? nullptr : deck->SolCardAt(b));
    }
  }
}

// Reads the lowest byte first, whatever the machine's byte order: 10 27 00 00 in hex gives 0x2710
// = 10000. A range that does not fit gives 0, which looks the same as a stored 0.
int32_t PileGame::ReadI32(const uint8_t* bytes, size_t size, size_t at) {
  if (bytes == nullptr || at + 4 > size) return 0;
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<int32_t>(v);
}

void PileGame::SetRecordI32(size_t at, int32_t value) {
  if (at + 4 > record.size()) return;
  // Shifting the unsigned value keeps negative numbers intact: -1 is stored as four FF bytes, and
  // ReadI32 turns them back into -1.
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// --- Undo and the deal ------------------------------------------------------------------

void PileGame::UndoBackwards() {
  if (!solgame::HasUndo(gameNumber) || deck == nullptr) return;
  // Stays set through all the passes, so code that tests it, such as the refill in MtOlympusHand,
  // does not react to cards being put back.
  undoing = 1;
  do {
    // Cleared for each pass, so only a hook called during this move can ask for another. From
    // counter 5 move 4 is undone first, then move 3 if a hook asks, and so on down to 0.
    undoAgain = 0;
    if (deck->moveCounter > 0) UndoCardsOfMove(deck->moveCounter - 1, true);
    if (stock != nullptr) stock->UpdateImage();
    if (--deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
  } while (undoAgain && deck->moveCounter > 0);
  undoing = 0;
}

void PileGame::DealToReserve(int32_t index, int32_t cards) {
  SolHand* reserve = GetPile(index);
  if (reserve == nullptr || deck == nullptr) return;
  dealing = 1;
  for (int32_t i = 0; i < cards; ++i) {
    // A deck that runs out ends the loop early, and the reserve keeps what it got.
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    if (card == nullptr) break;
    card->Hide();
    // The position is read before AddCard, which may move the pile's next position on.
    card->SetPosition(reserve->GetNextX(), reserve->GetNextY());
    reserve->AddCard(card);
  }
  dealing = 0;
  // The cards were hidden as they went in; only the top one is shown.
  if (SolCard* top = reserve->GetTopCard()) top->ShowFace();
  reserve->UpdateStackImage(-1);
}

// A card now alone on a tableau pile whose newest history entry names a reserve pile was a refill,
// so the move that emptied the pile is undone with it. The test needs the card still on the
// tableau pile, so this must run before it is taken off.
void PileGame::UndoRefillToo(SolCard* card) {
  SolHand* on = card != nullptr ? card->GetPile() : nullptr;
  SolHand* back = card != nullptr ? GetPile(card->History().Newest().pile) : nullptr;
  undoAgain = back != nullptr && back->GetKind() == SolHand::kReserve && on != nullptr &&
                      on->GetKind() == SolHand::kTableau && on->Size() == 1
                  ? 1
                  : 0;
}

// --- The redeal button -------------------------------------------------------------------

void PileGame::PlaceResetButton() { PlaceStockResetButton(resetButton, gameNumber); }

void PileGame::ShowResetButton(bool show) {
  if (resetButton == nullptr) return;
  if (show) {
    resetButton->Show();
  } else {
    resetButton->Hide();
  }
}

// --- The rank vocabulary --------------------------------------------------------------------

bool PileGame::RanksApart(const SolCard* a, const SolCard* b, bool wrap) {
  if (a == nullptr || b == nullptr) return false;
  const int32_t d = PlainRank(a) - PlainRank(b);
  // King and Ace differ by 12 and are neighbours only with wrap, in either order.
  return d == 1 || d == -1 || (wrap && (d == 12 || d == -12));
}

bool PileGame::FollowsInSuit(const SolCard* lower, const SolCard* upper, bool wrap) {
  if (lower == nullptr || upper == nullptr || lower->GetSuit() != upper->GetSuit()) return false;
  const int32_t low = PlainRank(lower), up = PlainRank(upper);
  // The direction counts: `upper` must be one higher than `lower`, so 5 then 6 passes and 6 then 5
  // fails. With wrap an Ace also follows a King.
  return up == low + 1 || (wrap && low == 13 && up == 1);
}

// The cards come in deck order, so a shuffled deck decides which come first. Aces are found with
// rank 1; 14 finds none.
std::vector<SolCard*> PileGame::CardsOfRank(const Solitaire_Deck& deck, int32_t rank) {
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    SolCard* card = deck.SolCardAt(i);
    if (card != nullptr && PlainRank(card) == rank) cards.push_back(card);
  }
  return cards;
}

void PileGame::MoveToDealFirst(Solitaire_Deck& deck, const std::vector<SolCard*>& cards) {
  for (SolCard* card : cards) {
    // Remove comes first so that a card is never in the deck twice; null entries and cards not in
    // the deck are skipped. The list A, B, C ends up in that order at the end of the deck, so C is
    // dealt first.
    if (card == nullptr || deck.Remove(card) < 0) continue;
    deck.AddToEnd(card);
  }
}
