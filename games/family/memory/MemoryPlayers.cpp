/*
 * Builds and drives what the table shows of its people: the seats with their counts, the streak
 * lamps and the round banner, and books finished games in each person's profile block. The views
 * and texts are created hidden by the constructors, and later calls show, hide or reword them.
 * They sit in raw pointers filled through MakeOwned and released through DeleteOwned in the
 * destructors. A result is changed in the character's block in memory first and then saved in the
 * same call.
 */
#include "games/family/memory/MemoryPlayers.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "engine/ByteReader.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/family/memory/MemoryArt.h"
#include "shell/BlockWriter.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

namespace {

// Player 0 at the left, player 1 at the right, mirrored.
constexpr int32_t kSeatX[2] = {5, 531};
constexpr int32_t kSeatY = 222;
constexpr int32_t kMirrored = 4;
constexpr int32_t kCountFont = 2;
constexpr int32_t kCountPriority = 201;
constexpr int32_t kLampPriority = 2000;
constexpr int32_t kLampGap = 15;
constexpr int32_t kBannerPriority = 9010;
constexpr int32_t kBannerPicturePriority = 9005;
constexpr int32_t kBannerTextPriority = 9020;
constexpr int32_t kBannerNotePriority = 9021;
constexpr int32_t kBannerFont = 12;

// Block 12's statistics.
constexpr size_t kSoloPlayed = 20;
constexpr size_t kSoloBest = 24;
constexpr size_t kSoloTotal = 28;
constexpr size_t kHeadToHeadWon = 32;
constexpr size_t kHeadToHeadPlayed = 36;

// The offset counts bytes from the block's start. The cast back to signed keeps a negative score
// negative.
int32_t Field(const uint8_t* block, size_t at) {
  ByteReader r(block, UserProfile::kGameBlockSize);
  r.Seek(at);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

// Changes the block in memory only; the caller must follow with SaveGameBlock.
void SetField(uint8_t* block, size_t at, int32_t value) {
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(at);
  w.WriteI32(value);
}

// Two full-length numbers in "%d for %d" need 28 bytes with the terminator, so 48 is enough. A
// format with one %d ignores b.
std::string Format(const char* format, int32_t a, int32_t b = 0) {
  char text[48];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// The slot is a reference to the owner's member, which is how the destructor later finds the
// object to delete.
kivText* MakeText(kivText*& slot, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t priority) {
  kivText* t = MakeOwned(slot);
  t->SetFont(font);
  t->SetPosition(x, y);
  t->SetWidth(w);
  t->SetHeight(h);
  t->SetJustify(kJustifyCenter | kJustifyMiddle);
  t->SetPriority(priority);
  t->Init();
  t->Hide();
  return t;
}

kivView* MakeView(kivView*& slot, int32_t view, int32_t x, int32_t y, int32_t priority) {
  kivView* v = MakeOwned(slot);
  v->SetView(view);
  v->SetCel(0);
  v->SetPosition(x, y);
  v->SetPriority(priority);
  v->Init();
  v->Hide();
  return v;
}

}  // namespace

// --- A player ------------------------------------------------------------------

MemoryPlayer::MemoryPlayer(int32_t index) {
  // An index other than 1 takes the left seat, so kSeatX is not read out of range.
  const int32_t i = index == 1 ? 1 : 0;
  const int32_t x = kSeatX[i];
  // Each call takes the next signed-in person, so the order in which the players are constructed
  // decides who sits where.
  character.reset(
      BoardCharacter::CreateForNextPlayer(x, kSeatY, i == 1 ? kMirrored : 0, nullptr));
  MakeView(plate, memart::kScorePlateView, x + 3, kSeatY + 112, kCountPriority - 1);
  // For player 0 the count lands at (8, 336), two pixels below the plate's top, with the plate one
  // priority lower.
  MakeText(count, kCountFont, x + 3, kSeatY + 114, 92, 16, kCountPriority);
  // This text is not empty, so a Show before the first SetCount displays it with its plate.
  count->SetText("Hey there");
}

MemoryPlayer::~MemoryPlayer() {
  DeleteOwned(count);
  DeleteOwned(plate);
  character.reset();
}

// An empty count stays hidden, and its plate with it, so no bare plate appears under the name.
void MemoryPlayer::Show() {
  if (character) character->Show();
  if (count && count->GetText()[0] != 0) {
    count->Show();
    if (plate) plate->Show();
  }
}

// The count's text is kept, so the next Show brings the same count back.
void MemoryPlayer::Hide() {
  if (character) character->Hide(true);
  for (kivFeature* f : std::initializer_list<kivFeature*>{count, plate})
    if (f) f->Hide();
}

// The text is stored even when empty, because Show reads it to decide whether count and plate
// appear. A non-empty text shows both at once, even after Hide.
void MemoryPlayer::SetCount(const std::string& text) {
  if (!count) return;
  count->SetText(text.c_str());
  if (text.empty()) {
    count->Hide();
    if (plate) plate->Hide();
  } else {
    count->Show();
    if (plate) plate->Show();
  }
}

// 3 matches and 5 misses give "3 for 8".
void MemoryPlayer::ShowSoloCount(int32_t matches, int32_t misses) {
  SetCount(matches == 0 && misses == 0 ? std::string()
                                       : Format("%d for %d", matches, matches + misses));
}

void MemoryPlayer::ShowMatches(int32_t pairs) { SetCount(Format("Matches: %d", pairs)); }

std::string MemoryPlayer::GetCountText() const {
  return count && count->IsShown() ? count->GetText() : "";
}

std::string MemoryPlayer::GetName() const { return character ? character->GetName() : ""; }

// Does nothing for a character that is not a person or has no block. Otherwise a score of 9 on 3
// games, best 12 and total 30 leaves 4, 12 and 39.
void MemoryPlayer::RecordSoloScore(int32_t score) {
  uint8_t* b = character && character->IsPerson() ? character->GetGameBlock() : nullptr;
  if (b == nullptr) return;
  // Read before the count goes up, since the best-score test below needs the number of earlier
  // games.
  const int32_t played = Field(b, kSoloPlayed);
  SetField(b, kSoloPlayed, played + 1);
  SetField(b, kSoloTotal, Field(b, kSoloTotal) + score);
  // The first game sets the best score, even below zero.
  if (played <= 0 || score > Field(b, kSoloBest)) SetField(b, kSoloBest, score);
  character->SaveGameBlock();
}

// A loss raises only the games played, so each player's block needs its own call.
void MemoryPlayer::RecordHeadToHeadResult(bool won) {
  uint8_t* b = character && character->IsPerson() ? character->GetGameBlock() : nullptr;
  if (b == nullptr) return;
  SetField(b, kHeadToHeadPlayed, Field(b, kHeadToHeadPlayed) + 1);
  if (won) SetField(b, kHeadToHeadWon, Field(b, kHeadToHeadWon) + 1);
  character->SaveGameBlock();
}

// --- The lamps -------------------------------------------------------------------

MemoryIndicator::MemoryIndicator(int32_t x, int32_t y) {
  // Lamps stand 15 pixels apart with falling priority: the sixth is at x + 75 with priority 1995.
  for (int32_t i = 0; i < memory::kLamps; ++i)
    MakeView(lamps[i], memart::kLampView, x + kLampGap * i, y, kLampPriority - i);
}

MemoryIndicator::~MemoryIndicator() {
  for (kivView*& lamp : lamps) DeleteOwned(lamp);
}

// Lamps from n on are hidden, so the row can shrink as well as grow. Out-of-range values are
// clamped before being stored: 9 lights six, -1 none.
void MemoryIndicator::Light(int32_t n) {
  lit = std::clamp(n, 0, memory::kLamps);
  for (int32_t i = 0; i < memory::kLamps; ++i) {
    if (!lamps[i]) continue;
    if (i < lit)
      lamps[i]->Show();
    else
      lamps[i]->Hide();
  }
}

// --- The round banner ------------------------------------------------------------

MemoryPlayerStart::MemoryPlayerStart() {
  // With reduced resources the whole banner sits 150 pixels higher and the picture is not created,
  // so its pointer stays null. Show repeats these text positions and must change with them.
  const bool reduced = Startup().reducedResources != 0;
  MakeView(panel, memart::kBannerView, 0, reduced ? -158 : -8, kBannerPriority);
  if (!reduced) MakeView(picture, memart::kBannerPictureView, 0, 0, kBannerPicturePriority);
  MakeText(text, kBannerFont, 225, reduced ? 168 : 318, 186, 89, kBannerTextPriority);
  MakeText(note, kBannerFont, 225, reduced ? 175 : 325, 186, 30, kBannerNotePriority);
}

MemoryPlayerStart::~MemoryPlayerStart() {
  DeleteOwned(panel);
  DeleteOwned(picture);
  DeleteOwned(text);
  DeleteOwned(note);
}

void MemoryPlayerStart::Show(const std::string& name, bool withPicture, Kind kind) {
  const bool reduced = Startup().reducedResources != 0;
  if (panel) panel->Show();
  if (picture) {
    if (withPicture && !reduced)
      picture->Show();
    else
      picture->Hide();
  }
  const std::string words = name + "\nbegins this round";
  text->SetText(words.c_str());
  // An earlier banner with a note may have left the name 22 pixels lower, so its place is set anew
  // each time.
  text->SetPosition(225, reduced ? 168 : 318);
  if (kind == kPlain) {
    note->Hide();
  } else {
    note->SetText(kind == kPeek ? "Get ready to peek" : "Blackout round");
    note->Show();
    // The note stands above the name, inside the panel.
    text->SetPosition(225, reduced ? 190 : 340);
  }
  text->Show();
}

void MemoryPlayerStart::Hide() {
  for (kivFeature* f : std::initializer_list<kivFeature*>{panel, picture, text, note})
    if (f) f->Hide();
}

// The panel is shown in every banner, so it answers for the whole.
bool MemoryPlayerStart::IsShown() const { return panel && panel->IsShown(); }
std::string MemoryPlayerStart::GetText() const { return text ? text->GetText() : ""; }
std::string MemoryPlayerStart::GetNote() const {
  return note && note->IsShown() ? note->GetText() : "";
}
