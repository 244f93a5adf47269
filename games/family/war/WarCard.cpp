/*
 * Moves War's cards and turns mouse input on a pile into a played card. MoveTo prepares the card's
 * side and priority, then starts a WarCardMotion or places the card at once. WarStack keeps no
 * cards of its own: it asks the game for the count and for permission to play.
 */
#include "games/family/war/WarCard.h"

#include "engine/kiv/kivEvent.h"
#include "games/family/war/WarGame.h"
#include "shell/Game.h"
#include "shell/cards/CardLook.h"

namespace {
constexpr int32_t kFlightPriority = 200;
constexpr int32_t kUnderPilesX = 100;
}  // namespace

void WarCardMotion::DoFrame() {
  // A card flying left goes from priority 200 to 0 once its x is below 100; at exactly 100 it
  // stays on top.
  if (actor && active && stepX < 0 && actor->GetX() < kUnderPilesX) actor->SetPriority(0);
  kivMotion::DoFrame();
}

int32_t WarCard::HandleEvent(kivEvent&) { return 0; }

void WarCard::MoveTo(int32_t x, int32_t y, kivScript* caller, bool up) {
  Game* shell = TheGame();
  const int32_t speed = shell ? shell->GetGameSpeed() : 0;
  moveTicks = speed;
  SetPriority(kFlightPriority);
  if (up) {
    ShowFace();
  } else {
    SetBackView(CurrentCardBack());
    ShowBack();
  }
  Show();
  if (speed > 0) {
    SetMotion(new WarCardMotion(caller, x, y));
    return;
  }
  // An earlier flight still running would carry the card away from here.
  SetMotion(nullptr);
  SetPosition(x, y);
  if (caller) caller->SetTicks(0);
}

int16_t WarStack::GetCardCount() const { return game.PileSize(side); }

int32_t WarStack::HandleEvent(kivEvent& event) {
  if (event.type != kivEvent::kMouseDown && event.type != kivEvent::kMouseUp) return 0;
  if (!game.PersonMayPlay() || game.Table().CurrentSide() != side) return 0;
  const bool over = HitTestEvent(event) != 0;
  const bool left = (event.modifiers & kivEvent::kLeftButton) != 0;
  const bool right = (event.modifiers & kivEvent::kRightButton) != 0;
  if (event.type == kivEvent::kMouseDown) {
    if (!over) return 0;
    if (left) {
      pressed = 1;
      return 1;
    }
    // The right button plays on the press, but not while a left press is waiting for its release.
    if (right && !pressed) {
      game.PlayPersonCard();
      return 1;
    }
    return 0;
  }
  const bool wasPressed = pressed != 0;
  pressed = 0;
  if (wasPressed && over) game.PlayPersonCard();
  return 1;
}
