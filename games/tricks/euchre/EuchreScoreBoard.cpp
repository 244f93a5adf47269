/*
 * Draws the Euchre score board as one view carrying a trump picture and five text parts. Init
 * makes the parts once, places them and leaves everything hidden. ShowBoard then fills them from
 * the table it is given, and HideBoard hides them again. The board keeps no copy of the score, so
 * a change in the table appears only at the next ShowBoard.
 */
#include "games/tricks/euchre/EuchreScoreBoard.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "games/tricks/euchre/EuchreState.h"

namespace {

struct PartPlace {
  int32_t dx, dy, w, font, priority;
};
// Offsets are from the board's top left corner: at the default place (447, 340), the side text
// lands at (485, 349).
constexpr PartPlace kSide{38, 9, 77, 4, 2};
constexpr PartPlace kMadeLabel{26, 33, 60, 2, 5};
constexpr PartPlace kLostLabel{104, 33, 60, 2, 5};
constexpr PartPlace kMadeCount{38, 48, 30, 2, 5};
constexpr PartPlace kLostCount{112, 48, 30, 2, 5};
constexpr int32_t kTrumpDx = 13, kTrumpDy = 11;

// The slot is passed by reference and a filled one is left alone, so calling Init again makes no
// second set of parts.
void MakePart(kivText*& text, const char* words, const PartPlace& at) {
  if (text) return;
  MakeOwned(text);
  text->SetFont(at.font);
  text->SetWidth(at.w);
  text->SetHeight(15);
  text->SetText(words);
  text->Init();
  text->SetPriority(at.priority);
  text->Hide();
}

std::string Number(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

}  // namespace

EuchreScoreBoard::EuchreScoreBoard(bool spaceScenery) : space(spaceScenery) {}

EuchreScoreBoard::~EuchreScoreBoard() {
  DeleteOwned(trumpView);
  DeleteOwned(sideText);
  DeleteOwned(madeLabel);
  DeleteOwned(lostLabel);
  DeleteOwned(madeCount);
  DeleteOwned(lostCount);
}

void EuchreScoreBoard::Init() {
  SetView(space ? kSpaceView : kView);
  SetCel(0);
  if (!trumpView) {
    MakeOwned(trumpView);
    // Suit 1 only gives the view a picture to start with; ShowBoard puts in the real trump.
    trumpView->SetView(kTrumpViews[1]);
    trumpView->SetCel(0);
    trumpView->Init();
    trumpView->SetPriority(2);
    trumpView->Hide();
  }
  MakePart(sideText, "", kSide);
  MakePart(madeLabel, "Made:", kMadeLabel);
  MakePart(lostLabel, "Lost:", kLostLabel);
  MakePart(madeCount, "", kMadeCount);
  MakePart(lostCount, "", kLostCount);
  kivView::Init();
  SetPriority(1);
  SetBoardPosition(kX, kY);
  HideBoard();
}

void EuchreScoreBoard::SetBoardPosition(int32_t x, int32_t y) {
  SetPosition(x, y);
  if (trumpView) trumpView->SetPosition(x + kTrumpDx, y + kTrumpDy);
  const std::pair<kivText*, const PartPlace*> parts[] = {{sideText, &kSide},
                                                         {madeLabel, &kMadeLabel},
                                                         {lostLabel, &kLostLabel},
                                                         {madeCount, &kMadeCount},
                                                         {lostCount, &kLostCount}};
  for (const auto& [text, at] : parts)
    if (text) text->SetPosition(x + at->dx, y + at->dy);
}

void EuchreScoreBoard::ShowBoard(const EuchreTable& t) {
  Show();
  if (madeLabel) madeLabel->Show();
  if (lostLabel) lostLabel->Show();
  // The suit test keeps the index within the four pictures. Without a trump the picture is left as
  // it was.
  if (trumpView && euchre::IsSuit(t.trick.trump)) {
    trumpView->SetView(kTrumpViews[t.trick.trump]);
    trumpView->SetCel(0);
    trumpView->Show();
  }
  // With no maker the seat falls back to South, so the text reads "North/South" and the made count
  // is 0.
  const int32_t makerSeat = t.IsPlayer(t.maker) ? t.SeatOf(t.maker) : int16_t{euchre::kSouthSeat};
  if (sideText) {
    sideText->SetText(makerSeat == euchre::kEastSeat || makerSeat == euchre::kWestSeat
                          ? "East/West"
                          : "North/South");
    sideText->Show();
  }
  const int32_t made = t.IsPlayer(t.maker) ? t.TeamTricks(t.maker) : 0;
  if (madeCount) {
    madeCount->SetText(Number(made).c_str());
    madeCount->Show();
  }
  if (lostCount) {
    // Tricks lost are those played less those made: after 4 tricks with 3 made, this shows 1.
    lostCount->SetText(Number(std::abs(t.trick.tricksPlayed - made)).c_str());
    lostCount->Show();
  }
}

void EuchreScoreBoard::HideBoard() {
  Hide();
  kivFeature* parts[] = {trumpView, sideText, madeLabel, lostLabel, madeCount, lostCount};
  for (kivFeature* f : parts)
    if (f) f->Hide();
}
