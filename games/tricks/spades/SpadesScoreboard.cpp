#include "games/tricks/spades/SpadesScoreboard.h"

#include <cstdio>

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"

namespace {

constexpr int32_t kBoardPriority = 1;
constexpr int32_t kTextPriority = 10;
constexpr int32_t kFont = 4;
constexpr int32_t kLineHeight = 12;
constexpr int32_t kRowY[2] = {9, 49};

kivText* MakeText(kivText*& slot, int32_t x, int32_t y, int32_t w, int32_t h) {
  MakeOwned(slot);
  // The line height takes effect at the font change, so it comes first:
  // two lines of the font's own height would not fit the 28-pixel row.
  slot->SetLineHeight(kLineHeight);
  slot->SetFont(kFont);
  slot->SetWidth(w);
  slot->SetHeight(h);
  slot->SetPosition(x, y);
  slot->Init();
  slot->SetPriority(kTextPriority);
  slot->Show();
  return slot;
}

}  // namespace

SpadesScoreboard::SpadesScoreboard() {
  MakeOwned(board);
  board->SetView(BoardRoom::IsSpaceLocation() ? kSpaceView : kView);
  board->SetCel(0);
  board->SetPosition(3, 3);
  board->Init();
  board->SetPriority(kBoardPriority);
  board->Show();
  for (int32_t row = 0; row < 2; ++row) {
    MakeText(names[row], 11, kRowY[row], 88, 28);
    MakeText(scores[row], 104, kRowY[row], 50, 28);
  }
}

SpadesScoreboard::~SpadesScoreboard() {
  for (int32_t row = 0; row < 2; ++row) {
    DeleteOwned(names[row]);
    DeleteOwned(scores[row]);
  }
  DeleteOwned(board);
}

void SpadesScoreboard::ChoosePicture() {
  if (board) board->SetView(BoardRoom::IsSpaceLocation() ? kSpaceView : kView);
}

void SpadesScoreboard::SetTeam(int32_t row, const std::string& first, const std::string& second,
                               int16_t score, int16_t bags) {
  kivText* text = names[row & 1];
  if (text) {
    // The first name and " &" as far as the width allows; the second name
    // takes the "&" when it was cut off.
    text->SetTextClipped((first + " &").c_str());
    const std::string line = text->GetText();
    const char* join = !line.empty() && line.back() == '&' ? "" : "& ";
    char both[160];
    std::snprintf(both, sizeof both, "%s\n%s%s", line.c_str(), join, second.c_str());
    text->SetText(both);
  }
  if (kivText* s = scores[row & 1]) {
    char value[48];
    std::snprintf(value, sizeof value, "%hd\n%hd bag%s", score, bags, bags == 1 ? "" : "s");
    s->SetText(value);
  }
}
