/*
 * Runs one table seat: it chooses the occupant, loads the matching figure or portrait, shows and
 * moves the props together, and passes speech and saved data on to helpers. Init and SetCharacter
 * settle the occupant and then file the seat in the room's roster, which later picks and replies
 * search for computer characters already seated. Show puts a CharacterScript on the body, and
 * speech works only while that script is there, since Hide takes it off again. A talk request goes
 * through DecideSpeech, which may keep silent, change the situation, hand the line to another seat
 * or start the talk here.
 */
#include "shell/players/BoardCharacter.h"

#include <algorithm>
#include <cstring>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/Timer.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "engine/kivSound.h"
#include "shell/Game.h"
#include "shell/players/Plaque.h"
#include "shell/players/Plyr.h"
#include "shell/players/SeatRoster.h"
#include "shell/players/SeatRules.h"
#include "shell/players/ShadowBlinkScript.h"

namespace {

constexpr int32_t kAccessoryPriority = 110;
constexpr int32_t kChangerPriority = 1;
constexpr int32_t kInvisibleCel = 2;
constexpr uint32_t kMessageFlags = plat::MB_OK | plat::MB_TASKMODAL;

BoardCharacterChanger::PlayersDialogOpener gPlayersDialogOpener = nullptr;

bool IsNetworkGame() { return gZARN != nullptr; }

// The fallback is static, so without an application the draws still continue one sequence instead
// of starting afresh on each call.
Random& SharedRandom() {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

int32_t TimerTicks() {
  Application* app = gApplication ? dynamic_cast<Application*>(gApplication) : nullptr;
  return app && app->timer ? static_cast<int32_t>(app->timer->GetTicks()) : 0;
}

// Gives -1 when there is no game, so callers can pass the result on without a check of their own.
int32_t CurrentRoom() {
  Game* game = TheGame();
  return game ? game->GetRoomNumber() : -1;
}

// Longer text is cut to its first 15 characters; shorter or empty text comes back whole, as substr
// stops at the end.
std::string CutName(const std::string& text) { return text.substr(0, BoardCharacter::kNameLength); }

// Ends a prop's cycle as if it had run out (its caller is woken).
void EndCycle(kivProp* prop) {
  if (prop && prop->GetCycle()) prop->GetCycle()->ReachedEnd();
}

}  // namespace

// --- BoardCharacterChanger ----------------------------------------------------

BoardCharacterChanger::BoardCharacterChanger(BoardCharacter* owner, bool flag)
    : seat(owner), changeable(flag) {}

void BoardCharacterChanger::SetPlayersDialogOpener(PlayersDialogOpener opener) {
  gPlayersDialogOpener = opener;
}

int32_t BoardCharacterChanger::HandleEvent(kivEvent& event) {
  if (event.type == kivEvent::kMouseDown && seat) seat->StopTalking();
  // The button's own result is dropped and 0 returned, so the event stays open to other handlers
  // after the button has acted on it.
  kivButton::HandleEvent(event);
  return 0;
}

void BoardCharacterChanger::DoClick(int32_t) {
  if (IsNetworkGame()) {
    ShowMessageBox("Cannot change network player.", "Network Game", kMessageFlags);
    return;
  }
  if (gPlayersDialogOpener) gPlayersDialogOpener();
}

void BoardCharacterChanger::DoRightClick() {
  if (SeatRoster* roster = CurrentSeatRoster()) roster->SeatRightClick(seat);
}

void BoardCharacterChanger::Show() {
  // The cels are set on every Show, before the base class shows the button, so it covers the seat
  // without being seen.
  SetCels(kInvisibleCel, kInvisibleCel, kInvisibleCel, kInvisibleCel);
  kivButton::Show();
}

// --- Construction -------------------------------------------------------------

BoardCharacter::BoardCharacter(int32_t seatIndex, int32_t number) : Character(seatIndex, number) {}

BoardCharacter::BoardCharacter(int32_t px, int32_t py, int32_t seatIndex, int32_t number,
                               int32_t layoutFlags, bool changeable, const char* text)
    : Character(seatIndex, number) {
  Init(px, py, seatIndex, number, layoutFlags, changeable, text);
}

BoardCharacter* BoardCharacter::CreateForNextPlayer(int32_t px, int32_t py, int32_t layoutFlags,
                                                    const char* networkName) {
  Game* game = TheGame();
  SeatRoster* roster = CurrentSeatRoster();
  size_t persons = roster ? roster->persons.size() : 0;
  // In a network game the given name alone decides. Otherwise persons already seated are counted
  // against the person slots: with two slots and one person seated this seat gets a person, with
  // two seated it does not.
  bool person = IsNetworkGame() ? networkName != nullptr
                                : game && static_cast<int32_t>(persons) < game->CountPeopleSlots();
  int32_t occupant = kPersonCharacter;
  if (!person)
    occupant = Game::AllowsEmptySeats(CurrentRoom()) ? kEmptyCharacter : kRandomCharacter;
  auto* seat = new BoardCharacter(0, kEmptyCharacter);
  seat->Init(px, py, 0, occupant, layoutFlags, networkName == nullptr, networkName);
  if (!seat->IsPerson()) return seat;
  if (!IsNetworkGame() && game) {
    // Init has already put the new seat in the roster, so the size counts this seat too. If one
    // person sat before, n is 2 and the loop stops at the second person slot in the game's list,
    // passing over slots of other kinds.
    size_t n = roster ? roster->persons.size() : 1;
    size_t found = 0;
    for (const SignedInPlayer& slot : game->players) {
      if (slot.kind != SignedInPlayer::kPerson || ++found != n) continue;
      // Init gave this seat the current user's name and picture; the slot's own values replace
      // them here. The plaque was also filled by Init, so its text has to be set again.
      seat->SetPersonName(slot.Name());
      seat->SetName(seat->personName);
      if (seat->plaque) seat->plaque->SetText(seat->name);
      seat->picture = static_cast<int8_t>(slot.picture);
      break;
    }
  }
  // Loaded only now because the seat data is looked up by the person's name, which the loop above
  // may have changed.
  seat->LoadGameBlock();
  return seat;
}

void BoardCharacter::Init(int32_t px, int32_t py, int32_t seatIndex, int32_t number,
                          int32_t layoutFlags, bool changeable, const char* text) {
  seat = seatIndex;
  x = px;
  y = py;
  parts.layoutFlags = layoutFlags;
  headOffsetX = headOffsetY = accessoryOffsetX = accessoryOffsetY = 0;
  std::memset(seatBlock, 0, sizeof seatBlock);
  parts.body->Init();
  parts.head->Init();
  parts.body->SetPosition(x, y);
  // The accessory prop must exist before LoadCharacter below, because LoadAccessory positions it
  // without a null check.
  MakeOwned(parts.accessory)->SetPriority(kAccessoryPriority);
  parts.accessory->SetResourceManager(resources);
  parts.accessory->Init();
  parts.accessoryView = 0;
  parts.figure = CharacterFigure{};
  // The random number is resolved first, so characterNumber never holds it; a number that is
  // neither a computer character, a person nor an empty seat then falls back to character 0, as 57
  // would.
  if (number == kRandomCharacter) number = PickComputerCharacter();
  bool known = number == kPersonCharacter || number == kEmptyCharacter ||
               (number >= 0 && number < kComputerCharacters);
  characterNumber = known ? number : 0;
  if (characterNumber != kPersonCharacter && characterNumber != kEmptyCharacter)
    LoadCharacter(characterNumber);
  personName.clear();
  picture = kNoPicture;
  if (text != nullptr) {
    SetName(CutName(text));
    // The given name is the person's own (a network player is not the user).
    SetPersonName(text);
    if (Game* game = TheGame()) picture = static_cast<int8_t>(game->GetUserPicture());
  } else if (IsPerson()) {
    TakeUser(true);
  } else if (characterNumber == kEmptyCharacter) {
    SetName("");
  }
  // Large layouts and those with the no-plaque flag leave plaque null, which is why the other
  // methods test it before use.
  if ((layoutFlags & (kLayoutLarge | kLayoutNoPlaque)) == 0) {
    MakeOwned(plaque, this);
    plaque->SetPosition(x + kPlaqueOffsetX, y + kPlaqueOffsetY);
    plaque->SetLit(false);
    plaque->SetCel(0);
    // One above the body's priority, so the plate's place in the drawing order follows the body's.
    plaque->SetPriority(parts.body->GetPriority() + 1);
    plaque->Init();
    plaque->SetText(name);
  }
  bool large = (layoutFlags & kLayoutLarge) != 0;
  MakeOwned(changer, this, changeable);
  changer->SetPosition(x, y);
  changer->SetSize(large ? kLargeChangerWidth : kChangerWidth,
                   large ? kLargeChangerHeight : kChangerHeight);
  changer->SetPriority(kChangerPriority);
  changer->Enable();
  changer->InitWithSize(0, 0);
  // Given again because InitWithSize was passed zeros; the click area ends at 233 by 196 for a
  // large layout and 100 by 84 otherwise.
  changer->SetSize(large ? kLargeChangerWidth : kChangerWidth,
                   large ? kLargeChangerHeight : kChangerHeight);
  // Needs the changer, which SetPosition uses unchecked. It also applies the head and accessory
  // offsets read by LoadCharacter, moves the plaque and sets the voice's pan.
  SetPosition(x, y);
  JoinRoster();
  usedLines.Clear();
}

BoardCharacter::~BoardCharacter() {
  DeleteOwned(changer);
  DeleteOwned(plaque);
  // The accessory goes with the seat, so no prop is left pointing back at it.
  DeleteOwned(parts.accessory);
  // The roster holds plain pointers to seats, so a seat must leave it before its memory goes. The
  // head, body and voice are deleted afterwards by the base class.
  if (SeatRoster* roster = CurrentSeatRoster()) roster->Leave(this);
}

void BoardCharacter::SetPersonName(const std::string& text) { personName = CutName(text); }

void BoardCharacter::TakeUser(bool withName) {
  Game* game = TheGame();
  if (!game) return;
  if (withName) {
    SetPersonName(game->GetUserName());
    SetName(personName);
  }
  picture = static_cast<int8_t>(game->GetUserPicture());
}

void BoardCharacter::JoinRoster() {
  SeatRoster* roster = CurrentSeatRoster();
  if (!roster) return;
  // Leaving first keeps the seat from being listed twice or staying in the list of its former
  // kind. An empty seat is then added to neither list.
  roster->Leave(this);
  if (IsPerson())
    roster->persons.push_back(this);
  else if (characterNumber >= 0 && characterNumber < kComputerCharacters)
    roster->computers.push_back(this);
}

void BoardCharacter::ClearAnimation() {
  // The two view numbers survive the reset; the rest of the figure, including its speech base,
  // returns to defaults and the offsets to zero.
  int32_t bodyView = parts.figure.bodyView;
  int32_t headView = parts.figure.headView;
  parts.figure = CharacterFigure{};
  parts.figure.bodyView = bodyView;
  parts.figure.headView = headView;
  headOffsetX = headOffsetY = accessoryOffsetX = accessoryOffsetY = 0;
  parts.accessoryView = 0;
}

// --- Occupant -------------------------------------------------------------------

int32_t BoardCharacter::PickComputerCharacter() const {
  // Without a user profile the favourites stay all zero, and without a roster no character counts
  // as seated, so a pick can still be made.
  std::array<uint8_t, 10> favourites{};
  if (gUserProfile)
    std::copy_n(gUserProfile->favoriteComputer, favourites.size(), favourites.begin());
  SeatRoster* roster = CurrentSeatRoster();
  auto seated = [roster](int32_t c) { return roster && roster->FindComputer(c) != nullptr; };
  // The leading :: names the free function; inside the class the plain name would find this method
  // instead.
  return ::PickComputerCharacter(favourites, seated, SharedRandom());
}

void BoardCharacter::SetCharacter(int32_t number, bool keepName) {
  // Done before the random pick, so the character leaving this seat does not count as seated and
  // may be drawn again. JoinRoster puts the seat back once the new occupant is settled.
  if (SeatRoster* roster = CurrentSeatRoster()) roster->Leave(this);
  if (number == kRandomCharacter) number = PickComputerCharacter();
  bool known = number == kPersonCharacter || number == kEmptyCharacter ||
               (number >= 0 && number < kComputerCharacters);
  characterNumber = known ? number : 0;
  if (IsPerson()) {
    ClearAnimation();
    // ClearAnimation has zeroed the offsets, so the head goes back to the seat's own corner, where
    // the portrait's two layers must coincide.
    parts.head->SetPosition(x, y);
    if (!keepName) TakeUser(true);
    // Comes after TakeUser, since the block is looked up under personName; with keepName the name
    // already held is used.
    LoadGameBlock();
  } else if (characterNumber == kEmptyCharacter) {
    ClearAnimation();
    picture = kNoPicture;
    SetName("");
  } else {
    LoadCharacter(characterNumber);
  }
  JoinRoster();
  if (plaque) {
    plaque->SetLit(false);
    plaque->SetText(name);
  }
}

void BoardCharacter::LoadCharacter(int32_t number) {
  ResourceManager* manager = resources;
  if (!manager) return;
  Resource* resource = manager->Get(kPlyrResourceType, PlyrNumberOf(number));
  PlyrDefinition definition;
  // A negative resource size is raised to 0 before the cast, as it would otherwise turn into a
  // huge unsigned length and let the reader run past the data.
  bool read = resource && resource->GetData() &&
              ReadPlyrDefinition(static_cast<const uint8_t*>(resource->GetData()),
                                 static_cast<size_t>(std::max(resource->GetSize(), 0)), definition);
  if (read) {
    parts.figure = FigureOf(definition, parts.layoutFlags, CurrentRoom());
    headOffsetX = parts.figure.headOffsetX;
    headOffsetY = parts.figure.headOffsetY;
    parts.head->SetPosition(x + headOffsetX, y + headOffsetY);
    SetName(definition.name);
    LoadAccessory(definition.accessoryNumber);
  } else {
    // Nothing to show rather than the previous occupant's figure.
    parts.figure = CharacterFigure{};
    DebugPrint("Character definition %d could not be read.\n", PlyrNumberOf(number));
  }
  // Pairs with the Get above and runs whether or not the definition could be read; the figure,
  // name and offsets have been copied out by then.
  if (resource) manager->Release(resource);
}

void BoardCharacter::LoadAccessory(int32_t number) {
  // Cleared first, so a character with no accessory (number 0) or an unreadable placement does not
  // keep the former one. The resource manager is used unchecked here, because LoadCharacter
  // returns early without one.
  parts.accessoryView = 0;
  accessoryOffsetX = accessoryOffsetY = 0;
  if (number == 0) return;
  Resource* resource = resources->Get(kPlyrResourceType, number);
  AccessoryPlacement placement;
  if (resource && resource->GetData() &&
      ReadAccessoryPlacement(static_cast<const uint8_t*>(resource->GetData()),
                             static_cast<size_t>(std::max(resource->GetSize(), 0)),
                             LayoutOfFlags(parts.layoutFlags), placement)) {
    parts.accessoryView = placement.view;
    accessoryOffsetX = placement.offsetX;
    accessoryOffsetY = placement.offsetY;
    parts.accessory->SetPosition(x + accessoryOffsetX, y + accessoryOffsetY);
  }
  if (resource) resources->Release(resource);
}

// --- Showing ----------------------------------------------------------------------

CharacterScript* BoardCharacter::Script() const {
  return dynamic_cast<CharacterScript*>(parts.body->GetScript());
}

void BoardCharacter::ShowPortrait() {
  int32_t view = Game::GetPortraitView(picture + 10, (parts.layoutFlags & kLayoutLarge) ? 2 : 1,
                                       (parts.layoutFlags & kLayoutMirrored) ? 1 : 0);
  parts.figure.bodyView = view;
  parts.body->SetView(view);
  parts.body->SetCel(parts.body->GetLastCel());
  // A portrait view with several cels is drawn in two layers: with a last cel of 4, the body shows
  // cel 4 and the head lies over it on cel 0 of the same view. With a single cel the head gets
  // view 0 instead.
  parts.figure.headView = parts.body->GetLastCel() > 0 ? view : 0;
  parts.head->SetView(parts.figure.headView);
  parts.head->SetCel(0);
  parts.accessoryView = 0;
  parts.figure.speechBase = 0;
  parts.head->SetScript(new ShadowBlinkScript(BlinkSyncOf(picture)));
}

void BoardCharacter::Show() {
  ShowFigure();
  // Cycles are ended before scripts and views change, so whoever waits on one is woken and not
  // left waiting for a cycle that is replaced.
  EndCycle(parts.body);
  EndCycle(parts.head);
  // An existing script is kept, so a second Show does not replace it. It works on the seat's own
  // parts through a pointer and so sees later changes to the figure.
  if (parts.body->GetScript() == nullptr) parts.body->SetScript(new CharacterScript(&parts));
  parts.head->SetScript(nullptr);
  parts.body->Hide();
  parts.head->Hide();
  parts.accessory->Hide();
  bool empty = characterNumber == kEmptyCharacter;
  if (IsPerson()) {
    ShowPortrait();
  } else if (empty) {
    parts.figure.speechBase = 0;
  } else {
    parts.body->SetView(parts.figure.bodyView);
    parts.body->SetCel(0);
    parts.head->SetView(parts.figure.headView);
    parts.head->SetCel(0);
    if (parts.accessoryView != 0) {
      parts.accessory->SetView(parts.accessoryView);
      parts.accessory->SetCel(0);
    }
  }
  if (!empty) {
    parts.body->Show();
    parts.head->Show();
    if (parts.accessoryView != 0) parts.accessory->Show();
    if (plaque) plaque->Show();
  } else if (plaque) {
    plaque->Hide();
  }
  changer->Show();
  // Where head and body share a view, the body must rest on the last cel. For a computer character
  // this overrides the cel 0 set above.
  if (parts.figure.headView == parts.figure.bodyView) parts.body->SetCel(parts.body->GetLastCel());
}

void BoardCharacter::Hide(bool withPlaque) {
  EndCycle(parts.body);
  EndCycle(parts.head);
  // Without a body script, Script() returns null, so a hidden seat neither counts as talking nor
  // starts a line; requests go straight back to their caller.
  parts.body->SetScript(nullptr);
  parts.head->SetScript(nullptr);
  parts.body->Hide();
  parts.head->Hide();
  if (withPlaque && plaque) plaque->Hide();
  changer->Hide();
}

void BoardCharacter::HideFigure() {
  Hide(true);
  parts.accessory->Hide();
  // Hide has also hidden the changer, so it is shown again to keep the seat clickable.
  changer->Show();
}

bool BoardCharacter::IsFigureShown() const {
  return parts.body->IsShown() || parts.head->IsShown();
}

void BoardCharacter::SetPosition(int32_t px, int32_t py) {
  x = px;
  y = py;
  parts.body->SetPosition(x, y);
  changer->SetPosition(x, y);
  // Head and accessory keep their offsets from the seat: at (100, 60) with a head offset of (12,
  // -8), the head goes to (112, 52).
  parts.head->SetPosition(x + headOffsetX, y + headOffsetY);
  parts.accessory->SetPosition(x + accessoryOffsetX, y + accessoryOffsetY);
  if (plaque && (parts.layoutFlags & (kLayoutLarge | kLayoutNoPlaque)) == 0)
    plaque->MoveToSeat(x, y);
  parts.voice->SetPan(VoicePanOf(x));
}

void BoardCharacter::SetPicture(int32_t newPicture) {
  picture = static_cast<int8_t>(newPicture);
  Show();
}

bool BoardCharacter::IsLocalUser() const {
  Game* game = TheGame();
  return IsPerson() && game && personName == game->GetUserName();
}

int32_t BoardCharacter::GetSkill() const {
  // Persons and empty seats count as skill 1, computer characters in a network game as 2; only in
  // a local game is the character's own setting asked for.
  if (IsPerson() || characterNumber == kEmptyCharacter) return 1;
  if (IsNetworkGame()) return 2;
  Game* game = TheGame();
  return game ? game->GetComputerSkill(characterNumber) : 1;
}

void BoardCharacter::SetPlaqueLit(bool lit) {
  if (plaque) plaque->SetLit(lit);
}

void BoardCharacter::MarkChangeable() { changer->SetChangeable(true); }

int32_t BoardCharacter::GetPlaqueAnchorX() const {
  // The first field says whether a plaque exists; without one the zeros are only placeholders, and
  // the seat's own x is passed along as well.
  PlaqueBox box{plaque != nullptr, plaque ? plaque->GetX() : 0, plaque ? plaque->GetY() : 0,
                plaque ? plaque->GetWidth() : 0};
  return PlaqueAnchorX(box, x, (parts.layoutFlags & kLayoutMirrored) != 0);
}

int32_t BoardCharacter::GetPlaqueAnchorY() const {
  PlaqueBox box{plaque != nullptr, 0, plaque ? plaque->GetY() : 0, 0};
  return PlaqueAnchorY(box, y);
}

// --- Speech -------------------------------------------------------------------------

void BoardCharacter::StopTalking() {
  if (!IsTalking()) return;
  // Only the head's rail cycle is stopped, with its caller left in place, unlike ResetToIdle,
  // which detaches the caller first.
  if (auto* cycle = dynamic_cast<kivRailCycle*>(parts.head->GetCycle())) cycle->Stop();
}

bool BoardCharacter::IsTalking() const {
  CharacterScript* script = Script();
  return script && script->IsTalkState();
}

int32_t BoardCharacter::CountLines(int32_t situation) const {
  // A negative group means there are no lines for the situation. Otherwise the count is held
  // between 0 and kUsedLineCount.
  int32_t group = SyncGroupOf(situation, parts.figure.speechBase);
  if (group < 0) return 0;
  kivRailCycle counter;
  return std::clamp(counter.GetSyncCount(group), 0, kUsedLineCount);
}

void BoardCharacter::DoLipSyncComplete(int32_t s1, int32_t s2, double chanceGeneric,
                                       double importance, kivScript* caller, int32_t callerTicks) {
  Game* game = TheGame();
  SpeechRequest request;
  request.gameSpecificSituation = s1;
  request.genericSituation = s2;
  request.chanceGeneric = chanceGeneric;
  request.importance = importance;
  request.character = characterNumber;
  request.chatterLevel = game ? game->GetChatterLevel() : 0;
  request.locationRoom = game ? game->GetLocationRoom() : 0;
  TraceSpeechRequest(game ? game->GetGameName(-1) : "", request,
                     static_cast<long>(reinterpret_cast<intptr_t>(caller)), IsPerson());
  SeatRoster* roster = CurrentSeatRoster();
  SpeechSeatView view{[this](int32_t s) { return CountLines(s); },
                      [roster](int32_t c) { return roster && roster->FindComputer(c) != nullptr; }};
  SpeechDecision decision = DecideSpeech(request, view, SharedRandom());
  switch (decision.outcome) {
    case SpeechOutcome::Silent:
      // Nothing is said, but the caller still gets its ticks, so a script waiting on the line goes
      // on.
      if (caller) caller->SetTicks(callerTicks);
      return;
    case SpeechOutcome::Home:
      // Starts over on this same seat with the chosen situation as the generic one, no
      // game-specific one (-1), and chance and importance both at 1.0.
      DoLipSyncComplete(-1, decision.situation, 1.0, 1.0, caller, callerTicks);
      return;
    case SpeechOutcome::Reply:
      // The line is handed to another seat together with the caller and its ticks, so that seat's
      // talk becomes the one the caller waits for.
      if (BoardCharacter* partner = roster ? roster->FindComputer(decision.partner) : nullptr)
        partner->DoLipSyncComplete(-1, decision.situation, 1.0, 1.0, caller, callerTicks);
      return;
    case SpeechOutcome::Talk:
      break;
  }
  int32_t group = SyncGroupOf(decision.situation, parts.figure.speechBase);
  parts.body->SetCycle(nullptr);
  CharacterScript* script = Script();
  if (script == nullptr) {
    // A hidden seat cannot talk; its caller still goes on.
    if (caller) caller->SetTicks(callerTicks);
    return;
  }
  // The talk starts with entry 0 as a placeholder; PickLine then sets the real entry on the same
  // script, so it must come second.
  script->StartTalk(group, 0, caller, callerTicks, TimerTicks());
  PickLine(group, decision.lineCount, caller);
}

void BoardCharacter::Speak(int32_t situation, kivScript* caller) {
  // Only a game-specific situation is given: the generic one is -1 and its chance 0.0. The caller
  // gets 0 ticks.
  DoLipSyncComplete(situation, -1, 0.0, 0.5, caller, 0);
}

void BoardCharacter::PickLine(int32_t group, int32_t count, kivScript*) {
  // usedLines is passed along with the group and count, so the choice can take account of lines
  // this seat has already spoken.
  int32_t entry = ::PickLine(usedLines, group, parts.figure.speechBase, count, SharedRandom());
  if (CharacterScript* script = Script()) script->SetEntry(entry);
}

bool BoardCharacter::MakeOtherReply(int32_t situation, kivScript* caller, int32_t callerTicks) {
  SeatRoster* roster = CurrentSeatRoster();
  auto seated = [roster](int32_t c) { return roster && roster->FindComputer(c) != nullptr; };
  ReplyChoice choice = ChooseReplyPartner(characterNumber, situation, seated, SharedRandom());
  BoardCharacter* partner = roster ? roster->FindComputer(choice.partner) : nullptr;
  // On false nothing was started and the caller's ticks were not touched, so whoever asked has to
  // carry on by itself.
  if (partner == nullptr) return false;
  partner->DoLipSyncComplete(-1, choice.situation, 1.0, 1.0, caller, callerTicks);
  return true;
}

void BoardCharacter::PlayLine(int32_t situation, int32_t entry, kivScript* caller) {
  parts.body->SetCycle(nullptr);
  // Plays exactly the given entry, without DecideSpeech and without recording it in usedLines. If
  // the situation has no lines or the seat is hidden, the caller is released at once with 0 ticks.
  int32_t lines = CountLines(situation);
  CharacterScript* script = Script();
  if (lines <= 0 || script == nullptr) {
    if (caller) caller->SetTicks(0);
    return;
  }
  script->StartTalk(SyncGroupOf(situation, parts.figure.speechBase), entry, caller, 0,
                    TimerTicks());
}

void BoardCharacter::ResetToIdle() {
  if (auto* cycle = dynamic_cast<kivRailCycle*>(parts.head->GetCycle())) {
    // The caller is detached before the stop, so ending the line does not wake it; the script is
    // then sent back to idle directly.
    cycle->SetCaller(nullptr);
    cycle->Stop();
  }
  if (CharacterScript* script = Script()) script->ReturnToIdle(3 + GetRandom(3));
}

// --- Seat data ----------------------------------------------------------------------

int32_t BoardCharacter::LoadGameBlock() {
  Game* game = TheGame();
  if (!game) return 0;
  // The result matters to RestoreSeat, which takes 0 as a person without a registration here; 0 is
  // also returned when there is no game.
  return LoadSeatBlock(SeatProfilesOf(*game), CurrentRoom(), Person(), seatBlock);
}

uint8_t* BoardCharacter::GetGameBlock() {
  Game* game = TheGame();
  // Without a game the seat's own buffer is returned, so the result is never null on this path.
  if (!game) return seatBlock;
  return SeatGameBlock(SeatProfilesOf(*game), CurrentRoom(), Person(), seatBlock);
}

void BoardCharacter::SaveGameBlock() {
  Game* game = TheGame();
  if (!game) return;
  SaveSeatBlock(SeatProfilesOf(*game), CurrentRoom(), IsNetworkGame(), Person(), seatBlock);
}

void BoardCharacter::RestoreSeat(int32_t seatIndex, bool show) {
  SeatRoster* roster = CurrentSeatRoster();
  uint8_t bytes[kSeatRecordSize] = {};
  SeatRecord record;
  // A missing roster, a missing record or unreadable bytes leave the seat exactly as it was, and
  // so does a record of kind kNone; SeatRestored is not called then.
  if (!roster || !roster->GetPlayerRecord(bytes, seatIndex) ||
      !ReadSeatRecord(bytes, sizeof bytes, record))
    return;
  if (record.kind == SeatRecord::kNone) return;
  if (record.kind == SeatRecord::kPerson) {
    SetCharacter(kPersonCharacter, false);
    // SetCharacter has just filled in the current user's name and picture, so the recorded ones
    // must follow it. The game block is loaded again below for the same reason, now under the
    // recorded name.
    SetPersonName(record.name);
    SetName(personName);
    if (plaque) plaque->SetText(name);
    picture = static_cast<int8_t>(record.picture);
    Show();
    if (LoadGameBlock() == 0) {
      Hide(true);
      bool allowsEmpty = Game::AllowsEmptySeats(CurrentRoom()) != 0;
      std::string message = UnregisteredPlayerMessage(record.name, allowsEmpty);
      if (allowsEmpty) {
        // Where empty seats are allowed, the seat is emptied before the message appears; otherwise
        // a random computer character takes it once the message has been closed.
        SetCharacter(kEmptyCharacter, false);
        ShowMessageBox(message.c_str(), kRestoreCaption, kMessageFlags);
      } else {
        ShowMessageBox(message.c_str(), kRestoreCaption, kMessageFlags);
        SetCharacter(kRandomCharacter, false);
      }
    }
  } else {
    // An empty seat stays empty where the room allows one; elsewhere a
    // computer character takes it.
    const bool empty = record.character == kEmptyCharacter;
    SetCharacter(empty && !Game::AllowsEmptySeats(CurrentRoom()) ? kRandomCharacter
                                                                 : record.character,
                 false);
    if (Game* game = TheGame())
      StoreRestoredSkill(game->profile, CurrentRoom(), record.character, record.skill);
  }
  if (show)
    Show();
  else
    Hide(true);
  // Reported last, when the final occupant is settled and the seat is shown or hidden.
  roster->SeatRestored(this, kEmptyCharacter);
}
