// The name plate under a seated figure: a view lit or dim by the room's
// plate style and the user's lobby, with the seat's name centred on it.
// It never takes events (the seat's changer lies over it).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivView.h"

class Character;
class kivProp;
class kivText;

class Plaque : public kivView {
 public:
  static constexpr int32_t kFont = 4;
  static constexpr int32_t kTextHeight = 27;
  static constexpr int32_t kTextWidthMargin = 16;

  // `owner`: the seat the plate belongs to. Pixel hit testing is on.
  explicit Plaque(Character* owner);
  // Deletes the text and both extra parts.
  ~Plaque() override;

  int32_t HandleEvent(kivEvent& event) override;
  // Hides the plate, its text and the extra parts (the extra prop's cycle
  // is removed first).
  void Hide() override;
  // Shows the plate and its text.
  void Show() override;

  // The lit or dim view of the current room and the user's lobby.
  void SetLit(bool lit);
  // Creates the name text on first use and shows the string clipped to the
  // plate's width.
  void SetText(const std::string& text);
  // The plate to (x + 1, y + 84) of a seat at (x, y), its text with it.
  void MoveToSeat(int32_t seatX, int32_t seatY);

  // Extra parts that hide and die with the plate (owned by it; a plane
  // that deletes one first leaves the plate's pointer cleared).
  kivProp* CreateExtraProp();
  kivView* CreateExtraView();
  Character* GetOwner() const { return owner; }
  kivText* GetText() const { return text; }

 private:
  void PlaceText();

  Character* owner;
  kivText* text = nullptr;
  kivProp* extraProp = nullptr;
  kivView* extraView = nullptr;
};
