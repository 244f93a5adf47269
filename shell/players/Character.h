// A figure at the table: its display name, its occupant (a computer
// character 0-9, a person or an empty seat), the body and head props with
// the figure data its scripts animate, and the voice its lines play
// through. BoardCharacter builds the seat on it.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivObject.h"
#include "shell/players/CharacterScript.h"

class ResourceManager;
class kivSound;

class Character : public kivObject {
 public:
  static constexpr int32_t kHeadPriority = 110;
  static constexpr int32_t kBodyPriority = 111;

  // Creates the head and body props (priorities 110 and 111) and the voice
  // (a priority sound: speech has its own setting), all with the
  // application's resources. 102 is never stored (the seat resolves it).
  Character(int32_t seat, int32_t characterNumber);
  // Deletes the props (unless their plane already did) and the voice.
  ~Character() override;
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;

  virtual void SetSeat(int32_t seat);
  virtual void StopTalking();
  // The head has a cycle and the mute flag is clear.
  virtual bool IsTalking() const;

  // Replaces the display name.
  void SetName(const std::string& text) { name = text; }
  const std::string& GetDisplayName() const { return name; }
  // Shows the head (when it has a view) and the body.
  void ShowFigure();
  void HideFigure();

  int32_t GetSeat() const { return seat; }
  kivProp* GetBodyProp() const { return parts.body; }
  kivProp* GetHeadProp() const { return parts.head; }
  kivSound* GetVoice() const { return parts.voice; }
  const CharacterFigure& GetFigure() const { return parts.figure; }
  int32_t GetSpeechBase() const { return parts.figure.speechBase; }
  void SetMute(int32_t flag) { mute = flag; }

 protected:
  std::string name;
  int32_t characterNumber = 0;
  // Props, voice, layout and figure data (views, idle sync, head idle
  // views, fidgets, speech base) read by the character scripts.
  CharacterParts parts;
  int32_t mute = 0;
  int32_t seat = 0;
  ResourceManager* resources = nullptr;
};
