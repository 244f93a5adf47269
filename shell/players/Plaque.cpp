/*
 * Keeps a name text and two optional extra parts in step with a plate view. The text does not
 * exist until the first SetText, so the other methods test for it before moving, showing or hiding
 * it. Hide covers the extra parts as well, but Show brings back only the plate and its text.
 */
#include "shell/players/Plaque.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "shell/Game.h"
#include "shell/players/SeatRules.h"

Plaque::Plaque(Character* seatOwner) : owner(seatOwner) { SetPixelHitTest(1); }

Plaque::~Plaque() {
  DeleteOwned(text);
  DeleteOwned(extraProp);
  DeleteOwned(extraView);
}

int32_t Plaque::HandleEvent(kivEvent& event) { return event.claimed; }

void Plaque::Hide() {
  kivView::Hide();
  if (text) text->Hide();
  if (extraProp) {
    extraProp->SetCycle(nullptr);
    extraProp->Hide();
  }
  if (extraView) extraView->Hide();
}

void Plaque::Show() {
  kivView::Show();
  if (text) text->Show();
}

void Plaque::SetLit(bool lit) {
  Game* game = TheGame();
  int32_t room = game ? game->GetRoomNumber() : -1;
  int32_t location = game ? game->GetLocationRoom() : 0;
  SetView(PlaqueViewOf(room, location, lit));
}

void Plaque::PlaceText() {
  if (text) text->SetPosition(GetX() + kPlaqueTextOffsetX, GetY());
}

void Plaque::SetText(const std::string& string) {
  if (text == nullptr) {
    MakeOwned(text);
    text->SetPlane(GetPlane());
  }
  text->SetFont(kFont);
  PlaceText();
  // Taken from the plate's current width on each call: a plate 120 wide leaves 104 for the name.
  text->SetWidth(GetWidth() - kTextWidthMargin);
  text->SetHeight(kTextHeight);
  text->SetJustify(kJustifyCenter | kJustifyMiddle);
  text->SetPriority(GetPriority() + 1);
  text->SetTextClipped(string.c_str());
  // Later calls find the text on its plane and only change its string and layout.
  if (!text->IsOnPlane()) text->Init();
}

void Plaque::MoveToSeat(int32_t seatX, int32_t seatY) {
  SetPosition(seatX + kPlaqueOffsetX, seatY + kPlaqueOffsetY);
  PlaceText();
}

kivProp* Plaque::CreateExtraProp() { return MakeOwned(extraProp); }

kivView* Plaque::CreateExtraView() { return MakeOwned(extraView); }
