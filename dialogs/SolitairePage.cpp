// The solitaire page of the Settings dialog: one check box per rule
// variation of the current solitaire game. Each variation is one bit of
// the game's option word in the solitaire block (bit 24 + the box's place
// from the top); the games read the bits themselves.
#include <cstdint>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "dialogs/RulesDialog.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/kiv/kivEvent.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kCheckView = 25003;
constexpr int32_t kOptionsWidth = 230;
// The game whose option word lies at offset 0 of the block.
constexpr int32_t kFirstSolitaire = 100;
// The option words of games 100-149 fill the first 200 bytes of the block;
// the page reads up to the last-game word after them.
constexpr int32_t kOptionBytes = 404;

const char* const kLockText = "This setting can only be changed at the start of a new game.";

// One check box of one game. Rows carry no bit number: the nth row of a game is bit n of its
// option byte, so inserting or moving a row among its game's rows changes what stored settings
// mean.
struct SolitaireOption {
  int32_t game;
  const char* label;
  const char* help;
};

// These are macros rather than constants because the help texts are joined from adjacent string
// literals at compile time. CHECKED "the waste pile is not included" HARDER becomes "When this box
// is checked, the waste pile is not included, making it more difficult to win."
#define HARDER ", making it more difficult to win."
#define EASIER ", making it easier to win."
#define LOWER ", making it more difficult to get a high score."
#define CHECKED "When this box is checked, "

// Sentences that more than one game uses are kept once here and named in the table.
const char* const kFoundationsInSuit =
    CHECKED "the foundations must be built up in suit and rank, not just in rank" HARDER;
const char* const kAcesStart = CHECKED "every foundation starts with an ace" HARDER;
const char* const kOnlyKings =
    CHECKED "only a king, not any card, can fill an emptied column" HARDER;

// Every variation in the order of its game and of its box on the page.
const SolitaireOption kOptions[] = {
    {100, "No waste pile",
     "You can use the waste pile to discard up to five cards from the tops of the columns. "
     " " CHECKED "the waste pile is not included" HARDER},
    {101, "Two cards face down",
     CHECKED "two cards instead of one are dealt face down in each column" HARDER},
    {102, "Build foundations in suit", kFoundationsInSuit},
    {103, "Waste piles hold two cards",
     CHECKED "the waste piles hold two cards instead of three" LOWER},
    {104, "Kings can fill columns",
     CHECKED "spaces left by emptied columns can be filled with kings" EASIER},
    {104, "Build foundations in suit", kFoundationsInSuit},
    {105, "Only four columns",
     CHECKED "the cards are built on four columns instead of five" HARDER},
    {106, "Thirteen card reserve",
     CHECKED "thirteen cards instead of ten are dealt to the reserve" HARDER},
    {106, "Move only full builds",
     CHECKED
     "packed cards move between columns only as a whole build, not from any card in it" HARDER},
    {107, "No waste pile",
     "You can use the waste pile to hold up to four cards that you do not want in the square. "
     " " CHECKED "the waste pile is not included" LOWER},
    {108, "Seventeen card reserve",
     CHECKED "seventeen cards instead of fourteen are dealt to the reserve" HARDER},
    {109, "Only kings fill empty columns", kOnlyKings},
    {109, "Four cards dealt to reserves", CHECKED "four cards are dealt to the reserves" HARDER},
    {110, "Foundations in alternating colors",
     CHECKED "the foundations are built in alternating colors" HARDER},
    {110, "Use one-card reserve", CHECKED "an extra one-card reserve is available" EASIER},
    {111, "Sixteen card reserve",
     CHECKED "sixteen cards instead of twenty-two are dealt to the garden" HARDER},
    {112, "Only aces start foundations", kAcesStart},
    {112, "Only kings fill columns", CHECKED "empty columns can be filled only with kings" HARDER},
    {114, "Play only higher than left",
     CHECKED "a gap can be filled only with the next higher card of the suit of the card to its "
             "left" HARDER},
    {114, "Two redeals",
     CHECKED
     "at a standstill the cards not in order are reshuffled and redealt, up to two times" EASIER},
    {115, "Six columns",
     CHECKED "the cards are dealt in six columns of six instead of seven columns of five" HARDER},
    {115, "Can't play on kings",
     CHECKED "you must turn a stock card while a king is on the foundation, even when a queen or "
             "an ace could be played" HARDER},
    {116, "Flip one card, no resets",
     CHECKED "the stock is turned one card at a time and can be passed through only once" HARDER},
    {117, "Only two redeals", CHECKED "you get two redeals instead of three" HARDER},
    {118, "Only four reserve cards",
     CHECKED "eight cards are dealt to each column and four reserve cards instead of eight" HARDER},
    {119, "Filling empty columns restricted",
     CHECKED "empty columns can be filled only with a card one rank below the foundation start "
             "rank" HARDER},
    {119, "Fourth starter card dealt first",
     CHECKED "the fourth foundation starter card is always dealt first, to the top of the first "
             "column" HARDER},
    {120, "No waste pile",
     "You can use the waste pile to hold up to five cards that you do not want in the square. "
     " " CHECKED "the waste pile is not included" LOWER},
    {121, "Show covered cards face down",
     CHECKED "pyramid cards covered by other cards are shown face down" HARDER},
    {121, "Play all cards to win",
     CHECKED "you win only when all cards of the deck, not only those of the pyramid, reach the "
             "foundation" HARDER},
    {121, "No reserve", CHECKED "no reserve cards are dealt below the pyramid" HARDER},
    {121, "No waste pile",
     "You can use the waste pile to hold a list of cards temporarily.  " CHECKED
     "the waste pile is not included" HARDER},
    {122, "Three cards face down",
     CHECKED "three cards instead of two are dealt face down at the start of the first four "
             "columns" HARDER},
    {122, "Only kings fill columns", kOnlyKings},
    {124, "Only aces start foundations", kAcesStart},
    {125, "All slides to waste pile",
     CHECKED "every card slid out of a row goes to the waste pile, instead of back to the stock "
             "when another card of its rank is in the row" LOWER},
    {126, "Three cards face down",
     CHECKED "three cards instead of two are dealt face down in each column" HARDER},
    {127, "Only six columns",
     CHECKED "the cards are played on six columns instead of eight" HARDER},
    {128, "Three different suits",
     CHECKED "the three cards of each triplet must be of three different suits" HARDER},
    {129, "Columns in alternating colors",
     CHECKED "the columns are built in alternating colors, instead of on anything but the same "
             "suit" HARDER},
};

#undef HARDER
#undef EASIER
#undef LOWER
#undef CHECKED

int32_t CurrentSolitaireGame() {
  const SolitaireLink& link = GetSolitaireLink();
  // Without a link the result is -1, which matches no table row: the page then has no variations,
  // and reading or storing options stops at the range tests.
  return link.gameNumber ? link.gameNumber() : -1;
}

// Variation `index` of the current game, or null.
const SolitaireOption* OptionOf(int32_t index) {
  int32_t game = CurrentSolitaireGame();
  int32_t seen = 0;
  for (const SolitaireOption& o : kOptions) {
    if (o.game != game) continue;
    // Counts only the rows of the current game. For game 121, index 2 passes "Show covered cards
    // face down" and "Play all cards to win" and returns "No reserve". A negative or too large
    // index matches nothing and ends in null.
    if (seen++ == index) return &o;
  }
  return nullptr;
}

// Four bytes per game: game 121 starts at byte 84. A number below 100 wraps to a meaningless
// offset, so callers must test the game before they use the result.
size_t WordOffset(int32_t game) { return 4 * static_cast<size_t>(game - kFirstSolitaire); }

uint8_t OptionByte(const uint8_t* block, int32_t game) {
  size_t at = WordOffset(game);
  // The upper limit is the buffer's length, not the last game: game 200 would use bytes 400-403
  // and pass, while 201 gives 0. For a game below 100 the first test decides, and the wrapped
  // offset is never used.
  if (game < kFirstSolitaire || at + 4 > static_cast<size_t>(kOptionBytes)) return 0;
  // The word is stored low byte first, so its fourth byte holds bits 24-31, where the variations
  // live.
  return block[at + 3];
}

}  // namespace

int32_t RulesDialog::GetSolitaireOptionCount() {
  // Zero is a normal result: games 113 and 123, for example, have no rows in the table.
  int32_t game = CurrentSolitaireGame();
  int32_t count = 0;
  for (const SolitaireOption& o : kOptions)
    if (o.game == game) ++count;
  return count;
}

std::string RulesDialog::GetSolitaireOptionName(int32_t index) {
  const SolitaireOption* o = OptionOf(index);
  return o ? o->label : "";
}

// Makes the page from the profile's stored options, not from a game in progress. Box i, row i of
// the current game and bit i of the option byte belong together; StoreSolitairePage and
// SolitaireHelp depend on that pairing.
void RulesDialog::BuildSolitairePage() {
  Game* game = TheGame();
  if (!game) return;
  uint8_t block[kOptionBytes];
  GetProfileGameBlock(kRoomSolitaire, game->profile, block, kOptionBytes);
  uint8_t options = OptionByte(block, CurrentSolitaireGame());
  // Sizes the frame below: 4 variations make it 120 high, from y 51 to 171, with the last box
  // placed at y 148. With none, an empty frame 40 high remains.
  int32_t count = GetSolitaireOptionCount();
  // 230 wide rather than 212: the longer labels in font 4 need the room, and
  // the box still ends before the help box.
  solitaireBox = dialogs::MakeGroupBox(this, "Options", 28, 51, kOptionsWidth, 40 + 20 * count, 3);
  solitaireBox->Show();
  // Once a game is under way the boxes still show the chosen rules but are disabled, and the help
  // text gives the reason.
  bool locked = !IsPreGame();
  // The second limit keeps the index inside the member array, should a game ever get more rows
  // than the page has places.
  for (int32_t i = 0; i < count && i < kMaxSolitaireOptions; ++i) {
    // Bit i gives the box its starting state. An option byte of 5 in game 121 ticks the first and
    // third boxes.
    auto* box = solitaireOptions[i] = new kivCheckBox((options >> i) & 1);
    dialogs::PlaceCheck(box, this, kCheckView, GetSolitaireOptionName(i).c_str(), 4, 7, 20, 42,
                        73 + 25 * i, 3);
    box->Show();
    if (locked) box->Disable();
  }
}

// Updates the current game's word inside the caller's block and leaves the words of the other
// games alone. The block must already hold the stored options and reach at least to the end of
// that word. Nothing is saved to the profile here; that is left to the caller.
void RulesDialog::StoreSolitairePage(uint8_t* block) const {
  int32_t game = CurrentSolitaireGame();
  // The same limits as in OptionByte, repeated because that function's 0 cannot be told from a
  // game with no options set, and a write outside the block must not happen.
  if (game < kFirstSolitaire || WordOffset(game) + 4 > static_cast<size_t>(kOptionBytes)) return;
  // Starting from the stored byte keeps the bits that have no box. With two boxes, a stored 0x09,
  // the first unticked and the second ticked, the result is 0x0A: bit 0 is cleared, bit 1 is set
  // and bit 3 survives.
  uint8_t options = OptionByte(block, game);
  for (int32_t i = 0; i < kMaxSolitaireOptions; ++i) {
    // A place without a box says nothing about its bit, so that bit must not be read as unticked.
    if (!solitaireOptions[i]) continue;
    if (solitaireOptions[i]->IsChecked())
      options = static_cast<uint8_t>(options | (1u << i));
    else
      options = static_cast<uint8_t>(options & ~(1u << i));
  }
  // The word is the option byte shifted into bits 24-31; bits 0-23 become 0.
  size_t at = WordOffset(game);
  block[at] = block[at + 1] = block[at + 2] = 0;
  // With both boxes of game 104 ticked, bytes 16-19 become 0, 0, 0, 3, which is the word
  // 0x03000000.
  block[at + 3] = options;
}

// Null means that no shown box lies under the event's point, while an empty string means a box was
// hit but has no table row. The texts are literals, so the caller must not free them.
const char* RulesDialog::SolitaireHelp(const kivEvent& event) const {
  for (int32_t i = 0; i < kMaxSolitaireOptions; ++i) {
    kivCheckBox* box = solitaireOptions[i];
    if (!box || !box->IsShown() || !box->HitTestEvent(event)) continue;
    // Tested before the variation's own text, so while the page is locked each box explains the
    // lock instead of its rule.
    if (!IsPreGame()) return kLockText;
    // The row is looked up afresh by the current game, so the text fits the box only while that
    // game is still the one the page was built for.
    const SolitaireOption* o = OptionOf(i);
    return o ? o->help : "";
  }
  return nullptr;
}
