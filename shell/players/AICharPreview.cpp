/*
 * Shows a computer character as three layered views, body, head and accessory, and describes the
 * character in a text field. ShowCharacter reads the figure's definition from a PLYR resource,
 * places body and head, and lets LoadAccessory add the optional third part from a resource of its
 * own. HandleEvent works separately from that: it takes the character from the name plate's text
 * and picks biography or favorite games by what the mouse is doing. Init has to run before a
 * character can be shown, since it creates the views.
 */
#include "shell/players/AICharPreview.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/Game.h"
#include "shell/players/Plyr.h"

namespace {

constexpr int32_t kCharacters = 10;
constexpr int32_t kFigurePriority = 1;

// Indexed by character number, the same number Game::FindComputerByName returns, so the order must
// match the game's character list and kFavoriteGames below.
const char* const kBiographies[kCharacters] = {
    // Barnaby
    "A retired riverboat captain, Barnaby plays every hand as if the boat's fuel money "
    "rode on it. He bluffs with a straight face, counts every card that falls and tells "
    "a long story about the one that got away whenever he loses.",
    // Odile
    "Odile runs a small bakery and is up before dawn, so she plays quickly and hates "
    "slow partners. She is bold with her bids, generous with advice nobody asked for, "
    "and always remembers who owes her a rematch.",
    // Zibbo
    "Zibbo is a travelling juggler who learned his games in caravans and market squares. "
    "He is cheerful, a little reckless, and loves a risky lead that might win big. Losing "
    "never bothers him for longer than a song.",
    // Dusty
    "Dusty is the youngest at the table and proud of it. She plays the simple games with "
    "great seriousness, giggles at every lucky draw and is convinced that a pair of "
    "sevens is the best hand in the world.",
    // Fenwick
    "Fenwick is a librarian who has read a book about every game he plays, twice. He is "
    "careful, polite and very hard to fool, though he sighs quietly when a partner ignores "
    "the textbook play.",
    // Lucien
    "Lucien is a painter with a dramatic streak. He plays by instinct, admires a beautiful "
    "hand more than a winning one and talks to his cards. When a plan works he bows; when "
    "it fails he blames the light.",
    // Winifred
    "Winifred has hosted a card evening every Thursday for forty years. She is gracious, "
    "sharp-eyed and quietly ruthless, and she keeps score in a little notebook that has "
    "never once been wrong.",
    // Crispin
    "Crispin is a chef who treats every game like a recipe: gather, wait, then strike at "
    "just the right moment. He is patient and friendly, but gets grumpy when someone "
    "rushes him.",
    // Juniper
    "Juniper is a park ranger who likes calm games and long conversations. She plays a "
    "steady, honest game, rarely bluffs and is delighted when a newcomer beats her fair "
    "and square.",
    // Quasar
    "Quasar claims to come from a small planet past the moon and to have learned cards "
    "from watching us. His play is strange, clever and sometimes baffling, and he beeps "
    "softly whenever he is pleased.",
};

const char* const kFavoriteGames[kCharacters] = {
    "Poker, Cribbage, Euchre, and Pinochle",
    "Poker, Spades, and Euchre",
    "Cribbage, Euchre, Spades, and Go Fish",
    "Old Maid, Crazy Eights, War, and Go Fish",
    "Bridge, Crazy Eights, Gin, and Pinochle",
    "Cribbage, Spades, Old Maid, and Pinochle",
    "Bridge, Hearts, and Gin",
    "Crazy Eights, Old Maid, War, and Go Fish",
    "Bridge, Hearts, Cribbage, and Pinochle",
    "Hearts, Crazy Eights, Poker, and Gin",
};

bool KnownCharacter(int32_t n) { return n >= 0 && n < kCharacters; }

// Null before an application exists; ReadPlyr then reports a failed read.
ResourceManager* Resources() { return gApplication ? gApplication->resourceManager : nullptr; }

// The plane is assigned before Init, so the view is initialized with its plane known.
void MakeView(kivView*& slot, kivPlane* plane) {
  MakeOwned(slot);
  slot->SetPlane(plane);
  slot->Init();
}

// Reads a PLYR resource through `read`; false when it is missing or short.
template <typename Reader>
bool ReadPlyr(int32_t number, Reader read) {
  ResourceManager* manager = Resources();
  if (!manager) return false;
  Resource* resource = manager->Get(kPlyrResourceType, number);
  // The reader runs only if the resource exists and has data. A negative size is raised to 0
  // first, as the cast to size_t would turn it into a huge length.
  bool ok = resource && resource->GetData() &&
            read(static_cast<const uint8_t*>(resource->GetData()),
                 static_cast<size_t>(std::max(resource->GetSize(), 0)));
  // Released whether or not the reader succeeded. The reader must copy what it needs, because the
  // bytes are not to be used after this.
  if (resource) manager->Release(resource);
  return ok;
}

}  // namespace

AICharPreview::~AICharPreview() {
  DeleteOwned(body);
  DeleteOwned(head);
  DeleteOwned(accessory);
}

// The views are created here and not at construction, which is why the other methods test them for
// null: they may be called earlier.
void AICharPreview::Init() {
  kivFeature::Init();
  MakeView(body, plane);
  MakeView(head, plane);
  MakeView(accessory, plane);
}

// Head and accessory get one less than the body, so 4 gives 4, 3 and 3. This lasts until
// ShowCharacter, which gives all the parts it shows kFigurePriority.
void AICharPreview::SetPriority(int32_t p) {
  kivFeature::SetPriority(p);
  if (body) body->SetPriority(p);
  if (head) head->SetPriority(p - 1);
  if (accessory) accessory->SetPriority(p - 1);
}

void AICharPreview::Hide() {
  kivFeature::Hide();
  for (kivView* v : {body, head, accessory})
    if (v) v->Hide();
}

void AICharPreview::Show() {
  kivFeature::Show();
  if (body) body->Show();
  // View 0 means there is no picture for the part, so a character without an accessory does not
  // get one shown here.
  if (head && head->GetView() != 0) head->Show();
  if (accessory && accessory->GetView() != 0) accessory->Show();
}

// Moves only the body. Head and accessory sit at offsets taken from the character's data, and
// ShowCharacter and LoadAccessory place them from kX and kY.
void AICharPreview::SetPosition(int32_t x, int32_t y) {
  kivFeature::SetPosition(x, y);
  if (body) body->SetPosition(x, y);
}

void AICharPreview::ShowCharacter(int32_t n) {
  if (!body || !head || !accessory) return;
  // The old body and accessory go before the new data is read. If reading fails the head is hidden
  // too, so no part of the previous character stays on screen.
  body->Hide();
  accessory->Hide();
  SetPosition(kX, kY);
  PlyrDefinition definition;
  bool read = ReadPlyr(PlyrNumberOf(n), [&](const uint8_t* bytes, size_t size) {
    return ReadPlyrDefinition(bytes, size, definition);
  });
  if (!read) {
    DebugPrint("Character definition %d could not be read.\n", PlyrNumberOf(n));
    head->Hide();
    return;
  }
  const PlyrPose& pose = definition.poses[static_cast<size_t>(FigureLayout::Normal)];
  int32_t headIdle = definition.headIdleViews[static_cast<size_t>(FigureLayout::Normal)];
  body->SetView(pose.bodyView);
  body->SetPriority(kFigurePriority);
  // When body and head share one view, the body uses that view's last cel, otherwise cel 0. The
  // view must be set first, because GetLastCel is asked of the view now in place.
  body->SetCel(pose.bodyView == headIdle ? body->GetLastCel() : 0);
  head->SetView(headIdle);
  // Head offsets count from the figure's origin: an offset of (10, -20) puts the head 10 right of
  // kX and 20 less than kY.
  head->SetPosition(kX + pose.headOffsetX, kY + pose.headOffsetY);
  head->SetPriority(kFigurePriority);
  body->Show();
  head->Show();
  LoadAccessory(definition.accessoryNumber);
}

void AICharPreview::LoadAccessory(int32_t number) {
  // Resetting to view 0 first means that each early return below leaves no accessory, and a later
  // Show skips it as well.
  accessory->SetView(0);
  if (number == 0) return;
  AccessoryPlacement placement;
  bool read = ReadPlyr(number, [&](const uint8_t* bytes, size_t size) {
    return ReadAccessoryPlacement(bytes, size, FigureLayout::Normal, placement);
  });
  // A failed read and a placement without a view are treated alike: the figure simply appears
  // without an accessory.
  if (!read || placement.view == 0) return;
  accessory->SetView(placement.view);
  accessory->SetPosition(kX + placement.offsetX, kY + placement.offsetY);
  accessory->SetPriority(kFigurePriority);
  accessory->Show();
}

// Returns 0 on every path and does not mark the event claimed. Nothing happens for claimed events,
// during a first sign-in, or while the body is hidden.
int32_t AICharPreview::HandleEvent(kivEvent& event) {
  if (event.claimed || links.firstSignIn || !body || !body->IsShown()) return 0;
  if (!links.biography || !links.plateText) return 0;
  // The plate's current text decides the character, not the last ShowCharacter call. An unknown
  // name gives a number outside the tables, and the description becomes blank.
  int32_t n = Game::FindComputerByName(links.plateText->GetText());
  bool onFigure = body->HitTestEvent(event) || (links.plate && links.plate->HitTestEvent(event));
  std::string text =
      onFigure && event.type == kivEvent::kMouseMove ? FavoriteGames(n) : Biography(n);
  links.biography->SetText(text.c_str());
  links.biography->Show();
  return 0;
}

std::string AICharPreview::Biography(int32_t n) { return KnownCharacter(n) ? kBiographies[n] : ""; }

std::string AICharPreview::FavoriteGames(int32_t n) {
  // Checked before the table and the name are used, so an invalid number gives an empty string and
  // not half a sentence. Number 4 gives that character's name followed by " especially likes to
  // play Bridge, Crazy Eights, Gin, and Pinochle."
  if (!KnownCharacter(n)) return "";
  return Game::GetComputerName(n) + " especially likes to play " + kFavoriteGames[n] + ".";
}
