/*
 * Runs a pairs game in which two tiles are turned up and judged, for one player or for two who
 * take turns. A tile hands its finished click to the table; the second tile of a pair sets
 * checking and wakes the room's script for the judging step, and NextTurn then opens the grid
 * again or wakes the script for a new round or the end. Tiles still in play sit in the tile list
 * itself and matched ones in its removed list, and the two together own them. Settings pass
 * through the profile's game block, where RestoreState puts the saved ones before LoadSettings
 * reads them.
 */
#include "mahjong/MJMatchTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "mahjong/GameBlockFields.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/RoomMJMatch.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plyr.h"

namespace {

MJMatchTable* gTable = nullptr;

constexpr int32_t kBackPriority = 100;
constexpr int32_t kFacePriority = 10;
constexpr int32_t kNewTilePriority = 10;
constexpr int32_t kMarkerPriority = 2000;
constexpr int32_t kMarkerGap = 15;
constexpr int32_t kPanelPriority = 9010;
constexpr int32_t kTextPriority = 9020;
constexpr int32_t kNotePriority = 9021;
constexpr int32_t kMessageFont = 12;
constexpr int32_t kScoreFont = 2;
// The seats: player 1 at the left, player 2 at the right.
constexpr int32_t kSeatY = 200;
constexpr int32_t kSeat1X = 0, kSeat2X = 525;
// The grid stands centred on the table between the seats.
constexpr int32_t kGridCentreX = 320, kGridCentreY = 240;

using zivode::kAlone;
using zivode::kHeadToHead;

using mjblock::I16;
using mjblock::I32;
using mjblock::SetI16;
using mjblock::SetI32;

void PlaySound(int32_t number) {
  BoardRoom* room = CurrentBoardRoom();
  if (room != nullptr && room->sound) room->sound->Play(number);
}

int32_t Speed() {
  Game* game = TheGame();
  // Without a game a middle value of 4 is used.
  return game ? game->GetGameSpeed() : 4;
}

// Both numbers are handed over each time; a format with a single %d ignores the second. Text
// longer than 47 characters is cut.
std::string Format(const char* format, int32_t a, int32_t b) {
  char text[48];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

MJMatchTable* CurrentMatchTable() { return gTable; }

// --- Tiles ---------------------------------------------------------------------------

MJMatchTile::MJMatchTile(int32_t f, MJMatchTable* owner) : Tile(f), table(owner) {}

int32_t MJMatchTile::HandleEvent(kivEvent& event) {
  // While a pair is being judged no tile reacts, so a third one cannot be turned up.
  if (event.claimed || table == nullptr || table->IsChecking() || !IsShown()) return 0;
  const bool over = HitTestEvent(event) != 0;
  if (event.type == kivEvent::kMouseDown && over && (event.modifiers & kivEvent::kLeftButton)) {
    pressed = 1;
    event.claimed = 1;
  } else if (event.type == kivEvent::kMouseUp && pressed) {
    pressed = 0;
    // The press is forgotten when the button comes up elsewhere, and the event is left for others.
    if (!over) return 0;
    table->notStarted = 0;
    table->TileClicked(this);
    if (plane != nullptr && plane->GetFocus() == this) plane->SetFocus(nullptr);
    event.claimed = 1;
  }
  return event.claimed;
}

// --- The tile list -------------------------------------------------------------------

MJMatchTileList::~MJMatchTileList() {
  // Both lists own their tiles. Each is taken off its list before it is deleted, so no list ever
  // holds a dead pointer.
  for (kivList* list : {static_cast<kivList*>(this), &removed}) {
    while (list->Size() > 0) {
      Object* tile = list->At(list->Size() - 1);
      list->Remove(tile);
      delete tile;
    }
  }
}

MJMatchTile* MJMatchTileList::TileAt(int32_t index) const {
  return static_cast<MJMatchTile*>(At(index));
}

// Searches the tiles in play only; a cell whose tile has been matched gives null.
MJMatchTile* MJMatchTileList::TileAtCell(int32_t column, int32_t row) const {
  for (int32_t i = 0; i < Size(); ++i)
    if (MJMatchTile* t = TileAt(i); t->column == column && t->row == row) return t;
  return nullptr;
}

void MJMatchTileList::RemoveTile(MJMatchTile* tile) {
  // A tile that is not in play is left alone, so removing it twice cannot put it on the removed
  // list twice.
  if (Remove(tile) < 0) return;
  removed.AddToFront(tile);
  count = Size();
}

// Seeded from the clock on first use, unless Seed has already made the generator; a fixed seed
// therefore makes the shuffles repeatable.
Random& MJMatchTileList::GetRandom() {
  if (!random) {
    random = std::make_unique<Random>();
    random->Seed(ClockSeed());
  }
  return *random;
}

void MJMatchTileList::Seed(uint32_t seed) {
  if (!random) random = std::make_unique<Random>();
  random->Seed(seed);
}

// Columns are one and a half tiles apart, and the whole span is centred. For tiles 40 wide, four
// columns would span 3 * 60 + 40 = 220, which puts column 0 at 320 - 110 = 210.
int32_t MJMatchTileList::CellX(int32_t, int32_t width, int32_t column) {
  const int32_t step = Tile::GetWidth() * 3 / 2;
  const int32_t span = (width - 1) * step + Tile::GetWidth();
  return kGridCentreX - span / 2 + column * step;
}

// Rows stand closer, one and a quarter tiles apart. For tiles 48 high, four rows would span 3 * 60
// + 48 = 228 and start at 240 - 114 = 126.
int32_t MJMatchTileList::CellY(int32_t, int32_t height, int32_t row) {
  const int32_t step = Tile::GetHeight() * 5 / 4;
  const int32_t span = (height - 1) * step + Tile::GetHeight();
  return kGridCentreY - span / 2 + row * step;
}

// Collects the tiles of both lists so that existing views serve again, then deletes the surplus or
// makes what is lacking. Both lists are emptied before any tile is deleted. Afterwards every tile
// is in play, in the order of the dealt faces and without a place; Shuffle and LayOut do the rest.
void MJMatchTileList::Resize(MJMatchTable* table, int32_t tiles) {
  std::vector<MJMatchTile*> all;
  for (kivList* list : {static_cast<kivList*>(this), &removed})
    for (int32_t i = 0; i < list->Size(); ++i) all.push_back(static_cast<MJMatchTile*>(list->At(i)));
  RemoveAll();
  removed.RemoveAll();
  while (static_cast<int32_t>(all.size()) > tiles) {
    delete all.back();
    all.pop_back();
  }
  while (static_cast<int32_t>(all.size()) < tiles) {
    auto* t = new MJMatchTile(0, table);
    t->SetView(mjart::kTileMarks);
    t->SetCel(mjart::kBackCel);
    t->SetPriority(kNewTilePriority);
    t->Init();
    t->Hide();
    all.push_back(t);
  }
  const std::vector<int32_t> faces = zivode::DealtFaces(tiles);
  for (size_t i = 0; i < all.size(); ++i) {
    MJMatchTile* t = all[i];
    // Drops an animation that a matched tile may still carry from its removal.
    t->SetCycle(nullptr);
    t->SetFace(i < faces.size() ? faces[i] : 0);
    t->column = t->row = MJMatchTile::kNotPlaced;
    t->pressed = 0;
    AddToEnd(t);
  }
}

// Goes over the places twice and swaps each with one drawn at random, so 16 tiles get 32 swaps. A
// place drawn against itself keeps its tile. The list must already hold this many tiles, as it
// does after Resize.
void MJMatchTileList::Shuffle(int32_t tiles) {
  Random& r = GetRandom();
  for (int32_t i = 0; i < 2 * tiles; ++i) {
    Object* a = At(i % tiles);
    const auto j = static_cast<int32_t>(r.Next(static_cast<uint32_t>(tiles)));
    Object* b = At(j);
    SetAt(i % tiles, b);
    SetAt(j, a);
  }
}

void MJMatchTileList::LayOut(int32_t width, int32_t height, const uint8_t* savedCells) {
  const int32_t tiles = width * height;
  auto place = [&](MJMatchTile* t, int32_t column, int32_t row) {
    t->column = static_cast<uint8_t>(column);
    t->row = static_cast<uint8_t>(row);
    t->SetPosition(CellX(tiles, width, column), CellY(tiles, height, row));
    t->ShowBack(kBackPriority);
  };
  if (savedCells == nullptr) {
    // The shuffled list is laid out row by row: with a width of 4, tile 6 goes to column 2, row 1.
    for (int32_t i = 0; i < Size(); ++i) place(TileAt(i), i % width, i / width);
    return;
  }
  // Each saved cell takes the first unplaced tile of its face; the grid
  // list then holds the placed tiles in row-major order.
  std::vector<MJMatchTile*> unplaced;
  for (int32_t i = 0; i < Size(); ++i) unplaced.push_back(TileAt(i));
  RemoveAll();
  for (int32_t row = 0; row < height; ++row)
    for (int32_t column = 0; column < width; ++column) {
      const uint8_t face = savedCells[zivode::CellOf(column, row)];
      if (face == zivode::kEmptyCell) continue;
      auto it = std::find_if(unplaced.begin(), unplaced.end(),
                             [face](MJMatchTile* t) { return t->GetFace() == face; });
      // A saved face for which no tile is left over leaves its cell empty.
      if (it == unplaced.end()) continue;
      place(*it, column, row);
      AddToEnd(*it);
      unplaced.erase(it);
    }
  // What no cell asked for was matched before the save. It goes to the removed list, so it stays
  // owned and the next deal can use it.
  for (MJMatchTile* t : unplaced) {
    t->Hide();
    removed.AddToEnd(t);
  }
}

void MJMatchTileList::Deal(MJMatchTable* table, int32_t width, int32_t height, int32_t tileSet,
                           const uint8_t* savedCells) {
  const int32_t tiles = width * height;
  Resize(table, tiles);
  for (int32_t i = 0; i < Size(); ++i) TileAt(i)->tileSet = tileSet;
  // A saved grid needs no shuffle, because LayOut picks the tiles by face, and it comes without
  // the deal sound.
  if (savedCells == nullptr) {
    Shuffle(tiles);
    PlaySound(tileSet == 1 ? mjart::kSoundDealEgyptian : mjart::kSoundDeal);
  }
  LayOut(width, height, savedCells);
  // Taken after LayOut, since a saved grid may leave fewer tiles in play than it has cells.
  count = Size();
}

// --- The players ---------------------------------------------------------------------

MJMatchPlayer::MJMatchPlayer(int32_t n, int32_t x, int32_t y, int32_t layoutFlags) : number(n) {
  seat.reset(BoardCharacter::CreateForNextPlayer(x, y, layoutFlags, nullptr));
  MakeOwned(scorePlate);
  scorePlate->SetView(mjart::kMatchScorePlate);
  scorePlate->SetCel(0);
  scorePlate->SetPosition(x + 3, y + 112);
  scorePlate->SetPriority(kTextPriority - 1);
  scorePlate->Init();
  scorePlate->Hide();
  MakeOwned(scoreText);
  scoreText->SetFont(kScoreFont);
  scoreText->SetPosition(x + 3, y + 114);
  scoreText->SetWidth(92);
  scoreText->SetHeight(16);
  scoreText->SetJustify(kJustifyCenter | kJustifyTop);
  scoreText->SetPriority(kTextPriority);
  scoreText->Init();
  scoreText->Hide();
}

MJMatchPlayer::~MJMatchPlayer() {
  DeleteOwned(scoreText);
  DeleteOwned(scorePlate);
  seat.reset();
}

void MJMatchPlayer::ClearCounts() { matches = misses = triplets = run = 0; }

// Head to head shows the matches alone. Otherwise the second number is the tries made: 7 matches
// and 3 misses read "7 for 10".
void MJMatchPlayer::ShowScore(int32_t mode) {
  if (!scoreText) return;
  const std::string text = mode == kHeadToHead ? Format("Matches: %d", matches, 0)
                                               : Format("%d for %d", matches, matches + misses);
  scoreText->SetText(text.c_str());
  scoreText->Show();
  if (scorePlate) scorePlate->Show();
}

void MJMatchPlayer::HideScore() {
  if (scoreText) scoreText->Hide();
  if (scorePlate) scorePlate->Hide();
}

std::string MJMatchPlayer::GetName() const { return seat ? seat->GetName() : ""; }

// --- The round messages --------------------------------------------------------------

MJMatchMessageDisplay::MJMatchMessageDisplay() {
  MakeOwned(panel);
  panel->SetView(mjart::MovedArt(mjart::kMatchMessagePanel));
  panel->SetCel(0);
  panel->SetPosition(0, -8);
  panel->SetPriority(kPanelPriority);
  panel->Init();
  panel->Hide();
  MakeOwned(text);
  text->SetFont(kMessageFont);
  text->SetWidth(186);
  text->SetHeight(89);
  text->SetJustify(kJustifyCenter | kJustifyMiddle);
  text->SetPriority(kTextPriority);
  text->SetPosition(225, 340);
  text->Init();
  text->Hide();
  MakeOwned(note);
  note->SetFont(kMessageFont);
  note->SetPosition(225, 325);
  note->SetWidth(186);
  note->SetHeight(30);
  note->SetJustify(kJustifyCenter | kJustifyMiddle);
  note->SetPriority(kNotePriority);
  note->Init();
  note->Hide();
}

MJMatchMessageDisplay::~MJMatchMessageDisplay() {
  DeleteOwned(panel);
  DeleteOwned(text);
  DeleteOwned(note);
}

void MJMatchMessageDisplay::Show(const std::string& words, const std::string& noteWords) {
  panel->Show();
  text->SetText(words.c_str());
  text->Show();
  note->SetText(noteWords.c_str());
  // An empty note is hidden, so one from an earlier message does not linger.
  if (noteWords.empty())
    note->Hide();
  else
    note->Show();
}

void MJMatchMessageDisplay::Hide() {
  for (kivFeature* f : std::initializer_list<kivFeature*>{panel, text, note})
    if (f) f->Hide();
}

bool MJMatchMessageDisplay::IsShown() const { return panel && panel->IsShown(); }
std::string MJMatchMessageDisplay::GetText() const { return text ? text->GetText() : ""; }
std::string MJMatchMessageDisplay::GetNote() const {
  return note && note->IsShown() ? note->GetText() : "";
}

// --- The three-in-a-row markers ------------------------------------------------------

MJMatchThreeInARowIndicator::MJMatchThreeInARowIndicator(int32_t x, int32_t y) {
  for (int32_t i = 0; i < zivode::kMarkers; ++i) {
    kivView* m = MakeOwned(markers[i]);
    m->SetView(mjart::kMatchMarker);
    m->SetCel(0);
    m->SetPosition(x + kMarkerGap * i, y);
    m->SetPriority(kMarkerPriority - i);
    m->Init();
    m->Hide();
  }
}

MJMatchThreeInARowIndicator::~MJMatchThreeInARowIndicator() {
  for (kivView*& m : markers) DeleteOwned(m);
}

void MJMatchThreeInARowIndicator::Reset() { ShowCount(0); }

// The count is held between 0 and the number of markers, so ShowNext on a full row changes
// nothing.
void MJMatchThreeInARowIndicator::ShowCount(int32_t n) {
  shown = std::clamp(n, 0, zivode::kMarkers);
  for (int32_t i = 0; i < zivode::kMarkers; ++i) {
    if (!markers[i]) continue;
    if (i < shown)
      markers[i]->Show();
    else
      markers[i]->Hide();
  }
}

void MJMatchThreeInARowIndicator::ShowNext() { ShowCount(shown + 1); }

// --- The table -----------------------------------------------------------------------

MJMatchTable::MJMatchTable() {
  gTable = this;
  player1 = std::make_unique<MJMatchPlayer>(1, kSeat1X, kSeatY, 0);
  player2 = std::make_unique<MJMatchPlayer>(2, kSeat2X, kSeatY, kLayoutMirrored);
  toMove = player1.get();
  // Needs both players in place: the second seat decides the mode, and the first one's block is
  // asked for to hold it.
  WriteMode();
}

MJMatchTable::~MJMatchTable() {
  endDialog.reset();
  messages.reset();
  indicator.reset();
  player1.reset();
  player2.reset();
  if (gTable == this) gTable = nullptr;
}

// The first player's own block when a person sits there, else the one of the game's profile. Null
// when there is neither, which the callers test for.
uint8_t* MJMatchTable::Block() {
  if (player1 && player1->seat && player1->seat->IsPerson()) return player1->seat->GetGameBlock();
  Game* game = TheGame();
  return game ? game->profile.GameBlock(kGame) : nullptr;
}

// The mode follows the second seat: head to head while a person sits there.
void MJMatchTable::WriteMode() {
  BoardCharacter* second = player2 ? player2->seat.get() : nullptr;
  const int32_t m = second && second->IsPerson() ? kHeadToHead : kAlone;
  uint8_t* block = Block();
  // An unchanged mode is not written, which spares a save of the block.
  if (block == nullptr || I16(block, kModeOffset) == m) return;
  SetI16(block, kModeOffset, m);
  if (player1->seat) player1->seat->SaveGameBlock();
}

// Values the game does not know are replaced: a bad grid becomes 4 by 4 as a whole, a target other
// than 20, 40 or 60 becomes 20, and the two switches become 0 or 1. Without a block the present
// settings stay.
void MJMatchTable::LoadSettings() {
  const uint8_t* block = Block();
  if (block == nullptr) return;
  mode = I16(block, kModeOffset) == kHeadToHead ? kHeadToHead : kAlone;
  width = I16(block, kWidthOffset);
  height = I16(block, kHeightOffset);
  if (!zivode::IsGrid(width, height)) width = height = 4;
  toWin = I16(block, kToWinOffset);
  if (toWin != 20 && toWin != 40 && toWin != 60) toWin = 20;
  peek = I32(block, kPeekOffset) != 0 ? 1 : 0;
  tileSet = I32(block, kTileSetOffset) == 1 ? 1 : 0;
}

void MJMatchTable::Deal(const uint8_t* savedCells) {
  // Dropped before the deal, because Resize may delete the very tiles they point at.
  first = second = nullptr;
  tiles.Deal(this, width, height, tileSet, savedCells);
}

void MJMatchTable::Wake(int32_t next, int32_t ticks) {
  if (RoomMJMatch* room = CurrentMatchRoom()) room->Wake(next, ticks);
}

void MJMatchTable::ShowTurn() {
  BoardRoom* room = CurrentBoardRoom();
  if (room == nullptr) return;
  // Alone there is no turn to show, so no character is named.
  room->SetTurnCharacter(HeadToHead() && toMove ? toMove->seat.get() : nullptr);
}

// Player 1 sits at the left; player 2 at the right head to head, and his
// seat is empty alone.
void MJMatchTable::ShowSeats() {
  if (player1->seat) player1->seat->Show();
  BoardCharacter* second = player2->seat.get();
  if (second == nullptr) return;
  if (HeadToHead()) {
    second->Show();
    return;
  }
  if (second->GetCharacterNumber() != kEmptyCharacter) second->SetCharacter(kEmptyCharacter, false);
  second->Hide(true);
}

void MJMatchTable::ShowScores() {
  player1->ShowScore(mode);
  if (HeadToHead())
    player2->ShowScore(mode);
  else
    player2->HideScore();
}

// Resets the counts, settings, seats and displays but lays out no tiles; that is left to Deal.
// Head to head it ends by waking the script for the round's start, while alone it returns with no
// wake.
void MJMatchTable::NewGame() {
  if (BoardRoom* room = CurrentBoardRoom(); room && room->boardSave)
    room->boardSave->ForgetCurrentFile();
  player1->ClearCounts();
  player2->ClearCounts();
  toMove = player1.get();
  notStarted = 1;
  ClearTurned();
  round = 1;
  finalScore = currentRun = longestRun = 0;
  LoadSettings();
  if (!messages) messages = std::make_unique<MJMatchMessageDisplay>();
  messages->Hide();
  ShowSeats();
  ShowScores();
  if (HeadToHead()) {
    if (indicator) indicator->Reset();
    // The starter is kept as 0 or 1, while GetPlayer takes the player's number, hence the + 1
    // wherever the two meet.
    starter = static_cast<int32_t>(tiles.GetRandom().Next(2));
    toMove = GetPlayer(starter + 1);
    ShowTurn();
    // Holds off clicks until the script has taken the round's start further.
    checking = 1;
    Wake(RoomMJMatchScript::kRoundStart, 120);
    return;
  }
  starter = 0;
  ShowTurn();
  if (!indicator) {
    BoardCharacter* seat = player1->seat.get();
    const int32_t x = seat ? seat->GetPlaqueAnchorX() : kSeat1X + 50;
    const int32_t y = seat ? seat->GetPlaqueAnchorY() : kSeatY + 84;
    // The row of markers is centred on x: its width is one gap between each two neighbours plus 11
    // for the last marker. Three markers would make 30 + 11 = 41, so the row would start 20 to the
    // left.
    indicator = std::make_unique<MJMatchThreeInARowIndicator>(
        x - (kMarkerGap * (zivode::kMarkers - 1) + 11) / 2, y + 52);
  }
  indicator->Reset();
}

void MJMatchTable::TurnBack(MJMatchTile* tile) {
  // A tile already matched is no longer in the list and must not be shown again.
  if (tile != nullptr && tiles.Contains(tile)) tile->ShowBack(kBackPriority);
}

void MJMatchTable::ClearTurned() {
  TurnBack(first);
  TurnBack(second);
  first = second = nullptr;
}

void MJMatchTable::TileClicked(MJMatchTile* tile) {
  // The tile already turned up is refused as well, or it could be paired with itself.
  if (checking || tile == nullptr || tile == first || !tiles.Contains(tile)) return;
  PlaySound(tileSet == 1 ? mjart::kSoundMatchClickEgyptian : mjart::kSoundMatchClick);
  tile->ShowFace(kFacePriority);
  if (first == nullptr) {
    first = tile;
    return;
  }
  second = tile;
  // Set before the wait begins, so the pair stays as it is until JudgePair has dealt with it.
  checking = 1;
  // Decided now and kept, because the length of the wait depends on it and JudgePair reads it
  // later.
  matched = zivode::Match(first->GetFace(), second->GetFace()) ? 1 : 0;
  Wake(RoomMJMatchScript::kJudge, zivode::JudgeDelay(matched != 0, Speed()));
}

// Two counters run side by side: the player's run starts again after each third match, while
// currentRun goes on until a miss. Six matches in a row give two triplets, a run of 0 and a
// currentRun of 6.
void MJMatchTable::CountRun() {
  ++toMove->run;
  ++currentRun;
  if (toMove->run < 3) return;
  toMove->run = 0;
  ++toMove->triplets;
  Game* game = TheGame();
  if (game && game->GetSoundEffects()) PlaySound(mjart::kSoundTriplet);
  if (indicator) indicator->ShowNext();
}

// The longest run is brought up to date only here, on a miss. A run still open when the game ends
// is taken in by RecordStatistics.
void MJMatchTable::EndRun() {
  longestRun = std::max(longestRun, currentRun);
  currentRun = 0;
  toMove->run = 0;
}

void MJMatchTable::JudgePair() {
  // A judging step with no complete pair, as after a new deal, just opens the grid again.
  if (first == nullptr || second == nullptr) {
    checking = 0;
    return;
  }
  RoomMJMatch* room = CurrentMatchRoom();
  kivScript* script = room ? room->GetScript() : nullptr;
  if (matched) {
    DebugPrint("   Match found!  Removing tiles...\n");
    notStarted = 0;
    // The tiles leave the grid list at once, though they are still on screen for their removal;
    // NextTurn hides them when it is told to remove.
    tiles.RemoveTile(first);
    tiles.RemoveTile(second);
    ++toMove->matches;
    if (!HeadToHead()) CountRun();
    // Set before the removal starts, as the first tile is handed the script. The second gets none,
    // so just one of the two animations is tied to it.
    if (script) script->SetNextState(RoomMJMatchScript::kRemoved);
    first->PlayRemoval(script);
    second->PlayRemoval(nullptr);
  } else {
    DebugPrint("   No match.  Try again...\n");
    ++toMove->misses;
    // Comes before the change of player, because it clears the run of toMove, who has just missed.
    // After a match the same player goes on.
    EndRun();
    ClearTurned();
    if (HeadToHead()) toMove = toMove == player1.get() ? player2.get() : player1.get();
    NextTurn(false);
  }
  ShowScores();
}

// Ends a pair, matched or not, and decides what follows. The tiles are still needed for hiding, so
// first and second are cleared after that. Where the script is woken instead of play going on,
// checking stays set and the grid takes no clicks.
void MJMatchTable::NextTurn(bool remove) {
  if (remove) {
    for (MJMatchTile* t : {first, second}) {
      if (t == nullptr) continue;
      t->SetCycle(nullptr);
      t->Hide();
    }
  }
  first = second = nullptr;
  if (HeadToHead()) ShowTurn();
  // Tested before the grid, so reaching the target ends the game even with tiles left.
  if (HeadToHead() && (player1->matches >= toWin || player2->matches >= toWin)) {
    Wake(RoomMJMatchScript::kEnd, 60);
    return;
  }
  if (tiles.Size() > 0) {
    checking = 0;
    return;
  }
  // An empty grid ends the game for a single player, but head to head it only leads to another
  // round.
  if (HeadToHead())
    Wake(RoomMJMatchScript::kNextRound, 60);
  else
    Wake(RoomMJMatchScript::kEnd, 0);
}

void MJMatchTable::NextRound() {
  ++round;
  // Flips between 0 and 1, so the players take turns at starting. Matches are kept from round to
  // round, since the target is counted over the whole game.
  starter ^= 1;
  Deal(nullptr);
  toMove = GetPlayer(starter + 1);
  checking = 1;
  ShowTurn();
}

void MJMatchTable::ShowAllFaces(bool on) {
  // Goes over the tiles in play only; matched ones stay hidden.
  for (int32_t i = 0; i < tiles.Size(); ++i) {
    MJMatchTile* t = tiles.TileAt(i);
    if (on)
      t->ShowFace(kFacePriority);
    else
      t->ShowBack(kBackPriority);
  }
}

void MJMatchTable::ShowRoundStart() {
  if (!messages) messages = std::make_unique<MJMatchMessageDisplay>();
  const std::string name = GetPlayer(starter + 1)->GetName();
  const std::string text = name + "\nbegins this round";
  // Without the peek setting the note is empty, and Show then hides it.
  const char* note = !peek ? "" : (IsBlackoutRound() ? "Blackout round" : "Get ready to peek");
  messages->Show(text, note);
}

void MJMatchTable::HideMessages() {
  if (messages) messages->Hide();
}

// Null means a tie; RecordStatistics then counts a win for neither player.
MJMatchPlayer* MJMatchTable::Leader() const {
  if (player1->matches == player2->matches) return nullptr;
  return player1->matches > player2->matches ? player1.get() : player2.get();
}

// --- The end -------------------------------------------------------------------------

void MJMatchTable::ShowEndDialog() {
  checking = 1;
  if (!HeadToHead())
    finalScore = zivode::ScoreAlone(GetTileCount(), player1->matches, player1->misses,
                                    player1->triplets)
                     .total;
  // The score is worked out before this, so that it is ready when the dialog is built from the
  // table and when the statistics add it up.
  endDialog = std::make_unique<MJMatchEndDialog>();
  endDialog->Build(*this);
  endDialog->Center();
  endDialog->ShowDialog();
  RecordStatistics();
}

void MJMatchTable::RecordStatistics() {
  if (!HeadToHead()) {
    uint8_t* b = Block();
    if (b == nullptr) return;
    // Read before it is raised, because zero tells the best-score line that this is the first
    // game.
    const int32_t played = I32(b, kPlayedOffset);
    SetI32(b, kPlayedOffset, played + 1);
    mjblock::AddI32(b, kTotalOffset, finalScore);
    // The first game sets the best score, even below zero.
    SetI32(b, kBestOffset, played <= 0 ? finalScore : std::max(I32(b, kBestOffset), finalScore));
    // A game that ends on a match never passes EndRun, so the open run is compared here too.
    SetI32(b, kLongestOffset,
           std::max(I32(b, kLongestOffset), std::max(longestRun, currentRun)));
    if (player1->seat) player1->seat->SaveGameBlock();
    return;
  }
  MJMatchPlayer* leader = Leader();
  for (MJMatchPlayer* p : {player1.get(), player2.get()}) {
    // Only persons have statistics kept; each has the game counted in their own block.
    if (!p->seat || !p->seat->IsPerson()) continue;
    uint8_t* b = p->seat->GetGameBlock();
    if (b == nullptr) continue;
    mjblock::AddI32(b, kChallengePlayedOffset, 1);
    if (p == leader) mjblock::AddI32(b, kChallengeWonOffset, 1);
    p->seat->SaveGameBlock();
  }
}

void MJMatchTable::DeleteDoneDialog() {
  if (endDialog && endDialog->IsDone()) endDialog.reset();
}

bool MJMatchTable::HasDoneDialog() const { return endDialog && endDialog->IsDone(); }

// --- Saved games ---------------------------------------------------------------------

void MJMatchTable::SaveState() {
  zivode::State s;
  s.peek = peek;
  s.toWin = toWin;
  s.width = width;
  s.height = height;
  // Cells start out empty and only tiles in play fill them, so matched tiles are saved as gaps. A
  // single tile lying face up is not noted, and after a restore it lies face down like the rest.
  s.cells.fill(zivode::kEmptyCell);
  for (int32_t i = 0; i < tiles.Size(); ++i) {
    const MJMatchTile* t = tiles.TileAt(i);
    if (t->column < width && t->row < height)
      s.cells[static_cast<size_t>(zivode::CellOf(t->column, t->row))] =
          static_cast<uint8_t>(t->GetFace());
  }
  s.mode = mode;
  s.toMove = toMove ? toMove->number : 1;
  s.tileSet = tileSet;
  s.round = round;
  s.run = currentRun;
  s.longestRun = longestRun;
  s.starter = starter;
  s.matches[0] = player1->matches;
  s.matches[1] = player2->matches;
  // Misses, triplets and the short run are stored for player 1 alone; head to head the score shows
  // nothing but matches.
  s.misses = player1->misses;
  s.triplets = player1->triplets;
  s.playerRun = player1->run;
  zivode::Encode(s, state);
}

void MJMatchTable::RestoreState(bool withSeats) {
  zivode::State s;
  const zivode::Problem problem = zivode::Check(state, sizeof state);
  // Tested before anything is touched, so a refused state leaves the present game as it is.
  if (problem != zivode::Problem::kNone || !zivode::Decode(state, sizeof state, s)) {
    DebugPrint("Zivode Razir: saved state refused (problem %d)\n", static_cast<int>(problem));
    return;
  }
  if (uint8_t* b = Block()) {
    SetI16(b, kModeOffset, s.mode);
    SetI16(b, kWidthOffset, s.width);
    SetI16(b, kHeightOffset, s.height);
    SetI16(b, kToWinOffset, s.toWin);
    SetI32(b, kPeekOffset, s.peek);
    SetI32(b, kTileSetOffset, s.tileSet);
  }
  // Reads back what was just written, so saved settings pass the same checks as stored ones. It
  // must come before Deal, which takes the grid's size and tile set from them.
  LoadSettings();
  if (endDialog) endDialog->MarkDone();
  HideMessages();
  Deal(s.cells.data());
  player1->ClearCounts();
  player2->ClearCounts();
  player1->matches = s.matches[0];
  player2->matches = s.matches[1];
  player1->misses = s.misses;
  player1->triplets = s.triplets;
  player1->run = s.playerRun;
  round = s.round;
  currentRun = s.run;
  longestRun = s.longestRun;
  starter = s.starter;
  // Done before ShowSeats, which empties and hides the second seat when one player is alone.
  if (withSeats) {
    if (player1->seat) player1->seat->RestoreSeat(0, true);
    if (player2->seat) player2->seat->RestoreSeat(1, true);
  }
  ShowSeats();
  if (player1->seat) player1->seat->SaveGameBlock();
  // A single player is always the one to move, whatever number was saved.
  toMove = HeadToHead() ? GetPlayer(s.toMove) : player1.get();
  if (indicator) indicator->ShowCount(HeadToHead() ? 0 : player1->triplets);
  notStarted = 0;
  ShowScores();
  ShowTurn();
  // The game goes on where it stood: a grid to play, or the end of a
  // round or of the game that was due when it was saved.
  checking = 1;
  if (HeadToHead() && (player1->matches >= toWin || player2->matches >= toWin))
    Wake(RoomMJMatchScript::kEnd, 0);
  else if (tiles.Size() == 0)
    Wake(HeadToHead() ? RoomMJMatchScript::kNextRound : RoomMJMatchScript::kEnd, 0);
  else
    Wake(RoomMJMatchScript::kWaiting, 0);
}

void MJMatchTable::WritePlayers() {
  BoardRoom* room = CurrentBoardRoom();
  if (room == nullptr || !room->boardSave) return;
  room->boardSave->SetPlayerRecord(0, player1->seat.get());
  room->boardSave->SetPlayerRecord(1, player2->seat.get());
}
