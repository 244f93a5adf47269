/*
 * Steps the table's timed sequences: dealing, turning up the starter, drawing, rotating the turn
 * indicator and fading pictures over the talon. A script names its following state with
 * SetNextState, then continues after SetTicks or when the sound or card movement it was passed to
 * wakes it. The deal, starter and draw scripts are children of the room script and hand control
 * back to it at their end. The eight's morph and the Very Crazy pictures share the game's overlay
 * view, and wake the script that waits for them before removing themselves.
 */
#include "games/family/crazyeights/CrazyScripts.h"

#include "engine/kiv/kivView.h"
#include "games/family/common/MyCardStack.h"
#include "games/family/crazyeights/CrazyCards.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "engine/Application.h"
#include "engine/kivSound.h"

using namespace crazy;

namespace {

constexpr int32_t kDealStartSound = 4001;
constexpr int32_t kEightSound = 4011;

// Without a shell, or with a speed value of 0 or less, a step still lasts one tick.
int32_t StepTicks() {
  const Game* shell = TheGame();
  const int32_t ticks = shell ? shell->GetSpeedValue(3) : 0;
  return ticks > 0 ? ticks : 1;
}

bool Animations() {
  const Game* shell = TheGame();
  return shell && shell->GetAnimations() != 0;
}

// The script removes itself from the prop it runs on.
void RemoveFrom(kivScript& script) {
  // A client that is not a kivProp is left alone. Callers touch no member after this call, since
  // dropping the script can end the object they run in.
  if (auto* prop = dynamic_cast<kivProp*>(script.GetClient())) prop->SetScript(nullptr);
}

}  // namespace

// --- The room script's children ---

void CrazyDealScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      game.Room().PlaceTurnMarker(game.Character(game.table.dealer));
      SetNextState(1);
      if (game.Room().sound) {
        game.Room().sound->Play(kDealStartSound, -1, this);
      } else {
        // With no sound to wake the script, it has to move on by itself or the deal would stop
        // here.
        SetTicks(0);
      }
      break;
    case 1:
      recipient = NextPlayer(game.table, game.table.dealer);
      SetNextState(2);
      SetTicks(0);
      break;
    case 2:
      SetNextState(3);
      game.DealCardTo(recipient, this);
      break;
    case 3:
      game.LayOutHands();
      game.UpdateScoreTexts();
      if (game.dealDone) {
        kivScript* room = game.Script();
        game.Room().PlaceTurnMarker(nullptr);
        if (room) {
          // The room's state and ticks are set first because SetChild ends this script; nothing of
          // it may be used afterwards.
          room->SetNextState(CrazyGame::kAfterDeal);
          room->SetTicks(0);
          room->SetChild(nullptr);  // deletes this script
        }
        return;
      }
      // States 2 and 3 alternate, one card each round, until dealDone. With two players and South
      // dealing, the cards go North, South, North and so on.
      recipient = NextPlayer(game.table, recipient);
      SetNextState(2);
      SetTicks(0);
      break;
    default:
      break;
  }
}

void CrazyStarterScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      SetNextState(1);
      SetTicks(0);
      break;
    case 1:
      // The state is named before the call, so that a wake from the starter's movement finds state
      // 2 waiting.
      SetNextState(2);
      game.TurnUpStarter(this);
      break;
    case 2:
      game.StarterLanded();  // deletes this script
      break;
    default:
      break;
  }
}

// States 0 and 1 alternate once per card. With count 2, state 0 leaves 1 and state 1 goes back for
// another; the second pass leaves 0 and leads to state 2. An empty draw ends the run early. The
// count must be at least 1, as it is tested only after the first draw.
void CrazyHitScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      // Taken before DrawOne changes the hand, because DrawLanded needs the earlier size.
      sizeBefore = static_cast<int32_t>(game.table.CurrentSeat().hand.size());
      --count;
      drawn = game.DrawOne(this) ? 1 : 0;
      SetNextState(1);
      if (!drawn) SetTicks(0);
      break;
    case 1:
      if (drawn) game.DrawLanded(sizeBefore);
      game.UpdateScoreTexts();
      SetNextState(drawn && count > 0 ? 0 : 2);
      SetTicks(0);
      break;
    case 2:
      game.UpdateScoreTexts();
      if (kivScript* room = game.Script()) {
        room->SetTicks(0);
        room->SetChild(nullptr);  // deletes this script
      }
      break;
    default:
      break;
  }
}

// --- The turn indicator ---

CrazyTurnIndicator::CrazyTurnIndicator() {
  SetView(kView);
  SetPosition(318, 102);
  Init();
  SetPriority(500);
  SetCel(0);
}

void CrazyTurnIndicator::ShowDirection(int32_t reversed) {
  // Stops a rotation still in progress, which would otherwise go on changing the cel set here.
  SetScript(nullptr);
  SetCel(reversed == 1 ? kReversedCel : 0);
  Show();
}

// The state number merely counts up; cel holds the position. Direction 1 shows cels 0 to 20, any
// other direction 20 down to 0, and the script leaves as soon as the last cel is set, without a
// further wait.
void TurnRotateScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  if (newState == 0) cel = direction == 1 ? 0 : CrazyTurnIndicator::kReversedCel;
  indicator.SetCel(cel);
  const bool done = direction == 1 ? cel >= CrazyTurnIndicator::kReversedCel : cel <= 0;
  if (done) {
    RemoveFrom(*this);
    return;
  }
  cel += direction == 1 ? 1 : -1;
  SetNextState(newState + 1);
  SetTicks(StepTicks());
}

// --- The eight ---

CrazyEight::CrazyEight() {
  SetView(27659);
  SetPosition(320, 180);
  Init();
  SetPriority(100);
  Hide();
}

// Each suit owns four consecutive views, so the offsets 0 to 3 stay inside its block: the base
// 27663 gives 27663 for style 1 and 27666 for a style other than 1 or 2. A suit out of range uses
// the first base.
int32_t CrazyEight::SymbolView(int32_t suit, int32_t faceStyle) {
  static constexpr int32_t kBase[kSuits] = {27671, 27659, 27663, 27667};
  const int32_t base = kBase[suit >= 0 && suit < kSuits ? suit : 0];
  if (faceStyle == 1) return base;
  if (faceStyle == 2) return base + (suit <= kClubs ? 2 : 1);
  return base + 3;
}

void CrazyEight::MorphToSuit(int32_t suit, kivScript* caller) {
  CrazyGame* game = TheCrazyGame();
  if (!game) {
    if (caller) caller->SetTicks(0);
    return;
  }
  CrazyTalon* talon = game->Talon();
  kivView* overlay = game->OverlayView();
  overlay->SetView(SymbolView(suit, CardFaceStyle()));
  overlay->SetPosition(CrazyTalon::kHomeX, CrazyTalon::kHomeY);
  overlay->Init();
  overlay->SetPriority(501);
  if (talon->GetCardCount() < 3) {
    talon->SetPosition(CrazyTalon::kHomeX, CrazyTalon::kHomeY);
    talon->Show();
  } else {
    talon->UpdateImage(CardFaceStyle());
  }
  // The symbol lies where the talon's top card lies.
  overlay->SetPosition(talon->GetX(), talon->GetY());
  // The caller is woken once on either path: by the morph script, which runs on this hidden host
  // while the overlay changes, or below, after the last cel (26) is shown at once.
  if (Animations()) {
    overlay->SetCel(0);
    overlay->Show();
    SetScript(new CrazyEightMorphScript(caller));
    return;
  }
  if (game->Room().ownSound) game->Room().ownSound->Play(kEightSound);
  overlay->SetCel(kMorphCels - 1);
  overlay->Show();
  if (caller) caller->SetTicks(0);
}

void CrazyEightMorphScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  CrazyGame* game = TheCrazyGame();
  if (!game) return;
  kivView* overlay = game->OverlayView();
  if (newState == 0) {
    if (game->Room().ownSound) game->Room().ownSound->Play(kEightSound);
    cel = 0;
    SetNextState(1);
    SetTicks(0);
    return;
  }
  if (newState == 1) {
    overlay->SetCel(cel);
    ++cel;
    // State 1 repeats for cels 0 to 26. After cel 26 the counter is 27, so state 2 follows one
    // step later and the finished symbol is seen before the caller wakes.
    SetNextState(cel >= CrazyEight::kMorphCels ? 2 : 1);
    SetTicks(StepTicks());
    return;
  }
  overlay->SetPriority(500);
  caller.Wake();
  RemoveFrom(*this);
}

// --- The Very Crazy pictures ---

VeryCrazyAnimationScript::VeryCrazyAnimationScript(CrazyGame& g, int32_t v, kivScript* wake)
    : game(g), view(v), caller(wake) {
  CrazyTalon* talon = game.Talon();
  for (kivView* picture : {static_cast<kivView*>(game.EffectActor()), game.OverlayView()}) {
    picture->SetView(view);
    picture->SetPosition(talon->GetX(), talon->GetY());
    picture->Init();
  }
}

void VeryCrazyAnimationScript::ShowPicture(int32_t index) {
  picture = index;
  // Pictures 0 and 2 use the effect actor and picture 1 the overlay, so that 1 and 2 can be
  // visible together while one replaces the other.
  kivView* shown = index == 1 ? game.OverlayView() : game.EffectActor();
  shown->SetCel(index);
  shown->SetPriority(550 + index);
  // Cleared before Show, so the picture does not flash up whole.
  shown->SetOpacity(0);
  shown->Show();
  startTick = kivFrameTick();
}

void VeryCrazyAnimationScript::Finish() {
  kivView* overlay = game.OverlayView();
  kivView* effect = game.EffectActor();
  overlay->Hide();
  // The overlay must be left opaque: MorphToSuit uses the same view and does not set its opacity.
  overlay->SetOpacity(255);
  overlay->SetPriority(500);
  effect->SetOpacity(255);
  effect->SetCel(2);
  effect->SetPriority(500);
  effect->Show();
  caller.Wake();
  RemoveFrom(*this);
}

void VeryCrazyAnimationScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  if (newState == 0) {
    const bool turns = view == 2475 || view == 2476;
    const int32_t sound = turns ? (GetRandom(2) ? 4028 : 4011) : (GetRandom(2) ? 4031 : 4026);
    if (game.Room().sound) game.Room().sound->Play(sound);
    if (!Animations()) {
      kivView* effect = game.EffectActor();
      effect->SetCel(2);
      effect->SetPriority(550);
      effect->SetOpacity(255);
      effect->Show();
      caller.Wake();
      RemoveFrom(*this);
      return;
    }
    ShowPicture(0);
    SetNextState(1);
    SetTicks(1);
    return;
  }
  // Every frame: the picture's opacity from the time it has been shown.
  const int32_t elapsedMs = (kivFrameTick() - startTick) * 1000 / 60;
  // Opacity follows the clock, at 60 ticks a second, so late frames do not lengthen the fade.
  // After 15 ticks, 250 ms gives 125; after 31 ticks, 516 ms gives 258, capped at 255, and the
  // picture is complete.
  const int32_t opacity = elapsedMs / 2 > 255 ? 255 : elapsedMs / 2;
  kivView* shown = picture == 1 ? game.OverlayView() : game.EffectActor();
  shown->SetOpacity(static_cast<uint8_t>(opacity));
  if (picture == 2) game.OverlayView()->SetOpacity(static_cast<uint8_t>(255 - opacity));
  if (elapsedMs >= kFadeMs) {
    if (picture == 2) {
      Finish();
      return;
    }
    ShowPicture(picture + 1);
  }
  SetNextState(1);
  SetTicks(1);
}
