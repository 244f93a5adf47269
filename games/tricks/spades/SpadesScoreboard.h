// The Spades scoreboard in the upper-left corner: for each partnership the
// two names and the score with its bags ("120\n3 bags"). The board's
// picture follows the player's lobby (the space station has its own).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

class kivText;
class kivView;

class SpadesScoreboard {
 public:
  static constexpr int32_t kView = 25205;
  static constexpr int32_t kSpaceView = 25212;

  // The board at (3, 3) and its four texts, shown.
  SpadesScoreboard();
  ~SpadesScoreboard();
  SpadesScoreboard(const SpadesScoreboard&) = delete;
  SpadesScoreboard& operator=(const SpadesScoreboard&) = delete;

  // The picture for the user's lobby.
  void ChoosePicture();
  // Row 0 North-South (South first), row 1 East-West (East first).
  void SetTeam(int32_t row, const std::string& first, const std::string& second, int16_t score,
               int16_t bags);

  kivText* Names(int32_t row) const { return names[row & 1]; }
  kivText* Score(int32_t row) const { return scores[row & 1]; }
  kivView* GetBoard() const { return board; }

 private:
  kivView* board = nullptr;
  kivText* names[2] = {};
  kivText* scores[2] = {};
};
