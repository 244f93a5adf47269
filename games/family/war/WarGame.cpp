/*
 * Runs a War game as steps of the room's script: a step asks the rules to change the table, shows
 * the result and sets the state the script enters next. A new game leads to the deal, then the
 * turn, the play, its resolution and the event queue, which returns to the turn or, once the round
 * is over, to the statistics. Where a card flight, sound or tank must finish first, the script is
 * handed to it as the caller and goes on from there. The table holds the truth; the card pictures,
 * pile counts, menu commands and the inherited counters are refreshed from it after changes.
 */
#include "games/family/war/WarGame.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/Application.h"
#include "engine/ByteReader.h"
#include "engine/DebugLog.h"
#include "engine/Startup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSound.h"
#include "games/family/war/RoomWar.h"
#include "games/family/war/WarBattlefield.h"
#include "games/family/war/WarStandings.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"

namespace {

using namespace war;

WarGame* gWarGame = nullptr;
uint32_t gDeckSeed = 0;

constexpr int32_t kPilePriority = 100;
// Priorities of the card pictures. A flying card gets 501 plus the number of cards on the table,
// so with 52 cards it reaches 553 and still stays below the 600 of a card being collected.
constexpr int32_t kTableCardPriority = 10;
constexpr int32_t kFlyingPriority = 501;
constexpr int32_t kCollectedPriority = 600;
constexpr int32_t kCountFont = 4;
constexpr int32_t kCountPriority = 510;
constexpr int32_t kCentred = 48;
// Seven fields of four bytes; the last one used here, at kWonOffset 24, ends exactly at 28.
constexpr int32_t kOptionBytes = 28;
constexpr int32_t kSeatX = 30;
constexpr int32_t kSeatY[kSeats] = {309, 2};  // by seat: bottom, top

// The reader covers just the four bytes at the offset and knows nothing of the block's size, so
// the caller must make sure that offset + 4 lies within the block. A read that delivers nothing
// gives 0.
int32_t ReadI32(const uint8_t* block, size_t offset) {
  ByteReader r(block + offset, 4);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

void WriteI32(uint8_t* block, size_t size, size_t offset, int32_t value) {
  BlockWriter w(block, size);
  w.Seek(offset);
  w.WriteI32(value);
}

// Lets a waiting script go on at once. The caller is null when the event is not waited for, and
// then there is nothing to wake.
void Wake(kivScript* caller) {
  if (caller) caller->SetTicks(0);
}

}  // namespace

WarGame* TheWarGame() { return gWarGame; }

void WarGame::SetDeckSeed(uint32_t seed) { gDeckSeed = seed; }

WarGame::WarGame(RoomWar& room) : room(room) {
  gWarGame = this;
  // Seeded once per WarGame: later games of the same object go on in the same random sequence, and
  // a call to SetDeckSeed only affects objects made after it.
  deckRandom.Seed(gDeckSeed ? gDeckSeed : static_cast<uint32_t>(std::time(nullptr)));
}

WarGame::~WarGame() {
  // The battlefield is stopped and destroyed while the cards and players still exist, and the
  // cards lose their motions before they are destroyed themselves.
  if (battlefield) battlefield->Stop();
  battlefield.reset();
  for (auto& c : cards)
    if (c) c->SetMotion(nullptr);
  // Another WarGame may have registered itself in the meantime; its pointer must not be cleared by
  // this one.
  if (gWarGame == this) gWarGame = nullptr;
}

kivScript* WarGame::Script() const { return room.GetScript(); }

void WarGame::Next(int32_t state, int32_t ticks) {
  if (kivScript* s = Script()) {
    s->SetNextState(state);
    s->SetTicks(ticks);
  }
}

Random& WarGame::Rng() const {
  // Stands in when the application has no random generator. The shuffle does not use either of
  // them but deckRandom, so remarks and shots do not disturb a repeatable deal.
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

BoardCharacter* WarGame::Character(int32_t seat) const {
  // Null for a seat out of range, a seat not yet created and a seat without a character alike, so
  // callers test the result rather than the seat.
  if (seat < 0 || seat >= kSeats || !players[static_cast<size_t>(seat)]) return nullptr;
  return players[static_cast<size_t>(seat)]->character.get();
}

BoardCharacter* WarGame::ComputerCharacter() const {
  // With two computers the one at the lower seat number is returned; with two persons there is
  // none, and Remark then stays silent.
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = Character(seat); c && !c->IsPerson()) return c;
  return nullptr;
}

// The person's side for the tank colours: the bottom player when a person
// sits there, else the top player.
int32_t WarGame::PersonSide() const {
  BoardCharacter* bottom = Character(kBottomSeat);
  return bottom && bottom->IsPerson() ? kBottomSide : kTopSide;
}

int16_t WarGame::PileSize(int32_t side) const {
  return static_cast<int16_t>(table.Side(side).pile.size());
}

WarCard* WarGame::CardOf(Card code) const {
  if (!IsCard(code)) return nullptr;
  // The same index as in CreateDeck: suits 0 to 3 and ranks 2 to 14 fill places 0 to 51, for
  // example suit 2 with rank 14 gives 26 + 14 - 2 = 38. Before the deck is created the result is
  // null.
  const size_t i = static_cast<size_t>(SuitOf(code) * 13 + RankOf(code) - 2);
  return cards[i].get();
}

// The table's counters are the family's shared ones.
void WarGame::ShareCounters() {
  // The copy goes one way, from the table to the inherited members. Code that changes one of these
  // in the table has to call this afterwards, and a value written to the inherited member alone is
  // lost at the next call.
  preGame = table.preGame;
  reservedA = table.reservedA, reservedB = table.reservedB, reservedC = table.reservedC;
  turnIndex = table.turnIndex;
  dealCount = table.dealCount;
  reservedFlag = table.reservedFlag;
  roundOver = table.roundOver;
  personMayAct = table.personMayAct;
}

// PlayCurrent and ResolvePlay read the options anew, so a change made during a game reaches the
// rules at the next play. Without a shell the block stays zero, which means game length 0 and no
// helicopter.
TableOptions WarGame::ReadOptions() const {
  uint8_t block[kOptionBytes] = {};
  Game* shell = TheGame();
  if (shell) GetProfileGameBlock(kGameNumber, shell->profile, block, kOptionBytes);
  TableOptions o;
  o.winning = ReadI32(block, kWinningOffset);
  o.helicopter = ReadI32(block, kHelicopterOffset) != 0;
  o.animations = shell && shell->GetAnimations() != 0;
  o.chatterLevel = shell ? shell->GetChatterLevel() : 0;
  o.lowMemory = false;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    BoardCharacter* c = Character(seat);
    o.characterNumber[static_cast<size_t>(seat)] = c ? c->GetCharacterNumber() : 0;
  }
  return o;
}

void WarGame::SetUserMayPlay(bool allowed) {
  // The table's flag, the shared counters, the save menu and the play command are switched
  // together here, so that the menu never offers a play that PersonMayPlay would refuse for this
  // flag.
  table.personMayAct = allowed ? 1 : 0;
  ShareCounters();
  // Saving is offered whenever the person may play, in a war too: the
  // saved block keeps every card of the war where it lies.
  room.EnableSaveMenu(allowed ? 1 : 0);
  BoardRoom::EnableCommand(kPlayCommand, allowed);
}

// --- Set-up ----------------------------------------------------------------------------

void WarGame::CreateDeck() {
  // The 52 pictures are made once. A second set-up keeps them and merely takes them off the table.
  if (cards[0]) {
    HideAllCards();
    return;
  }
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 2; rank <= 14; ++rank) {
      auto card = std::make_unique<WarCard>();
      card->SetRank(rank);
      card->SetSuit(suit);
      // The ace ranks 14 in the rules but its picture is looked up as rank 1; RedrawFaces makes
      // the same translation.
      card->SetFaceView(CardFaceView(CurrentCardFaceSet(), rank == 14 ? 1 : rank, suit));
      card->SetBackView(CurrentCardBack());
      card->Init();
      card->Hide();
      cards[static_cast<size_t>(suit * 13 + rank - 2)] = std::move(card);
    }
  }
}

// May be called again: a part is created only where it is missing, so existing characters, piles
// and count texts survive and the character is just put back at its seat.
void WarGame::CreatePlayers() {
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    auto& p = players[static_cast<size_t>(seat)];
    if (!p) p = std::make_unique<WarPlayer>();
    const int32_t side = SideOfSeat(seat);
    if (!p->character) {
      p->character.reset(BoardCharacter::CreateForNextPlayer(kSeatX, kSeatY[seat], 0, nullptr));
      if (p->character) p->character->Show();
    }
    if (p->character) p->character->SetPosition(kSeatX, kSeatY[seat]);
    if (!p->stack) {
      p->stack = std::make_unique<WarStack>(*this, side);
      p->stack->SetHome(kPileX, PileY(side));
      p->stack->SetPosition(kPileX, PileY(side));
      p->stack->SetPriority(kPilePriority);
      p->stack->SetView(CurrentCardBack());
      p->stack->Init();
      p->stack->Hide();
    }
    if (!p->countText && p->character) {
      Plaque* plaque = p->character->GetPlaque();
      p->countText = std::make_unique<kivText>();
      kivText& t = *p->countText;
      t.SetFont(kCountFont);
      t.SetWidth(plaque ? plaque->GetWidth() - 12 : 80);
      t.SetHeight(15);
      t.SetText("0");
      t.SetPriority(kCountPriority);
      t.SetJustify(kCentred);
      // The count lies inside the plaque. A plaque 100 wide gives a text 88 wide that starts 8
      // from the left edge and so ends 4 before the right one. Without a plaque the text goes to
      // the seat's own position.
      t.SetPosition(plaque ? plaque->GetX() + 8 : kSeatX, plaque ? plaque->GetY() + 23 : kSeatY[seat]);
      t.Init();
      t.Show();
    }
    // A seat without a character is marked as no computer, yet PersonMayPlay refuses it as well,
    // because it asks the character itself.
    table.Seat(seat).isComputer = p->character && !p->character->IsPerson() ? 1 : 0;
  }
}

void WarGame::SetUp() {
  ResetGameState();
  // The order matters up to ApplyOptions: preGame must be 1 for it to set up the tanks, the
  // characters must exist for it to find the person's side, and without a battlefield it stops
  // halfway.
  table.preGame = 1;
  SetUserMayPlay(false);
  CreateDeck();
  CreatePlayers();
  if (!battlefield) battlefield = std::make_unique<WarBattlefield>(room);
  ApplyOptions();
  ShareCounters();
}

void WarGame::ApplyOptions() {
  uint8_t block[kOptionBytes] = {};
  Game* shell = TheGame();
  if (shell) GetProfileGameBlock(kGameNumber, shell->profile, block, kOptionBytes);
  const int32_t terrain = ReadI32(block, kTerrainOffset);
  // Terrain 0 and 1 are the game's own backgrounds; any other value takes the background chosen in
  // the shell.
  if (terrain == 0)
    room.SetBackground(kDesertBackground);
  else if (terrain == 1)
    room.SetBackground(kRockyBackground);
  else
    room.SetBackground(shell ? shell->GetBackground() : kDesertBackground);
  helicopterOn = ReadI32(block, kHelicopterOffset) != 0;
  // Without a battlefield only the background and the helicopter flag are taken over; the game
  // length and the tanks stay as they are.
  if (!battlefield) return;
  battlefield->ShowShadows((terrain == 0 || terrain == 1) && !BoardRoom::IsSpaceLocation() &&
                           !BoardRoom::IsCabinLocation());
  if (!helicopterOn) battlefield->Helicopter().Hide();
  battlefield->SetMarkings(PersonSide(), ReadI32(block, kMarkingsOffset) == 0 ? 0 : 1);
  table.tanksPerSide = TanksPerSide(ReadI32(block, kWinningOffset));
  // A new length takes effect at once only before the game starts.
  if (table.preGame) {
    // During a game tanksPerSide still changes above, but the tanks left, the destroyed flags and
    // the positions belong to the running game and are kept.
    for (WarPlayerState& p : table.players) {
      p.tanks.tanksLeft = table.tanksPerSide;
      p.tanks.destroyed = {};
      for (int32_t c = 0; c < kRowTanks; ++c)
        p.tanks.y[static_cast<size_t>(c)] = TankHome(TankSlot(p.index, c)).y;
    }
    battlefield->ResetTanks(table);
  }
}

// --- A game ------------------------------------------------------------------------------

void WarGame::HideAllCards() {
  for (auto& c : cards) {
    if (!c) continue;
    // The motion goes first, so a card caught in flight does not travel on while hidden.
    c->SetMotion(nullptr);
    c->Hide();
  }
}

void WarGame::NewGame() {
  eventsRunning = 0;
  StartTable(table, ReadOptions());
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    BoardCharacter* c = Character(seat);
    table.Seat(seat).isComputer = c && !c->IsPerson() ? 1 : 0;
  }
  SetUserMayPlay(false);
  HideAllCards();
  // The deck is first laid out in its fixed order and then shuffled, so the same seed gives the
  // same deal whatever order the last game left behind.
  BuildDeckOrder(table);
  ShuffleDeck(table, deckRandom);
  if (battlefield) {
    battlefield->HideBanner();
    battlefield->ClearCraters();
    battlefield->ResetTanks(table);
  }
  RefreshStacks();
  RefreshCounts();
  ShareCounters();
  room.IdleChatter(1);
  kivScript* s = Script();
  // The state is set before the sound starts, since the sound gets the script as its caller and
  // the deal follows when it ends. Next is not used here: it would set the ticks to 0 and the deal
  // would not wait.
  if (s) s->SetNextState(RoomWar::kStateDeal);
  room.sound->Play(kStartSound, -1, s);
}

void WarGame::Deal() {
  DealCards(table);
  ShareCounters();
  RefreshStacks();
  RefreshCounts();
  Next(kStepTurn);
}

void WarGame::NextTurn() {
  RefreshCounts();
  // The war:: is needed, as the plain name would find this method. The rules choose both the next
  // state and whether a person may act; SetUserMayPlay then carries that flag to the menus.
  const int32_t state = war::NextTurn(table);
  room.IdleChatter(1);
  SetUserMayPlay(table.personMayAct != 0);
  Next(state);
}

void WarGame::PlayCurrent() {
  // Read before PlayCard changes the table, so the card starts from the pile of the player who was
  // current on entry.
  const int32_t side = table.CurrentSide();
  const PlayedCard played = PlayCard(table, ReadOptions(), Rng());
  SetUserMayPlay(false);
  RefreshStacks();
  RefreshCounts();
  // Nothing left the pile, so there is no flight to wait for and whatever the rules queued is
  // played next.
  if (!played.played) {
    Next(kStepEvents);
    return;
  }
  WarCard* card = CardOf(played.card);
  kivScript* s = Script();
  // Without a picture no flight would wake the script, so it is sent on to the resolution
  // directly.
  if (!card) {
    Next(kStepResolve);
    return;
  }
  // The front of battlePile is the card just played.
  card->warSlot = table.battlePile.front().warSlot;
  card->SetPosition(kPileX, PileY(side));
  room.sound->Play(kCardSound);
  // Set before the flight, because the flight gets the script as its caller and may resume it on
  // arrival.
  if (s) s->SetNextState(kStepResolve);
  card->MoveTo(played.x, played.y, s, played.faceUp);
  // Later cards rank above earlier ones: with three cards on the table this one gets 504.
  card->SetPriority(kFlyingPriority + static_cast<int32_t>(table.battlePile.size()));
}

void WarGame::ResolvePlay() {
  RefreshStacks();
  // The rules' result is the next state. The counters are shared afterwards, since they may have
  // changed on the way.
  Next(war::ResolvePlay(table, ReadOptions(), Rng()));
  ShareCounters();
}

void WarGame::StartEvents() {
  eventsRunning = 1;
  // The saved block has no room for queued events, so a game saved now would lose them.
  // SetUserMayPlay offers saving again when a person's turn comes.
  room.EnableSaveMenu(0);
  Next(RoomWar::kStateRunEvents);
}

void WarGame::RunNextEvent() {
  kivScript* s = Script();
  if (!s) return;
  // The script is pointed back at this step first, so that it returns for the next event however
  // the current one ends. The empty queue below replaces this state.
  s->SetNextState(RoomWar::kStateRunEvents);
  const WarEvent* taken = table.queue.Take();
  if (!taken) {
    room.IdleChatter(1);
    eventsRunning = 0;
    table.queue.Clear();
    ShareCounters();
    Next(table.roundOver ? kStepStatistics : kStepTurn);
    return;
  }
  // A tank's engine never runs on into the next event.
  room.sound2->SetLoops(0);
  room.sound2->Stop();
  // A copy, because taken points into the queue and ApplyEvent is given the whole table with that
  // queue in it.
  const WarEvent e = *taken;
  // An event that is waited for passes the script on and is resumed by whatever finishes it; for
  // the others the caller is null and the last line here moves the script on at once.
  kivScript* caller = e.wait ? s : nullptr;
  // The table is changed before anything is shown, so the piles and counts drawn by ShowEvent
  // already include this event.
  const EventOutcome out = ApplyEvent(table, e, Rng());
  ShowEvent(e, out, caller);
  if (!caller) s->SetTicks(0);
}

// A case either hands the caller to something that resumes it and returns, or breaks to the Wake
// at the end. A case that returned without doing either would leave the room waiting for good, as
// RunNextEvent moves on by itself only when the caller is null.
void WarGame::ShowEvent(const WarEvent& e, const EventOutcome& out, kivScript* caller) {
  WarCard* card = CardOf(e.card);
  WarBattlefield* field = battlefield.get();
  switch (e.kind) {
    case kCardFlight:
    case kToTopPile:
    case kToBottomPile:
      if (!card) break;
      room.sound->Play(kCardSound);
      card->MoveTo(e.a, e.b, caller, e.c != 0);
      if (e.kind == kCardFlight) {
        card->SetPriority(kFlyingPriority + static_cast<int32_t>(table.battlePile.size()));
      } else {
        card->SetPriority(kCollectedPriority);
        RefreshStacks();
        RefreshCounts();
      }
      return;
    case kTurnFaceUp:
      if (card) card->ShowFace();
      break;
    case kHideCard:
      if (card) card->Hide();
      break;
    case kPause:
      // Pauses shorter than kPauseTicks are lengthened to it. A pause that is not waited for takes
      // no time at all.
      if (caller) caller->SetTicks(std::max(e.a, kPauseTicks));
      return;
    case kPlaySound:
      (e.b == 1 ? room.sound : room.sound2)->Play(e.a, -1, caller);
      return;
    case kRemark:
      Remark(e.a, e.b, caller);
      return;
    case kHit:
    case kMiss:
      // A negative shooter means the rules found no tank to show; the event then ends at once. The
      // same test guards the moves below, where shooter is the tank that drives.
      if (!field || out.shooter < 0) break;
      field->Fire({out.shooter, out.target, e.kind == kHit, out.impact, out.crater}, caller);
      return;
    case kReinforcement:
      if (!field || out.target < 0) break;
      field->EnterBattle(out.target, caller);
      return;
    case kAdvance:
    case kRetreat:
      if (!field || out.shooter < 0) break;
      field->MoveTank(out.shooter, out.newY, caller);
      return;
    case kReport:
      if (!field) break;
      field->Report(e.a, e.b, caller);
      return;
    case kWinHelicopter:
      if (!field) break;
      // The letters must exist before the flight, which drops them as it passes.
      BuildBanner();
      field->WinFlight(caller);
      return;
    case kRefresh:
      RefreshStacks();
      RefreshCounts();
      break;
    default:
      break;
  }
  Wake(caller);
}

void WarGame::Remark(int32_t situation, int32_t generic, kivScript* caller) {
  // These two situations are never spoken; the script simply goes on.
  if (situation == kSayBattleWon || situation == kSayBattleWon + 1) {
    Wake(caller);
    return;
  }
  double chance = 0.5;
  // A won war and a third win in a row are given chance 1.0 instead of 0.5, and the generic
  // situation of the event is replaced by 0, or by 1 for the second number of the pair.
  if (situation == kSayWarWon || situation == kSayThirdInARow) generic = 0, chance = 1.0;
  if (situation == kSayWarWon + 1 || situation == kSayThirdInARow + 1) generic = 1, chance = 1.0;
  BoardCharacter* speaker = ComputerCharacter();
  if (!speaker) {
    Wake(caller);
    return;
  }
  speaker->DoLipSyncComplete(situation, generic, chance, 1.0, caller, 0);
}

void WarGame::BuildBanner() {
  if (!battlefield) return;
  BoardCharacter* winner = Character(table.topWon ? kTopSeat : kBottomSeat);
  // A long name is cut to fit; snprintf keeps the text terminated.
  char text[64];
  std::snprintf(text, sizeof text, "%s %s!", winner ? winner->GetName().c_str() : "",
                BoardRoom::WinWord(winner, true));
  battlefield->BuildBanner(text);
}

void WarGame::FinishGame() {
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    BoardCharacter* c = Character(seat);
    if (!c || !c->IsPerson()) continue;
    uint8_t* block = c->GetGameBlock();
    if (!block) continue;
    const size_t size = UserProfile::kSeatBlockSize;
    WriteI32(block, size, kPlayedOffset, ReadI32(block, kPlayedOffset) + 1);
    // Both sides of the comparison are yes-or-no values: with topWon 0 the bottom seat compares
    // false with false and has won. A tied game counts as played but as won by nobody.
    const bool won = !table.tiedGame && (table.topWon != 0) == (SideOfSeat(seat) == kTopSide);
    if (won) WriteI32(block, size, kWonOffset, ReadI32(block, kWonOffset) + 1);
    c->SaveGameBlock();
  }
  ShowStandings();
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  Next(RoomWar::kStateNextGame);
}

void WarGame::ShowStandings() {
  if (!standings) standings = WarStandingsDialog::Open(*this);
}

// --- Input ---------------------------------------------------------------------------

bool WarGame::PersonMayPlay() const {
  kivScript* s = Script();
  // While a child script runs on the room's script no card may be played, as PlayCurrent would
  // change the state underneath it.
  if (!s || s->GetChild() || !table.personMayAct) return false;
  BoardCharacter* c = Character(table.turnIndex);
  return c && c->IsPerson();
}

bool WarGame::PlayPersonCard() {
  if (!PersonMayPlay()) return false;
  // The person's first card ends the time before the game: from here on ApplyOptions leaves the
  // tanks alone.
  table.preGame = 0;
  ShareCounters();
  PlayCurrent();
  return true;
}

int32_t WarGame::PlayCardCommand() { return PlayPersonCard() ? 1 : 0; }

// --- Pictures ------------------------------------------------------------------------

void WarGame::RefreshStacks() {
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    WarPlayer* p = players[static_cast<size_t>(seat)].get();
    if (!p || !p->stack) continue;
    const int32_t side = SideOfSeat(seat);
    // The back is taken anew at each refresh, which is how RedrawBacks gets a changed back onto
    // the piles.
    p->stack->SetView(CurrentCardBack());
    p->stack->SetPriority(kPilePriority);
    p->stack->SetHome(kPileX, PileY(side));
    p->stack->UpdateImage(0);
  }
}

void WarGame::RefreshCounts() {
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    WarPlayer* p = players[static_cast<size_t>(seat)].get();
    if (!p || !p->countText) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(table.Seat(seat).pile.size()));
    p->countText->SetText(text);
  }
}

void WarGame::RedrawBacks() {
  for (auto& c : cards)
    if (c && c->IsShown() && !c->IsFaceUp()) {
      c->SetBackView(CurrentCardBack());
      c->ShowBack();
    }
  RefreshStacks();
}

void WarGame::RedrawFaces() {
  for (auto& c : cards) {
    if (!c) continue;
    const int32_t rank = c->GetRank();
    // Hidden and face-down cards get the new face too, ready for when they are turned; only those
    // lying face up are drawn again now.
    c->SetFaceView(CardFaceView(CurrentCardFaceSet(), rank == 14 ? 1 : rank, c->GetSuit()));
    if (c->IsShown() && c->IsFaceUp()) c->ShowFace();
  }
}

// The cards on the table where a restored game has them.
void WarGame::PlaceTableCards() {
  HideAllCards();
  for (const TableCard& t : table.battlePile) {
    WarCard* c = CardOf(t.card);
    if (!c) continue;
    c->warSlot = t.warSlot;
    c->SetPosition(t.x, t.y);
    c->SetPriority(kTableCardPriority);
    if (t.faceUp) {
      c->ShowFace();
    } else {
      c->SetBackView(CurrentCardBack());
      c->ShowBack();
    }
  }
}

// --- Saved games ---------------------------------------------------------------------

void WarGame::StopEverything() {
  // The queued events are dropped, not applied to the table. Afterwards the script has neither a
  // child nor ticks to wake it, so the game stands still until a new state is set, as
  // ResumeRestored does.
  table.queue.Clear();
  eventsRunning = 0;
  if (battlefield) battlefield->Stop();
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = Character(seat)) c->ResetToIdle();
  for (auto& c : cards)
    if (c) {
      c->SetMotion(nullptr);
      c->SetCycle(nullptr);
    }
  room.sound->Stop();
  room.sound2->Stop();
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->ClearTicks();
  }
}

void WarGame::SaveState() {
  uint8_t block[kOptionBytes] = {};
  if (Game* shell = TheGame()) GetProfileGameBlock(kGameNumber, shell->profile, block, kOptionBytes);
  // The length is clamped because the reader refuses a block whose value lies outside 0 to 2.
  WriteRecord(table, std::clamp(ReadI32(block, kWinningOffset), 0, 2), saveBlock.data());
}

bool WarGame::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  const RecordFault fault = CheckRecord(bytes, size);
  if (fault != RecordFault::kNone)
    DebugPrint("WAR: saved game refused (fault %d).\n", static_cast<int>(fault));
  return fault == RecordFault::kNone;
}

bool WarGame::RestoreState() {
  int32_t winning = 0;
  if (!ReadRecord(saveBlock.data(), saveBlock.size(), table, winning)) return false;
  // The saved game length becomes the player's option.
  if (Game* shell = TheGame()) {
    uint8_t block[kOptionBytes] = {};
    // The whole block is read before it is written back, so the player's other options and
    // statistics survive the new length.
    GetProfileGameBlock(kGameNumber, shell->profile, block, kOptionBytes);
    WriteI32(block, kOptionBytes, kWinningOffset, winning);
    SetProfileGameBlock(kGameNumber, shell->profile, block, kOptionBytes);
  }
  return true;
}

// After the characters are restored: who is a computer, and the table on
// the screen; the current player then plays on.
void WarGame::SyncSeats() {
  // Read before the loop overwrites the marks; afterwards it could no longer be seen that a person
  // had been waiting.
  const bool wasPerson = !table.Current().isComputer;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    BoardCharacter* c = Character(seat);
    table.Seat(seat).isComputer = c && !c->IsPerson() ? 1 : 0;
  }
  ApplyOptions();
  // The turn is taken over only if the current seat changed from person to computer while its play
  // was awaited. With events running or a card under way the script already has its next step.
  if (!wasPerson || !table.Current().isComputer || eventsRunning || table.Current().cardInPlay ||
      !table.personMayAct)
    return;
  // A computer takes the waiting person's turn at once.
  table.Current().myTurn = 1;
  SetUserMayPlay(false);
  Next(kStepPlayNow);
}

void WarGame::ResumeRestored() {
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    BoardCharacter* c = Character(seat);
    // ReadRecord keeps the live marks instead of the saved ones, so they are set here from the
    // characters now seated.
    table.Seat(seat).isComputer = c && !c->IsPerson() ? 1 : 0;
  }
  PlaceTableCards();
  if (battlefield) {
    battlefield->ClearCraters();
    battlefield->HideBanner();
    battlefield->ResetTanks(table);
  }
  RefreshStacks();
  RefreshCounts();
  ApplyOptions();
  WarPlayerState& p = table.Current();
  // No flight survives a restore, so the current player starts the turn afresh: a person is waited
  // for, a computer plays at once.
  p.cardInPlay = 0;
  p.myTurn = 1;
  const bool person = !p.isComputer;
  SetUserMayPlay(person);
  Next(person ? kStepWaitPerson : kStepPlayNow);
}
