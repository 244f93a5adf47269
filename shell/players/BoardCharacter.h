// A seat at a card or tile table: a person (shown by a blinking portrait),
// one of the ten computer characters (an animated figure that idles,
// fidgets and speaks), or an empty seat. Under the figure lies its name
// plate; over it an invisible button that stops a talk on a press and
// opens the Players dialog on a click. The seat carries the person's game
// data for the current game and restores itself from saved games.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "shell/players/Character.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/SeatData.h"

class BoardCharacter;
class Plaque;
class kivScript;

// The click area over a seat.
class BoardCharacterChanger : public kivButton {
 public:
  using PlayersDialogOpener = void (*)();

  BoardCharacterChanger(BoardCharacter* seat, bool changeable);

  // A mouse press stops the seat's talk first; the changer never claims.
  int32_t HandleEvent(kivEvent& event) override;
  // In a network game only "Cannot change network player."; else the
  // Players dialog (when its subsystem has installed an opener).
  void DoClick(int32_t argument) override;
  void DoRightClick() override;
  // Every cel 2 (invisible), then shown.
  void Show() override;

  void SetChangeable(bool flag) { changeable = flag; }
  bool IsChangeable() const { return changeable; }
  static void SetPlayersDialogOpener(PlayersDialogOpener opener);

 private:
  BoardCharacter* seat;
  bool changeable;
};

class BoardCharacter : public Character {
 public:
  static constexpr int32_t kNameLength = 15;
  static constexpr int32_t kNoPicture = -1;
  static constexpr int32_t kLargeChangerWidth = 233, kLargeChangerHeight = 196;
  static constexpr int32_t kChangerWidth = 100, kChangerHeight = 84;

  // Character number 0-9, 100 (person), 101 (empty) or 102 (a random
  // computer character not yet seated); `name` (may be null) names a person.
  BoardCharacter(int32_t x, int32_t y, int32_t seat, int32_t characterNumber, int32_t layoutFlags,
                 bool changeable, const char* name);
  // A seat for whoever comes next: a person while person slots remain, else
  // an empty seat where the game allows one, else a computer character.
  static BoardCharacter* CreateForNextPlayer(int32_t x, int32_t y, int32_t layoutFlags,
                                             const char* networkName);
  // Deletes changer and plaque and leaves the room's lists.
  ~BoardCharacter() override;

  void StopTalking() override;
  // The body's script is in a talk (states 30-33).
  bool IsTalking() const override;

  void SetCharacter(int32_t characterNumber, bool keepName);
  void Show();
  void Hide(bool withPlaque);
  // The figure and its plaque hidden while the seat's click spot stays (a
  // seat that is only a spot to click, as in the solitaire room).
  void HideFigure();
  bool IsFigureShown() const;
  void SetPosition(int32_t x, int32_t y);
  void LoadCharacter(int32_t characterNumber);
  int32_t PickComputerCharacter() const;

  int32_t GetCharacterNumber() const { return characterNumber; }
  std::string GetName() const { return name; }
  int32_t GetLayoutFlags() const { return parts.layoutFlags; }
  int32_t GetX() const { return x; }
  int32_t GetY() const { return y; }
  Plaque* GetPlaque() const { return plaque; }
  BoardCharacterChanger* GetChanger() const { return changer; }
  kivProp* GetAccessoryProp() const { return parts.accessory; }
  int8_t GetPicture() const { return picture; }
  const std::string& GetPersonName() const { return personName; }
  void SetPicture(int32_t newPicture);
  // The person's name as it is kept (cut to the name length).
  void SetPersonName(const std::string& text);
  bool IsPerson() const { return characterNumber == kPersonCharacter; }
  bool IsLocalUser() const;
  int32_t GetSkill() const;
  void SetPlaqueLit(bool lit);
  void MarkChangeable();
  void SetMirrored() { parts.layoutFlags |= kLayoutMirrored; }
  void ClearMirrored() { parts.layoutFlags &= ~kLayoutMirrored; }
  int32_t GetPlaqueAnchorX() const;
  int32_t GetPlaqueAnchorY() const;

  // --- Speech ---
  void DoLipSyncComplete(int32_t gameSpecificSituation, int32_t genericSituation,
                         double chanceGeneric, double importance, kivScript* caller,
                         int32_t callerTicks);
  void Speak(int32_t situation, kivScript* caller);
  void PickLine(int32_t group, int32_t count, kivScript* caller);
  bool MakeOtherReply(int32_t situation, kivScript* caller, int32_t callerTicks);
  void PlayLine(int32_t situation, int32_t entry, kivScript* caller);
  int32_t CountLines(int32_t situation) const;
  void ResetToIdle();
  const UsedLines& GetUsedLines() const { return usedLines; }

  // --- Seat data ---
  int32_t LoadGameBlock();
  uint8_t* GetGameBlock();
  void SaveGameBlock();
  void RestoreSeat(int32_t seatIndex, bool show);

 private:
  BoardCharacter(int32_t seat, int32_t characterNumber);
  void Init(int32_t x, int32_t y, int32_t seat, int32_t characterNumber, int32_t layoutFlags,
            bool changeable, const char* name);
  void ClearAnimation();
  void TakeUser(bool withName);
  void JoinRoster();
  void ShowPortrait();
  void LoadAccessory(int32_t number);
  CharacterScript* Script() const;
  SeatPerson Person() const { return SeatPerson{IsPerson(), personName}; }

  std::string personName;
  int8_t picture = kNoPicture;
  uint8_t seatBlock[kSeatBlockSize] = {};
  int32_t x = 0, y = 0;
  int32_t headOffsetX = 0, headOffsetY = 0;
  BoardCharacterChanger* changer = nullptr;
  Plaque* plaque = nullptr;
  int32_t accessoryOffsetX = 0, accessoryOffsetY = 0;
  UsedLines usedLines;
};
