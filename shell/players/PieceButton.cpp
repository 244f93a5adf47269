/*
 * Draws a raised or sunken box with a picture in it and tracks the mouse from press to release to
 * select one member of a group. Setup comes first, since it creates the picture and stores the
 * group. After that HandleEvent changes the state flags and redraws through Refresh, while Show
 * turns those flags into colours, picture position and opacity.
 */
#include "shell/players/PieceButton.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0xA1A1A1;          // 161/161/161
constexpr uint32_t kSelectedFace = 0xF0F0F0;  // 240/240/240
constexpr uint32_t kRaisedFace = 0xDDDDDD;    // 221/221/221
constexpr uint8_t kDisabledOpacity = 128;
constexpr int32_t kPressedInset = 6;
constexpr int32_t kRaisedInset = 5;

}  // namespace

PieceButton::~PieceButton() { DeleteOwned(picture); }

void PieceButton::Setup(int32_t buttonId, PieceButton* const* members, int32_t count, int32_t view,
                        int32_t cel, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t offsetX, int32_t offsetY) {
  EmbossedRect::Init();
  id = static_cast<int16_t>(buttonId);
  group = members;
  // A null array or a negative count gives size 0, so the release loop touches no member.
  groupSize = members && count > 0 ? count : 0;
  SetPriority(kPriority);
  SetPosition(x, y);
  MakeOwned(picture);
  picture->SetPlane(plane);
  picture->SetView(view);
  picture->SetCel(cel);
  picture->SetPriority(kPriority + kPictureAbove);
  picture->Init();
  // The picture has its view and cel by now, so its size can be used. The bit replaces the whole
  // value: a picture 40 wide gives a box 50 wide.
  if (width & kFitToPicture) width = picture->GetWidth() + kFitMargin;
  if (height & kFitToPicture) height = picture->GetHeight() + kFitMargin;
  SetSize(width, height);
  pictureX = static_cast<int16_t>(offsetX);
  pictureY = static_cast<int16_t>(offsetY);
  pressed = selected = disabled = tracking = 0;
}

void PieceButton::Show() {
  SetShadowColorRGB(pressed ? kGrey : kWhite);
  SetHighlightColorRGB(pressed ? kWhite : kGrey);
  SetFaceColorRGB(selected ? kSelectedFace : kRaisedFace);
  EmbossedRect::Show();
  if (!picture) return;
  int32_t inset = pressed ? kPressedInset : kRaisedInset;
  // The view's position is its origin; the cel's corner lies at its offset.
  picture->SetPosition(left + pictureX + inset - picture->GetCelOffsetX(),
                       top + pictureY + inset - picture->GetCelOffsetY());
  picture->SetOpacity(disabled ? kDisabledOpacity : 255);
  picture->Show();
}

void PieceButton::Hide() {
  EmbossedRect::Hide();
  if (picture) picture->Hide();
}

void PieceButton::Refresh() {
  if (IsShown()) Show();
}

bool PieceButton::OnBox(const kivEvent& event) {
  return event.x >= left && event.x <= right && event.y >= top && event.y <= bottom;
}

int32_t PieceButton::HandleEvent(kivEvent& event) {
  if (event.claimed || disabled || hidden) return 0;
  bool on = OnBox(event);
  // A member selected by a click stays pressed, so a second click on it starts no tracking and
  // changes nothing.
  if (event.type == kivEvent::kMouseDown && (event.modifiers & kivEvent::kLeftButton) && on &&
      !pressed) {
    event.claimed = 1;
    pressed = 1;
    tracking = 1;
    Refresh();
    return 1;
  }
  if (!tracking) return 0;
  if (event.type == kivEvent::kMouseMove) {
    // Redraws only when the pointer crosses the box's edge, not on each move.
    if (pressed != (on ? 1 : 0)) {
      pressed = on ? 1 : 0;
      Refresh();
    }
    return 0;
  }
  if (event.type != kivEvent::kMouseUp || !(event.modifiers & kivEvent::kLeftButton)) return 0;
  event.claimed = 1;
  tracking = 0;
  // A release off the box drops the press and leaves the group's selection as it was.
  if (!on) {
    pressed = 0;
    Refresh();
    return 1;
  }
  // This member is in the group too, so its own flags are cleared here and must be set after the
  // loop.
  for (int32_t i = 0; i < groupSize; ++i) {
    PieceButton* member = group[i];
    if (!member) continue;
    member->selected = member->pressed = 0;
    member->Refresh();
  }
  pressed = selected = 1;
  Refresh();
  return 1;
}
