/*
 * Keeps what the player sees in step with the rules state held in `table`, and handles seating,
 * settings, saved games and statistics around it. The picture arrays are derived data: after
 * `table` changes, Reconcile hands out pictures from the pool in `cards`, and only then can hands,
 * trick cards and the turned-up card be placed. ShowTable runs that whole sequence without
 * animation. Restoring a saved game swaps in a new `table`, redraws from it and arms kAdvance so
 * that the room script picks the play up again.
 */
#include "games/tricks/pinochle/PinochleGame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/pinochle/PinochleCard.h"
#include "games/tricks/pinochle/PinochleControls.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleStandings.h"
#include "games/tricks/pinochle/RoomPinochle.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/cards/CardLook.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"

using namespace pinochle;

namespace {

PinochleGame* gPinochleGame = nullptr;

constexpr int32_t kLabelPriority = 201;
constexpr int32_t kStockViews[3] = {27629, 27630, 27631};  // 10 or more, 5-9, 1-4 cards
// Offsets of the top card from the pile's corner, indexed by the same size as kStockViews, so the
// two tables must change together.
constexpr int32_t kStockTop[3][2] = {{11, 0}, {9, 2}, {7, 4}};
constexpr int32_t kTrumpSignView = 25313;
constexpr int32_t kTrickPriority = 100;

// Reads four bytes, lowest first: 0x34, 0x12, 0, 0 gives 0x1234, or 4660. Each byte is widened to
// unsigned before the shift, so a high top byte never shifts into the sign bit of an int.
int32_t ReadI32(const uint8_t* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The inverse of ReadI32: 258 is stored as 2, 1, 0, 0. Going through unsigned keeps the shifts
// well defined for negative values.
void WriteI32(uint8_t* b, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int32_t i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
}

}  // namespace

PinochleGame* ThePinochleGame() { return gPinochleGame; }

// --- Construction ------------------------------------------------------------------

PinochleGame::PinochleGame(RoomPinochle& owner) : room(owner) {
  gPinochleGame = this;
  table.inProgress = 0;
}

PinochleGame::~PinochleGame() {
  // Open dialogs are the room's planes; they go with the room.
  bidDialog = nullptr;
  trumpDialog = nullptr;
  standings = nullptr;
  meldPanel = nullptr;
  dixPanel = nullptr;
  // These four were made by MakeOwned in SetUpTable, so they are released here, unlike the dialogs
  // above.
  DeleteOwned(scoreBoard);
  DeleteOwned(stockView);
  DeleteOwned(stockTop);
  DeleteOwned(trumpSign);
  // Cleared only while it still points here, so that destroying an old game cannot wipe the
  // pointer of one constructed after it.
  if (gPinochleGame == this) gPinochleGame = nullptr;
}

kivScript* PinochleGame::Script() const { return room.GetScript(); }

Random& PinochleGame::Rng() const { return AppRandom(); }

void PinochleGame::Arm(int32_t state, int32_t ticks) const { TrickTable::Arm(Script(), state, ticks); }

// Without a script the answer is -1, which equals no State value, so comparisons such as the one
// with kDeal simply fail.
int32_t PinochleGame::ScriptState() const {
  kivScript* s = Script();
  return s ? s->GetState() : -1;
}

// A network session decides which seat is local; otherwise it is the lowest seat held by a person.
int32_t PinochleGame::LocalPlayer() const {
  if (TableNetwork* net = TableNetworkSession()) return net->LocalPlayer();
  for (int32_t p = 0; p < Players(); ++p)
    if (table.Seat(p).IsPerson()) return p;
  return -1;
}

// Automatic play hands over only the local person's seat; a person elsewhere still decides for
// himself.
bool PinochleGame::ComputerDecides(int32_t player) const {
  return !table.Seat(player).IsPerson() || (AutoPlays() && IsLocalPlayer(player));
}

int32_t PinochleGame::ThinkTicks() const { return Speed(1); }

BoardCharacter* PinochleGame::PlayerCharacter(int32_t player) const {
  return player >= 0 && player < Players() ? Character(player) : nullptr;
}

// IsPlayer is tested first because the later calls look up the seat, and `current` may name no
// player.
bool PinochleGame::IsPersonTurn() const {
  return table.IsPlayer(table.current) && IsLocalPlayer(table.current) && !ComputerDecides(table.current);
}

// True only before the first card of trick 1. Outside the two-hand game the trump must also be
// named and the meld panel finished, so waiting for a bid or a meld does not count.
bool PinochleGame::IsWaitingForUser() const {
  if (table.gameType != kTwoHand && (!table.trumpSuit || meldPhase != kNoMeldPhase)) return false;
  return table.trickNumber == 1 && CardsInTrick(table) == 0 && IsPersonTurn() && waitingForPerson;
}

bool PinochleGame::IsChatterBlocked(const BoardCharacter* character) const {
  return character && Players() > 2 && character == Character(2);
}

// --- The pictures ------------------------------------------------------------------

const CardList& PinochleGame::HandOf(int32_t player) const { return table.Seat(player).hand; }

bool PinochleGame::ShowsFaces(int32_t player) const { return IsLocalPlayer(player); }

// Removes the picture it returns from the list. Equal cards occur more than once in a pack, so
// without the removal two cards of a hand could be given the same picture.
PinochleCard* PinochleGame::TakePicture(std::vector<PinochleCard*>& from, Card card) {
  for (auto it = from.begin(); it != from.end(); ++it) {
    if ((*it)->GetCard() != card) continue;
    PinochleCard* found = *it;
    from.erase(it);
    return found;
  }
  return nullptr;
}

// Works on copies of the old places and gives each card of the state a picture: first the tricks,
// then the turned-up card, then the hands. Pictures that no place claims end up hidden. Nothing is
// moved here; callers lay the pictures out afterwards.
void PinochleGame::Reconcile() {
  std::array<std::vector<PinochleCard*>, 4> oldHands = handPictures;
  std::array<PinochleCard*, 4> oldTricks = trickPictures;
  std::vector<PinochleCard*> oldUp;
  if (upPicture) oldUp.push_back(upPicture);
  std::vector<PinochleCard*> used;
  for (auto& h : oldHands) used.insert(used.end(), h.begin(), h.end());
  for (PinochleCard* c : oldTricks)
    if (c) used.push_back(c);
  if (upPicture) used.push_back(upPicture);
  std::vector<PinochleCard*> spare;
  for (PinochleCard* c : cards)
    if (std::find(used.begin(), used.end(), c) == used.end()) spare.push_back(c);
  // Searches the given lists in order, then falls back on a spare, which is reset and relabelled.
  // Returns null when no spare is left, so the hand loop below tests the result.
  auto take = [&](Card card, std::initializer_list<std::vector<PinochleCard*>*> first) {
    for (std::vector<PinochleCard*>* from : first)
      if (PinochleCard* c = TakePicture(*from, card)) return c;
    if (spare.empty()) return static_cast<PinochleCard*>(nullptr);
    PinochleCard* c = spare.back();
    spare.pop_back();
    c->Reset();
    c->SetCard(card);
    return c;
  };
  // The seat's old trick picture is tried before its old hand. A card already lying there keeps
  // its picture, while one just played is found in the hand it left. A trick picture no longer
  // needed becomes spare at once, so later places can use it.
  for (int32_t p = 0; p < 4; ++p) {
    std::vector<PinochleCard*> trickOld;
    if (oldTricks[static_cast<size_t>(p)]) trickOld.push_back(oldTricks[static_cast<size_t>(p)]);
    const Card played = p < Players() ? table.Seat(p).played : Card();
    trickPictures[static_cast<size_t>(p)] =
        played ? take(played, {&trickOld, &oldHands[static_cast<size_t>(p)]}) : nullptr;
    for (PinochleCard* c : trickOld) spare.push_back(c);
  }
  // If the turned-up card has left the table, its picture stays in oldUp, where the hand that took
  // the card can claim it below.
  upPicture = UpCardOnTable(table) ? take(table.upCard, {&oldUp}) : nullptr;
  // Pictures are added in hand order, so place k here matches place k of the seat's hand as long
  // as every card got a picture. HolderOf reports its index on that basis.
  for (int32_t p = 0; p < 4; ++p) {
    auto& pictures = handPictures[static_cast<size_t>(p)];
    pictures.clear();
    if (p >= Players()) continue;
    for (Card c : table.Seat(p).hand)
      if (PinochleCard* picture = take(c, {&oldHands[static_cast<size_t>(p)], &oldUp}))
        pictures.push_back(picture);
  }
  // What no place took any more (the turned-up card taken into a hand
  // has gone with it) is put away.
  for (PinochleCard* c : oldUp) spare.push_back(c);
  for (auto& h : oldHands) spare.insert(spare.end(), h.begin(), h.end());
  for (PinochleCard* c : spare) {
    c->Reset();
    c->seat = -1;
    c->Hide();
  }
  // Seats are set last because a recycled picture may have belonged to another player before.
  for (int32_t p = 0; p < 4; ++p) {
    for (PinochleCard* c : handPictures[static_cast<size_t>(p)]) c->seat = p;
    if (PinochleCard* c = trickPictures[static_cast<size_t>(p)]) c->seat = p;
  }
  if (upPicture) upPicture->seat = -1;
}

// Compares addresses, not card values, since a hand may hold two equal cards and the caller means
// one particular picture.
int32_t PinochleGame::HolderOf(const PinochleCard& card, int32_t* index) const {
  for (int32_t p = 0; p < 4; ++p) {
    const auto& pictures = handPictures[static_cast<size_t>(p)];
    for (size_t k = 0; k < pictures.size(); ++k)
      if (pictures[k] == &card) {
        if (index) *index = static_cast<int32_t>(k);
        return p;
      }
  }
  if (index) *index = -1;
  return -1;
}

void PinochleGame::LayOutAll() {
  for (int32_t p = 0; p < Players(); ++p) LayOutHand(p, 1);
}

void PinochleGame::PlaceTrickCard(int32_t player, kivScript* caller) {
  PinochleCard* c = trickPictures[static_cast<size_t>(player)];
  // With no picture there is no motion to hand the caller to, so its ticks are set directly.
  if (!c) {
    if (caller) caller->SetTicks(0);
    return;
  }
  c->ShowHighlight(false);
  c->ShowFace();
  // The priority grows with the number of cards in the trick, so each later card gets a higher one
  // than those before it.
  c->SetPriority(kTrickPriority + CardsInTrick(table));
  c->MoveCardTo(View(player).trickX, View(player).trickY, caller, Speed(3));
}

void PinochleGame::ShowUpCard() {
  if (!upPicture) return;
  const bool twoHand = table.gameType == kTwoHand;
  // A motion still attached could carry the card away from the position set next.
  upPicture->SetMotion(nullptr);
  upPicture->SetPosition(twoHand ? kTurnedX : kUpCardX, twoHand ? kTurnedY : kUpCardY);
  upPicture->SetPriority(twoHand ? 1 : 5);
  upPicture->ShowFace();
}

void PinochleGame::UpdateStockImage() {
  if (!stockView || !stockTop) return;
  // `nextCard` is taken as the index of the last card left: 11 means 12 cards and the thickest
  // pile, 3 means 4 cards and the thinnest, and -1 hides both views. Other game types count as 0
  // and show no stock.
  const int32_t left = table.gameType == kTwoHand ? table.nextCard + 1 : 0;
  if (left <= 0) {
    stockView->Hide();
    stockTop->Hide();
    return;
  }
  // The pile's thickness by its size, the top card's back where the
  // picture puts it.
  const int32_t size = left >= 10 ? 0 : left >= 5 ? 1 : 2;
  stockView->SetView(kStockViews[size]);
  stockView->SetCel(0);
  stockView->SetPosition(kStockX, kStockY);
  stockView->Show();
  stockTop->SetView(CurrentCardBack());
  stockTop->SetCel(0);
  // With 7 cards left the size is 1, so the top card lies at 520 + 9 = 529 and 140 + 2 = 142.
  stockTop->SetPosition(kStockX + kStockTop[size][0], kStockY + kStockTop[size][1]);
  stockTop->Show();
}

void PinochleGame::ShowTrumpSign() {
  if (!trumpSign) return;
  // A named trump takes precedence; until then the turned-up card's suit stands in. With neither
  // the suit is 0 and the sign is hidden.
  const int32_t suit = table.trumpSuit ? table.trumpSuit : table.upCard ? table.upCard.Suit() : 0;
  if (suit < 1 || suit > 4 || table.trickNumber == 0) {
    trumpSign->Hide();
    return;
  }
  // Suits run from 1 to 4 and cels from 0.
  trumpSign->SetCel(suit - 1);
  const bool teams = IsTeamType(table.gameType);
  trumpSign->SetPosition(teams ? 8 : 5, teams ? 85 : 5);
  trumpSign->Show();
}

void PinochleGame::ShowTable() {
  // Must come first: the calls below read the picture arrays, which may still describe the
  // previous state.
  Reconcile();
  LayOutAll();
  for (int32_t p = 0; p < Players(); ++p)
    if (PinochleCard* c = trickPictures[static_cast<size_t>(p)]) {
      c->SetMotion(nullptr);
      c->SetPosition(View(p).trickX, View(p).trickY);
      c->SetPriority(kTrickPriority + p);
      c->ShowFace();
    }
  ShowUpCard();
  UpdateStockImage();
  ShowTrumpSign();
  ShowScoreTexts();
}

// --- Set-up ------------------------------------------------------------------------

void PinochleGame::ReadOptions() {
  // Any non-zero value at kOrderOffset means ascending order, which is also the fallback when the
  // block cannot be read.
  uint8_t block[kOptionBytes] = {};
  if (!ReadGameBlock(kGameBlock, block, kOptionBytes)) {
    rankAscending = true;
    return;
  }
  rankAscending = ReadI32(block + kOrderOffset) != 0;
}

// Each part is built only when it is absent, so calling this again adds just what is missing.
void PinochleGame::SetUpTable() {
  if (cards.empty()) {
    // The pictures are counted out for the double pack whatever the game type. Their first values
    // do not bind them, since Reconcile relabels spare pictures with SetCard.
    MakeDeck(
        [this] {
          auto* c = new PinochleCard();
          if (c) cards.push_back(c);
          return c;
        },
        FreshPinochleOrder(kDoublePack));
  }
  if (!stockView) {
    MakeOwned(stockView);
    stockView->SetView(kStockViews[0]);
    stockView->Init();
    stockView->SetPriority(1);
    stockView->Hide();
  }
  if (!stockTop) {
    MakeOwned(stockTop);
    stockTop->SetView(CurrentCardBack());
    stockTop->Init();
    stockTop->SetPriority(2);
    stockTop->Hide();
  }
  if (!trumpSign) {
    MakeOwned(trumpSign);
    trumpSign->SetView(kTrumpSignView);
    trumpSign->Init();
    trumpSign->SetPriority(3);
    trumpSign->Hide();
  }
  if (!scoreBoard) {
    MakeOwned(scoreBoard);
    scoreBoard->Init();
  }
  if (!meldPanel) meldPanel = PinMeldPanel::Make(*this);
  if (!dixPanel) dixPanel = PinDixPanel::Make(*this);
  if (!waitText) MakeWaitNotice(15);
}

// Outside network games the characters are seated first, then placed, and only then copied into
// the table's seats, because SyncSeatsFromCharacters reads them. Seats beyond the player count
// have their characters hidden.
void PinochleGame::SeatPlayers() {
  if (IsNetworkGame()) {
    SeatNetworkPlayers();
    return;
  }
  for (int32_t p = 0; p < 4; ++p) {
    if (p < Players()) {
      MakeSeat(p, kNextPlayerSeat, nullptr, "", kLabelPriority);
    } else if (BoardCharacter* c = Character(p)) {
      c->Hide(true);
    }
  }
  PlaceSeats();
  SyncSeatsFromCharacters();
  seated = true;
}

void PinochleGame::PlaceSeats() {
  for (int32_t p = 0; p < Players(); ++p) {
    PlaceSeat(p, ScreenSideOf(p));
    if (BoardCharacter* c = Character(p)) c->Show();
  }
  // Places that the current type does not use may still show a character or label from a
  // four-player game.
  for (int32_t p = Players(); p < 4; ++p) {
    if (BoardCharacter* c = Character(p)) c->Hide(true);
    if (kivText* label = View(p).label) label->Hide();
  }
}

// A person is stored as kind 0 with skill 2, whatever skill the character has. A seat without a
// character keeps its old values.
void PinochleGame::SyncSeatsFromCharacters() {
  for (int32_t p = 0; p < 4; ++p) {
    PinochleSeat& s = table.Seat(p);
    BoardCharacter* c = Character(p);
    if (!c) continue;
    s.kind = static_cast<int16_t>(c->IsPerson() ? 0 : kComputerKind);
    s.skill = static_cast<int16_t>(c->IsPerson() ? 2 : c->GetSkill());
  }
}

void PinochleGame::SetStatus(int32_t player, const std::string& text) {
  if (player < 0 || player >= Players()) return;
  SetLabel(player, text);
  if (kivText* label = View(player).label) label->Show();
}

// Team types show the score board; the others hide it and write each score into the player's
// label.
void PinochleGame::ShowScoreTexts() {
  if (IsTeamType(table.gameType)) {
    if (scoreBoard) scoreBoard->ShowScores(*this);
    return;
  }
  if (scoreBoard) scoreBoard->HideBoard();
  char text[32];
  for (int32_t p = 0; p < Players(); ++p) {
    std::snprintf(text, sizeof text, "Score: %hd", table.Seat(p).totalScore);
    SetStatus(p, text);
  }
}

void PinochleGame::CloseControls() {
  if (bidDialog) bidDialog->HideDialog();
  // The member is cleared before Dispose runs, so a call back into this object meanwhile finds no
  // trump dialog. The other controls are only hidden and their pointers kept.
  if (trumpDialog) std::exchange(trumpDialog, nullptr)->Dispose();
  if (meldPanel) meldPanel->HidePanel();
  if (dixPanel) dixPanel->HidePanel();
  meldPhase = kNoMeldPhase;
  reviewed = kNoPlayer;
}

// Clears whichever member holds this address, so that later calls such as CloseControls do not
// touch a dialog that has gone.
void PinochleGame::ForgetDialog(const void* dialog) {
  if (dialog == bidDialog) bidDialog = nullptr;
  if (dialog == trumpDialog) trumpDialog = nullptr;
  if (dialog == standings) standings = nullptr;
  if (dialog == meldPanel) meldPanel = nullptr;
  if (dialog == dixPanel) dixPanel = nullptr;
}

// Points are shown once there are any. Without points, "Still Melding" appears only during the
// review and only for a player who has not melded; someone who melded nothing gets the plain
// caption.
std::string PinochleGame::MeldCaption(int32_t player) const {
  if (!table.IsPlayer(player)) return "";
  const PinochleSeat& s = table.Seat(player);
  const std::string name = NameOf(player);
  char text[96];
  if (s.meldPoints != 0)
    std::snprintf(text, sizeof text, "%s's Meld:  %d Points", name.c_str(), s.meldPoints);
  else if (s.hasMelded || meldPhase != kReview)
    std::snprintf(text, sizeof text, "%s's Meld", name.c_str());
  else
    std::snprintf(text, sizeof text, "%s's Meld:  Still Melding", name.c_str());
  return text;
}

void PinochleGame::MarkTurnPlayer() {
  const int32_t p = table.current;
  const int16_t n = table.trickNumber;
  const int16_t type = table.gameType;
  // The marker is allowed in tricks 1 to 21 of the double pack and 1 to 13 of the other types; the
  // two-hand game has no upper limit here. A player whose card already lies in the trick is not
  // marked.
  const bool during = n > 0 && (type == kTwoHand || (type == kDoublePack ? n < 22 : n < 14));
  const bool marked = table.IsPlayer(p) && !table.Seat(p).played && during && !IsHandOver(table);
  room.SetTurnCharacter(marked ? Character(p) : nullptr);
}

// --- Settings ----------------------------------------------------------------------

void PinochleGame::SettingsChanged() {
  ReadOptions();
  // The rank order may have changed, so the hands are laid out again, except while the deal is
  // still putting cards out.
  if (ScriptState() != kDeal) LayOutAll();
  if (!IsPreGame()) return;
  uint8_t block[kOptionBytes] = {};
  if (!ReadGameBlock(kGameBlock, block, kOptionBytes)) return;
  const int16_t type = static_cast<int16_t>(block[kTypeOffset] | block[kTypeOffset + 1] << 8);
  // Reached only before a game is in progress, so changing the type on the Settings page never
  // interrupts a running game. Unknown types and the current one are ignored.
  if (IsGameType(type) && type != table.gameType) {
    table.inProgress = 0;
    NewGame();
  }
}

// --- Saved games -------------------------------------------------------------------

void PinochleGame::SaveGameState() {
  const Record record = FillRecord(table);
  // std::copy checks no sizes: a record must never be longer than saveBlock.
  std::copy(record.begin(), record.end(), saveBlock.begin());
}

bool PinochleGame::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  // The namespace is needed: the bare name would find this member and call itself without end.
  return pinochle::CheckSavedBlock(bytes, size);
}

void PinochleGame::RestoreGameState() {
  // The record is read into a copy, so a damaged one leaves the running game untouched.
  PinochleTable restored = table;
  if (!ReadRecord(saveBlock.data(), saveBlock.size(), restored)) {
    ShowMessageBox("This saved game is damaged and cannot be opened.", "Pinochle", plat::MB_OK);
    return;
  }
  // The script's child and timer are dropped before the table is replaced; kAdvance is armed only
  // at the end, when everything matches the restored state.
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->SetTicks(-1);
  }
  room.SilenceCharacters();
  for (int32_t p = 0; p < 4; ++p)
    if (BoardCharacter* c = Character(p)) c->ResetToIdle();
  StopCards();
  CloseControls();
  if (standings) std::exchange(standings, nullptr)->Dispose();
  // Compared before the assignment below, after which both counts would be equal.
  const bool seatsChange = restored.Players() != table.Players();
  // Skills come from the present table, not the record. SyncSeatsFromCharacters sets them again
  // for seats with a character, so this matters for the seats without one.
  for (int32_t p = 0; p < 4; ++p) restored.Seat(p).skill = table.Seat(p).skill;
  table = restored;
  // Games are saved while a card is awaited: the melds lie alone only in
  // a record caught in the meld round.
  tricksBegun = NextStage(table) != Stage::kMeld;
  if (seatsChange || !seated) SeatPlayers();
  PlaceSeats();
  SyncSeatsFromCharacters();
  // Emptied before ShowTable, which writes scores into the labels for types without teams; in team
  // types they stay empty.
  for (int32_t p = 0; p < Players(); ++p) SetStatus(p, "");
  ShowTable();
  room.PlaceTurnMarker(Character(table.dealer));
  // The saved type becomes the one the Settings page shows.
  if (Game* shell = Shell()) {
    uint8_t* block = shell->profile.GameBlock(kGameBlock);
    if (block) {
      // With the stored type equal to the table's, SettingsChanged sees no change of type. It
      // reads two bytes, so the high one is cleared too.
      block[kTypeOffset] = static_cast<uint8_t>(table.gameType);
      block[kTypeOffset + 1] = 0;
    }
  }
  Arm(kAdvance, 1);
}

// --- Statistics ----------------------------------------------------------------------

void PinochleGame::RecordGameOver() {
  // The statistics are the signed-in player's games against the computer.
  if (IsNetworkGame()) return;
  BoardCharacter* c = Character(0);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  // Without a block for the character in seat 0 nothing is counted.
  if (!block) return;
  const GameResult result = EndGame(table);
  WriteI32(block + kGamesPlayedOffset, ReadI32(block + kGamesPlayedOffset) + 1);
  BoardCharacter* winner = Character(result.winner);
  // A tie counts as a game played but not as one won, and a computer winner adds nothing here.
  if (!result.tie && winner && winner->IsPerson())
    WriteI32(block + kGamesWonOffset, ReadI32(block + kGamesWonOffset) + 1);
  c->SaveGameBlock();
}
