/*
 * Lets a card be dragged with the left button and ties its picture to its face and its one-byte
 * code. The press records priority, position and grab point, which the moves and the release then
 * rely on.
 */
#include "shell/cards/PavixCard.h"

#include "engine/kiv/kivEvent.h"
#include "shell/cards/CardLook.h"

PavixCard::PavixCard() = default;

void PavixCard::Init() { kivProp::Init(); }

int32_t PavixCard::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  // A dragged card skips the hit test, so a pointer that outruns it still moves it.
  if (!dragging && !HitTestEvent(event)) return 0;
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (event.modifiers & kivEvent::kRightButton) {
        event.claimed = 1;
      } else if ((event.modifiers & kivEvent::kLeftButton) && !dragging) {
        savedPriority = priority;
        homeX = GetX();
        homeY = GetY();
        SetPriority(kDragPriority);
        dragging = 1;
        // The grab offset keeps the card from jumping: pressed at x 110 with the card at 100, a
        // move to 150 puts it at 140.
        grabX = event.x - GetX();
        grabY = event.y - GetY();
        event.claimed = 1;
      }
      break;
    case kivEvent::kMouseMove:
      if (dragging) {
        SetPosition(event.x - grabX, event.y - grabY);
        event.claimed = 1;
      }
      break;
    case kivEvent::kMouseUp:
      if (dragging && (event.modifiers & kivEvent::kLeftButton)) {
        SetPriority(savedPriority);
        SetPosition(event.x - grabX, event.y - grabY);
        dragging = 0;
        event.claimed = 1;
        return 1;
      }
      break;
    default:
      break;
  }
  return event.claimed;
}

void PavixCard::ShowFace() {
  faceUp = 1;
  if (GetView() != faceView) SetView(faceView);
  Show();
}

void PavixCard::ShowBack() {
  faceUp = 0;
  if (GetView() != backView) SetView(backView);
  Show();
}

int32_t PavixCard::GetCode() const { return ((suit & 0x0F) << 4 | (rank & 0x0F)) & 0xFF; }

void PavixCard::SetFromCode(int32_t code) {
  // The masks undo the sign: 0xF3 becomes -13, giving rank 3 and suit 15. The suit field keeps 15,
  // while CardFaceView clamps it to 3 for the picture.
  const int32_t signedCode = static_cast<int8_t>(static_cast<uint8_t>(code & 0xFF));
  rank = signedCode & 0x0F;
  suit = (signedCode >> 4) & 0x0F;
  faceView = CardFaceView(CurrentCardFaceSet(), rank, suit);
}

void PavixCard::ResetState() {
  faceUp = 0;
  placed = 0;
}

void PavixCard::SaveHomePosition() {
  homeX = GetX();
  homeY = GetY();
}
