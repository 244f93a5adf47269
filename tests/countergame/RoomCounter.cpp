/*
 * Shows a networked counter game and turns digit keys into moves. Init builds a CounterGame for
 * the session's players, attaches it to the adapter, lays out the texts and balloons, and only
 * then starts the game. From there DoFrame redraws from the game's state, so moves from other
 * machines appear without any notice to the room. The room owns the game; the adapter is looked up
 * through gZARN at each use.
 */
#include "tests/countergame/RoomCounter.h"

#include <cmath>
#include <cstdio>

#include "engine/MenuBar.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "network/ZARN.h"
#include "shell/Game.h"
#include "tests/countergame/CounterGame.h"
#include "tests/countergame/CounterZARN.h"

namespace {

constexpr int32_t kFont = 2, kCounterFont = 12;
constexpr int32_t kSeatWidth = 140, kSeatHeight = 36;

kivText* MakeText(kivText*& slot, kivPlane* plane, int32_t font, int32_t x, int32_t y, int32_t w,
                  int32_t h) {
  MakeOwned(slot);
  slot->SetPlane(plane);
  slot->SetFont(font);
  slot->SetWidth(w);
  slot->SetHeight(h);
  slot->SetJustify(kJustifyCenter | kJustifyMiddle);
  slot->SetPosition(x, y);
  slot->Init();
  slot->SetPriority(5);
  slot->Show();
  return slot;
}

}  // namespace

kivRoom* MakeRoomCounter(int32_t, int32_t) { return new RoomCounter(); }

RoomCounter::RoomCounter() { SetPicture(kBackground); }

RoomCounter::~RoomCounter() {
  DeleteOwned(counter);
  for (kivText*& t : seatTexts) DeleteOwned(t);
  game.reset();
}

// Null without a session or when its adapter is of another type, so callers test the result.
CounterZARN* RoomCounter::Adapter() const {
  return gZARN ? dynamic_cast<CounterZARN*>(gZARN->GetGameAdapter()) : nullptr;
}

void RoomCounter::SeatPlace(int32_t seat, int32_t seats, int32_t& x, int32_t& y) {
  // Seat 0 at the bottom, the others around the table clockwise; the
  // table sits right of the chat window's usual place.
  const double angle = M_PI / 2 + 2 * M_PI * seat / std::max(1, seats);
  // Screen y grows downwards, so an angle of pi/2 is the bottom. Seat 0 of 4 has its centre at
  // (440, 430) and its corner at (370, 412).
  x = static_cast<int32_t>(440 + 170 * std::cos(angle)) - kSeatWidth / 2;
  y = static_cast<int32_t>(240 + 190 * std::sin(angle)) - kSeatHeight / 2;
}

void RoomCounter::Init() {
  kivRoom::Init();
  LoadMenuBar(kMenuBar);
  CounterZARN* adapter = Adapter();
  if (!adapter || !gZARN) return;
  game = std::make_unique<CounterGame>(gZARN->GetPlayerCount());
  adapter->AttachGame(game.get());
  kivPlane* plane = GetPlane(0);
  MakeText(counter, plane, kCounterFont, 340, 210, 200, 60);
  for (int32_t s = 0; s < game->seats; ++s) {
    int32_t x = 0, y = 0;
    SeatPlace(s, game->seats, x, y);
    MakeText(seatTexts[s], plane, kFont, x, y, kSeatWidth, kSeatHeight);
    // The balloon beside the seat, towards the table's middle.
    const bool upper = y < 240;
    // With four seats, seat 0 at y 412 gets its balloon at 252, above it, while seat 2 at y 32
    // gets it at 52. The clamps keep it from starting off the screen's left or top edge.
    gZARN->PlaceChatBalloon(s, std::max(0, x - 30), upper ? y + 20 : std::max(0, y - 160),
                            upper ? 0 : 1);
  }
  if (::Game* g = TheGame()) adapter->AnnounceLocalPlayer(g->GetUserPicture());
  gZARN->OpenChat(100, 300, 5);
  adapter->StartGame();
  ShowState();
}

void RoomCounter::ShowState() {
  if (!game || !gZARN) return;
  char text[96];
  std::snprintf(text, sizeof text, "%d", game->counter);
  if (counter) counter->SetText(text);
  for (int32_t s = 0; s < game->seats; ++s) {
    std::snprintf(text, sizeof text, "%s%s\n%d", gZARN->GetPlayerName(s),
                  game->turn == s && game->setUp ? " *" : "", game->total[s]);
    if (seatTexts[s]) seatTexts[s]->SetText(text);
  }
}

// Each machine tries the set-up every frame, but IsMyMove lets only the creator's through, and the
// attempts end once the game is set up.
void RoomCounter::DoFrame() {
  kivRoom::DoFrame();
  // The creator's set-up, once the ready step is over.
  if (game && !game->setUp && !game->sharedTurn)
    if (CounterZARN* adapter = Adapter()) adapter->MakeMove(0);
  ShowState();
}

int32_t RoomCounter::HandleEvent(kivEvent& event) {
  kivRoom::HandleEvent(event);
  if (event.claimed || event.type != kivEvent::kKeyChar || event.navigation) return event.claimed;
  if (event.key >= '1' && event.key <= '9')
    if (CounterZARN* adapter = Adapter()) {
      adapter->MakeMove(event.key - '0');
      // Claimed even when MakeMove refuses, so a digit pressed out of turn goes no further.
      event.claimed = 1;
    }
  return event.claimed;
}
