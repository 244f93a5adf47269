// The win animation: when the local player wins, one of five short
// full-screen celebrations plays over the table with its own sound while
// the background music pauses, and the game's waiting script is woken when
// it ends or the player clicks. The board room makes it on first use,
// keeps it for later wins and deletes it with the room.
//
// The five kinds: three loops (one with a caption under the picture), a
// firework whose fifteen sparkles fly off the top of the screen, and a run
// of frames. Every kind fades out in five steps before it ends.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class kivText;

class WinAnimation : public kivActor, public BoardWinAnimation {
 public:
  static constexpr int32_t kKinds = 5;
  static constexpr int32_t kSparkles = 15;
  static constexpr int32_t kPriority = 2500;
  static constexpr int32_t kCaptionPriority = 2501;
  static constexpr int32_t kCycleTicks = 4;
  static constexpr uint8_t kFullOpacity = 255;
  static constexpr uint8_t kFadedOpacity = 5;
  static constexpr uint8_t kFadeStep = 50;
  static constexpr int32_t kFadeTicks = 2;

  // The kinds' views.
  static constexpr int32_t kLoopView = 2304;
  static constexpr int32_t kCaptionView = 2307;
  static constexpr int32_t kSecondLoopView = 2331;
  static constexpr int32_t kFireworksView = 2369;
  static constexpr int32_t kFramesView = 2384;
  // Sparkle i shows view kFirstSparkleView + i.
  static constexpr int32_t kFirstSparkleView = 2354;

  struct Kind {
    int32_t view;
    int32_t sound;
    int32_t x, y;
  };
  static constexpr std::array<Kind, kKinds> kKindTable{{
      {kLoopView, 3514, 120, 103},
      {kCaptionView, 3517, 144, 40},
      {kSecondLoopView, 3517, 0, 107},
      {kFireworksView, 3515, 136, 156},
      {kFramesView, 3518, 165, 0},
  }};

  // Lives on the room's first plane; plays its sounds on the room's second
  // sound channel.
  explicit WinAnimation(BoardRoom& room);
  // Deletes the caption, the sparkles and a script retired by the ending.
  ~WinAnimation() override;

  // --- BoardWinAnimation ---
  // A kind drawn at random starts; `caller` is woken at the end.
  void Start(kivScript* caller, const std::string& text) override;
  bool IsRunning() const override { return running != 0; }
  // The click: everything of the animation goes at once, its sound stops,
  // the music comes back and the caller is woken.
  void End() override;

  // Starts the given kind (0-4) instead of a random one.
  void StartKind(int32_t kind, kivScript* caller, const std::string& text);

  // The prop's and the motion's frame; a script the ending retired during
  // its own step is deleted once that step has returned.
  void DoFrame() override;

  // The fifteen sparkles below the screen, each made when missing.
  void CreateSparkles();
  // The steps of the kinds, run by the script for each new state.
  void StepLoop(int32_t state);
  void StepFireworks(int32_t state);
  void StepFrames(int32_t state);

  int32_t GetKindView() const { return kindView; }
  int32_t GetKindSound() const { return kindSound; }
  kivText* GetCaption() const { return text; }
  kivActor* GetSparkle(int32_t i) const;
  int32_t CountSparkles() const;
  kivScript* GetCaller() const { return caller.Get(); }
  const std::string& GetTextSource() const { return textSource; }
  int32_t GetFrameCounter() const { return frameCounter; }

 private:
  kivScript* Script() const { return script.get(); }
  void PlaySound();
  // One fading step: true while the picture (and its caption and sparkles)
  // still fades and the state repeats.
  bool Fade(int32_t state);
  // The last state of every kind.
  void Finish();
  void PrepareCaption();
  void DeleteCaption();
  void DeleteSparkles();
  // Takes the script off the prop without deleting it: the ending runs
  // inside that script's step.
  void RetireScript();
  void ResumeMusic();

  BoardRoom& room;
  kivScriptLink caller;
  kivText* text = nullptr;
  std::array<kivActor*, kSparkles> sparkles{};
  int32_t kindView = 0;
  int32_t kindSound = 0;
  std::string textSource;
  int32_t running = 0;
  int32_t frameCounter = -1;
  std::unique_ptr<kivScript> retiredScript;
  bool* destroyedWatch = nullptr;
};

// Drives a WinAnimation: each new state runs the step of the animation's
// kind.
class WinAnimationScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

// The board room's maker of its win animation.
BoardWinAnimation* MakeWinAnimation(BoardRoom& room);
// Installs the maker into the board room.
void InstallWinAnimation();
