/*
 * Shows a modal dialog of per-player game statistics, with tabs that choose the game and a list
 * that chooses the profile. Picking a tab or a player leads to ShowPlayerStats, which loads that
 * profile, takes the game's raw block out of it and has a formatter for that game turn fixed byte
 * offsets into text lines. The controls find the dialog through the global gStatsDialog. Clear
 * only marks a game on the player's list entry, and the lines then show the block as if cleared;
 * the profile files change when OK runs CommitAndClose, while Cancel drops the marks.
 */
#include "dialogs/StatsDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "dialogs/ControlsPlacement.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivTabGroup.h"
#include "engine/controls/kivText.h"
#include "platform/Files.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"

// The one open dialog, or null. OpenStatsDialog sets it; Close and the destructor reset it. The
// controls' handlers test it before use, because a click can arrive when no dialog is open.
StatsDialog* gStatsDialog = nullptr;

namespace {

// The tab being clicked while its lines are built (-1 none).
int32_t gClickedTab = -1;

constexpr int32_t kOkView = 25009;
constexpr int32_t kButtonView = 25010;
constexpr int32_t kListFrame = 25049;
constexpr int32_t kFirstTabView = 25017;
constexpr int32_t kTabView = 25018;
constexpr int32_t kNarrowTabWidth = 88;  // of picture 25017
constexpr int32_t kWideTabWidth = 97;    // of picture 25018
// The tab group's fonts: unselected, unselected under the pointer,
// selected, selected under the pointer.
constexpr int32_t kTabFonts[4] = {5, 6, 2, 3};
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr int32_t kProfileFiles = 100;
constexpr int32_t kFirstSolitaire = 100;
constexpr int32_t kSolitaireGames = 50;
// The block holds one 4-byte word for each solitaire game from here on: 200 + 4 * 50 = 400, so the
// number of the last game played, at kLastSolitaire, follows directly after the table.
constexpr size_t kSolitaireStats = 200;
constexpr size_t kLastSolitaire = 400;
constexpr size_t kBlock = UserProfile::kGameBlockSize;
constexpr const char* kCaption = "Clear Statistics";

// Indexed by game number minus kFirstSolitaire, so the order is fixed: entry 0 is game 100 and
// entry 49 is game 149. The same index picks the game's word in the block, so moving a name would
// put it beside another game's figures.
const char* const kSolitaireNames[kSolitaireGames] = {
    "Aces Up",       "Baker's Dozen",   "Beleaguered Castle",
    "Bowling",       "Bristol",         "Calculation",
    "Canfield",      "Cribbage Square", "Eagle Wing",
    "Eight Off",     "Eliminator",      "Flower Garden",
    "Fortress",      "Four Free",       "Gaps",
    "Golf",          "Klondike",        "La Belle Lucie",
    "Nestor",        "Penguin",         "Poker Square",
    "Pyramid",       "Scorpion",        "Seahaven Towers",
    "Shamrocks",     "Slide",           "Spiderette",
    "Strategy",      "Triplets",        "Yukon",
    "Fast 21",       "Best 21",         "Baroness",
    "Betsy",         "Fourseasons",     "Euchre",
    "Sultan",        "Mount Olympus",   "Spider",
    "Colorado",      "Red and Black",   "Terrace",
    "Forty Thieves", "Aces and Kings",  "Batsford",
    "Clock",         "3 Towers",        "Sum 11",
    "Pick 2",        "Alhambra",
};

// The solitaire games whose statistics keep an average score, not wins.
bool KeepsAverageScore(int32_t game) {
  // By kSolitaireNames these are Bowling, Cribbage Square, Poker Square and Slide. For them the
  // low half of the statistics word is an average score; for the others it is a count of wins.
  return game == 103 || game == 107 || game == 120 || game == 125;
}

// One game's block as read for the lines.
class Block {
 public:
  // Copies a whole block, so the caller must supply at least kBlock readable bytes.
  explicit Block(const uint8_t* bytes) { std::memcpy(data, bytes, kBlock); }
  // Reads a little-endian word byte by byte, so neither the host's byte order nor alignment
  // matters: 2C 01 00 00 gives 300. The bytes are widened to unsigned first, because shifting a
  // set top bit into a signed int is not portable. An offset that would run past the block reads
  // as 0.
  int32_t I32(size_t at) const {
    if (at + 4 > kBlock) return 0;
    return static_cast<int32_t>(
        static_cast<uint32_t>(data[at]) | (static_cast<uint32_t>(data[at + 1]) << 8) |
        (static_cast<uint32_t>(data[at + 2]) << 16) | (static_cast<uint32_t>(data[at + 3]) << 24));
  }
  // The byte is signed, so FF reads as -1, not 255.
  int32_t I8(size_t at) const { return at < kBlock ? static_cast<int8_t>(data[at]) : 0; }
  // Gathers eight little-endian bytes from the highest down, then copies the bit pattern into a
  // double; a plain cast would convert the integer's value instead.
  double Real(size_t at) const {
    if (at + 8 > kBlock) return 0;
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | data[at + static_cast<size_t>(i)];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  uint8_t data[kBlock];
};

// won / played x 100 as a real number; 0 when nothing was played.
double Percent(int32_t won, int32_t played) {
  // Both operands become double before the division; integer division would turn 3 of 8 into 0
  // instead of 37.5.
  return played == 0 ? 0.0 : static_cast<double>(won) / static_cast<double>(played) * 100.0;
}

// Works like printf: a std::string argument must be passed as c_str(), and a literal percent sign
// is written %%. Text longer than kLineLength - 1 characters is cut off, not overrun.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char line[StatsDialog::kLineLength];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

// With 3 wins in 8 games and "Games won" this gives "Games won: 3 (37.50%)".
std::string WonLine(const char* what, int32_t won, int32_t played) {
  return Format("%s: %d (%.2f%%)", what, won, Percent(won, played));
}

// Widens before negating, since -INT32_MIN does not fit in 32 bits; here it gives 2147483648.
int64_t Magnitude(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

int32_t CurrentRoom() { return gGame ? gGame->GetRoomNumber() : -1; }

// The link's gameNumber function may be unset, in which case -1 stands for no current game and
// SolitaireLines falls back to the last one stored in the block.
int32_t CurrentSolitaireGame() {
  const SolitaireLink& link = GetSolitaireLink();
  return link.gameNumber ? link.gameNumber() : -1;
}

void SolitaireLines(const Block& b, StatsDialog::Lines& out) {
  int32_t game = CurrentSolitaireGame();
  if (game == -1) game = b.I32(kLastSolitaire);
  out[0] = Format("Current Game: %s", StatsDialog::GetSolitaireName(game));
  if (game >= kFirstSolitaire && game < kFirstSolitaire + kSolitaireGames) {
    // The word packs two counters: the high half is games played, the low half wins or average
    // score. For example 0x000A0004 is 10 played and 4 won, shown as "Games won: 4 (40.00%)".
    int32_t w = b.I32(kSolitaireStats + 4 * static_cast<size_t>(game - kFirstSolitaire));
    int32_t played = w >> 16, low = w & 0xFFFF;
    if (played != 0) {
      out[1] = Format("Games played: %d", played);
      out[2] = KeepsAverageScore(game) ? Format("Avg. Score: %d", low)
                                       : WonLine("Games won", low, played);
    }
  }
  int32_t total = 0;
  for (int32_t i = 0; i < kSolitaireGames; ++i)
    total += b.I32(kSolitaireStats + 4 * static_cast<size_t>(i)) >> 16;
  out[4] = Format("Total solitaire games played: %d", total);
}

// Line 0 "Games played" at `playedAt`; when not 0, line 1 the wins at `wonAt`.
bool PlayedAndWon(const Block& b, StatsDialog::Lines& out, size_t playedAt, size_t wonAt,
                  const char* playedText = "Games played: %d", const char* wonText = "Games won") {
  // The false result tells the caller to stop, so a game never played shows just its zero count
  // and no lines built from empty counters.
  int32_t played = b.I32(playedAt);
  out[0] = Format(playedText, played);
  if (played == 0) return false;
  out[1] = WonLine(wonText, b.I32(wonAt), played);
  return true;
}

void CribbageLines(const Block& b, StatsDialog::Lines& out) {
  if (!PlayedAndWon(b, out, 8, 12)) return;
  out[2] = Format("Highest hand: %d", b.I8(16));
  out[3] = Format("Highest crib: %d", b.I8(17));
  out[4] = Format("Matches played: %d", b.I32(20));
  out[5] = Format("Matches won: %d", b.I32(24));
  // The zero case is a finished string and takes a single percent sign; the other branch passes
  // through Format and needs %% for the same output.
  out[6] = b.I32(20) == 0 ? std::string("% Matches won: 0.00%")
                          : Format("%% Matches won: %.2f%%", Percent(b.I32(24), b.I32(20)));
  out[7] = Format("Net skunks: %d", b.I32(28));
  out[8] = Format("Net double skunks: %d", b.I32(32));
}

void HeartsLines(const Block& b, StatsDialog::Lines& out) {
  if (!PlayedAndWon(b, out, 24, 28)) return;
  if (b.I32(28) != 0) out[2] = Format("Lowest winning score: %d", b.I32(32));
  out[3] = Format("Times shot the moon: %d", b.I32(36));
}

void SpadesLines(const Block& b, StatsDialog::Lines& out) {
  if (!PlayedAndWon(b, out, 8, 12)) return;
  out[3] = Format("Times Nil was bid: %d", b.I32(16));
  out[4] = Format("Times Nil bid was made: %d", b.I32(20));
  out[5] = Format("Times Double Nil was bid: %d", b.I32(24));
  out[6] = Format("Times Double Nil bid was made: %d", b.I32(28));
}

void GinLines(const Block& b, StatsDialog::Lines& out) {
  if (!PlayedAndWon(b, out, 8, 12, "Matches played: %d", "Matches won")) return;
  out[2] = Format("Best hand score: %d", b.I32(20));
  out[3] = Format("Average hand score: %d", b.I32(24));
}

void PokerLines(const Block& b, StatsDialog::Lines& out) {
  if (!PlayedAndWon(b, out, 4, 8)) return;
  int32_t money = b.I32(12);
  // The sign is printed apart from the amount, so a loss of 1234 reads "- $1,234". The temporary
  // string behind c_str() lives until the full expression ends, by which time Format has copied
  // it.
  out[3] = Format("Total net money: %s %s", money < 0 ? "-" : "",
                  ("$" + GroupedNumber(Magnitude(money))).c_str());
}

void BridgeLines(const Block& b, StatsDialog::Lines& out) {
  // A negative count is shown as 0. The net points below may be negative, so they print their own
  // sign and group the magnitude: -1500 becomes "-1,500".
  auto count = [](int32_t v) { return GroupedNumber(v < 0 ? 0 : v); };
  out[0] = Format("Rubbers Won: %s", count(b.I32(8)).c_str());
  out[1] = Format("Rubbers Lost: %s", count(b.I32(12)).c_str());
  int32_t net = b.I32(16);
  out[2] = Format("Net points: %s%s", net < 0 ? "-" : "", GroupedNumber(Magnitude(net)).c_str());
}

void MemoryMatchLines(const Block& b, StatsDialog::Lines& out) {
  int32_t solo = b.I32(20);
  out[0] = Format("Solo games played: %d", solo);
  out[1] = Format("Solo high score: %d", b.I32(24));
  // The block keeps the sum of the solo scores, not the average. A sum of 100 over 8 games shows
  // 12.50, and zero games must be caught before the division.
  out[2] = solo == 0 ? std::string("Solo average score: 0")
                     : Format("Solo average score: %.2f",
                              static_cast<double>(b.I32(28)) / static_cast<double>(solo));
  out[3] = Format("2-Player games played: %d", b.I32(36));
  int32_t won = b.I32(32);
  out[4] = won > 0 ? WonLine("2-Player games won", won, b.I32(36))
                   : Format("2-Player games won: %d", won);
}

// An integer quotient shown as a real number; 0 for a zero divisor.
double Quotient(int32_t a, int32_t b) {
  // Besides zero, INT32_MIN / -1 is refused because its result overflows. The division itself is
  // done on integers, so 7 over 2 comes out as 3 and is displayed as "3.00".
  if (b == 0 || (a == INT32_MIN && b == -1)) return 0;
  return static_cast<double>(a / b);
}

void DavivudLines(const Block& b, StatsDialog::Lines& out) {
  out[0] = "Current Game: Davivud Aveze";
  out[1] = Format("Solo games played: %d", b.I32(40));
  if (b.I32(40) != 0) {
    out[2] = Format("Solo games won: %d", b.I32(44));
    out[3] = Format("Solo average matches: %.2lf", b.Real(48));
    // One signed number holds the streak: above zero it counts wins, otherwise losses. So 1 reads
    // "1 win", -3 reads "3 losses" and 0 reads "0 losses". Magnitude returns 64 bits, hence the
    // %lld.
    int32_t s = b.I32(56);
    if (s > 0)
      out[4] = Format("Solo current streak: %d %s", s, s == 1 ? "win" : "wins");
    else
      out[4] = Format("Solo current streak: %lld %s", static_cast<long long>(Magnitude(s)),
                      s == -1 ? "loss" : "losses");
  }
  out[6] = Format("Challenge games played: %d", b.I32(60));
  if (b.I32(60) == 0) return;
  out[7] = Format("Challenge games won: %d", b.I32(64));
  out[8] = Format("Challenge games tied: %d", b.I32(68));
}

void ZivodeLines(const Block& b, StatsDialog::Lines& out) {
  out[0] = "Current Game: Zivode Razir";
  out[1] = Format("Solo games played: %d", b.I32(16));
  if (b.I32(16) != 0) {
    out[2] = Format("Solo games best score: %d", b.I32(20));
    out[3] = Format("Solo games most matches in a row: %d matches", b.I32(24));
    out[4] = Format("Solo games average score: %.2f", Quotient(b.I32(28), b.I32(16)));
  }
  out[5] = Format("Challenge games played: %d", b.I32(32));
  if (b.I32(32) != 0) out[6] = Format("Challenge games won: %d", b.I32(36));
}

void GravityLines(const Block& b, StatsDialog::Lines& out) {
  out[0] = "Current Game: Gravity Tiles";
  out[1] = Format("Games played: %d", b.I32(16));
  if (b.I32(16) == 0) return;
  out[2] = Format("Games won: %d", b.I32(20));
  out[3] = Format("Best score: %d", b.I32(24));
  // The word at 36 is the score total, divided here by the games played; the early return above
  // has already dealt with a count of 0.
  out[4] = Format("Average Score: %.2f", Quotient(b.I32(36), b.I32(16)));
  out[5] = Format("Most tiles in one click: %d", b.I32(28));
  out[6] = Format("Fewest tiles left at end of game: %d", b.I32(32));
}

// Each game lays out its block in its own way, so the offsets passed here and in the formatters
// belong to the stored profile format and cannot be changed alone. A room without a case leaves
// all the lines blank.
void GameLines(int32_t id, const Block& b, StatsDialog::Lines& out) {
  switch (id) {
    case kRoomSolitaire:
      return SolitaireLines(b, out);
    case kRoomCribbage:
      return CribbageLines(b, out);
    case kRoomHearts:
      return HeartsLines(b, out);
    case kRoomSpades:
      return SpadesLines(b, out);
    case kRoomOldMaid:
      PlayedAndWon(b, out, 8, 12, "Games played: %d", "Games trolled");
      return;
    case kRoomGinRummy:
      return GinLines(b, out);
    case kRoomEuchre:
      PlayedAndWon(b, out, 4, 8);
      return;
    case kRoomCrazyEights:
      PlayedAndWon(b, out, 12, 16);
      return;
    case kRoomWar:
      PlayedAndWon(b, out, 20, 24);
      return;
    case kRoomPoker:
      return PokerLines(b, out);
    case kRoomBridge:
      return BridgeLines(b, out);
    case kRoomPinochle:
      PlayedAndWon(b, out, 8, 12);
      return;
    case kRoomMemoryMatch:
      return MemoryMatchLines(b, out);
    case kRoomGoFish:
      PlayedAndWon(b, out, 12, 16);
      return;
    case kRoomDavivudAveze:
      return DavivudLines(b, out);
    case kRoomZivodeRazir:
      return ZivodeLines(b, out);
    case kRoomGravityTiles:
      return GravityLines(b, out);
    default:
      return;
  }
}

// An inclusive range test: it relies on the room numbers from kRoomDavivudAveze to
// kRoomGravityTiles belonging to Mahjong games and no others.
bool IsMahjongGame(int32_t room) { return room >= kRoomDavivudAveze && room <= kRoomGravityTiles; }

// The cast holds because FillPlayerList puts nothing but PlayerListText items in the list. Callers
// must be ready for null.
PlayerListText* SelectedEntry(const PlayerListBox* list) {
  return list ? static_cast<PlayerListText*>(list->GetSelectedItem()) : nullptr;
}

}  // namespace

const char* StatsDialog::GetSolitaireName(int32_t game) {
  // Numbers outside 100 to 149 give an empty string, never null, so the result can go straight to
  // a %s.
  if (game < kFirstSolitaire || game >= kFirstSolitaire + kSolitaireGames) return "";
  return kSolitaireNames[game - kFirstSolitaire];
}

// The precision in %.3lld pads the lower groups with zeros: 1005 becomes "1,005" and 1234567
// becomes "1,234,567". Negative values fall into the first branch and get no commas, which is why
// the callers here pass a magnitude or a clamped count.
std::string GroupedNumber(int64_t value) {
  char text[48];
  if (value < 1000)
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  else if (value < 1000000)
    std::snprintf(text, sizeof text, "%lld,%.3lld", static_cast<long long>(value / 1000),
                  static_cast<long long>(value % 1000));
  else
    std::snprintf(text, sizeof text, "%lld,%.3lld,%.3lld", static_cast<long long>(value / 1000000),
                  static_cast<long long>(value / 1000 % 1000),
                  static_cast<long long>(value % 1000));
  return text;
}

// --- Controls -------------------------------------------------------------------

PlayerListText::PlayerListText(const std::string& playerName, uint8_t playerPicture)
    : name(playerName), picture(playerPicture) {}

// Reached both when a player is picked and from StatsTab::DoClick, so either choice refreshes the
// lines by the same path.
void PlayerListBox::DoItemSelected(int32_t index) {
  if (gStatsDialog) gStatsDialog->ShowPlayerStats(index);
}

// The tab's id is the game's room number, or kMahjongTab, so the tab group's selected id can be
// used directly as the game to show.
StatsTab::StatsTab(int32_t gameId) : kivTab(gameId, 0, 0, 0) {}

// Replays the selection of the current player so that the lines are rebuilt for this tab.
// FormatStats prefers gClickedTab to the group's selected id, so the result doesn't depend on
// whether the group has switched yet. The variable must go back to -1 afterwards, or later player
// choices would keep showing this tab's game. With no player selected there is nothing to rebuild.
void StatsTab::DoClick(int32_t) {
  StatsDialog* dialog = gStatsDialog;
  if (!dialog || !SelectedEntry(dialog->playerList)) return;
  gClickedTab = GetId();
  dialog->playerList->DoItemSelected(dialog->playerList->GetSelectedIndex());
  gClickedTab = -1;
}

// The base class updates the tab first, so that the overlap test sees the tab as it now stands.
void StatsTab::Check() {
  kivTab::Check();
  if (gStatsDialog) gStatsDialog->ShowNameWhereFree();
}

void StatsOkayButton::DoClick(int32_t) {
  // The button is reset before the call, since CommitAndClose ends by disposing of the dialog that
  // owns it and the button may not be touched after that. The Cancel handler keeps the same order.
  SetState(kNormal);
  if (gStatsDialog) gStatsDialog->CommitAndClose();
}

void StatsCancelButton::DoClick(int32_t) {
  SetState(kNormal);
  if (gStatsDialog) gStatsDialog->Close();
}

void StatsClearButton::DoClick(int32_t) {
  SetState(kNormal);
  if (gStatsDialog) gStatsDialog->ClearSelected();
}

// --- The dialog ---------------------------------------------------------------------

StatsDialog::StatsDialog(int32_t unused, int32_t isModal) : kivDialogBox(unused, isModal) {}

// The dialog owns its controls and deletes them here. The global is cleared first, so a handler
// that runs during the teardown finds no dialog. Deleting a null pointer does nothing, so a partly
// built dialog can be destroyed too.
StatsDialog::~StatsDialog() {
  if (gStatsDialog == this) gStatsDialog = nullptr;
  for (StatsTab*& t : tabs) delete std::exchange(t, nullptr);
  for (kivText*& t : lines) delete std::exchange(t, nullptr);
  kivFeature* controls[] = {tabGroup,   okButton,   cancelButton, clearButton,
                            playerList, playersBox, statsBox,     nameText};
  for (kivFeature* f : controls) delete f;
}

void StatsDialog::Build() {
  SetDragBarHeight(10);
  nameText = dialogs::MakeNameBandTitle(this, "Statistics", 4);
  // The controls must come before the tabs: BuildTabs adds to the tab group made here and takes
  // its label fonts from it.
  BuildControls();
  BuildTabs();
}

void StatsDialog::BuildControls() {
  tabGroup = new kivTabGroup();
  tabGroup->SetPlane(this);
  tabGroup->Init();
  tabGroup->SetTabFonts(kTabFonts[0], kTabFonts[1], kTabFonts[2], kTabFonts[3]);
  okButton = new StatsOkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 250, 314, 3);
  okButton->SetHotKey(kEnter);
  cancelButton = new StatsCancelButton();
  dialogs::PlaceDialogButton(cancelButton, this, kButtonView, "Cancel", 328, 314, 3);
  cancelButton->SetHotKey(kEscape);
  clearButton = new StatsClearButton();
  dialogs::PlaceDialogButton(clearButton, this, kButtonView, "Clear", 406, 314, 3);
  playerList = new PlayerListBox();
  playerList->SetPlane(this);
  playerList->Init();
  playerList->SetFrameView(kListFrame);
  playerList->SetFramePosition(28, 97);
  playerList->SetPriority(4);
  FillPlayerList();
  // Makes the lines empty, 18 units apart from 100 down; ShowPlayerStats later only replaces their
  // text.
  for (int32_t i = 0; i < kLines; ++i)
    lines[i] = dialogs::MakeText(this, "", 4, 254, 100 + 18 * i, 215, 15, 4);
  playersBox = dialogs::MakeGroupBox(this, "Players", 21, 82, 209, 208, 1);
  statsBox = dialogs::MakeGroupBox(this, "Statistics", 238, 82, 237, 208, 1);
}

// Tries the profile file numbers 0 to 99. A file that is missing, shorter than a full profile or
// not accepted by the check is passed over, so gaps in the numbering are harmless and the list
// index is not the file number. Later lookups therefore go by the player's name.
void StatsDialog::FillPlayerList() {
  for (int32_t n = 0; n < kProfileFiles; ++n) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(ProfileFileName(n), bytes) || bytes.size() < UserProfile::kSize)
      continue;
    UserProfile record;
    if (AcceptProfileBytes(bytes.data(), bytes.size(), record) != ProfileCheck::kAccepted) continue;
    auto* line = new PlayerListText(record.UserName(), record.picture);
    playerList->AddItem(line);
    line->Init();
    line->SetText(line->name.c_str());
    line->SetHeight(kivListBox::kRowHeight);
    line->SetPriority(4);
  }
}

namespace {

// The card games whose statistics have a tab of their own, after the
// Solitaire and Mahjong tabs; each game joins as its play is built. Two rows
// hold thirteen.
constexpr int32_t kCardGameTabs[] = {kRoomSpades,  kRoomHearts, kRoomEuchre,    kRoomGoFish,
                                     kRoomCribbage, kRoomOldMaid, kRoomWar, kRoomGinRummy,
                                     kRoomMemoryMatch, kRoomPinochle};

// Show uses this to avoid selecting a tab that BuildTabs never made.
bool HasOwnTab(int32_t game) {
  return std::find(std::begin(kCardGameTabs), std::end(kCardGameTabs), game) !=
         std::end(kCardGameTabs);
}

// The card games' tabs are as narrow as their names allow, so that two rows
// hold them all: a name too long for the widest is shortened.
std::string CardGameTabLabel(const Game* game, int32_t id) {
  switch (id) {
    case kRoomGinRummy:
      return "Gin";
    case kRoomMemoryMatch:
      return "Memory";
    case kRoomCrazyEights:
      return "Crazy 8s";
    default:
      return game ? game->GetGameName(id) : std::string();
  }
}

struct TabPicture {
  int32_t view, width;
};
// The card games' tab pictures, narrowest first.
constexpr TabPicture kCardGameTabPictures[] = {{25006, 40}, {25007, 56}, {25008, 68}};
// Room beside a label, in its selected (bold) font, for the tab's edges.
constexpr int32_t kLabelMargin = 4;

// The narrowest card-game tab the label fits in its selected font.
TabPicture CardGameTabPicture(const std::string& label) {
  // A text control that is never shown serves as the ruler. It measures in the selected font so
  // that the label still fits when its tab is chosen.
  kivText measure;
  measure.SetFont(kTabFonts[2]);
  measure.SetText(label.c_str());
  const int32_t needed = measure.GetTextWidth() + kLabelMargin;
  // Relies on the table running from narrow to wide. A label 50 wide needs 54 and gets the 56
  // picture; one of 53 needs 57 and gets the 68. A label too wide for all of them takes the last,
  // widest one.
  for (const TabPicture& p : kCardGameTabPictures)
    if (needed <= p.width) return p;
  return std::end(kCardGameTabPictures)[-1];
}

}  // namespace

// Solitaire and Mahjong begin the first row where they always stood; the
// card games follow them and wrap into the second row.
std::vector<StatsTabPlace> PlaceStatsTabs(const Game* game, const std::vector<int32_t>& cardGames) {
  constexpr int32_t top = StatsDialog::kTabRowTop;
  std::vector<StatsTabPlace> places = {
      {kRoomSolitaire, kFirstTabView, 4, top, kNarrowTabWidth,
       game ? game->GetGameName(kRoomSolitaire) : "Solitaire"},
      {StatsDialog::kMahjongTab, kTabView, 92, top, kWideTabWidth, "Mahjong"}};
  // The first card-game tab starts at 92 + 97 = 189, right after Mahjong. With pictures 40 and 56
  // wide the next two tabs would start at 229 and 285.
  int32_t x = 92 + kWideTabWidth, y = top;
  for (int32_t id : cardGames) {
    std::string label = CardGameTabLabel(game, id);
    const TabPicture picture = CardGameTabPicture(label);
    // The test comes before the tab is placed, so a tab is never split between rows; one ending
    // exactly at kTabRowRight still stays in its row.
    if (x + picture.width > StatsDialog::kTabRowRight) {
      x = StatsDialog::kTabRowLeft;
      y += StatsDialog::kTabRowHeight;
    }
    // The label is moved away here, so it has to be measured for its picture before this point.
    places.push_back({id, picture.view, x, y, picture.width, std::move(label)});
    x += picture.width;
  }
  return places;
}

void StatsDialog::BuildTabs() {
  std::vector<StatsTabPlace> places =
      PlaceStatsTabs(TheGame(), {std::begin(kCardGameTabs), std::end(kCardGameTabs)});
  // The second bound protects the fixed tabs array: places beyond its size get no tab.
  for (size_t i = 0; i < places.size() && i < std::size(tabs); ++i) {
    auto* tab = tabs[i] = new StatsTab(places[i].id);
    tab->SetPlane(this);
    tab->SetButtonView(places[i].view);
    tab->SetLabelFonts(tabGroup->GetUnselectedFont(), tabGroup->GetUnselectedActiveFont(), -1);
    tab->SetLabel(places[i].label.c_str());
    tab->SetPosition(places[i].x, places[i].y);
    tab->Init();
    tabGroup->AddTab(tab);
    tab->SetPriorityBias(1);
  }
}

// Hides the title while any visible tab overlaps its rectangle and shows it again once none does.
// Rectangles that merely share an edge don't count as overlapping. Nothing is done until the
// dialog itself is shown, so calls during building have no effect.
void StatsDialog::ShowNameWhereFree() {
  if (!nameText || !IsShown()) return;
  const plat::Rect band = nameText->GetRect();
  bool free = true;
  for (StatsTab* t : tabs) {
    if (!t || !t->IsShown()) continue;
    const plat::Rect r = t->GetRect();
    free = free && (r.right <= band.left || r.left >= band.right || r.bottom <= band.top ||
                    r.top >= band.bottom);
  }
  if (free)
    nameText->Show();
  else
    nameText->Hide();
}

int32_t StatsDialog::SelectedTabId() const { return tabGroup ? tabGroup->GetSelectedId() : -1; }

void StatsDialog::Show(int32_t game) {
  Game* g = TheGame();
  kivPlane::Show();
  // Settles on a tab that exists: the requested game, else the last one played, else 0. The
  // Mahjong games share one tab, and a game without a tab of its own ends up at Solitaire.
  if (!IsProfileGameRoom(game)) game = g ? g->GetLastGame() : 0;
  if (!IsProfileGameRoom(game)) game = 0;
  if (game >= kRoomDavivudAveze && game <= kRoomGravityTiles) game = kMahjongTab;
  if (game != kRoomSolitaire && game != kMahjongTab && !HasOwnTab(game)) game = kRoomSolitaire;
  for (StatsTab* t : tabs)
    if (t) t->Show();
  // The tab is selected before the player further down, because a player's lines are built for
  // whichever tab is selected at that time.
  tabGroup->SelectId(game);
  for (kivFeature* f : {static_cast<kivFeature*>(okButton), static_cast<kivFeature*>(cancelButton),
                        static_cast<kivFeature*>(clearButton), static_cast<kivFeature*>(playerList),
                        static_cast<kivFeature*>(playersBox), static_cast<kivFeature*>(statsBox)})
    f->Show();
  for (kivText* t : lines) t->Show();
  ShowNameWhereFree();
  if (!g) return;
  // Looks for the current user by both name and picture and stops at the first match. If no entry
  // matches, no player is selected here and the lines stay blank.
  for (int32_t i = 0; i < playerList->GetCount(); ++i) {
    auto* entry = static_cast<PlayerListText*>(playerList->GetItem(i));
    if (entry && entry->name == g->GetUserName() && entry->picture == g->GetUserPicture()) {
      playerList->Select(i);
      break;
    }
  }
}

// Formats a block without needing a dialog. A null block or a number that is not a game room gives
// blank lines; otherwise the block must be a full kGameBlockSize bytes.
StatsDialog::Lines FormatGameStats(int32_t game, const uint8_t* block) {
  StatsDialog::Lines out;
  if (IsGameRoom(game) && block != nullptr) GameLines(game, Block(block), out);
  return out;
}

StatsDialog::Lines StatsDialog::FormatStats(const PlayerListText& entry,
                                            const UserProfile& profile) const {
  Lines out;
  int32_t id = gClickedTab != -1 ? gClickedTab : SelectedTabId();
  int32_t block = id;
  // The Mahjong tab has no block of its own; it stands for the Mahjong game in the current room.
  // In any other room there is no game to report, so one message line is returned.
  if (id == kMahjongTab) {
    block = CurrentRoom();
    if (!IsMahjongGame(block)) {
      out[0] = "No Current Game";
      return out;
    }
  }
  if (!IsGameRoom(block)) return out;
  uint8_t bytes[kBlock];
  GetProfileGameBlock(block, profile, bytes, static_cast<int32_t>(kBlock));
  // A pending clear is applied to the local copy of the block only. The user sees the cleared
  // figures at once, while the profile stays unchanged in case of Cancel.
  if (entry.pendingClear[static_cast<size_t>(block)] && TheGame())
    TheGame()->ClearGameStats(block, bytes);
  GameLines(block, Block(bytes), out);
  return out;
}

// Loads the profile afresh on each call. All kLines texts are replaced, blank ones included, so
// nothing remains from a game with more lines. Without a game, an entry or a loadable profile, the
// lines are left as they were.
void StatsDialog::ShowPlayerStats(int32_t index) {
  Game* game = TheGame();
  auto* entry = static_cast<PlayerListText*>(playerList->GetItem(index));
  if (!game || !entry) return;
  std::unique_ptr<UserProfile> profile = game->LoadProfileByName(entry->name, nullptr);
  if (!profile) return;
  Lines text = FormatStats(*entry, *profile);
  for (int32_t i = 0; i < kLines; ++i) lines[i]->SetText(text[static_cast<size_t>(i)].c_str());
}

// Marks the selected player's game for clearing after a confirmation and refreshes the lines; no
// file is touched here.
void StatsDialog::ClearSelected() {
  PlayerListText* entry = SelectedEntry(playerList);
  if (!entry) {
    ShowMessageBox("Highlight a player's name in the list on the left before clicking this button.",
                   kCaption, plat::MB_OK);
    return;
  }
  int32_t game = SelectedTabId();
  if (game < 0 || game > kLastProfileGame) return;
  if (game == kMahjongTab) {
    // The Mahjong tab stands for the Mahjong game being played; elsewhere it
    // shows no statistics, and there is nothing to clear.
    game = CurrentRoom();
    if (!IsMahjongGame(game)) return;
  }
  if (!IsGameRoom(game)) return;
  Game* g = TheGame();
  std::string name = g ? g->GetGameName(game) : "";
  char question[256];
  std::snprintf(question, sizeof question, "Are you sure you want to clear %s's %s statistics?",
                entry->name.c_str(), name.c_str());
  if (ShowMessageBox(question, kCaption, plat::MB_YESNO) != plat::IDYES) return;
  // The question's own loop may have let the dialog go.
  if (gStatsDialog != this || SelectedEntry(playerList) != entry) return;
  // Indexed by the real room number, never by the Mahjong tab's shared id, because FormatStats
  // looks the mark up by the room it shows.
  entry->pendingClear[static_cast<size_t>(game)] = 1;
  ShowPlayerStats(playerList->GetSelectedIndex());
}

// Carries out the marked clears, each as its own load, change and write, so one that fails is
// skipped without stopping the rest. Without a running game nothing is saved and the dialog just
// closes.
void StatsDialog::CommitAndClose() {
  kivPlane::Hide();
  Game* game = TheGame();
  for (int32_t i = 0; game && i < playerList->GetCount(); ++i) {
    auto* entry = static_cast<PlayerListText*>(playerList->GetItem(i));
    if (!entry) continue;
    for (int32_t g = 0; g < kGameCount; ++g) {
      if (!entry->pendingClear[static_cast<size_t>(g)]) continue;
      int32_t number = g == kMahjongTab ? CurrentRoom() : g;
      if (!IsGameRoom(number)) continue;
      std::string file;
      // Also returns the name of the file the profile came from, which the write below needs.
      std::unique_ptr<UserProfile> profile = game->LoadProfileByName(entry->name, &file);
      if (!profile) continue;
      uint8_t block[kBlock];
      GetProfileGameBlock(number, *profile, block, static_cast<int32_t>(kBlock));
      game->ClearGameStats(number, block);
      SetProfileGameBlock(number, *profile, block, static_cast<int32_t>(kBlock));
      if (!plat::WriteWholeFileSafely(file, profile->ToBytes())) continue;
      // Reached only after the file was written, so the running game's copy never shows a clear
      // that failed to reach the disk.
      game->StoreGameBlockForPlayer(entry->name, number, block);
    }
  }
  Close();
}

// Writes nothing, so using it alone, as Cancel does, discards the pending clears. Clearing the
// global lets the next OpenStatsDialog build a new dialog.
void StatsDialog::Close() {
  kivPlane::Hide();
  Dispose();
  if (gStatsDialog == this) gStatsDialog = nullptr;
}

// Keeps a single dialog: while one is open, a second request returns it unchanged.
StatsDialog* OpenStatsDialog() {
  if (gStatsDialog) return gStatsDialog;
  auto* dialog = new StatsDialog(0, 1);
  if (!dialog) return nullptr;
  // Must be set before Build and Show, because the controls' handlers reach the dialog only
  // through this global; selecting the current player in Show would otherwise fill in no lines.
  gStatsDialog = dialog;
  dialog->SetPicture(StatsDialog::kPicture);
  dialog->Build();
  dialog->Center();
  dialog->Show(CurrentRoom());
  return dialog;
}

// Registers the opener for the statistics menu command; the number passed to the opener is
// ignored.
void InstallStatsDialog() {
  SetMenuDialogOpener(MenuDialog::kStatistics,
                      [](int32_t) -> kivPlane* { return OpenStatsDialog(); });
}
