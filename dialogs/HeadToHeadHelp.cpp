/*
 * Finds which of the head-to-head controls lies under an event and picks its help text from the
 * state the caller passes in. The peek box is tried first, then the three pairs buttons in order.
 * A lone player outranks the question of whether a game is on, so that reason is the one shown
 * when both apply.
 */
#include "dialogs/HeadToHeadHelp.h"

#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"

namespace {

bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

const char* const kPairTexts[3] = {
    "When this button is selected, the first player to match 20 pairs wins.",
    "When this button is selected, the first player to match 40 pairs wins.",
    "When this button is selected, the first player to match 60 pairs wins."};

}  // namespace

const char* HeadToHeadHelp(kivCheckBox* peek, kivRadioButton* const (&pairs)[3],
                           const kivEvent& e, bool preGame, bool onePlayer) {
  if (Hit(peek, e)) {
    if (onePlayer) return "The peek option is only available in a two-player game.";
    return preGame ? "When this button is selected, at the start of a round the cards will "
                     "briefly turn over revealing the card images. Every third round they won't "
                     "turn over."
                   : "The peek option can only be selected at the start of a new two-player game.";
  }
  // pairs[i] and kPairTexts[i] go together: index 0 is 20 pairs, 1 is 40 and 2 is 60.
  for (int32_t i = 0; i < 3; ++i) {
    if (!Hit(pairs[i], e)) continue;
    if (onePlayer) return "This option is only available in a two-player game.";
    return preGame ? kPairTexts[i]
                   : "Winning pairs can only be selected at the start of a new two player game.";
  }
  return nullptr;
}
