/*
 * Holds one game of Crazy Eights together: it reads the profile's options, builds the seats and
 * piles, and answers what a person may do now. The crazy::Table is the truth about hands, talon
 * and scores, and the pictures are synchronised from it. Time runs through the room's script,
 * which Arm starts, Wait halts and RunNextEvent steps through queued remarks and animations. Input
 * is accepted only while that script stands in the person's turn.
 */
#include "games/family/crazyeights/CrazyGame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Application.h"
#include "engine/MessageBox.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/family/crazyeights/CrazyCards.h"
#include "games/family/crazyeights/CrazyDialogs.h"
#include "games/family/crazyeights/CrazyPlayers.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/CrazyScripts.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"

using namespace crazy;

namespace {

// The game TheCrazyGame returns to cards and piles, null while none exists.
CrazyGame* gCrazyGame = nullptr;
// Replaces the message box when set; null means ShowMessageBox.
CrazyGame::MessageFunction gMessageFunction = nullptr;

constexpr int32_t kCardSound = 4002;
constexpr int32_t kFlyPriority = 600;

// Copying the bytes reads a number at any offset without alignment trouble, in the machine's own
// byte order.
int32_t ReadI32(const uint8_t* b, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, b + at, sizeof v);
  return v;
}

int16_t ReadI16(const uint8_t* b, size_t at) {
  int16_t v = 0;
  std::memcpy(&v, b + at, sizeof v);
  return v;
}

void WriteI16(uint8_t* b, size_t at, int16_t v) { std::memcpy(b + at, &v, sizeof v); }
void WriteI32(uint8_t* b, size_t at, int32_t v) { std::memcpy(b + at, &v, sizeof v); }

}  // namespace

int32_t EffectView(EventKind kind, int32_t value) {
  switch (kind) {
    case EventKind::kTwos:
      // Each picture covers a range up to its limit, so 4 cards give 2471, 6 give 2473, and
      // anything above 6 gives 2474.
      return value <= 2 ? 2470 : value <= 4 ? 2471 : value <= 6 ? 2473 : 2474;
    case EventKind::kQueen:
      return 2472;
    case EventKind::kDirection:
      return 2475;
    case EventKind::kSkip:
      return 2476;
    default:
      return 0;
  }
}

CrazyGame* TheCrazyGame() { return gCrazyGame; }

CrazyGame::CrazyGame(RoomCrazy& r) : room(r) { gCrazyGame = this; }

// Scripts are taken off their hosts first, because the animation scripts hold a reference to this
// game. The members are destroyed after this body, when TheCrazyGame may already return null, so
// card and pile code has to tolerate that. The pointer is cleared only if it is still this game's,
// which leaves a newer game registered.
CrazyGame::~CrazyGame() {
  suitDialog.reset();
  standingsDialog.reset();
  if (eightHost) eightHost->SetScript(nullptr);
  if (effectActor) effectActor->SetScript(nullptr);
  if (turnIndicator) turnIndicator->SetScript(nullptr);
  if (gCrazyGame == this) gCrazyGame = nullptr;
}

// --- Set-up ------------------------------------------------------------------------

int16_t CrazyGame::ReadPlayerCount() {
  Game* shell = TheGame();
  if (!shell) return table.playerCount;
  uint8_t block[kOptionBytes] = {};
  GetProfileGameBlock(kGameBlock, shell->profile, block, kOptionBytes);
  int16_t count = ReadI16(block, 8);
  // The block starts zeroed, so a count that was never stored reads as 0 and becomes four players.
  if (count < 2 || count > 4) count = 4;
  const int32_t people = shell->CountPeopleSlots();
  // Everyone signed in needs a seat: with 2 stored and three people the count becomes 3 and is
  // written back. The fallback to 4 above is not written by itself.
  if (people > count && people <= 4) {
    count = static_cast<int16_t>(people);
    WriteI16(block, 8, count);
    SetProfileGameBlock(kGameBlock, shell->profile, block, kOptionBytes);
  }
  return count;
}

void CrazyGame::ReadOptions() {
  Game* shell = TheGame();
  if (!shell) return;
  uint8_t block[kOptionBytes] = {};
  GetProfileGameBlock(kGameBlock, shell->profile, block, kOptionBytes);
  // The block holds the variant at byte 0, automatic drawing at 4, the player count at 8 and the
  // winning score at 10. A variant other than kVeryCrazy counts as normal.
  table.variant = ReadI32(block, 0) == kVeryCrazy ? kVeryCrazy : kNormal;
  table.autoDraw = ReadI32(block, 4) != 0 ? 1 : 0;
  const int16_t score = ReadI16(block, 10);
  table.winningScore = score > 0 ? score : 400;
  // The rule bits are derived from the variant, so they are refreshed whenever it is read,
  // including in the middle of a game through SettingsChanged.
  table.ruleBits = RuleBitsFor(table.variant);
}

void CrazyGame::CreateTableViews() {
  if (!turnIndicator) {
    turnIndicator = std::make_unique<CrazyTurnIndicator>();
    turnIndicator->Show();
  }
  if (!eightHost) eightHost = std::make_unique<CrazyEight>();
  if (!effectActor) {
    effectActor = std::make_unique<kivActor>();
    effectActor->Init();
    effectActor->SetPriority(500);
    effectActor->Hide();
  }
  if (!overlayView) {
    overlayView = std::make_unique<kivView>();
    overlayView->Init();
    overlayView->SetPriority(500);
    overlayView->Hide();
  }
}

// All four seats get a player, active or not, so later code can look up any seat. The table's
// active flag follows the player count, which must have been read before.
void CrazyGame::SetUpSeats() {
  static constexpr int32_t kCreationOrder[kSeats] = {kSouth, kNorth, kEast, kWest};
  for (int32_t seat : kCreationOrder) {
    auto& player = players[static_cast<size_t>(seat)];
    if (!player) player = std::make_unique<CrazyPlayer>();
    const bool active = IsActiveSeat(table.playerCount, seat);
    player->SetUp(seat, active);
    table.seats[static_cast<size_t>(seat)].active = active ? 1 : 0;
  }
  // Comes after the loop because it reads the players' characters.
  SyncSeatKinds();
}

// Marks people on inactive seats too; IsPersonSeat is the test that also asks whether the seat
// plays.
void CrazyGame::SyncSeatKinds() {
  for (int32_t s = 0; s < kSeats; ++s) {
    const BoardCharacter* c = Character(s);
    table.seats[static_cast<size_t>(s)].person = c && c->IsPerson() ? 1 : 0;
  }
}

void CrazyGame::BuildStockAndTalon() {
  if (!deck) deck = std::make_unique<CrazyDeck>();
  if (!stock) {
    stock = std::make_unique<CrazyStock>();
    stock->SetHome(CrazyStock::kHomeX, CrazyStock::kHomeY);
    stock->SetPosition(CrazyStock::kHomeX, CrazyStock::kHomeY);
    stock->Init();
    stock->SetPriority(CrazyStock::kPriority);
  }
  // The piles survive from game to game, so the back is set again here in case the player has
  // chosen another since.
  stock->SetView(CurrentCardBack());
  stock->SetCel(0);
  stock->Hide();
  if (!talon) {
    talon = std::make_unique<CrazyTalon>();
    talon->SetHome(CrazyTalon::kHomeX, CrazyTalon::kHomeY);
    talon->SetPosition(CrazyTalon::kHomeX, CrazyTalon::kHomeY);
    talon->Init();
    talon->SetPriority(CrazyTalon::kPriority);
  }
  talon->Hide();
  if (talon->GetThicknessView()) talon->GetThicknessView()->Hide();
  if (stock->GetThicknessView()) stock->GetThicknessView()->Hide();
}

void CrazyGame::HideAllCards() {
  if (!deck) return;
  deck->ForEach([](CrazyCard& c) {
    // A flying card would otherwise go on moving after being hidden. Without a holder, a card
    // can't pass PersonMayPlay either.
    c.SetMotion(nullptr);
    c.SetHolder(nullptr);
    c.Hide();
  });
}

// The order matters: the player count and options come first because SetUpSeats depends on the
// count, and the cards are hidden last, once the deck surely exists.
void CrazyGame::PrepareTable() {
  table.playerCount = ReadPlayerCount();
  ReadOptions();
  personMayAct = 0;
  room.EnableSaveMenu(0);
  ResetGameState();
  CreateTableViews();
  SetUpSeats();
  BuildStockAndTalon();
  HideAllCards();
}

void CrazyGame::SetUpTable() {
  PrepareTable();
  for (Seat& s : table.seats) s.hand.clear();
  table.topCard = kNoCard;
  table.talonCount = 0;
  // The top index of the 52 cards, 51, the same start the deck's constructor uses.
  table.nextCard = kCards - 1;
}

void CrazyGame::StartGame() {
  SetUpTable();
  table.dealer = kNoSeat;
  // While this is set, a changed player count restarts the game.
  preGame = 1;
  for (Seat& s : table.seats) s.score = 0;
  UpdateScoreTexts();
  // The deal is left to the room script, which enters kNewHand after 10 ticks.
  Arm(kNewHand, 10);
  if (Game* shell = TheGame()) shell->ShowGettingStarted(kGameBlock);
}

// --- Pictures ----------------------------------------------------------------------

CrazyPlayer* CrazyGame::Player(int32_t seat) const {
  // A seat number out of range gives null, and Character passes that on, so kNoSeat can be looked
  // up without a test.
  return seat >= 0 && seat < kSeats ? players[static_cast<size_t>(seat)].get() : nullptr;
}

BoardCharacter* CrazyGame::Character(int32_t seat) const {
  CrazyPlayer* p = Player(seat);
  return p ? p->character.get() : nullptr;
}

bool CrazyGame::IsPersonSeat(int32_t seat) const {
  const BoardCharacter* c = Character(seat);
  return c && c->IsPerson() && IsActiveSeat(table.playerCount, seat);
}

CrazyCard* CrazyGame::CardFor(Code code) const { return deck ? deck->Find(code) : nullptr; }

kivScript* CrazyGame::Script() const { return room.GetScript(); }

// South alone doesn't count: a person on any other seat means several people may be looking at one
// screen, and hands must be covered between turns.
bool CrazyGame::SharedScreen() const {
  return IsPersonSeat(kNorth) || IsPersonSeat(kEast) || IsPersonSeat(kWest);
}

// With one person at south, that hand is always open and the computers' hands are closed. With
// people at south and north, a hand opens only for the current player, while the turn is active
// and personMayAct is set; whoever changes one of these must lay the hand out again.
bool CrazyGame::ShowsFaces(int32_t seat) const {
  if (!IsPersonSeat(seat)) return false;
  if (!SharedScreen()) return true;
  const CrazyPlayer* p = Player(seat);
  return seat == table.current && p && p->turnActive && personMayAct;
}

void CrazyGame::LayOutHand(int32_t seat) {
  CrazyPlayer* p = Player(seat);
  if (!p || !p->hand || !deck) return;
  // Sync first brings the player's cards in line with the table, so that Layout places the current
  // hand.
  p->hand->Sync(table.seats[static_cast<size_t>(seat)].hand, *deck);
  p->hand->Layout(ShowsFaces(seat));
}

void CrazyGame::LayOutHands() {
  for (int32_t s = 0; s < kSeats; ++s) LayOutHand(s);
}

void CrazyGame::UpdateScoreTexts() {
  for (int32_t s = 0; s < kSeats; ++s)
    if (CrazyPlayer* p = Player(s)) p->SetScore(table.seats[static_cast<size_t>(s)].score);
}

void CrazyGame::RefreshTalon() {
  if (talon) talon->Refresh();
}

void CrazyGame::RedrawStock() {
  if (!stock) return;
  stock->SetView(CurrentCardBack());
  stock->UpdateImage(0);
}

void CrazyGame::RedrawBacks() {
  if (!deck) return;
  const int32_t back = CurrentCardBack();
  deck->ForEach([back](CrazyCard& c) {
    c.SetBackView(back);
    // All cards get the new back, but only those showing a back are redrawn; calling ShowBack on a
    // face-up card would turn it over.
    if (c.IsShown() && !c.IsFaceUp()) c.ShowBack();
  });
  if (stock && stock->IsShown()) RedrawStock();
}

void CrazyGame::RedrawFaces() {
  if (!deck) return;
  const int32_t faces = CurrentCardFaceSet();
  deck->ForEach([faces](CrazyCard& c) {
    c.SetFaceView(CardFaceView(faces, c.GetRank(), c.GetSuit()));
    if (c.IsShown() && c.IsFaceUp()) c.ShowFace();
  });
  // Refresh also hides the overlay and the effect picture, so it is not run while an eight lies on
  // top.
  if (table.topCard != kNoCard && RankOf(table.topCard) != kEight && talon && talon->IsShown()) RefreshTalon();
}

void CrazyGame::UpdateTurnCharacter() {
  // During the deal nobody is marked as having the turn.
  if (!dealDone) return;
  CrazyPlayer* p = CurrentPlayer();
  room.SetTurnCharacter(p && p->turnActive ? p->character.get() : nullptr);
}

void CrazyGame::PlaySound(int32_t which, int32_t number, kivScript* wake) {
  kivSound* s = which == 0 ? room.sound.get() : which == 1 ? room.sound2.get() : room.ownSound.get();
  if (s) {
    s->Play(number, -1, wake);
  } else if (wake) {
    // With no sound object nothing would wake the waiting script, so it is sent on at once.
    wake->SetTicks(0);
  }
}

// Brings everything that moves, sounds or waits to rest: queued events, the room script's timer,
// card motions, sounds and the helpers' scripts. The room script itself stays in place, so a
// caller can Arm it with a new state straight afterwards.
void CrazyGame::StopAll() {
  events.Clear();
  kivScript* script = Script();
  if (script) script->ClearTicks();
  room.SilenceCharacters();
  if (deck)
    deck->ForEach([](CrazyCard& c) {
      c.SetMotion(nullptr);
      c.SetCycle(nullptr);
    });
  for (kivSound* s : {room.sound.get(), room.sound2.get(), room.ownSound.get()})
    if (s) s->Stop();
  if (script) script->SetChild(nullptr);
  if (eightHost) eightHost->SetScript(nullptr);
  if (effectActor) effectActor->SetScript(nullptr);
  if (turnIndicator) turnIndicator->SetScript(nullptr);
}

void CrazyGame::Arm(int32_t state, int32_t ticks) {
  if (kivScript* s = Script()) {
    s->SetNextState(state);
    s->SetTicks(ticks);
  }
}

void CrazyGame::Wait() {
  // Without ticks the script stands still until something sets them again, such as Arm or an
  // animation that was given the script.
  if (kivScript* s = Script()) s->ClearTicks();
}

void CrazyGame::SetMessageFunction(MessageFunction function) { gMessageFunction = function; }

void CrazyGame::ShowTurnBox(const char* text, const char* caption) {
  (gMessageFunction ? gMessageFunction : &ShowMessageBox)(text, caption, plat::MB_OK);
}

void CrazyGame::HideSharedHand(const char* before, const char* after) {
  // Nothing to cover when one person plays alone at south, or when a computer has the turn.
  if (!SharedScreen() || !IsPersonSeat(table.current)) return;
  const BoardCharacter* c = Character(table.current);
  const std::string name = c ? c->GetName() : std::string();
  char text[120];
  std::snprintf(text, sizeof text, "Click OK to hide %s's cards.", name.c_str());
  ShowTurnBox(text, (before + name + after).c_str());
  // Cleared before the layout because ShowsFaces reads it; the other way round the hand would be
  // laid out face up again. The cards stay open until the box returns.
  personMayAct = 0;
  LayOutHand(table.current);
}

// --- Table events ------------------------------------------------------------------

void CrazyGame::QueueEvent(EventKind kind, int32_t value, int32_t seat) {
  TableEvent e;
  e.kind = kind;
  e.valueA = value;
  e.player = seat;
  // A full queue drops the event silently. Running events doesn't free their slots, so there is
  // room for 20 between two calls of Clear.
  events.Add(e);
}

void CrazyGame::QueueRemark(const Remark& remark) {
  if (!remark.Says()) return;
  TableEvent e;
  e.kind = EventKind::kSpeak;
  e.valueA = remark.game;
  e.valueB = remark.generic;
  e.player = remark.seat;
  events.Add(e);
}

// Plays one queued event and leaves the script set to enter `state` afterwards. It returns 1 when
// an event was started and 0 when the queue was empty, so a state that passes itself comes back
// until nothing is left.
int32_t CrazyGame::RunNextEvent(int32_t state) {
  kivScript* script = Script();
  if (!script) return 0;
  script->SetNextState(state);
  const TableEvent* e = events.Next();
  if (!e) {
    room.IdleChatter(1);
    // The queue is empty: the script moves on without a pause.
    script->SetTicks(0);
    return 0;
  }
  switch (e->kind) {
    case EventKind::kSpeak: {
      int32_t seat = e->player;
      if (seat == kRandomSeat) {
        seat = GetRandom(kSeats);
        // There is no second draw: if the random seat is a person's or not in play, the remark is
        // dropped. With two computers among the four seats, two of the four possible draws speak.
        if (!table.seats[static_cast<size_t>(seat)].active || IsPersonSeat(seat)) seat = kNoSeat;
      }
      BoardCharacter* c = Character(seat);
      if (c && !c->IsPerson() && table.seats[static_cast<size_t>(seat)].active) {
        c->DoLipSyncComplete(e->valueA, e->valueB, 0.5, 1.0, script, 0);
      } else {
        // Nobody speaks, so no speech will wake the script and it has to be woken here.
        script->SetTicks(0);
      }
      break;
    }
    case EventKind::kDirection:
      PlaySound(2, 4009);
      if (TheGame() && TheGame()->GetAnimations()) {
        turnIndicator->SetScript(new TurnRotateScript(*turnIndicator, e->valueA));
      } else {
        turnIndicator->ShowDirection(e->valueA);
      }
      // The script waits for this animation; the turning indicator runs beside it and isn't given
      // the script to wake.
      effectActor->SetScript(new VeryCrazyAnimationScript(*this, EffectView(e->kind, e->valueA), script));
      break;
    case EventKind::kTwos:
    case EventKind::kSkip:
    case EventKind::kQueen:
      effectActor->SetScript(new VeryCrazyAnimationScript(*this, EffectView(e->kind, e->valueA), script));
      break;
    case EventKind::kEight:
      eightHost->MorphToSuit(e->valueA, script);
      break;
  }
  // An event that needn't be waited for lets the script go on while its animation still runs.
  if (!e->wait) script->SetTicks(0);
  return 1;
}

// --- Questions ---------------------------------------------------------------------

bool CrazyGame::IsWaitingForUser() const {
  // A talon of one card means nothing has been played on the starting card yet.
  return IsPersonSeat(table.current) && table.talonCount == 1;
}

bool CrazyGame::IsLegal(const CrazyCard* card) const {
  if (!card || table.current < 0) return false;
  const crazy::Hand& hand = table.CurrentSeat().hand;
  // CanPlay judges the card against the rules, so Holds must first make sure it is in the current
  // player's hand.
  return Holds(hand, card->Code()) && CanPlay(table, hand, card->Code());
}

bool CrazyGame::PersonMayDraw() const {
  // Both drawing and playing pass through this test. A child script means something is still
  // running, and lastPlayed closes the turn once a card has gone down, even though the script may
  // still be in the same state.
  const kivScript* script = Script();
  return script && !script->GetChild() && script->GetState() == kPersonTurn && personMayAct &&
         IsPersonSeat(table.current) && table.CurrentSeat().lastPlayed == kNoCard;
}

bool CrazyGame::PersonMayPlay(const CrazyCard* card) const {
  // The holder must be the current player, so other hands don't react. PersonMayDraw has already
  // established that this player exists, so a card without a holder can't match null.
  return card && PersonMayDraw() && card->GetHolder() == Player(table.current);
}

void CrazyGame::ShowStandings() {
  if (!standingsDialog) {
    standingsDialog = std::make_unique<CrazyStandingsDialog>();
    standingsDialog->SetPicture(CrazyStandingsDialog::kPicture);
  }
  // Build must precede ShowStandings, which shows the controls it creates. The dialog object is
  // kept and refilled on each call.
  standingsDialog->Build(*this);
  standingsDialog->Center();
  standingsDialog->ShowStandings(*this);
}

void CrazyGame::SettingsChanged() {
  // Rules, automatic drawing and the winning score take effect at once, even in mid-game.
  ReadOptions();
  if (!preGame) return;
  // Seats can't change once play has begun, so a new count is acted on only in the pre-game phase.
  // Everything is stopped first, so no old animation or event reaches into the new game.
  if (ReadPlayerCount() != table.playerCount) {
    StopAll();
    Arm(kNewGame, 0);
  }
}

// Each person in play gets one more game played, and the winner one more won: if south beats north
// and both are people, both played counts rise and only south's wins do. A computer winner adds no
// win to anyone's block.
void CrazyGame::GameOverStatistics(int32_t winner) {
  for (int32_t s = 0; s < kSeats; ++s) {
    if (!IsPersonSeat(s)) continue;
    BoardCharacter* c = Character(s);
    uint8_t* block = c->GetGameBlock();
    if (!block) continue;
    WriteI32(block, kGamesPlayedOffset, ReadI32(block, kGamesPlayedOffset) + 1);
    if (s == winner) WriteI32(block, kGamesWonOffset, ReadI32(block, kGamesWonOffset) + 1);
    c->SaveGameBlock();
  }
}
