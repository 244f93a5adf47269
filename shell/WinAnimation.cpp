/*
 * Runs a win celebration as a small state machine on an actor. StartKind takes a row of
 * kKindTable, sets up the picture and attaches a WinAnimationScript, whose ChangeState sends each
 * new state to StepLoop, StepFrames or StepFireworks according to kindView. Every step but the
 * last arranges its own successor, by a tick count or by passing the script as caller to a cycle
 * or motion. Finish ends a run from inside the script and End cuts it short; both retire the
 * script, bring back the music and wake the caller.
 */
#include "shell/WinAnimation.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Sounder.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kivSound.h"
#include "shell/Game.h"

namespace {

// The caption of the caption kind.
constexpr int32_t kCaptionFont = 2;
constexpr int32_t kCaptionWidth = 130;
constexpr int32_t kCaptionHeight = 15;
constexpr int32_t kCaptionX = 258;
constexpr int32_t kCaptionY = 222;
constexpr int32_t kCaptionShownTicks = 200;
constexpr int32_t kLoopPauseTicks = 2;

// The frames kind: the first run of cels, a pause, the second run, a pause.
constexpr int32_t kFramesStartTicks = 30;
constexpr int32_t kFramesStepTicks = 2;
constexpr int32_t kFirstRunLastRepeat = 6;
constexpr int32_t kFirstRunPauseTicks = 60;
constexpr int32_t kSecondRunLastRepeat = 14;
constexpr int32_t kSecondRunPauseTicks = 120;

// The sparkles: where they start (below the screen around x = 230), how
// they look and move, and where they fly to (above the screen).
constexpr int32_t kFireworksStartTicks = 2;
constexpr int32_t kSparkleX = 230;
constexpr int32_t kSparkleSpreadX = 20;
constexpr int32_t kSparkleY = 480;
constexpr int32_t kSparkleRowDraw = 10;
constexpr int32_t kSparkleRowStep = 4;
constexpr int32_t kSparklePriority = 2490;
constexpr int32_t kSparklePrioritySpread = 20;
constexpr int32_t kSparkleCycleTicksDraw = 10;
constexpr int32_t kSparkleStepSize = 40;
constexpr int32_t kSparkleCels = 7;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kSparkleTargetY = -100;

Sounder* TheSounder() { return gApplication ? gApplication->sounder : nullptr; }

}  // namespace

// --- Construction ------------------------------------------------------------------

WinAnimation::WinAnimation(BoardRoom& owner) : room(owner) { SetPlane(owner.GetPlane(0)); }

WinAnimation::~WinAnimation() {
  // The watch points at a local flag of a DoFrame call still on the stack, which must touch no
  // member once this object is gone.
  if (destroyedWatch) *destroyedWatch = true;
  DeleteCaption();
  DeleteSparkles();
  retiredScript.reset();
}

// --- Start and frame ---------------------------------------------------------------

void WinAnimation::Start(kivScript* callerScript, const std::string& caption) {
  StartKind(GetRandom(kKinds), callerScript, caption);
}

void WinAnimation::StartKind(int32_t kind, kivScript* callerScript, const std::string& caption) {
  // A kind outside 0-4 falls back to entry 0, so kind 7 plays view 2304 with sound 3514.
  const Kind& k = kKindTable[static_cast<size_t>(kind >= 0 && kind < kKinds ? kind : 0)];
  // What a win that is still running left behind goes first; the kind that
  // needs them makes its sparkles and caption anew.
  DeleteSparkles();
  // A caption kind keeps an existing caption, because PrepareCaption sets it up again.
  if (k.view != kCaptionView) DeleteCaption();
  running = 1;
  caller.Set(callerScript);
  textSource = caption;
  kindView = k.view;
  kindSound = k.sound;
  frameCounter = -1;
  SetView(kindView);
  SetCel(0);
  SetPriority(kPriority);
  SetPosition(k.x, k.y);
  SetOpacity(kFullOpacity);
  Init();
  if (kindView == kCaptionView) {
    PrepareCaption();
    Show();
  }
  cycleTicks = kCycleTicks;
  SetScript(new WinAnimationScript());
}

// The base frame may end with this object deleted, so destroyedWatch points at a local flag while
// it runs and the destructor sets it. When calls nest, the inner one has replaced the outer flag
// and must pass the news on before it returns.
void WinAnimation::DoFrame() {
  bool gone = false;
  bool* outer = destroyedWatch;
  destroyedWatch = &gone;
  kivActor::DoFrame();
  if (gone) {
    if (outer) *outer = true;
    return;
  }
  destroyedWatch = outer;
  retiredScript.reset();
}

// --- The kinds ---------------------------------------------------------------------

void WinAnimation::StepLoop(int32_t state) {
  kivScript* s = Script();
  if (!s) return;
  switch (state) {
    case 0:
      if (kindView != kCaptionView) Show();
      // No ticks are set here: the step to state 1 depends on kivEndLoop waking the script when
      // the cels have run through.
      SetCycle(new kivEndLoop(s));
      PlaySound();
      return;
    case 1:
      if (kindView == kCaptionView) {
        if (text) text->Show();
        s->SetTicks(kCaptionShownTicks);
      } else {
        s->SetTicks(kLoopPauseTicks);
      }
      return;
    case 2:
      // While Fade returns true it has already scheduled this same state again; the zero ticks
      // lead on to the ending once it returns false.
      if (!Fade(state)) s->SetTicks(0);
      return;
    default:
      DeleteCaption();
      Finish();
      return;
  }
}

void WinAnimation::StepFrames(int32_t state) {
  kivScript* s = Script();
  if (!s) return;
  switch (state) {
    case 0:
      Hide();
      frameCounter = -1;
      PlaySound();
      s->SetTicks(kFramesStartTicks);
      return;
    case 1:
    case 2: {
      SetCel(++frameCounter);
      Show();
      bool first = state == 1;
      // The counter runs on across both states: state 1 shows cels 0-7 and state 2 cels 8-15. Cel
      // 6 still repeats state 1, cel 7 fails the test, and the 60-tick pause then leads to state
      // 2.
      if (frameCounter <= (first ? kFirstRunLastRepeat : kSecondRunLastRepeat)) {
        s->SetNextState(state);
        s->SetTicks(kFramesStepTicks);
      } else {
        s->SetTicks(first ? kFirstRunPauseTicks : kSecondRunPauseTicks);
      }
      return;
    }
    default:
      // This state both fades and ends: Fade repeats it until the opacity is down to 5, and the
      // next call finishes.
      if (!Fade(state)) Finish();
      return;
  }
}

void WinAnimation::StepFireworks(int32_t state) {
  kivScript* s = Script();
  if (!s) return;
  switch (state) {
    case 0:
      Show();
      CreateSparkles();
      s->SetTicks(kFireworksStartTicks);
      return;
    case 1:
      PlaySound();
      SetCycle(new kivForward());
      for (int32_t i = 0; i < kSparkles; ++i) {
        kivActor* sparkle = sparkles[static_cast<size_t>(i)];
        if (!sparkle) continue;
        // The last sparkle's arrival starts the fading.
        kivScript* wake = i == kSparkles - 1 ? s : nullptr;
        sparkle->SetMotion(new kivMoveTo(wake, GetRandom(kScreenWidth), kSparkleTargetY));
      }
      // Without its last sparkle nothing would wake the script.
      if (!sparkles[kSparkles - 1]) s->SetTicks(0);
      return;
    case 2: {
      bool fading = Fade(state);
      for (kivActor* sparkle : sparkles)
        if (sparkle) sparkle->SetOpacity(GetOpacity());
      if (!fading) s->SetTicks(0);
      return;
    }
    default:
      DeleteSparkles();
      Finish();
      return;
  }
}

void WinAnimation::CreateSparkles() {
  for (int32_t i = 0; i < kSparkles; ++i) {
    kivActor*& sparkle = sparkles[static_cast<size_t>(i)];
    if (sparkle) continue;
    MakeOwned(sparkle);
    sparkle->SetView(kFirstSparkleView + i);
    int32_t x = GetRandom(2) == 1 ? kSparkleX + GetRandom(kSparkleSpreadX)
                                  : kSparkleX - GetRandom(kSparkleSpreadX);
    // Later sparkles can start further down: i = 14 with a draw of 5 gives 480 + 14 * 5 * 4 = 760,
    // while sparkle 0 starts at 480 whatever the draw.
    int32_t y = kSparkleY + i * GetRandom(kSparkleRowDraw) * kSparkleRowStep;
    sparkle->SetPlane(plane);
    sparkle->SetPosition(x, y);
    sparkle->Init();
    sparkle->SetPriority(kSparklePriority + GetRandom(kSparklePrioritySpread));
    sparkle->Show();
    sparkle->cycleTicks = GetRandom(kSparkleCycleTicksDraw);
    sparkle->moveTicks = 2 + 2 * GetRandom(3);
    sparkle->stepSize = kSparkleStepSize;
    sparkle->SetCel(GetRandom(kSparkleCels));
    sparkle->SetCycle(new kivOscillate());
  }
}

// --- Shared steps ------------------------------------------------------------------

void WinAnimation::PlaySound() {
  if (room.sound2) room.sound2->Play(kindSound);
}

// Each call lowers the opacity by 50 and schedules the same state again after 2 ticks: 255, 205,
// 155, 105, 55, 5. At 55 the test 55 > 55 fails, which selects 5 directly. The call that finds 5
// changes nothing and returns false, leaving the caller to schedule what follows.
bool WinAnimation::Fade(int32_t state) {
  if (GetOpacity() == kFadedOpacity) return false;
  // An opacity off the fading steps ends the fade rather than wrapping.
  uint8_t next = GetOpacity() > kFadedOpacity + kFadeStep
                     ? static_cast<uint8_t>(GetOpacity() - kFadeStep)
                     : kFadedOpacity;
  SetOpacity(next);
  if (text) text->SetOpacity(next);
  if (kivScript* s = Script()) {
    s->SetNextState(state);
    s->SetTicks(kFadeTicks);
  }
  return true;
}

// Unlike End, this neither stops the sound nor deletes the caption and sparkles; the steps of the
// kinds that made them do so just before calling.
void WinAnimation::Finish() {
  Hide();
  if (text) text->Hide();
  for (kivActor* sparkle : sparkles)
    if (sparkle) sparkle->Hide();
  SetCycle(nullptr);
  RetireScript();
  ResumeMusic();
  if (kivScript* waiting = caller.Get()) waiting->SetTicks(0);
  caller.Set(nullptr);
  running = 0;
}

void WinAnimation::End() {
  running = 0;
  SetCycle(nullptr);
  RetireScript();
  Hide();
  if (room.sound2) room.sound2->Stop();
  DeleteCaption();
  DeleteSparkles();
  ResumeMusic();
  if (kivScript* waiting = caller.Get()) waiting->SetTicks(0);
  caller.Set(nullptr);
}

void WinAnimation::RetireScript() {
  // The script may be the one running this step: it is kept alive until
  // the step has returned (DoFrame), or until the next start or the end
  // of the animation deletes it.
  if (!script) return;
  // The move leaves `script` null, so Script() returns null and a step called afterwards returns
  // at once; a script retired earlier is deleted here.
  retiredScript = std::move(script);
}

// The selection is read only now, so a change made during the celebration counts; with music
// switched off nothing starts.
void WinAnimation::ResumeMusic() {
  Game* game = TheGame();
  Sounder* sounder = TheSounder();
  if (game && game->GetMusicOn() && sounder) sounder->PlayMusic(game->GetMusicSelection());
}

// --- Caption and sparkles ----------------------------------------------------------

void WinAnimation::PrepareCaption() {
  if (!text) MakeOwned(text);
  text->SetPlane(plane);
  text->SetText(textSource.c_str());
  text->SetFont(kCaptionFont);
  text->SetWidth(kCaptionWidth);
  text->SetHeight(kCaptionHeight);
  text->SetJustify(kJustifyCenter | kJustifyMiddle);
  text->SetPosition(kCaptionX, kCaptionY);
  // A caption kept from an interrupted win may be partly faded, so its opacity goes back to 255.
  text->SetOpacity(kFullOpacity);
  text->Init();
  text->SetPriority(kCaptionPriority);
  text->Hide();
}

void WinAnimation::DeleteCaption() {
  if (text) text->Hide();
  DeleteOwned(text);
}

void WinAnimation::DeleteSparkles() {
  for (kivActor*& sparkle : sparkles) {
    if (!sparkle) continue;
    // The cycle and motion go before the sparkle they act on; the last sparkle's motion was also
    // given the script as its caller.
    sparkle->SetCycle(nullptr);
    sparkle->SetMotion(nullptr);
    sparkle->Hide();
    DeleteOwned(sparkle);
  }
}

kivActor* WinAnimation::GetSparkle(int32_t i) const {
  return i >= 0 && i < kSparkles ? sparkles[static_cast<size_t>(i)] : nullptr;
}

int32_t WinAnimation::CountSparkles() const {
  int32_t n = 0;
  for (kivActor* sparkle : sparkles) n += sparkle ? 1 : 0;
  return n;
}

// --- The script --------------------------------------------------------------------

void WinAnimationScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  // The cast gives null for a missing client or one of another class, and the state then runs no
  // step.
  auto* animation = dynamic_cast<WinAnimation*>(GetClient());
  if (!animation) return;
  switch (animation->GetKindView()) {
    case WinAnimation::kLoopView:
    case WinAnimation::kCaptionView:
    case WinAnimation::kSecondLoopView:
      animation->StepLoop(newState);
      return;
    case WinAnimation::kFireworksView:
      animation->StepFireworks(newState);
      return;
    case WinAnimation::kFramesView:
      animation->StepFrames(newState);
      return;
    default:
      return;
  }
}

// --- Installation ------------------------------------------------------------------

BoardWinAnimation* MakeWinAnimation(BoardRoom& room) { return new WinAnimation(room); }

void InstallWinAnimation() { BoardRoom::SetWinAnimationFactory(&MakeWinAnimation); }
