// The script on a seated figure's body: idles it through its idle
// animation, waits 3 to 5 seconds, now and then plays a fidget, and, when
// the seat is told to speak, plays the line with lip sync (states 30-33),
// with the gestures of the two figures that have them, then wakes the
// caller script.
//
// States: 0 idle, 1 wait, 10 fidget, 11 wait after a fidget, 30 before the
// line, 31 the line, 32 after the line, 33 done.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/kiv/kivScript.h"
#include "shell/players/CharacterHabits.h"
#include "shell/players/Plyr.h"

class kivProp;
class kivSound;

// The parts of a seat the character scripts drive; the seat owns them and
// keeps them for as long as its scripts run.
struct CharacterParts {
  kivProp* body = nullptr;
  kivProp* head = nullptr;
  kivProp* accessory = nullptr;
  kivSound* voice = nullptr;
  int32_t layoutFlags = 0;
  int32_t accessoryView = 0;
  CharacterFigure figure;
};

// The player's settings the script follows.
struct CharacterScriptSettings {
  HabitSettings habits;
  bool speechOn = true;
};

class CharacterScript : public kivScript {
 public:
  // Sync groups 16000-16999 also make the accessory speak, from the sync
  // resource 2000 numbers higher.
  static constexpr int32_t kAccessorySpeechFirst = 16000;
  static constexpr int32_t kAccessorySpeechLast = 16999;
  static constexpr int32_t kAccessorySyncOffset = 2000;

  // `parts` must outlive the script. The last speech tick starts at the
  // current frame tick.
  explicit CharacterScript(CharacterParts* parts);

  void ChangeState(int32_t newState) override;

  // Orders a talk: state 30 at the next frame, playing entry `entry` of
  // sync group `group`; `talkCaller` (may be null) is woken after the line,
  // no earlier than `minimumTicks` after `startTime` (timer ticks).
  void StartTalk(int32_t group, int32_t entry, kivScript* talkCaller, int32_t minimumTicks,
                 int32_t startTime);
  // Forgets the caller of the current talk (it will not be woken).
  void DropTalkCaller() { talkCaller.Set(nullptr); }
  // Ends any talk without waking its caller: idle again after `seconds`.
  void ReturnToIdle(int32_t seconds);
  void SetEntry(int32_t entry) { entryIndex = entry; }

  // From the order of a talk until its state 33 has run.
  bool IsTalkState() const { return talking; }
  int32_t GetSyncGroup() const { return syncGroup; }
  int32_t GetEntry() const { return entryIndex; }
  int32_t GetLastSpeechTick() const { return lastSpeechTick; }
  kivScript* GetTalkCaller() const { return talkCaller.Get(); }
  char GetMouthLetter() const { return mouthLetter; }

  // The two mouth letter tables that go with the speech resources (empty
  // until they are installed: no line has a letter).
  static void SetMouthLetterTables(std::string_view first, std::string_view second);

 protected:
  // The player's settings now (the game's profile and start settings).
  virtual CharacterScriptSettings Settings() const;

 private:
  void Idle();
  void Wait();
  void Fidget();
  void BeforeLine();
  void Line();
  void AfterLine();
  void TalkDone();
  void RestPose();
  void LookUpLetter();
  const Gesture* CurrentGesture();

  CharacterParts* parts;
  int32_t lastSpeechTick = 0;
  int32_t syncGroup = 0;
  int32_t entryIndex = 0;
  kivScriptLink talkCaller;
  int32_t minimumTicks = 0;
  int32_t startTime = 0;
  char mouthLetter = '\0';
  bool talking = false;
  Gesture gesture;
};
