/*
 * Turns the person's mouse actions into calls on the game and shows the players' lines. The button
 * follows a press through to its release and then calls GoFishPressed, and the chooser passes its
 * player's seat to OpponentChosen. Both find the game through TheFishGame and do nothing when
 * there is none. The balloon keeps a separate text view and moves, shows and hides it along with
 * itself.
 */
#include "games/family/gofish/FishControls.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/family/gofish/FishCards.h"
#include "games/family/gofish/FishGame.h"
#include "platform/Backend.h"

namespace {

// Without a backend the time stands at 0, so the button does not blink.
uint32_t NowMs() { return plat::HasBackend() ? plat::Get().Milliseconds() : 0; }

// The text's offset from the balloon by cel.
constexpr int32_t kTextOffset[7][2] = {{54, 60}, {42, 54}, {55, 48}, {67, 47},
                                       {76, 55}, {67, 60}, {54, 47}};

}  // namespace

// --- The button --------------------------------------------------------------------

void GoFishButton::Blink() {
  if (!armed || pressed) return;
  const uint32_t now = NowMs();
  // The unsigned difference stays right when the millisecond counter wraps round.
  if (now - lastBlink <= kBlinkMs) return;
  lastBlink = now;
  SetCel(GetCel() == 0 ? 3 : 0);
}

int32_t GoFishButton::HandleEvent(kivEvent& event) {
  if (!armed || !IsShown()) return 0;
  const bool over = HitTestEvent(event) != 0;
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (event.claimed || !over) break;
      pressed = 1;
      event.claimed = 1;
      SetCel(1);
      break;
    // A release anywhere ends the press, but only one over the button counts. Disarming comes
    // before the call, so one arming gives at most one draw.
    case kivEvent::kMouseUp:
      if (!pressed) break;
      event.claimed = 1;
      pressed = 0;
      SetCel(0);
      if (over) {
        armed = 0;
        if (FishGame* game = TheFishGame()) game->GoFishPressed();
      }
      break;
    // While held, the button looks pressed only with the pointer over it.
    case kivEvent::kMouseMove:
      if (!pressed) break;
      event.claimed = 1;
      SetCel(over ? 1 : 0);
      break;
    default:
      break;
  }
  return event.claimed;
}

// --- The chooser -------------------------------------------------------------------

void FishPlayerChooser::DoClick(int32_t) {
  if (FishGame* game = TheFishGame(); game && player) game->OpponentChosen(player->Seat());
}

// --- The balloon -------------------------------------------------------------------

FishBalloon::~FishBalloon() { DeleteOwned(text); }

void FishBalloon::Init() {
  SetView(kView);
  kivView::Init();
  SetPriority(kPriority);
  // The text is made once; a repeated Init only hides it again.
  if (!text) {
    MakeOwned(text);
    text->SetFont(4);
    text->SetWidth(124);
    text->SetHeight(73);
    text->SetJustify(48);
    text->SetPlane(GetPlane());
    text->Init();
    text->SetPriority(kPriority + 1);
  }
  Hide();
}

void FishBalloon::Show() {
  kivView::Show();
  if (text) text->Show();
}

void FishBalloon::Hide() {
  kivView::Hide();
  if (text) text->Hide();
}

void FishBalloon::Place(int32_t x, int32_t y, int32_t cel) {
  SetCel(cel);
  SetPosition(x, y);
  // The text's offset falls back to the first row for an unknown cel. At 80, 110 with cel 4 the
  // text goes to 156, 155: 80 + 76 and 110 + 55 - 10.
  const int32_t c = cel >= 0 && cel < 7 ? cel : 0;
  if (text) text->SetPosition(x + kTextOffset[c][0], y + kTextOffset[c][1] - 10);
}

void FishBalloon::SetText(const char* line) {
  if (text) text->SetText(line);
}
