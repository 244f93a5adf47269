/*
 * Carries one solitaire game through set-up, deal, automatic moves, the end check, standings and
 * saving, on top of the piles and flags of SolTable. Steps that take time go through the room
 * script: a method sets the script's next state and its ticks, and leaves what the next step needs
 * in members, as AutoMove does for FinishAutoMove. Single games change the course by overriding
 * the many small hooks, whose defaults here do nothing or give a plain answer. The order inside
 * SetUpGame and the destructor matters, because later steps use what earlier ones made or
 * released.
 */
#include "solitaire/Solitaire_Game.h"

#include <cstdio>

#include "engine/DebugLog.h"
#include "engine/MenuBar.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kivSound.h"
#include "platform/Backend.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plyr.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolArcadeDisplay.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolStandings.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

// Both pointers are shared by all games and may be null, so they are tested before each call.
// InstallSolitaireRooms sets the standings opener.
Solitaire_Game::ShuffleHook gShuffleHook = nullptr;
Solitaire_Game::StandingsOpener gStandingsOpener = nullptr;

// The player's seat: an invisible spot in the lower right corner that
// opens the Players dialog when clicked (no figure, no name plate).
constexpr int32_t kSeatX = 540;
constexpr int32_t kSeatY = 396;
constexpr int32_t kUndoPriority = 1;
constexpr int32_t kResignPriority = 3;

bool InRange(int32_t game) { return game >= solfw::kFirstGame && game <= solfw::kLastGame; }

}  // namespace

namespace solfw {

// The games left out here are the same as in solgame::HasUndo. Keep the two in step, or a game
// would show a button whose UndoMove returns at once.
bool HasUndoButton(int32_t game) {
  return game != 130 && game != 131 && game != 135 && !(game >= 145 && game <= 148);
}

// Only the answer of GetStockSpot matters here; the coordinates are dropped.
bool HasStock(int32_t game) {
  int32_t x = 0, y = 0;
  return GetStockSpot(game, x, y);
}

bool SettingsGreyed(int32_t game) { return game == 113 || game == 123 || game >= 130; }

}  // namespace solfw

// Gives null when no table is current and also when the current table is not a Solitaire_Game, so
// callers need a single test.
Solitaire_Game* CurrentSolGame() { return dynamic_cast<Solitaire_Game*>(gSolTable); }

void Solitaire_Game::SetShuffleHook(ShuffleHook hook) { gShuffleHook = hook; }
void Solitaire_Game::SetStandingsOpener(StandingsOpener opener) { gStandingsOpener = opener; }

// --- Construction --------------------------------------------------------------

Solitaire_Game::Solitaire_Game(int32_t number) : SolTable(number) {
  // Set before the deck is built, since cards and piles find their game through this pointer.
  gSolTable = this;
  deckHolder = std::make_unique<Solitaire_Deck>(number, number == solgame::kAcesUp ? 1 : 0);
  deck = deckHolder.get();
  players[0].reset(new BoardCharacter(kSeatX, kSeatY, 0, kPersonCharacter, kLayoutNoPlaque, true,
                                      nullptr));
  // Bowling seats up to four bowlers: the people signed in after the player.
  if (number == solgame::kBowling) {
    for (int32_t seat = 1; seat < solfw::kSeats; ++seat) MakeBowlerSeat(seat);
  }
}

void Solitaire_Game::MakeBowlerSeat(int32_t seat) {
  auto* bowler = new BoardCharacter(kSeatX, kSeatY, seat, kEmptyCharacter, kLayoutNoPlaque, true,
                                    nullptr);
  if (bowler == nullptr) return;
  // Owned by the game before any of the checks below, so a seat without a signed-in person stays
  // as an empty character instead of being lost.
  players[static_cast<size_t>(seat)].reset(bowler);
  Game* shell = TheGame();
  // There may be more seats than sign-in slots; this keeps the index into the shell's players
  // within range.
  if (shell == nullptr || seat >= kSignedInSlots) return;
  const SignedInPlayer& slot = shell->players[seat];
  if (slot.kind != SignedInPlayer::kPerson || slot.Name().empty()) return;
  bowler->SetPersonName(slot.Name());
  bowler->SetCharacter(kPersonCharacter, true);
  bowler->SetName(bowler->GetPersonName());
  bowler->SetPicture(slot.picture);
  // A seat of the solitaire room is only a spot to click.
  bowler->HideFigure();
}

Solitaire_Game::~Solitaire_Game() {
  // Goes first, while the deck still exists: ClearPiles visits the cards in the piles to cut their
  // links, and the deck deletes those cards further down.
  ClearPiles();
  SolStandingsDialog::DeleteFor(*this);
  SolArcadeDisplay::Delete(*this);
  if (undoButton != nullptr) undoButton->Hide();
  if (resignButton != nullptr) resignButton->Hide();
  DeleteOwned(undoButton);
  DeleteOwned(resignButton);
  // The plain pointer is cleared before its holder lets go, so code that runs during the deletion
  // finds null and not a stock half gone. The deck is handled the same way.
  stock = nullptr;
  stockHolder.reset();
  for (auto& seat : players) seat.reset();
  deck = nullptr;
  deckHolder.reset();
}

BoardCharacter* Solitaire_Game::GetPlayer(int32_t seat) const {
  if (seat < 0 || seat >= solfw::kSeats) return nullptr;
  return players[static_cast<size_t>(seat)].get();
}

BoardRoom* Solitaire_Game::Room() const { return CurrentBoardRoom(); }

int32_t Solitaire_Game::CurrentTick() const { return gGame != nullptr ? gGame->GetTick() : 0; }

// --- Options -------------------------------------------------------------------

uint32_t Solitaire_Game::ReadOptionWord() const {
  if (gUserProfile == nullptr || !InRange(gameNumber)) return 0;
  // One 32-bit word per game, counted from the first game number: the first game reads at byte 0,
  // the fourth at byte 12.
  const auto offset = static_cast<size_t>(4 * (gameNumber - solfw::kFirstGame));
  return static_cast<uint32_t>(GameBlockI32(*gUserProfile, solfw::kSolitaireBlock, offset));
}

bool Solitaire_Game::OptionBit(int32_t n) const {
  if (n < 0 || n > 7) return false;
  // The flags lie in the top byte of the word: flag 0 is bit 24 and flag 7 is bit 31.
  return ((ReadOptionWord() >> (24 + n)) & 1u) != 0;
}

int32_t Solitaire_Game::PileCountOf(int32_t game) const {
  // -1 stands for this game; any other value is looked up as a game number.
  return SolPileCount(game == -1 ? gameNumber : game);
}

// --- Set-up and deal -----------------------------------------------------------

void Solitaire_Game::SetUpGame() {
  BoardRoom* room = Room();
  Game* shell = TheGame();
  // A room that already has a picture keeps it, so a new deal does not change the background.
  if (room != nullptr && room->GetPicture() == 0 && shell != nullptr) {
    const int32_t background = shell->GetBackground();
    room->SetBackground(background == BoardRoom::kRandomBackground ? BoardRoom::kReducedBackground
                                                                     : background);
  }
  // Options come before the stock and the piles, because PlaceStock hands on drawCount, which the
  // options set.
  ReadOptions();
  GatherAndShuffle();
  PlaceStock();
  BuildPiles();
  AfterSetUp();
  // The values from here on are reset after AfterSetUp, so whatever an override gives them there
  // does not last.
  score = 0;
  foundationCount = 0;
  startTick = endTick = savedElapsed = 0;
  freshDeal = 1;
  // A new deal has not been counted in the statistics yet.
  standingsRecorded = 0;
  cardInMotion = batchMove = gameOver = undoing = undoAgain = spiderMove = 0;
  autoMoveCard = nullptr;
  autoMoveTarget = nullptr;
  ShowButtons();
  if (room != nullptr && room->boardSave) room->boardSave->ForgetCurrentFile();
  // Saving stays off until CheckGameOver turns it on again.
  if (room != nullptr) room->EnableSaveMenu(0);
  SetMenusForGame();
}

void Solitaire_Game::ShowButtons() {
  // The buttons are made on the first deal and reused afterwards. Both exist in every game; where
  // there is no undo, that button is only hidden.
  if (undoButton == nullptr) {
    MakeOwned(undoButton);
    undoButton->SetButtonView(solfw::kUndoButtonView);
    undoButton->SetPriority(kUndoPriority);
    undoButton->SetPosition(0, 0);
    undoButton->InitWithSize(0, 0);
  }
  if (resignButton == nullptr) {
    MakeOwned(resignButton);
    resignButton->SetButtonView(IsArcadeGame() ? solfw::kArcadeResignButtonView
                                               : solfw::kResignButtonView);
    resignButton->SetPriority(kResignPriority);
    resignButton->SetPosition(0, 0);
    resignButton->InitWithSize(0, 0);
  }
  if (solfw::HasUndoButton(gameNumber)) {
    undoButton->Show();
  } else {
    undoButton->Hide();
  }
  resignButton->Show();
}

void Solitaire_Game::SetMenusForGame() {
  if (!plat::HasBackend()) return;
  plat::Backend& platform = plat::Get();
  platform.EnableMenuItem(solfw::kSettingsCommand, !solfw::SettingsGreyed(gameNumber));
  if (IsArcadeGame()) {
    platform.EnableMenuItem(solfw::kStandingsCommand, false);
    platform.SetMenuItemText(solfw::kNewGameCommand, "&Take Score");
  } else {
    platform.SetMenuItemText(solfw::kNewGameCommand, "&New Game");
  }
  countdownStarted = 0;
  if (IsArcadeGame()) SolArcadeDisplay::ShowArcadeDisplay(*this);
  // A new deal has no move to take back.
  platform.EnableMenuItem(kUndoCommand, false);
}

void Solitaire_Game::GatherAndShuffle() {
  if (deck == nullptr) return;
  deck->Gather();
  // The next card is the last one in the deck: index 23 for Euchre's 24 cards, otherwise 51 or
  // 103.
  deck->SetNextCard(gameNumber == solgame::kEuchre ? 23 : solgame::LastDeckIndex(gameNumber));
  deck->Shuffle();
  // Runs after the random shuffle so that the hook has the last word on the order, for example
  // through ShuffleWithSeed.
  if (gShuffleHook) gShuffleHook(*deck);
}

void Solitaire_Game::PlaceStock() {
  int32_t x = 0, y = 0;
  // A game without a stock spot leaves here with stock still null, which the other methods test
  // for.
  if (!GetStockSpot(gameNumber, x, y)) return;
  // The stock is made once; later deals only set it up again.
  if (stockHolder == nullptr) {
    stockHolder = std::make_unique<Stock>();
    stock = stockHolder.get();
  }
  if (stock == nullptr) return;  // out of memory: the game has no stock
  stock->SetView(CurrentCardBack());
  stock->SetHome(x, y);
  stock->SetPriority(solfw::kStockPriority);
  stock->SetCount(stockSize);
  stock->SetDrawCount(drawCount);
  stock->Init();
  // Kept out of sight here; ShowStockAndStartClock refreshes its picture later.
  stock->Hide();
  if (stock->GetThicknessView() != nullptr) stock->GetThicknessView()->Hide();
}

void Solitaire_Game::DealCardToPile(SolHand* pile, kivScript* dealScript) {
  auto* card = deck != nullptr ? static_cast<SolCard*>(deck->DealTopCard()) : nullptr;
  if (pile == nullptr || card == nullptr) {
    // A pile the game does not have, or a deck run dry: the deal ends
    // rather than waiting for a card that never comes.
    DebugPrint("Solitaire %d: the deal stopped (no pile or no card)\n", gameNumber);
    dealing = 0;
    if (dealScript != nullptr) dealScript->SetTicks(0);
    return;
  }
  // The card joins its pile before it flies, so the flight is only for show and the pile is
  // already right while the card is on its way.
  pile->AddCard(card);
  FlyDealtCard(card, pile, dealScript);
}

void Solitaire_Game::FlyDealtCard(SolCard* card, SolHand* pile, kivScript* dealScript) {
  PlaySound(solfw::kSoundDeal);
  card->SetPosition(solfw::kDealStartX, solfw::kDealStartY);
  Game* shell = TheGame();
  const int32_t speed = shell != nullptr ? shell->GetGameSpeed() : 0;
  // At speed 0, or without a script to wake, the card is put on its spot directly.
  if (speed != 0 && dealScript != nullptr) {
    card->moveTicks = 0;
    // The flight is given the deal script, which it wakes on arrival; the script then goes on to
    // the next card.
    card->SetMotion(new kivMoveTo(dealScript, pile->GetNextX(), pile->GetNextY()));
  } else {
    card->SetPosition(pile->GetNextX(), pile->GetNextY());
    // No flight will report back, so the script is told to go on without waiting.
    if (dealScript != nullptr) dealScript->SetTicks(0);
  }
  // Comes after the target spot was read above. Stepping earlier would send this card to the place
  // of the one that follows.
  if (pile->GetSpread()) pile->StepForward();
  if (IsDealtFaceUp(pile, card)) {
    card->ShowFace();
  } else {
    card->ShowBack();
  }
  if (IsDealDone(pile)) dealing = 0;
}

void Solitaire_Game::ReadOptions() {}
void Solitaire_Game::BuildPiles() {}
void Solitaire_Game::AfterSetUp() {}
int32_t Solitaire_Game::GetSavedGameNumber() { return 0; }
void Solitaire_Game::BeforeDeal() {}

// Asking changes the answer: each 0 is counted in the pile, so call this once per dealt card. With
// two cards to lie face down, the calls give 0, 0 and then 1.
int32_t Solitaire_Game::IsDealtFaceUp(SolHand* pile, SolCard*) {
  if (pile == nullptr) return 1;
  const int32_t down = pile->GetFaceDownDeal();
  if (down == 0) return 1;
  if (pile->GetFaceDownDealt() < down) {
    pile->SetFaceDownDealt(pile->GetFaceDownDealt() + 1);
    return 0;
  }
  return 1;
}

int32_t Solitaire_Game::IsDealDone(SolHand*) { return 0; }
int32_t Solitaire_Game::GetFirstDealPile() { return 0; }
int32_t Solitaire_Game::GetNextDealPile(int32_t index) { return index + 1; }
void Solitaire_Game::AfterDeal() {}

void Solitaire_Game::SkipDeal() {
  kivScript* script = GetRoomScript();
  kivScript* deal = script != nullptr ? script->GetChild() : nullptr;
  // The deal runs as a child of the room script; without a child no deal is under way and there is
  // nothing to skip.
  if (deal == nullptr) return;
  deal->SetNextState(3);
  deal->SetTicks(0);
}

void Solitaire_Game::StartClock() { startTick = CurrentTick(); }

void Solitaire_Game::ShowStockAndStartClock() {
  if (stock != nullptr) stock->UpdateImage();
  StartClock();
}

void Solitaire_Game::EndDealAndStartClock() {
  dealing = 0;
  ShowStockAndStartClock();
}

int32_t Solitaire_Game::IsWonOneDeck() { return foundationCount == 52 ? 1 : 0; }
int32_t Solitaire_Game::IsWonTwoDecks() { return foundationCount == 104 ? 1 : 0; }

// --- The room script ---------------------------------------------------------

int32_t Solitaire_Game::IsBusy() {
  kivScript* script = GetRoomScript();
  // Any state but idle counts as busy, so cards ignore the mouse during the deal, an automatic
  // move and the win animation. Without a room script the game is never busy.
  return script != nullptr && script->GetState() != static_cast<int32_t>(SolScriptState::kIdle);
}

void Solitaire_Game::SetScriptState(SolScriptState state, int32_t ticks) {
  kivScript* script = GetRoomScript();
  if (script == nullptr) return;
  // Only the next state is set; the script changes to it when the ticks have run out, so IsBusy
  // can still report the old state right after this call.
  script->SetNextState(static_cast<int32_t>(state));
  script->SetTicks(ticks);
}

void Solitaire_Game::EnableMenuItem(int32_t command, int32_t enabled) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(command, enabled != 0);
}

void Solitaire_Game::StartCountdown() { SolArcadeDisplay::StartCountdown(*this); }

void Solitaire_Game::PlaySound(int32_t number) {
  BoardRoom* room = Room();
  if (room != nullptr && room->sound) room->sound->Play(number);
}

// --- Moves ---------------------------------------------------------------------

void Solitaire_Game::AutoMove(SolCard* card, int32_t, int32_t) {
  SolHand* source = card != nullptr ? card->GetPile() : nullptr;
  // A second card must not start while one is in motion, because autoMoveCard and autoMoveTarget
  // have room for a single move.
  if (source == nullptr || cardInMotion) return;
  // In a tableau pile only the top card may go; cards below it would leave the ones above without
  // support.
  if (source->GetKind() == SolHand::kTableau && source->GetTopCard() != card) return;
  // Foundations are asked first, so a card that fits both kinds goes to the foundation.
  int32_t target = FindFoundationFor(card);
  if (target < 0) target = FindTableauFor(card);
  SolHand* pile = GetPile(target);
  // Both searches gave -1, so no pile takes the card and nothing has been changed yet.
  if (pile == nullptr) return;
  cardInMotion = 1;
  autoMoveCard = card;
  autoMoveTarget = pile;
  // No saving while the card is between two piles.
  if (BoardRoom* room = Room()) room->EnableSaveMenu(0);
  PlaySound(pile->GetKind() == SolHand::kFoundation ? solfw::kSoundToFoundation
                                                    : kSoundStockDeal);
  source->UpdateStackImage(source->Size() - 1);
  kivScript* script = GetRoomScript();
  // The finishing state is set before the flight is decided on. At speed 0 its zero ticks stand,
  // so FinishAutoMove can follow without a flight.
  SetScriptState(SolScriptState::kFinishAutoMove);
  Game* shell = TheGame();
  const int32_t speed = shell != nullptr ? shell->GetGameSpeed() : 0;
  if (speed == 0 || script == nullptr) return;
  // The flight wakes the room script on arrival; until then it waits.
  script->ClearTicks();
  card->SetPriority(solfw::kFlightPriority);
  card->moveTicks = speed;
  card->SetMotion(new kivMoveTo(script, pile->GetNextX(), pile->GetNextY()));
}

void Solitaire_Game::FinishAutoMove() {
  // Set-up and loading a saved game clear both pointers, so a move they cut short is not finished
  // here.
  if (autoMoveCard != nullptr && autoMoveTarget != nullptr) {
    SolCard* card = autoMoveCard;
    autoMoveTarget->AddCard(card);
    SolHand* from = GetPile(card->History().Newest().pile);
    // The card was added first, and its newest history entry names the pile it left. The second
    // test keeps it from being taken off the pile it has just joined.
    if (from != nullptr && from != autoMoveTarget) from->RemoveCard(card);
  }
  cardInMotion = 0;
  autoMoveCard = nullptr;
  autoMoveTarget = nullptr;
  SetScriptState(SolScriptState::kIdle);
}

void Solitaire_Game::CheckGameOver() {
  const int32_t legal = HasLegalMove();
  const int32_t won = IsWon();
  const bool bowling = gameNumber == solgame::kBowling;
  BoardRoom* room = Room();
  if (!bowling && room != nullptr) room->EnableSaveMenu(1);
  const bool stockLeft = stock != nullptr && stock->GetCount() > 0;
  // Play goes on while the stock has cards or a move is legal. With 3 cards in the stock and no
  // legal move it returns here; with an empty stock and no move the deal is lost. A win ends the
  // deal regardless, and Bowling also ends once gameOver is set.
  if (!won && (!bowling || !gameOver) && (stockLeft || legal)) return;
  endTick = CurrentTick();
  gameOver = 1;
  // After a loss the standings wait kLostTicks. A win, or a Bowling game that ends with a legal
  // move left, goes on at once.
  const int32_t ticks = won || legal ? 0 : solfw::kLostTicks;
  SetScriptState(won ? SolScriptState::kWinAnimation : SolScriptState::kStandings, ticks);
}

void Solitaire_Game::RestartGame() {
  kivScript* script = GetRoomScript();
  // The deal script and all card flights are dropped before set-up is asked for, or a late arrival
  // could wake a script in the middle of the new deal.
  if (script != nullptr) script->SetChild(nullptr);
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card != nullptr) card->SetMotion(nullptr);
  }
  SetScriptState(SolScriptState::kSetUp);
}

int32_t Solitaire_Game::IsUnplayed() {
  if (!freshDeal || deck == nullptr) return 0;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    // A single card with a history entry makes the deal a played one.
    if (card != nullptr && card->History().HasEntry()) return 0;
  }
  return 1;
}

void Solitaire_Game::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // Options are read again only before the first move, so changed settings do not alter the rules
  // of a game in progress.
  if (IsUnplayed()) ReadOptions();
}

// --- Score, standings and saving -------------------------------------------------

int32_t Solitaire_Game::GetScore() { return foundationCount; }

void Solitaire_Game::FormatScore(char* buffer, size_t size) {
  // Text that is too long is cut to the buffer and still ends with a zero; a size of 0 writes
  // nothing.
  if (buffer != nullptr && size > 0) std::snprintf(buffer, size, "%d", GetScore());
}

void Solitaire_Game::ShowStandings(int32_t record) {
  if (gStandingsOpener) gStandingsOpener(*this, record);
}

// A game that can be saved overrides this together with GetSaveRecordSize; the null here goes with
// the size 0 there.
uint8_t* Solitaire_Game::GetSaveRecord() { return nullptr; }
int32_t Solitaire_Game::GetSaveRecordSize() { return 0; }
void Solitaire_Game::WriteSaveRecord() { SolSaveRecord::Write(*this); }

bool Solitaire_Game::OwnValuesValid(const uint8_t*, size_t) { return true; }

// Null means the game can be saved; otherwise the text gives the reason it cannot.
const char* Solitaire_Game::SaveRefusal() {
  return SolSaveRecord::FitsRecord(*this) ? nullptr : solfw::kPileTooLongToSave;
}

void Solitaire_Game::ReadSaveRecord() {
  // A record that fails its check leaves the game as it is.
  if (SolSaveRecord::FindLayout(gameNumber) != nullptr &&
      SolSaveRecord::CheckFor(*this, GetSaveRecord(), static_cast<size_t>(GetSaveRecordSize())) !=
          SolSaveRecord::Error::kNone)
    return;
  // As in RestartGame, a deal still running must stop before its cards are reset.
  kivScript* script = GetRoomScript();
  if (script != nullptr) script->SetChild(nullptr);
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card != nullptr) card->Reset();
  }
  // The saved options come before BuildPiles, so the piles are built under the rules the game was
  // saved with. Restore runs last, when the cards are reset and the piles exist.
  SolSaveRecord::ReadSavedOptions(*this);
  BuildPiles();
  cardInMotion = batchMove = gameOver = undoing = undoAgain = 0;
  autoMoveCard = nullptr;
  autoMoveTarget = nullptr;
  SolSaveRecord::Restore(*this);
}

void Solitaire_Game::WriteSavePlayers() {
  BoardRoom* room = Room();
  if (room == nullptr || !room->boardSave) return;
  room->boardSave->SetPlayerRecord(0, players[0].get());
  // Only Bowling has more than the one player in seat 0.
  if (gameNumber != solgame::kBowling) return;
  for (int32_t seat = 1; seat < solfw::kSeats; ++seat) {
    BoardCharacter* bowler = players[static_cast<size_t>(seat)].get();
    // Seats without a person are left out of the save.
    if (bowler != nullptr && bowler->IsPerson()) room->boardSave->SetPlayerRecord(seat, bowler);
  }
}

// --- Hooks of single games ---------------------------------------------------------

void Solitaire_Game::Redeal() {}
void Solitaire_Game::SlideRow(int32_t, int32_t) {}
void Solitaire_Game::DoFrame() {}
void Solitaire_Game::NoteDue(kivDue&) const {}
void Solitaire_Game::SeatsApplied() {}
int32_t Solitaire_Game::GetFinalScore() { return 0; }
void Solitaire_Game::EndRound() {}
void Solitaire_Game::ShowEuchreDialog(int32_t) {}
void Solitaire_Game::EndBidding(int32_t) {}
void Solitaire_Game::DealExtraCard(SolHand*, kivScript*) {}
int32_t Solitaire_Game::GetComputerScore() { return 0; }
void Solitaire_Game::BeforeStockReset() {}
void Solitaire_Game::ClearSelection() {}
int32_t Solitaire_Game::GetRoundScore() { return 0; }
