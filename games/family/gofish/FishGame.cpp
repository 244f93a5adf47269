/*
 * Joins the table's state to the pieces on screen and to the room's script. LoadOptions fills the
 * table from the profile, NewHand deals and sets up the seats and views, and from then on clicks,
 * balloons and talk read or change the table and redraw from it. The game does not run its own
 * turns: an action by the person stores its choice and sends the script to its next state through
 * GoTo. Cards and controls reach the game through one global pointer, set while it exists. NewHand
 * must come before anything that uses the players or the deck.
 */
#include "games/family/gofish/FishGame.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "games/family/TallyStandings.h"
#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishRoom.h"
#include "games/family/gofish/FishRules.h"
#include "games/family/gofish/FishScripts.h"
#include "games/family/gofish/FishStandings.h"
#include "games/family/gofish/FishTalk.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"

using namespace fish;

namespace {

// Set by the constructor, cleared by the destructor.
FishGame* gFishGame = nullptr;

constexpr int32_t kPondPriorities[3] = {10, 11, 12};
constexpr int32_t kPondCels[3] = {1, 2, 14};
constexpr int32_t kAnimationPriority = 1000;
constexpr int32_t kSparklePriority = 200;
constexpr int32_t kRaise = 15;

int32_t Speed(int32_t kind) { return TheGame() ? TheGame()->GetSpeedValue(kind) : 0; }

// Lowest byte first: 2C 01 00 00 reads as 300. The caller makes sure that four bytes follow `at`.
int32_t ReadI32(const uint8_t* b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

void WriteI32(uint8_t* b, size_t size, size_t at, int32_t value) {
  BlockWriter w(b, size);
  w.Seek(at);
  w.WriteI32(value);
}

// The ticks are cleared along with the state change, so a wait begun by the old state does not
// hold up the new one.
void GoTo(kivScript* s, int32_t state) {
  if (!s) return;
  s->SetNextState(state);
  s->SetTicks(0);
}

std::string RankWord(int32_t rank) {
  switch (rank) {
    case 11: return "Jack";
    case 12: return "Queen";
    case 13: return "King";
    case kAce: return "Ace";
    default: {
      char text[8];
      std::snprintf(text, sizeof text, "%hd", static_cast<short>(rank));
      return text;
    }
  }
}

// Makes and initialises the view on first use only. Later calls hand back the same one, which lets
// MakeViews run for every hand.
template <class T>
T* MakeFeature(T*& slot) {
  if (!slot) {
    slot = new T();
    if (slot) slot->Init();
  }
  return slot;
}

}  // namespace

FishGame* TheFishGame() { return gFishGame; }

FishGame::FishGame(FishRoom& owner) : room(owner) { gFishGame = this; }

// The dialog is detached first because it was opened on this game and may stay open longer. The
// global pointer is cleared only if it still names this game, so that a newer one is not lost.
FishGame::~FishGame() {
  if (standingsDialog) standingsDialog->Detach();
  standingsDialog = nullptr;
  for (auto& p : players) p.reset();
  deck.reset();
  for (kivView*& v : pondViews) delete std::exchange(v, nullptr);
  delete std::exchange(fishingHand, nullptr);
  for (kivView*& v : reachingHands) delete std::exchange(v, nullptr);
  for (kivProp*& p : bookSparkles) delete std::exchange(p, nullptr);
  delete std::exchange(goFishButton, nullptr);
  if (gFishGame == this) gFishGame = nullptr;
}

kivScript* FishGame::Script() const { return room.GetScript(); }

BoardCharacter* FishGame::Character(int32_t seat) const {
  if (seat < 0 || seat >= kSeats || !players[static_cast<size_t>(seat)]) return nullptr;
  return players[static_cast<size_t>(seat)]->GetCharacter();
}

bool FishGame::IsCharacterSpeechOn() const {
  return TheGame() && TheGame()->GetCharacterSpeech() && !Startup().reducedResources;
}

// --- Options and hands -------------------------------------------------------------

void FishGame::ReadOptionBlock(uint8_t* block) const {
  if (TheGame()) GetProfileGameBlock(kGameBlock, TheGame()->profile, block, kOptionBytes);
}

void FishGame::LoadOptions() {
  // The preset bytes stand in when no profile is read: four players, from the low and high byte at
  // the start. A count out of range becomes kMaxPlayers, and the flags are brought to 0 or 1 so
  // that SettingsChanged can compare them.
  uint8_t block[kOptionBytes] = {4, 0, 0, 0, 1, 0, 0, 0, 1};
  ReadOptionBlock(block);
  const auto count = static_cast<int16_t>(block[0] | block[1] << 8);
  table.playerCount = count >= kMinPlayers && count <= kMaxPlayers ? count : kMaxPlayers;
  table.reservedOption = block[kReservedOffset];
  table.fishCards = ReadI32(block, kFishCardsOffset) != 0 ? 1 : 0;
  table.alwaysShowBalloons = ReadI32(block, kBalloonsOffset) != 0 ? 1 : 0;
  StartGame(table);
}

void FishGame::NewHand() {
  if (!deck) deck = std::make_unique<FishDeck>();
  // The application's generator if there is one, else one that lives as long as the program, so
  // successive hands do not start from the same point.
  Random& random = [] () -> Random& {
    static Random fallback;
    return gApplication && gApplication->random ? *gApplication->random : fallback;
  }();
  StartHand(table, random);
  // Cards may still be moving or fading from the last hand. A fade cut short leaves a card partly
  // transparent, hence the full opacity.
  deck->ForEach([](FishCard& c) {
    if (c.IsMarkerShown()) c.ToggleMarker();
    c.SetMotion(nullptr);
    c.SetCycle(nullptr);
    c.SetOpacity(255);
    c.Hide();
  });
  room.EnableSaveMenu(0);
  for (int32_t s = 0; s < kSeats; ++s) {
    auto& p = players[static_cast<size_t>(s)];
    if (!p) p = std::make_unique<FishPlayer>(s);
    const FishSeat& seat = table.seats[s];
    p->SetUp(seat.position, seat.character, seat.active != 0);
    // The cards' own markers are already off. The empty hand flips only the player's flag; the
    // real hand would light them again.
    if (p->IsMarked()) p->ToggleMarkers({}, *deck);
    p->SetScore(0);
    p->LayOut({}, *deck, true);
    p->GetBalloon()->Hide();
  }
  // SetUp lets a seated character stay, so the table takes over who is really there: if it named 7
  // and the seat kept 3, it now says 3.
  SyncCharacters();
  MakeViews();
}

void FishGame::SyncCharacters() {
  for (int32_t s = 0; s < kSeats; ++s)
    if (BoardCharacter* c = Character(s)) {
      table.seats[s].character = c->GetCharacterNumber();
      table.seats[s].active = c->GetCharacterNumber() == kEmptySeat ? 0 : 1;
    }
}

void FishGame::MakeViews() {
  for (size_t i = 0; i < pondViews.size(); ++i) {
    kivView* v = MakeFeature(pondViews[i]);
    v->SetView(kTableView);
    v->SetCel(kPondCels[i]);
    v->SetPriority(kPondPriorities[i]);
    v->SetPosition(0, 0);
    v->Hide();
  }
  kivView* fishing = MakeFeature(fishingHand);
  fishing->SetView(kFishingView);
  fishing->SetPriority(kAnimationPriority);
  fishing->SetPosition(0, 0);
  fishing->Hide();
  for (kivView*& slot : reachingHands) {
    kivView* v = MakeFeature(slot);
    v->SetView(kFishingView);
    v->SetPriority(kAnimationPriority);
    v->SetPosition(0, 0);
    v->Hide();
  }
  for (kivProp*& slot : bookSparkles) {
    kivProp* p = MakeFeature(slot);
    p->SetView(kSparkleView);
    p->SetCycle(nullptr);
    p->SetPriority(kSparklePriority);
    p->Hide();
  }
  // The view is set before Init here, so MakeFeature does not fit.
  if (!goFishButton) {
    goFishButton = new GoFishButton();
    goFishButton->SetView(GoFishButton::kView);
    goFishButton->Init();
  }
  goFishButton->SetPriority(GoFishButton::kPriority);
  goFishButton->SetPosition(0, 0);
  goFishButton->SetCel(0);
  // The button is visible from the start, but it neither blinks nor takes the mouse until it is
  // armed.
  goFishButton->Disarm();
  goFishButton->Show();
}

// The choosers also decide about clicks on the cards: CardClicked accepts an opponent's card only
// while that seat's chooser is shown. A computer without cards gets none, as it may not be asked.
void FishGame::ShowChoosers(bool show) {
  for (int32_t s = 1; s < kSeats; ++s) {
    if (!players[static_cast<size_t>(s)]) continue;
    FishPlayer& p = Player(s);
    FishPlayerChooser* chooser = p.GetChooser();
    if (!chooser) continue;
    const FishSeat& seat = table.seats[s];
    if (show && !p.IsPerson() && seat.character != kEmptySeat && seat.HasCards())
      chooser->Show();
    else
      chooser->Hide();
  }
}

void FishGame::SendRestToPond() {
  // The rules move the cards in the table first, so the loop below finds them in the pond. The
  // prefix is needed because the plain name would mean this method.
  fish::SendRestToPond(table);
  for (Code c : table.pond) {
    FishCard* card = CardOf(c);
    if (!card) continue;
    card->ShowBack();
    // At speed 0, which is also what Speed gives without a game, the card is put in place at once
    // instead of moving.
    card->moveTicks = Speed(0);
    if (card->moveTicks > 0) {
      card->SetMotion(new kivMoveTo(nullptr, kPondX, kPondY));
    } else {
      card->SetMotion(nullptr);
      card->SetPosition(kPondX, kPondY);
    }
  }
  for (kivView* v : pondViews)
    if (v) v->Show();
}

// --- The person's actions ----------------------------------------------------------

void FishGame::CardClicked(FishCard& card) {
  if (table.turnState != kWaitingForAsk) return;
  const Code code = card.GetCode();
  const int32_t p = table.currentPlayer;
  if (std::find(table.seats[p].hand.begin(), table.seats[p].hand.end(), code) !=
      table.seats[p].hand.end()) {
    // Laying out the hand again lowers a card raised by an earlier choice, so only the last one
    // stands 15 pixels up.
    LayOut(p, true);
    table.askedRank = static_cast<int16_t>(card.GetRank());
    card.SetPosition(card.GetX(), card.GetY() - kRaise);
    // Rank and opponent may be chosen in either order; whichever comes second starts the ask.
    // OpponentChosen makes the same test from its side.
    if (table.chosenOpponent >= 0) GoTo(Script(), FishRoom::kAsk);
    return;
  }
  // A card in nobody's hand, such as one in the pond, falls through without effect.
  for (int32_t s = 0; s < kSeats; ++s) {
    const auto& hand = table.seats[s].hand;
    if (s == p || std::find(hand.begin(), hand.end(), code) == hand.end()) continue;
    FishPlayerChooser* chooser = Player(s).GetChooser();
    if (chooser && chooser->IsShown()) OpponentChosen(s);
    return;
  }
}

void FishGame::OpponentChosen(int32_t seat) {
  if (table.turnState != kWaitingForAsk || seat < 0 || seat >= kSeats) return;
  // The earlier opponent's markers go off before the new one's come on. Choosing the same seat
  // twice flips them off and on, so they stay lit.
  if (table.chosenOpponent >= 0) {
    FishPlayer& before = Player(table.chosenOpponent);
    if (before.IsMarked()) before.ToggleMarkers(table.seats[before.Seat()].hand, *deck);
  }
  table.chosenOpponent = static_cast<int16_t>(seat);
  Player(seat).ToggleMarkers(table.seats[seat].hand, *deck);
  if (table.askedRank) GoTo(Script(), FishRoom::kAsk);
}

void FishGame::GoFishPressed() { GoTo(Script(), FishRoom::kGoFish); }

// --- Pictures ----------------------------------------------------------------------

int32_t FishGame::GetFaceView(int32_t rank, int32_t suit) const {
  if (table.fishCards) return kFishFaceView;
  return CardFaceView(CurrentCardFaceSet(), rank == kAce ? 1 : rank, std::clamp(suit - 1, 0, 3));
}

// Each suit takes 13 cels in a row: suit 4 has 0 to 12, suit 2 13 to 25, suit 1 26 to 38 and suit
// 3 39 to 51. The queen of suit 3 is 12 + 38 = 50.
int32_t FishGame::GetFaceCel(int32_t rank, int32_t suit) const {
  if (!table.fishCards) return 0;
  const int32_t r = rank == kAce ? 1 : rank;
  switch (suit) {
    case 1: return r + 25;
    case 2: return r + 12;
    case 3: return r + 38;
    default: return r - 1;
  }
}

int32_t FishGame::GetBackView() const { return table.fishCards ? kFishBackView : CurrentCardBack(); }

void FishGame::RefreshCardImages() {
  if (!deck) return;
  deck->ForEach([](FishCard& c) {
    // ShowFace and ShowBack also show the card, so hidden ones must be passed over or they would
    // appear on the table.
    if (!c.IsShown()) return;
    if (c.IsFaceUp())
      c.ShowFace();
    else
      c.ShowBack();
  });
}

void FishGame::LayOut(int32_t seat, bool full) {
  if (seat < 0 || seat >= kSeats || !players[static_cast<size_t>(seat)] || !deck) return;
  Player(seat).LayOut(table.seats[seat].hand, *deck, full);
}

void FishGame::LayOutAll() {
  for (int32_t s = 0; s < kSeats; ++s) LayOut(s, true);
}

// Drops everything that could still act on the script or the cards after a jump to another state:
// speech, moves, fades, sparkles and the script's child, such as a running FishAskScript.
void FishGame::StopAnimations() {
  room.SilenceCharacters();
  if (deck)
    deck->ForEach([](FishCard& c) {
      c.SetMotion(nullptr);
      c.SetCycle(nullptr);
      c.SetOpacity(255);
    });
  for (kivProp* p : bookSparkles)
    if (p) p->SetCycle(nullptr);
  if (kivScript* s = Script()) s->SetChild(nullptr);
}

void FishGame::ResetSaveMenu() {
  room.EnableSaveMenu(1);
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
}

void FishGame::ShowAskBalloon() {
  const int32_t o = table.chosenOpponent;
  if (o < 0) return;
  // This flips the markers whether or not a balloon follows. Markers lit by OpponentChosen go off
  // here; those of an opponent not yet marked come on.
  Player(o).ToggleMarkers(table.seats[o].hand, *deck);
  if (IsCharacterSpeechOn() && !table.alwaysShowBalloons) return;
  BoardCharacter* asked = Character(o);
  char text[96];
  // The rank word gets a plain "s", as in "Jacks" or "7s". A very long name is cut to fit the
  // buffer.
  std::snprintf(text, sizeof text, "%s, do you have any %ss?",
                asked ? asked->GetName().c_str() : "", RankWord(table.askedRank).c_str());
  FishBalloon* balloon = Current().GetBalloon();
  balloon->SetText(text);
  balloon->Show();
}

// The asker's balloon goes first, even when no opponent is set. An asked person gets no balloon,
// as he answers with the button.
void FishGame::ShowGoFishBalloon() {
  Current().GetBalloon()->Hide();
  const int32_t o = table.chosenOpponent;
  if (o < 0) return;
  FishPlayer& opponent = Player(o);
  if (opponent.IsMarked()) opponent.ToggleMarkers(table.seats[o].hand, *deck);
  if ((IsCharacterSpeechOn() && !table.alwaysShowBalloons) || opponent.IsPerson()) return;
  opponent.GetBalloon()->SetText("Go fish!");
  opponent.GetBalloon()->Show();
}

// --- Talk --------------------------------------------------------------------------

void FishGame::ReactToEvent(int32_t kind, int32_t delay, kivScript* caller) {
  // A computer's ask runs as a child of the room's script, and the caller is given no ticks. For a
  // person nothing is spoken and the caller just waits out the delay.
  if (kind == kTalkAsk) {
    if (kivScript* s = Script(); s && !table.seats[table.currentPlayer].IsPerson())
      s->SetChild(new FishAskScript(*this));
    else if (caller)
      caller->SetTicks(delay);
    return;
  }
  static Random fallback;
  Random& random = gApplication && gApplication->random ? *gApplication->random : fallback;
  const TalkChoice choice = ChooseTalk(table, kind, static_cast<int32_t>(askedCards.size()), random);
  BoardCharacter* speaker = choice.Says() ? Character(choice.speaker) : nullptr;
  // With nobody to speak, the caller still needs its ticks or it would have nothing to go on by.
  // Otherwise it is handed to the speech.
  if (!speaker || speaker->IsPerson() || !IsCharacterSpeechOn()) {
    if (caller) caller->SetTicks(delay);
    return;
  }
  speaker->DoLipSyncComplete(choice.situation, choice.general, choice.chance, choice.importance,
                             caller, 0);
}

// --- Results, standings ------------------------------------------------------------

void FishGame::RecordResult(bool played, bool won) {
  BoardCharacter* c = Character(0);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  const size_t size = UserProfile::kSeatBlockSize;
  if (played) WriteI32(block, size, kGamesPlayedOffset, ReadI32(block, kGamesPlayedOffset) + 1);
  if (won) WriteI32(block, size, kGamesWonOffset, ReadI32(block, kGamesWonOffset) + 1);
  c->SaveGameBlock();
}

void FishGame::OpenStandings() {
  // At most one dialog is kept. The old one is detached before it is disposed of, so its end does
  // not reach back into the game.
  if (standingsDialog) {
    standingsDialog->Detach();
    standingsDialog->Dispose();
  }
  standingsDialog = OpenFishStandings(*this);
}

void FishGame::ForgetStandings(const TallyStandingsDialog* dialog) {
  // A late call from a replaced dialog must not clear the pointer to the newer one.
  if (standingsDialog == dialog) standingsDialog = nullptr;
}

bool FishGame::IsWaitingForUser() const {
  // True only before play begins, with a person to move and seat 0 the next occupied seat after
  // the dealer.
  return table.preGame && table.seats[table.currentPlayer].IsPerson() &&
         NextOccupiedSeat(table, table.dealer) == 0;
}

void FishGame::SettingsChanged() {
  uint8_t block[kOptionBytes] = {4, 0, 0, 0, 1, 0, 0, 0, 1};
  ReadOptionBlock(block);
  const int32_t fishCards = ReadI32(block, kFishCardsOffset) != 0 ? 1 : 0;
  if (fishCards != table.fishCards) {
    // Stored before the refresh, because the cards ask GetFaceView and GetBackView, which read it.
    table.fishCards = fishCards;
    RefreshCardImages();
  }
  table.alwaysShowBalloons = ReadI32(block, kBalloonsOffset) != 0 ? 1 : 0;
  const auto count = static_cast<int16_t>(block[0] | block[1] << 8);
  // Pictures and balloons change in the middle of a game, but another number of players needs a
  // new one. The animations stop before the jump, and the new count is stored when LoadOptions
  // runs again.
  if (count != table.playerCount || block[kReservedOffset] != table.reservedOption) {
    StopAnimations();
    ResetSaveMenu();
    GoTo(Script(), FishRoom::kStartGame);
  }
}
