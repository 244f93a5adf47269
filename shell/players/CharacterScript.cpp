/*
 * Runs a seated figure as a state machine: ChangeState calls one handler per state, and the
 * handler names the next state, then either sets a delay or attaches a cycle that wakes this
 * script when it ends. Idle, wait and fidget states circle until StartTalk stores a line and
 * points the script at state 30. States 30 to 33 are passed through even when speech is off,
 * because TalkDone is where the waiting caller gets its ticks. The mouth letter tables are shared
 * by all the scripts.
 */
#include "shell/players/CharacterScript.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Startup.h"
#include "engine/Timer.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kivSound.h"
#include "shell/Game.h"

namespace {

// Views only, shared by all figures: the text given to SetMouthLetterTables must stay alive as
// long as lines are looked up.
std::string_view gFirstLetters;
std::string_view gSecondLetters;

// The application's generator (a private one before the application exists).
Random& SharedRandom() {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

int32_t TimerTicks() {
  Application* app = gApplication ? dynamic_cast<Application*>(gApplication) : nullptr;
  return app && app->timer ? static_cast<int32_t>(app->timer->GetTicks()) : 0;
}

// A lip-sync cycle on `prop` playing through `voice`, waking `caller`.
kivRailCycle* AttachRailCycle(kivProp* prop, kivSound* voice, kivScript* caller) {
  // The script passed as caller is the one that the end of the cycle moves on; the accessory
  // passes none, so it cannot advance the talk.
  auto* cycle = new kivRailCycle(caller);
  prop->SetCycle(cycle);
  cycle->SetSound(voice);
  return cycle;
}

}  // namespace

CharacterScript::CharacterScript(CharacterParts* seatParts)
    : parts(seatParts), lastSpeechTick(kivFrameTick()) {}

void CharacterScript::SetMouthLetterTables(std::string_view first, std::string_view second) {
  gFirstLetters = first;
  gSecondLetters = second;
}

// Read afresh by the handlers that need it, so a changed setting takes effect between two states
// of one talk. Without a game the chatter level stays 0, which means no fidgets.
CharacterScriptSettings CharacterScript::Settings() const {
  CharacterScriptSettings s;
  if (Game* game = TheGame()) {
    s.habits.chatterLevel = game->GetChatterLevel();
    s.speechOn = game->GetCharacterSpeech() != 0;
  }
  s.habits.megaHabits = gMegaHabits != 0;
  s.habits.noHabits = gNoHabits != 0;
  s.habits.lowMemory = Startup().lowMemory != 0;
  return s;
}

void CharacterScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  // The handlers use the body and head without testing them, so this check must stay ahead of the
  // switch.
  if (parts == nullptr || parts->body == nullptr || parts->head == nullptr) return;
  switch (newState) {
    case kStateIdle:
      Idle();
      break;
    case kStateWait:
    case kStateFidgetWait:
      Wait();
      break;
    case kStateFidget:
      Fidget();
      break;
    case kStateBeforeLine:
      BeforeLine();
      break;
    case kStateLine:
      Line();
      break;
    case kStateAfterLine:
      AfterLine();
      break;
    case kStateTalkDone:
      TalkDone();
      break;
    default:
      break;
  }
}

// Only stores the order; the props change once state 30 runs. A new order replaces the caller of a
// talk still in progress, which TalkDone then does not wake.
void CharacterScript::StartTalk(int32_t group, int32_t entry, kivScript* caller, int32_t minimum,
                                int32_t start) {
  syncGroup = group;
  entryIndex = entry;
  talkCaller.Set(caller);
  minimumTicks = minimum;
  startTime = start;
  talking = true;
  SetNextState(kStateBeforeLine);
  SetTicks(0);
}

void CharacterScript::ReturnToIdle(int32_t seconds) {
  talkCaller.Set(nullptr);
  talking = false;
  SetNextState(kStateIdle);
  SetSeconds(seconds);
}

void CharacterScript::RestPose() {
  const CharacterFigure& f = parts->figure;
  parts->body->SetView(f.bodyView);
  // Asked after SetView, so that the last cel is that of the rest view.
  parts->body->SetCel(RestCelOf(f.bodyView, f.headView, parts->body->GetLastCel()));
}

void CharacterScript::Idle() {
  const CharacterFigure& f = parts->figure;
  SetNextState(NextIdleState(Settings().habits, SharedRandom()));
  // Without an idle sync the props stay as they are and the state chosen above follows at once.
  if (f.idleSync == 0) {
    SetTicks(0);
    return;
  }
  if (parts->accessory) parts->accessory->Hide();
  parts->head->Show();
  RestPose();
  parts->head->SetView(f.headIdleViews[static_cast<size_t>(LayoutOfFlags(parts->layoutFlags))]);
  AttachRailCycle(parts->head, parts->voice, this)->LoadRandomSync(f.idleSync);
}

void CharacterScript::Wait() {
  SetNextState(kStateIdle);
  SetSeconds(3 + GetRandom(3));
}

void CharacterScript::Fidget() {
  SetNextState(kStateFidgetWait);
  std::optional<FidgetChoice> fidget =
      ChooseFidget(parts->figure, parts->layoutFlags, SharedRandom());
  if (!fidget) {
    SetTicks(0);
    return;
  }
  // The fidget plays on the body alone; the head stays hidden through the wait until an Idle with
  // an idle sync, or Line, shows it.
  parts->head->Hide();
  parts->body->SetView(fidget->view);
  const CharacterFigure& f = parts->figure;
  parts->body->SetCel(RestCelOf(f.bodyView, f.headView, parts->body->GetLastCel()));
  AttachRailCycle(parts->body, parts->voice, this)->LoadRandomSync(fidget->sync);
}

void CharacterScript::LookUpLetter() {
  mouthLetter = MouthLetter(syncGroup, entryIndex, gFirstLetters, gSecondLetters);
}

// Looks the gesture up again in each talk state and copies it into a member, so the pointer holds
// only until the next call. States 30, 31 and 32 agree as long as the entry, group and body view
// do not change in between.
const Gesture* CharacterScript::CurrentGesture() {
  LookUpLetter();
  std::optional<Gesture> g = GestureOf(parts->figure.bodyView, mouthLetter);
  if (!g) return nullptr;
  gesture = *g;
  return &gesture;
}

void CharacterScript::BeforeLine() {
  SetNextState(kStateLine);
  if (!Settings().speechOn || !InLetterRange(syncGroup)) {
    SetTicks(0);
    return;
  }
  lastSpeechTick = kivFrameTick();
  // Idle and fidget cycles have this script as their caller; one left running could advance the
  // state in the middle of the gesture.
  parts->head->SetCycle(nullptr);
  parts->body->SetCycle(nullptr);
  const Gesture* g = CurrentGesture();
  if (g == nullptr) {
    SetTicks(0);
    return;
  }
  parts->body->SetView(g->gestureView);
  parts->body->SetCel(0);
  parts->body->SetCycle(new kivEndLoop(this));
}

void CharacterScript::Line() {
  SetNextState(kStateAfterLine);
  if (!Settings().speechOn) {
    SetTicks(0);
    return;
  }
  parts->head->Show();
  parts->head->SetView(parts->figure.headView);
  parts->head->SetCel(0);
  RestPose();
  // Group 16005 entry 2 makes the accessory play group 18005 entry 2, without a voice, beside the
  // head's own sync.
  if (syncGroup >= kAccessorySpeechFirst && syncGroup <= kAccessorySpeechLast && parts->accessory) {
    parts->accessory->SetView(parts->accessoryView);
    parts->accessory->Show();
    AttachRailCycle(parts->accessory, nullptr, nullptr)
        ->LoadSync(syncGroup + kAccessorySyncOffset, entryIndex);
  }
  // Must follow RestPose and the head's SetCel(0), since the gesture overrides the pose they set.
  if (InLetterRange(syncGroup)) {
    if (const Gesture* g = CurrentGesture()) {
      parts->head->SetCel(g->headCel);
      parts->body->SetView(g->bodyView);
      parts->body->SetCel(g->bodyCel);
    }
  }
  // The end of this cycle is what leads to state 32.
  AttachRailCycle(parts->head, parts->voice, this)->LoadSync(syncGroup, entryIndex);
}

void CharacterScript::AfterLine() {
  SetNextState(kStateTalkDone);
  const Gesture* g = Settings().speechOn && InLetterRange(syncGroup) ? CurrentGesture() : nullptr;
  if (g == nullptr) {
    SetTicks(0);
    return;
  }
  parts->body->SetView(g->gestureView);
  // The backward loop starts from the last cel, undoing the movement played in BeforeLine.
  parts->body->SetCel(parts->body->GetLastCel());
  parts->body->SetCycle(new kivBegLoop(this));
}

void CharacterScript::TalkDone() {
  RestPose();
  lastSpeechTick = kivFrameTick();
  // The caller is given only what is left of its minimum time, so a line longer than that adds no
  // further wait.
  if (kivScript* caller = talkCaller.Get())
    caller->SetTicks(CallerWaitTicks(startTime, minimumTicks, TimerTicks()));
  talkCaller.Set(nullptr);
  talking = false;
  SetNextState(kStateIdle);
  SetTicks(0);
}
