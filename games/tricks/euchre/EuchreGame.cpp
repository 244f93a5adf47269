/*
 * Sets up the Euchre table and keeps its pictures in step with the table's state. The option block
 * supplies the rules, the deck and side pieces are made, and the four players get positions,
 * screen sides and characters, from which their kind and skill are copied. Hands are then laid out
 * from the table's card lists, turned in a network game so that the local player sits at the
 * bottom. Script states and delays are set through the room's script, which this object only
 * borrows.
 */
#include "games/tricks/euchre/EuchreGame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/euchre/EuchreBidDialogs.h"
#include "games/tricks/euchre/EuchreCard.h"
#include "games/tricks/euchre/EuchreGameParts.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "games/tricks/euchre/EuchreScoreBoard.h"
#include "games/tricks/euchre/EuchreStandings.h"
#include "games/tricks/euchre/EuchreTalk.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plaque.h"

using namespace euchre;
using namespace euchre_game;

namespace {

// Set by the constructor and cleared by the destructor; cards, buttons and dialogs reach the game
// through it instead of holding a pointer.
EuchreGame* gEuchreGame = nullptr;

}  // namespace

EuchreGame* TheEuchreGame() { return gEuchreGame; }

// --- Construction ------------------------------------------------------------------

EuchreGame::EuchreGame(RoomEuchre& owner) : room(owner) {
  gEuchreGame = this;
  table.newGame = 1;
}

EuchreGame::~EuchreGame() {
  // Open dialogs are the room's planes; they go with the room.
  standings = nullptr;
  // These pointers are dropped, not deleted, because the room owns the dialogs. The tray, score
  // board and kitty below belong to the game and are deleted.
  bidDialog = nullptr;
  trumpDialog = nullptr;
  DeleteOwned(discardTray);
  DeleteOwned(scoreBoard);
  DeleteOwned(kitty);
  // If another instance has registered itself in the meantime, its pointer is left in place.
  if (gEuchreGame == this) gEuchreGame = nullptr;
}

kivScript* EuchreGame::Script() const { return room.GetScript(); }

Random& EuchreGame::Rng() const { return AppRandom(); }

// Sets both the next state and the delay before it. Without a script the call has no effect.
void EuchreGame::Arm(int32_t state, int32_t ticks) const {
  if (kivScript* s = Script()) {
    s->SetNextState(state);
    s->SetTicks(ticks);
  }
}

int32_t EuchreGame::ScriptState() const {
  kivScript* s = Script();
  // -1 matches none of the State values, so without a script the state comparisons in the card
  // code simply fail.
  return s ? s->GetState() : -1;
}

int32_t EuchreGame::LocalPlayer() const {
  TableNetwork* net = TableNetworkSession();
  return net ? net->LocalPlayer() : 0;
}

bool EuchreGame::IsPreGame() const { return !IsNetworkGame() && table.preGame != 0; }

// True only at the opening lead: trump is fixed, no trick has been played, the current trick is
// empty and a person is to play. After the first card it stays false for the rest of the hand.
bool EuchreGame::IsWaitingForUser() const {
  const EuchreTrick& trick = table.trick;
  return trick.trump >= 0 && trick.Size() == 0 && table.IsPlayer(table.current) &&
         table.Seat(table.current).IsPerson() && trick.tricksPlayed == 0 &&
         ScriptState() == kNextPlay;
}

bool EuchreGame::IsChatterBlocked(const BoardCharacter* character) const {
  if (IsNetworkGame()) return false;
  // Outside network games the user sits South, so North is his partner; only that character's
  // chatter is blocked.
  const int32_t north = table.PlayerAtSeat(kNorthSeat);
  return character && north >= 0 && character == Character(north);
}

// --- The pictures ------------------------------------------------------------------

const CardList& EuchreGame::HandOf(int32_t player) const { return table.Seat(player).hand; }

bool EuchreGame::ShowsFaces(int32_t player) const {
  if (IsNetworkGame()) return player == LocalPlayer();
  return table.Seat(player).IsPerson();
}

const trick::SeatGeometry& EuchreGame::SideGeometry(int32_t side) const {
  // The second modulo brings negative sides into range, so side -1 becomes the last side instead
  // of an index before the table.
  return kGeometry[((side % trick::kSides) + trick::kSides) % trick::kSides];
}

int32_t EuchreGame::ScreenSeatOf(int32_t player) const {
  const int32_t seat = table.SeatOf(player);
  if (!IsNetworkGame()) return seat;
  // Turned so that this machine's player is drawn South.
  static constexpr int32_t kTurns[4] = {2, 0, 1, 3};  // by the local player's seat
  // The clamp keeps the index valid should the local player have no proper seat. From seat 1 no
  // turn is needed, from seat 0 two; each turn moves every player one position on, so the order
  // round the table is kept.
  int32_t turns = kTurns[std::clamp<int32_t>(table.SeatOf(LocalPlayer()), 0, 3)];
  int32_t s = seat;
  while (turns-- > 0) s = SeatOfPosition((PositionOfSeat(s) + 1) % 4);
  return s;
}

int32_t EuchreGame::HandPriorityBase(int32_t player) const {
  return View(player).side == trick::kBottom ? kBottomHandPriority : 0;
}

// Safe to repeat at any time after a change of hand order: each card's motion is stopped first, so
// none flies on to an old place. Faces, backs or hiding are decided afresh for each card.
void EuchreGame::LayOutHand(int32_t player, int32_t) {
  const SeatView& v = View(player);
  const CardList& hand = HandOf(player);
  const bool faces = ShowsFaces(player);
  int32_t x = v.originX, y = v.originY;
  for (int32_t k = 0; k < hand.Size(); ++k) {
    TrickCard* card = ActorOf(hand.At(k));
    if (!card) continue;
    card->SetMotion(nullptr);
    card->SetPosition(x, y);
    // Later cards lie over earlier ones: from base 0 a hand of five gets priorities 1 to 5.
    card->SetPriority(HandPriorityBase(player) + k + 1);
    card->seat = player;
    if (table.SitsOut(player))
      card->Hide();
    else if (faces)
      card->ShowFace();
    else
      card->ShowBack();
    if (v.fan == Hand::kFanDown) y += Hand::kFanStepDown;
    if (v.fan == Hand::kFanRight) x += Hand::kFanStepRight;
  }
  // Where the fan ended, which is the spot for one more card.
  View(player).nextX = x;
  View(player).nextY = y;
}

// --- Set-up ------------------------------------------------------------------------

void EuchreGame::ReadOptions() {
  // A network game uses fixed rules, 5 points and a stuck dealer, so that one machine's own
  // options can't make the tables differ. The order in which a hand is sorted is still read from
  // the local block below.
  if (IsNetworkGame()) {
    table.winningScore = 5;
    table.stickDealer = 1;
  }
  uint8_t block[kOptionBytes] = {};
  ReadGameBlock(kGameBlock, block, kOptionBytes);
  if (!IsNetworkGame()) {
    table.winningScore = WinningScoreOf(block[0]);
    table.stickDealer = block[2] ? 1 : 0;
  }
  // A stored value beyond the known orders falls back to ascending.
  table.rankOrder = block[1] <= kOrderDescending ? block[1] : int16_t{kOrderAscending};
}

// The tray, kitty, score board and wait notice are made only if they don't exist yet, so a second
// call reuses them.
void EuchreGame::SetUpTable() {
  MakeDeck([] { return new EuchreCard(); }, FreshEuchreDeck());
  if (!discardTray) {
    MakeOwned(discardTray);
    discardTray->Init();
  }
  if (!kitty) {
    MakeOwned(kitty);
    kitty->SetView(kKittyView);
    kitty->SetCel(0);
    kitty->SetPosition(kKittyX, kKittyY);
    kitty->Init();
    kitty->SetPriority(1);
  }
  if (!scoreBoard) {
    MakeOwned(scoreBoard, BoardRoom::IsSpaceLocation() != 0);
    scoreBoard->Init();
  }
  if (!waitText) MakeWaitNotice(15);
}

void EuchreGame::SeatPlayers() {
  TableNetwork* net = TableNetworkSession();
  if (net) {
    // The chat window keeps clear of this player's hand, which can hold
    // six cards while the dealer takes up the turned card.
    net->KeepChatClearOf(trick::HandArea(SideGeometry(trick::kBottom), kHandSize + 1));
    net->OpenChat(100, 300, 5);
  }
  // Outside network games the user sits South, then West, North, East
  // (the seats of player 0's row).
  const int32_t local = net ? std::clamp<int32_t>(net->LocalPlayer(), 0, 3) : 0;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& s = table.Seat(p);
    s.position = PositionOfSeat(kNetworkSeats[local][p]);
    View(p).side = kSideOfScreenSeat[ScreenSeatOf(p)];
    if (net) {
      // The session's people by their own indices (they need not be
      // contiguous); the set-up seats computer characters elsewhere.
      const std::string name = net->IsPresent(p) ? net->PlayerName(p) : std::string();
      MakeSeat(p, kPersonCharacter, name.c_str(), "", kLabelPriority, kSeatLabel);
    } else {
      MakeSeat(p, kNextPlayerSeat, nullptr, "", kLabelPriority, kSeatLabel);
    }
    PlaceSeat(p, kSideOfScreenSeat[ScreenSeatOf(p)]);
  }
  if (net && Shell()) net->SendPicture(Shell()->GetUserPicture());
  // Must follow the loop, because kind and skill are read from the characters that MakeSeat has
  // just seated.
  SyncSeatsFromCharacters();
  seated = true;
}

void EuchreGame::SyncSeatsFromCharacters() {
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& s = table.Seat(p);
    BoardCharacter* c = Character(p);
    if (!c) {
      s.kind = -1;
      s.skill = 2;
      continue;
    }
    // Kind is 0 for a person and 1 for a computer, -1 without a character. A computer's own skill
    // counts only outside network games; there it is 2 for all of them, whatever the character's
    // own value.
    s.kind = static_cast<int16_t>(c->IsPerson() ? 0 : 1);
    s.skill = static_cast<int16_t>(c->IsPerson() ? 1 : IsNetworkGame() ? 2 : c->GetSkill());
  }
}

// Only hides the pieces and resets the computer player; the objects stay for the next use.
void EuchreGame::ResetTable() {
  if (discardTray) discardTray->HideTray();
  if (kitty) kitty->Hide();
  if (scoreBoard) scoreBoard->HideBoard();
  HideWaitNotice();
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (SeatView& v = View(p); v.label) v.label->Hide();
  ai.Reset();
}

void EuchreGame::SetCurrentPlayer(int32_t player) {
  // -1 asks for the next player still in play, which matters when a lone hand leaves a partner
  // out. The room is told each time, so its turn character follows the table.
  table.current = static_cast<int16_t>(player == -1 ? table.NextInPlay(table.current) : player);
  room.SetTurnCharacter(Character(table.current));
}

// --- Talk --------------------------------------------------------------------------

void EuchreGame::Speak(int32_t kind, kivScript* script) {
  const TalkChoice choice = ChooseTalk(table, kind, Rng());
  BoardCharacter* speaker = choice.Says() ? Character(choice.speaker) : nullptr;
  if (!speaker) {
    // With nobody to speak, the script's wait is cut to 0 so that it goes on; otherwise the script
    // is handed to the speech call.
    if (script) script->SetTicks(0);
    return;
  }
  speaker->DoLipSyncComplete(choice.situation, choice.general, 0.5, choice.importance, script, 0);
}

// --- Settings ----------------------------------------------------------------------

void EuchreGame::SettingsChanged() {
  uint8_t block[kOptionBytes] = {};
  ReadGameBlock(kGameBlock, block, kOptionBytes);
  const Trump trump = table.GetTrump();
  const bool dealt = table.dealDone != 0;
  if (IsPreGame()) {
    ReadOptions();
    EuchreSeat& user = table.Seat(0);
    if (user.hand.Size() == kHandSize) {
      ResortHand(user, trump, table.rankOrder);
      // Cards are moved on the screen only when the deal is done; before that just the list is
      // sorted.
      if (dealt) LayOutHand(0, 1);
    }
    return;
  }
  const int16_t order = block[1] <= kOrderDescending ? block[1] : int16_t{kOrderAscending};
  if (order != table.rankOrder) {
    table.rankOrder = order;
    // All four hands are sorted, the hidden ones too, since one order applies to the whole table.
    for (int32_t p = 0; p < trick::kSeatCount; ++p) {
      ResortHand(table.Seat(p), trump, table.rankOrder);
      if (dealt) LayOutHand(p, 1);
    }
  }
  if (!IsNetworkGame()) table.stickDealer = block[2] ? 1 : 0;
}
