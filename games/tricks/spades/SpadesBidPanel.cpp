/*
 * Builds the bidding panel with its number, Show Hand and Nil buttons, all hidden at first, and
 * switches them between the stages before and after the player looks at the hand. Buttons are
 * placed relative to the panel, and a click passes the button's id to the game, which acts on it.
 */
#include "games/tricks/spades/SpadesBidPanel.h"

#include <cstdio>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/spades/SpadesGame.h"

namespace {

constexpr int32_t kPanelPriority = 1;
constexpr int32_t kButtonPriority = 10;
constexpr int32_t kShift = 10;

void PlaceBidButton(SpadesBidButton* b, int32_t view, int32_t x, int32_t y, const char* label) {
  b->SetButtonView(view);
  b->SetLabelFonts(2, 2, 8);
  b->SetLabel(label);
  b->SetPosition(x, y);
  b->InitWithSize(0, 0);
  b->SetPriority(kButtonPriority);
  b->Hide();
}

}  // namespace

void SpadesBidButton::DoClick(int32_t) {
  // The button returns to its normal state before the game reacts; without a running game the
  // click has no further effect.
  SetState(kNormal);
  if (SpadesGame* game = TheSpadesGame()) game->BidButtonClicked(id);
}

SpadesBidPanel::SpadesBidPanel() {
  MakeOwned(panel);
  panel->SetView(kPanelView);
  panel->SetCel(0);
  panel->Init();
  panel->SetPriority(kPanelPriority);
  panel->CenterInPlane();
  panel->SetPosition(panel->GetX() + kShift, panel->GetY());
  panel->Hide();
  // Read after centring and shifting, so the buttons follow the panel's final place.
  const int32_t x = panel->GetX(), y = panel->GetY();
  for (int32_t k = 1; k <= kNumbers; ++k) {
    char label[8];
    std::snprintf(label, sizeof label, "%hd", static_cast<short>(k));
    SpadesBidButton*& b = numbers[k - 1];
    MakeOwned(b, k);
    // Buttons stand 20 apart: number 3 lands at x + 12 + 40 = x + 52.
    PlaceBidButton(b, kNumberView, x + 12 + 20 * (k - 1), y + 12, label);
  }
  MakeOwned(showHand, SpadesBidButton::kShowHand);
  PlaceBidButton(showHand, kWideView, x + 13, y + 51, "Show Hand");
  MakeOwned(nil, SpadesBidButton::kNil);
  PlaceBidButton(nil, kWideView, x + 146, y + 51, "");
}

SpadesBidPanel::~SpadesBidPanel() {
  for (SpadesBidButton*& b : numbers) DeleteOwned(b);
  DeleteOwned(showHand);
  DeleteOwned(nil);
  DeleteOwned(panel);
}

SpadesBidButton* SpadesBidPanel::GetNumber(int32_t bid) const {
  // Nil and other values outside the number row give null, so callers must check.
  return bid >= 1 && bid <= kNumbers ? numbers[bid - 1] : nullptr;
}

void SpadesBidPanel::Hide() {
  if (panel) panel->Hide();
  for (SpadesBidButton* b : numbers)
    if (b) b->Hide();
  if (showHand) showHand->Hide();
  if (nil) nil->Hide();
}

void SpadesBidPanel::ShowBeforeLooking() {
  // Clears whatever the previous stage left visible.
  Hide();
  if (panel) panel->Show();
  if (showHand) {
    showHand->Show();
    showHand->Enable();
  }
  if (nil) {
    nil->SetLabel("Bid Double Nil");
    nil->Show();
    nil->Enable();
  }
  for (SpadesBidButton* b : numbers) {
    if (!b) continue;
    b->Show();
    // Numbers can be seen but not chosen until the hand has been looked at.
    b->Disable();
  }
}

void SpadesBidPanel::ShowAfterLooking() {
  // Show Hand stays visible but dead. The panel itself is not shown here and the Nil button is not
  // enabled, so this relies on ShowBeforeLooking having run.
  if (showHand) showHand->Disable();
  if (nil) {
    nil->SetLabel("Bid Nil");
    nil->Show();
  }
  for (SpadesBidButton* b : numbers) {
    if (!b) continue;
    b->Show();
    b->Enable();
  }
}

bool SpadesBidPanel::IsShown() const { return panel && panel->IsShown(); }
