/*
 * Changes the table's state through the rules functions and then makes the card actors follow: a
 * card's code is taken from a hand, CardOf finds its actor, and the actor is moved, turned or lit.
 * The methods are driven from the room script's states, from clicks and from Blink. Where the
 * script must wait, they give it ticks, a child script, a motion or a sound that wakes it. The
 * fields busy, pairMode and the person's mayPick decide which clicks are accepted while this goes
 * on.
 */
#include "games/family/oldmaid/OldMaidTable.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "engine/Random.h"
#include "engine/Startup.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSound.h"
#include "games/family/TallyStandings.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidScripts.h"
#include "games/family/oldmaid/OldMaidStandings.h"
#include "games/family/oldmaid/OldMaidTalk.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "platform/Backend.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

using namespace oldmaid;

namespace {

OldMaidTable* gOldMaidTable = nullptr;
OldMaidTable::DealHook gDealHook = nullptr;

constexpr int32_t kPickSound = 4009;
constexpr int32_t kErrorSound = 4023;
constexpr int32_t kClickSound = 4014;
constexpr int32_t kOldMaidSounds[3] = {4005, 4006, 4007};
constexpr int32_t kMovingPriority = 100;
constexpr int32_t kSparklePriority = 200;
constexpr uint32_t kBlinkMs = 500, kScanMs = 200;

int32_t Speed(int32_t kind) { return TheGame() ? TheGame()->GetSpeedValue(kind) : 0; }
uint32_t NowMs() { return plat::HasBackend() ? plat::Get().Milliseconds() : 0; }

// Falls back to a generator of its own when the application or its generator is absent; being
// static, it keeps its sequence between calls.
Random& Rng() {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

// Little-endian: bytes 2, 0, 0, 0 read as 2. The casts to unsigned come before the shifts, so a
// high byte of 128 or more is not shifted into a signed int's sign bit.
int32_t ReadI32(const uint8_t* b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

// With ticks above 0 the motion is given the caller. With 0 or less the card jumps to its place,
// and the caller's ticks are set here because there is no motion to wake it.
void MoveCard(OldMaidCard& card, int32_t x, int32_t y, int32_t ticks, kivScript* caller) {
  card.moveTicks = ticks;
  if (ticks > 0) {
    card.SetMotion(new kivMoveTo(caller, x, y));
    return;
  }
  card.SetMotion(nullptr);
  card.SetPosition(x, y);
  if (caller) caller->SetTicks(0);
}

// Gives hand.size() when the card is not in the hand, which HumanPick tests for.
size_t IndexOf(const std::vector<Code>& hand, Code c) {
  return static_cast<size_t>(std::find(hand.begin(), hand.end(), c) - hand.begin());
}

}  // namespace

OldMaidTable* TheOldMaidTable() { return gOldMaidTable; }

OldMaidTable::OldMaidTable(RoomOldMaid& owner) : room(owner) { gOldMaidTable = this; }

// Standings go first, because their closing callback holds this table. The global is cleared only
// while it still points here, so a table made later keeps its own registration.
OldMaidTable::~OldMaidTable() {
  CloseStandings();
  for (auto& p : players) p.reset();
  for (auto& c : cards) c.reset();
  for (kivProp*& s : sparkles) delete std::exchange(s, nullptr);
  delete std::exchange(hintSwitch, nullptr);
  if (gOldMaidTable == this) gOldMaidTable = nullptr;
}

kivScript* OldMaidTable::Script() const { return room.GetScript(); }

// The mask keeps the index within 0 to 3, so a dealer of -1 reads seat 3. The result is null for a
// seat whose player has not been made.
BoardCharacter* OldMaidTable::Character(int32_t seat) const {
  const auto& p = players[static_cast<size_t>(seat & 3)];
  return p ? p->GetCharacter() : nullptr;
}

// An actor's slot is its code's place in FullDeck(), the order in which MakeDeck fills the array;
// both must use the same list. A code outside the list gives null, as does a card before MakeDeck
// has run, so callers test the result.
OldMaidCard* OldMaidTable::CardOf(Code code) const {
  static const std::vector<Code> order = FullDeck();
  auto at = std::find(order.begin(), order.end(), code);
  if (at == order.end()) return nullptr;
  return cards[static_cast<size_t>(at - order.begin())].get();
}

// Without a sound object nothing would wake the script, so its ticks are set to 0 instead.
void OldMaidTable::PlayFirstSound(int32_t number, kivScript* wake) {
  if (room.sound)
    room.sound->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

void OldMaidTable::PlaySecondSound(int32_t number, kivScript* wake) {
  if (room.sound2)
    room.sound2->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

// The person's own character is not made to speak. When there is no speaker, or it is the person,
// the caller still gets its ticks so that the game goes on.
void OldMaidTable::Remark(int32_t seat, bool randomComputer, int32_t situation, int32_t general,
                          double chance, double importance, kivScript* caller, int32_t ticks) {
  BoardCharacter* speaker = randomComputer ? room.PickRandomComputer() : Character(seat);
  if (!speaker || speaker->IsPerson()) {
    if (caller) caller->SetTicks(ticks);
    return;
  }
  speaker->DoLipSyncComplete(situation, general, chance, importance, caller, ticks);
}

// --- Hands -------------------------------------------------------------------------

void OldMaidTable::ReadOptions() {
  // Defaults in the block's layout: deck type 2 (with the troll) in the first four bytes, hints 1
  // in the next four. They stand when there is no game to read a profile from.
  uint8_t block[kOptionBytes] = {2, 0, 0, 0, 1};
  if (TheGame()) GetProfileGameBlock(kGameBlock, TheGame()->profile, block, kOptionBytes);
  const int32_t deck = ReadI32(block, kDeckTypeOffset);
  // A stored value other than 1 counts as the deck with the troll.
  table.deckType = deck == kStandard ? kStandard : kStandardPlusTroll;
  table.hints = ReadI32(block, kHintsOffset) != 0 ? 1 : 0;
}

void OldMaidTable::MakeDeck() {
  // The actors are made once and kept for later hands; slot 0 stands for the whole array. The
  // reset below dereferences each slot, so FullDeck() has to fill all kMaxDeck of them.
  if (!cards[0]) {
    const std::vector<Code> order = FullDeck();
    for (size_t i = 0; i < order.size(); ++i) {
      cards[i] = std::make_unique<OldMaidCard>(order[i]);
      cards[i]->Init();
    }
  }
  for (auto& c : cards) {
    c->InitViews();
    c->SetSelected(false);
    c->SetMotion(nullptr);
    c->SetCycle(nullptr);
    c->SetOpacity(255);
    c->Hide();
  }
}

// Players outlive the hand, but their character and next card spot are set up again each time,
// since dealing steps the spot along.
void OldMaidTable::MakePlayers() {
  for (int32_t s = 0; s < kSeats; ++s) {
    auto& p = players[static_cast<size_t>(s)];
    if (!p) p = std::make_unique<OldMaidPlayer>(s);
    p->MakeCharacter();
    p->ResetNextSpot();
  }
}

// The hook is kept outside the table, so it can be set before a table exists and stays set for
// later ones.
void OldMaidTable::SetDealHook(DealHook hook) { gDealHook = hook; }

void OldMaidTable::NewHand() {
  if (gApplication && gApplication->settings)
    showAllCards = gApplication->settings->GetInt("OldMaidShowAllCards", 0) != 0 ? 1 : 0;
  // The options are read before StartHand so that the hand starts with the deck type now in the
  // profile.
  ReadOptions();
  MakeDeck();
  MakePlayers();
  StartHand(table, Rng());
  if (gDealHook) gDealHook(table);
  // Codes and flags left from the last hand are dropped, or a card of the new deal could count as
  // already chosen or hinted.
  busy = 0;
  pairMode = 0;
  lastPicked = kNoCard;
  hinted = {kNoCard, kNoCard};
  chosen = {kNoCard, kNoCard};
  scanIndex = -1;
  room.SetTurnCharacter(nullptr);
  // Sparkles and switch are created on the first hand and reused; later hands just put them back
  // to their resting look.
  for (kivProp*& s : sparkles) {
    if (!s) {
      s = new kivProp();
      s->SetView(kSparkleView);
      s->Init();
      s->SetPriority(kSparklePriority);
    }
    s->SetCycle(nullptr);
    s->Hide();
  }
  if (!hintSwitch) {
    hintSwitch = new OldMaidFlashSwitch();
    hintSwitch->SetView(OldMaidFlashSwitch::kView);
    hintSwitch->Init();
    hintSwitch->SetPosition(550, 360);
    hintSwitch->SetPriority(10);
  }
  // Cel 0 shows hints on and 1 hints off; Blink alternates 0 with 3.
  hintSwitch->SetCel(table.hints ? 0 : 1);
  hintSwitch->Show();
  for (int32_t s = 0; s < kSeats; ++s) {
    if (BoardCharacter* c = Character(s)) c->Show();
    Player(s).ShowLossMarkers(table.seats[s].losses);
  }
  room.IdleChatter(1);
}

// The state changes first, through DealOne, and the picture follows: the card starts at the
// dealer's plaque, or at 300, 200 without a character, and flies to the receiver's next spot.
void OldMaidTable::DealCard(int32_t receiver, kivScript* caller) {
  const Code code = DealOne(table, receiver);
  OldMaidCard* card = CardOf(code);
  if (!card) {
    if (caller) caller->SetTicks(0);
    return;
  }
  BoardCharacter* dealer = Character(table.dealer);
  card->SetPosition(dealer ? dealer->GetPlaqueAnchorX() : 300, dealer ? dealer->GetPlaqueAnchorY() : 200);
  card->SetPriority(kMovingPriority);
  if (ShowsFaces(receiver))
    card->ShowFace();
  else
    card->ShowBack();
  busy = 1;
  OldMaidPlayer& to = Player(receiver);
  // The spot is read before it is stepped on; the other way round the card would land one place
  // too far.
  MoveCard(*card, to.NextX(), to.NextY(), Speed(0), caller);
  to.StepNextSpot();
}

void OldMaidTable::ComputerPick() {
  const int32_t p = table.current, n = Neighbour(p);
  kivScript* s = Script();
  const auto count = static_cast<int32_t>(table.seats[n].hand.size());
  // An empty neighbour means a pass: lastPicked stays kNoCard, so the later states find no card to
  // raise or remark on.
  if (count == 0) {
    DebugPrint("No card for computer to pick.  Passing...\n");
    if (s) s->SetTicks(60);
    return;
  }
  // Both random places are drawn from the hand sizes as they are before Pick moves the card.
  const auto index = static_cast<int32_t>(Rng().Next(static_cast<uint32_t>(count)));
  const int32_t after = RandomPlace(static_cast<int32_t>(table.seats[p].hand.size()), Rng());
  const Code c = Pick(table, p, index, after);
  // The neighbour has one card fewer, so his next free spot moves back by one.
  Player(n).StepNextSpotBack();
  OldMaidCard* card = CardOf(c);
  if (card) {
    card->SetSelected(false);
    card->SetPriority(kMovingPriority);
    if (ShowsFaces(p))
      card->ShowFace();
    else
      card->ShowBack();
    busy = 1;
    OldMaidPlayer& to = Player(p);
    MoveCard(*card, to.NextX(), to.NextY(), Speed(3), s);
    to.StepNextSpot();
  } else if (s) {
    s->SetTicks(0);
  }
  PlayFirstSound(kPickSound);
  lastPicked = c;
}

void OldMaidTable::HumanPick(OldMaidCard& card) {
  const int32_t p = table.current, n = Neighbour(p);
  const std::vector<Code>& from = table.seats[n].hand;
  const size_t index = IndexOf(from, card.Code());
  // A card that is not in the neighbour's hand changes nothing, and the person may still pick.
  if (index >= from.size()) return;
  // Cleared before the card moves, so a second click cannot pick again during the flight.
  table.seats[p].mayPick = 0;
  busy = 1;
  // This runs before Pick because `from` is a reference to the hand that Pick takes the card out
  // of; afterwards the picked card would be missed and stay lit.
  for (Code c : from)
    if (OldMaidCard* other = CardOf(c)) other->SetSelected(false);
  scanIndex = -1;
  Pick(table, p, static_cast<int32_t>(index), -1);
  Player(n).StepNextSpotBack();
  card.ShowFace();
  card.SetPriority(kMovingPriority);
  kivScript* s = Script();
  if (s) s->SetNextState(RoomOldMaid::kPicked);
  OldMaidPlayer& to = Player(p);
  MoveCard(card, to.NextX(), to.NextY(), Speed(3), s);
  to.StepNextSpot();
  PlayFirstSound(kPickSound);
  lastPicked = card.Code();
}

// Decides what the script waits for after a pick. A computer's pair starts a child script. The
// person's pair sets no wait at all: the script stands until his clicks start the removal. Without
// a pair a sound, a remark or 30 ticks carries it on.
void OldMaidTable::AfterPick() {
  const int32_t p = table.current;
  kivScript* s = Script();
  LayOut(Neighbour(p));
  if (HasPair(table.seats[p].hand)) {
    if (p == 0) {
      pairMode = 1;
      UpdateHinted();
    } else {
      RemoveFirstPair(p, s);
    }
  } else {
    if (lastPicked != kNoCard && IsOldMaid(table, lastPicked) && p == 0) {
      // With reduced resources the first of the three sounds is used and no random number is
      // drawn.
      const int32_t which = Startup().reducedResources ? 0 : static_cast<int32_t>(Rng().Next(3));
      PlayFirstSound(kOldMaidSounds[which], s);
    } else if (lastPicked != kNoCard && p != 0 && table.seats[p].hand.size() > 1) {
      Remark(p, false, 5, -1, 0, 0.25, s, 30);
    } else if (s) {
      s->SetTicks(30);
    }
    pairMode = 0;
  }
  // RemoveFirstPair has already taken a computer's pair out of the hand, so the cards left close
  // up while the pair flies.
  LayOut(p);
  lastPicked = kNoCard;
  // The person's clicks on a pair are refused while busy is set, so it is cleared once his hand is
  // laid out.
  busy = 0;
}

bool OldMaidTable::CheckHandOver() {
  kivScript* s = Script();
  const bool removed = table.seats[table.current].removedPair != 0;
  // The qualifier is needed: inside the class the plain name means this method, which would call
  // itself.
  if (!oldmaid::CheckHandOver(table)) {
    if (s) s->SetTicks(removed ? 0 : 30);
    return false;
  }
  for (int32_t seat = 0; seat < kSeats; ++seat)
    DebugPrint("Player %i has lost %i games.\n", seat, table.seats[seat].losses);
  const std::vector<Code>& last = table.seats[table.loser].hand;
  // The loser's hand may be empty, and front() must not be called on it then.
  if (OldMaidCard* card = last.empty() ? nullptr : CardOf(last.front())) card->ShowFace();
  if (!removed) {
    if (s) s->SetTicks(30);
    return true;
  }
  const oldmaid::Remark r = HandOverRemark(table.loser == 0, table.seats[table.loser].losses);
  DebugPrint("%s", r.trace);
  Remark(table.loser, r.speaker == Speaker::kRandomComputer, r.situation, r.general, r.chance,
         r.importance, s, 0);
  return true;
}

void OldMaidTable::NextPlayer() {
  table.current = static_cast<int16_t>(NextSeat(table.current));
  DebugPrint("Just changed to player %i.\n", table.current);
  scanIndex = -1;
  // Blink may have left the switch on its lit cel, so the plain one for the setting is restored.
  if (hintSwitch) hintSwitch->SetCel(table.hints ? 0 : 1);
}

// Counts a finished game in the person's block, and nothing while the loser has fewer than three
// losses. With 7 played and 2 lost, a loss by the person writes 8 and 3, a loss by a computer 8
// and 2. It must run before ResetLosses, which clears the losses it tests.
void OldMaidTable::RecordResult() {
  if (table.loser < 0 || table.seats[table.loser].losses < kLosesGame) return;
  BoardCharacter* c = Character(0);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  BlockWriter w(block, UserProfile::kSeatBlockSize);
  // One seek serves both writes, since the lost count lies directly behind the played count
  // (offsets 8 and 12).
  w.Seek(kGamesPlayedOffset);
  w.WriteI32(ReadI32(block, kGamesPlayedOffset) + 1);
  w.WriteI32(ReadI32(block, kGamesLostOffset) + (table.loser == 0 ? 1 : 0));
  c->SaveGameBlock();
}

void OldMaidTable::ResetLosses() {
  oldmaid::ResetLosses(table);
  for (int32_t s = 0; s < kSeats; ++s)
    if (players[static_cast<size_t>(s)]) Player(s).ShowLossMarkers(0);
}

void OldMaidTable::StopAnimations() {
  room.SilenceCharacters();
  for (auto& c : cards)
    if (c) {
      c->SetMotion(nullptr);
      c->SetCycle(nullptr);
      // A card stopped in the middle of an effect may be partly transparent, so full opacity is
      // restored.
      c->SetOpacity(255);
    }
  for (kivProp* sp : sparkles)
    if (sp) sp->SetCycle(nullptr);
  if (kivScript* s = Script()) s->SetChild(nullptr);
  busy = 0;
}

void OldMaidTable::ForgetCurrentFile() {
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
}

// --- Layout ------------------------------------------------------------------------

void OldMaidTable::LayOut(int32_t seat) {
  // Player() dereferences the seat's pointer, so a seat without a player is left alone.
  if (!players[static_cast<size_t>(seat & 3)]) return;
  Player(seat).LayOut(table.seats[seat & 3].hand, ShowsFaces(seat),
                      [this](Code c) { return CardOf(c); });
}

void OldMaidTable::RefreshCards() {
  for (auto& c : cards) {
    if (!c) continue;
    c->InitViews();
    // Hidden cards get their new views but are not shown again; the rest keep the side they were
    // showing.
    if (!c->IsShown()) continue;
    if (c->IsFaceUp())
      c->ShowFace();
    else
      c->ShowBack();
  }
}

// --- Pairs -------------------------------------------------------------------------

void OldMaidTable::UpdateHinted() {
  // FindPair gives places in the hand, but codes are kept, because places shift as cards leave.
  // Without a pair both stay kNoCard, which clears an old hint.
  const auto pair = FindPair(table.seats[0].hand);
  hinted = {kNoCard, kNoCard};
  if (pair.first < 0) return;
  hinted = {table.seats[0].hand[static_cast<size_t>(pair.first)],
            table.seats[0].hand[static_cast<size_t>(pair.second)]};
}

void OldMaidTable::UnselectAll() {
  for (auto& c : cards)
    if (c && c->IsSelected()) c->SetSelected(false);
}

bool OldMaidTable::RemoveFirstPair(int32_t seat, kivScript* caller) {
  const std::vector<Code>& hand = table.seats[seat].hand;
  const auto pair = FindPair(hand);
  if (pair.first < 0) return false;
  // The codes are copied out before RemovePair, since `hand` refers to the vector it shortens. The
  // swap below needs the first card to be at or beyond the second both across and down: at 120, 50
  // against 80, 50 they change places.
  Code first = hand[static_cast<size_t>(pair.first)], second = hand[static_cast<size_t>(pair.second)];
  OldMaidCard* a = CardOf(first);
  OldMaidCard* b = CardOf(second);
  if (a && b && a->GetX() >= b->GetX() && a->GetY() >= b->GetY()) std::swap(first, second);
  for (Code c : hinted)
    if (OldMaidCard* card = CardOf(c)) card->SetSelected(false);
  DebugPrint("Removing pair of cards whose ranks are %i.\n", RankOf(first));
  RemovePair(table, seat, first, second);
  StartPairScript(seat, first, second, caller);
  return true;
}

void OldMaidTable::StartPairScript(int32_t seat, Code first, Code second, kivScript* caller) {
  if (caller) caller->SetChild(new OldMaidRemoveSinglePairScript(*this, seat, first, second));
}

void OldMaidTable::SelectForPair(OldMaidCard& card, kivScript* caller) {
  const Code c = card.Code();
  // With hints on, only the two hinted cards are accepted, even if the hand holds another pair.
  if (table.hints && c != hinted[0] && c != hinted[1]) {
    PlayFirstSound(kErrorSound);
    return;
  }
  // A second click on the chosen card takes the choice back. This must come before the rank test,
  // or the card would match itself as a pair.
  if (chosen[0] == c) {
    card.SetSelected(false);
    chosen[0] = kNoCard;
    return;
  }
  OldMaidCard* before = CardOf(chosen[0]);
  // Ranks alone decide: codes 0x17 and 0x37 are both sevens. The troll's rank 15 is shared by no
  // other card, so it never matches.
  if (before && RankOf(chosen[0]) == RankOf(c)) {
    // The card further left goes to the left spot.
    const bool cardFirst = card.GetX() < before->GetX() ||
                           (card.GetX() == before->GetX() && card.GetY() < before->GetY());
    const Code first = cardFirst ? c : chosen[0], second = cardFirst ? chosen[0] : c;
    chosen = {kNoCard, kNoCard};
    RemovePair(table, 0, first, second);
    StartPairScript(0, first, second, caller);
    return;
  }
  // Two ranks that differ: the choice moves to the new card instead of being refused.
  if (before && before->IsSelected()) before->SetSelected(false);
  chosen[0] = c;
  card.SetSelected(true);
}

void OldMaidTable::ClearRemovedPair(int32_t seat) {
  table.seats[seat & 3].removedPair = 0;
  if (seat != 0) return;
  chosen = {kNoCard, kNoCard};
  // The hand has changed, so the hint is looked up again; a further pair starts flashing, and
  // without one the hint goes out.
  UpdateHinted();
}

// --- The person --------------------------------------------------------------------

void OldMaidTable::CardClicked(OldMaidCard& card) {
  if (table.current != 0) return;
  const Code c = card.Code();
  const OldMaidSeat& person = table.seats[0];
  const std::vector<Code>& neighbour = table.seats[Neighbour(0)].hand;
  kivScript* s = Script();
  const bool childRuns = s && s->GetChild();
  // A pick is tried first, then the choice of a pair. A running child means an animation is on,
  // and both are refused during it.
  if (table.phase == kPicking && person.mayPick && !childRuns &&
      std::find(neighbour.begin(), neighbour.end(), c) != neighbour.end()) {
    HumanPick(card);
    return;
  }
  if (pairMode && !busy && !childRuns &&
      std::find(person.hand.begin(), person.hand.end(), c) != person.hand.end()) {
    SelectForPair(card, s);
    return;
  }
  // The error sound is kept for times when a click was expected; otherwise a stray click stays
  // silent.
  if ((person.mayPick || pairMode) && !busy) PlayFirstSound(kErrorSound);
}

void OldMaidTable::SwitchHints() {
  PlaySecondSound(kClickSound);
  table.hints = table.hints ? 0 : 1;
  if (Game* g = TheGame()) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    // The whole block is read and written back with just the hints changed, so the deck type and
    // the game counts beside it survive.
    GetProfileGameBlock(kGameBlock, g->profile, block, sizeof block);
    BlockWriter w(block, sizeof block);
    w.Seek(kHintsOffset);
    w.WriteI32(table.hints);
    SetProfileGameBlock(kGameBlock, g->profile, block, sizeof block);
  }
  if (hintSwitch) hintSwitch->SetCel(table.hints ? 0 : 1);
  // A card chosen under the other setting might not be one of the hinted pair, so the choice is
  // dropped.
  if (pairMode && table.current == 0) {
    for (Code c : chosen)
      if (OldMaidCard* card = CardOf(c)) card->SetSelected(false);
    if (!busy) chosen = {kNoCard, kNoCard};
  }
  if (!table.hints) {
    // Blink stops working once hints are off, so cards it left lit have to be put out here.
    for (Code c : hinted)
      if (OldMaidCard* card = CardOf(c)) card->SetSelected(false);
    const std::vector<Code>& n = table.seats[Neighbour(0)].hand;
    if (scanIndex >= 0 && scanIndex < static_cast<int32_t>(n.size()))
      if (OldMaidCard* card = CardOf(n[static_cast<size_t>(scanIndex)])) card->SetSelected(false);
    scanIndex = -1;
  }
}

void OldMaidTable::Blink() {
  if (!table.hints || table.current != 0) return;
  kivScript* s = Script();
  const bool childRuns = s && s->GetChild();
  const uint32_t now = NowMs();
  // Unsigned subtraction stays right when the clock wraps: from 4294967200 to 200 gives 296 ms, so
  // the flash still waits for 500.
  if (now - lastBlink >= kBlinkMs) {
    lastBlink = now;
    blinkOn = !blinkOn;
    if (hintSwitch) hintSwitch->SetCel(blinkOn ? 3 : 0);
    if (!childRuns && pairMode && HasPair(table.seats[0].hand)) {
      if (hinted[0] == kNoCard) UpdateHinted();
      for (Code c : hinted)
        if (OldMaidCard* card = CardOf(c)) {
          if (blinkOn)
            card->SetSelected(true);
          else if (c != chosen[0])
            card->SetSelected(false);
        }
    }
  }
  if (now - lastScan < kScanMs || childRuns || !table.seats[0].mayPick) return;
  lastScan = now;
  const std::vector<Code>& n = table.seats[Neighbour(0)].hand;
  if (n.size() >= 2) {
    // The hand may have shrunk since the last step, so the old place is checked before it is used.
    if (scanIndex >= 0 && scanIndex < static_cast<int32_t>(n.size()))
      if (OldMaidCard* card = CardOf(n[static_cast<size_t>(scanIndex)])) card->SetSelected(false);
    // Starting from -1, a hand of four lights 0, 1, 2, 3 and then 0 again.
    scanIndex = (scanIndex + 1) % static_cast<int32_t>(n.size());
    if (OldMaidCard* card = CardOf(n[static_cast<size_t>(scanIndex)])) card->SetSelected(true);
  } else if (n.size() == 1) {
    // A single card has nothing to move on to, so it follows the flash instead.
    scanIndex = 0;
    if (OldMaidCard* card = CardOf(n[0])) card->SetSelected(blinkOn);
  }
}

// --- Standings and settings --------------------------------------------------------

void OldMaidTable::CloseStandings() {
  if (!standings) return;
  standings->Detach();
  standings->Dispose();
  standings = nullptr;
}

void OldMaidTable::OpenStandings(bool wake) {
  // The old dialog is closed before wakeOnClose takes its new value, so the flag belongs to the
  // dialog opened next.
  CloseStandings();
  wakeOnClose = wake;
  standings = OpenOldMaidStandings(*this, [this](TallyStandingsDialog& d) {
    // The pointer is cleared only for the dialog it names, so a late close cannot drop a newer
    // one. The script, which waits without ticks in the standings state, is woken here.
    if (standings == &d) standings = nullptr;
    if (wakeOnClose)
      if (kivScript* s = Script()) s->SetTicks(0);
    wakeOnClose = false;
  });
}

void OldMaidTable::SettingsChanged() {
  uint8_t block[kOptionBytes] = {2, 0, 0, 0, 1};
  if (TheGame()) GetProfileGameBlock(kGameBlock, TheGame()->profile, block, kOptionBytes);
  table.hints = ReadI32(block, kHintsOffset) != 0 ? 1 : 0;
  if (hintSwitch) hintSwitch->SetCel(table.hints ? 0 : 1);
  const int32_t deck = ReadI32(block, kDeckTypeOffset) == kStandard ? kStandard : kStandardPlusTroll;
  // A new deck type is not stored here: before the game begins it restarts the game, and otherwise
  // the next NewHand reads it, so a running hand keeps its cards.
  if (deck != table.deckType && room.IsPreGame()) room.StartNewGame();
}
