/*
 * Runs a Memory Match game between the rules' state, the cards on the table and the room's script.
 * A click goes through the rules first; their result then decides which cards turn, which sounds
 * play and which child script finishes the turn. While busy is set, clicks are ignored. The state
 * is always dealt before the deck is built from it, and a deck position means the same card in
 * both. Options, settings changes and saved games are brought into the same state and look.
 */
#include "games/family/memory/MemoryGame.h"

#include <string>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "games/family/memory/MemoryArt.h"
#include "games/family/memory/MemoryPlayers.h"
#include "games/family/memory/MemoryRules.h"
#include "games/family/memory/MemoryStandings.h"
#include "games/family/memory/RoomMemory.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

namespace {

MemoryGame* gMemoryGame = nullptr;

// Block 12's option fields a restored game writes back.
constexpr size_t kPeekOffset = 0;
// Byte offsets into the option block; they are not contiguous, so each write seeks first.
constexpr size_t kGridOffset = 4;
constexpr size_t kDifficultyOffset = 12;
constexpr size_t kPairsOffset = 16;
constexpr size_t kOptionBytes = 40;

Random& AppRandom() {
  // Lives for the whole run, so repeated calls without an application continue one sequence
  // instead of restarting it.
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

bool Animations() {
  Game* game = TheGame();
  return game && game->GetAnimations() != 0;
}

void PlayOnShell(int32_t number) {
  if (gGame && gGame->GetSound()) gGame->GetSound()->Play(number);
}

// The options come from the signed-in user's block.
uint8_t* UserBlock() {
  Game* game = TheGame();
  return game ? game->profile.GameBlock(memory::kGame) : nullptr;
}

}  // namespace

MemoryGame* TheMemoryGame() { return gMemoryGame; }

MemoryGame::MemoryGame(MemoryRoom& owner) : room(owner), sound(std::make_unique<kivSound>()) {
  gMemoryGame = this;
  players[0] = std::make_unique<MemoryPlayer>(0);
  players[1] = std::make_unique<MemoryPlayer>(1);
}

// The dialog, lamps, cards and players go while TheMemoryGame() still returns this game. The
// global is cleared only if it still points here, so a game created in the meantime stays
// registered.
MemoryGame::~MemoryGame() {
  standings.reset();
  indicator.reset();
  deck.DeleteAllCards();
  players[0].reset();
  players[1].reset();
  if (gMemoryGame == this) gMemoryGame = nullptr;
}

// The look follows the options here. Callers that keep a game already dealt must set
// look.difficulty back from the state.
void MemoryGame::ReadOptions() {
  options = memory::ReadOptions(UserBlock());
  look.difficulty = options.difficulty;
  look.colour = options.colour;
}

// Any index other than 1 gives the first player, so the result does not depend on a valid index.
MemoryPlayer* MemoryGame::GetPlayer(int32_t index) const {
  return players[index == 1 ? 1 : 0].get();
}

MemoryPlayer* MemoryGame::GetCurrentPlayer() const {
  // A solo game has one player whatever state.current says.
  return GetPlayer(HeadToHead() ? state.current : 0);
}

MemoryPlayer* MemoryGame::GetRoundStarter() const { return GetPlayer(state.roundStarter); }

// --- New games and rounds ------------------------------------------------------

void MemoryGame::NewGame() {
  ReadOptions();
  Game* game = TheGame();
  const int32_t people = game ? game->CountSignedInPlayers() : 1;
  const int32_t count = people >= 2 ? memory::kHeadToHead : memory::kSolo;
  // The starter is drawn only for two players; a solo game always starts with player 0.
  const int32_t starter = count == memory::kHeadToHead ? static_cast<int32_t>(AppRandom().Next(2)) : 0;
  memory::StartGame(state, options, count, starter);
  // Dealing settles the wild picture and the pair numbers, so the look and the deck can be filled
  // only afterwards.
  memory::DealNew(state, AppRandom(), deck.GetDeckRandom());
  DebugPrint("WildCard: %d\n", state.wild);
  look.wildPicture = state.wildPicture;
  deck.Build(this, state.pair.data(), state.cards, look);
  standings.reset();
  indicator.reset();
  // The lamps belong to solo games only; a null indicator is how CardClicked knows there are none.
  if (!HeadToHead()) MakeLamps();
  ShowPlayers();
  room.EnableSaveMenu(0);
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
}

void MemoryGame::RestartGame() {
  room.SetTurnCharacter(nullptr);
  // Blocks clicks on the old cards before they are replaced.
  busy = 1;
  NewGame();
}

// Centres the lamp row under the player's plaque, or at a fixed place when there is no character.
// Lamps stand 15 apart and the last adds 11, so three lamps would span 41 and start 20 left of the
// anchor. Triplets already in the state are lit at once, which a restored game needs.
void MemoryGame::MakeLamps() {
  BoardCharacter* seat = players[0]->GetCharacter();
  const int32_t x = seat ? seat->GetPlaqueAnchorX() : 55;
  const int32_t y = seat ? seat->GetPlaqueAnchorY() : 306;
  indicator = std::make_unique<MemoryIndicator>(x - (15 * (memory::kLamps - 1) + 11) / 2, y + 52);
  indicator->Light(memory::LampsLit(state.triplets));
}

void MemoryGame::ShowPlayers() {
  players[0]->Show();
  if (HeadToHead()) {
    players[0]->ShowMatches(state.pairs[0]);
    players[1]->ShowMatches(state.pairs[1]);
    players[1]->Show();
  } else {
    players[0]->ShowSoloCount(state.pairs[0], state.misses);
    players[1]->Hide();
  }
}

// Goes on with the running game: unlike NewGame it does not read the options again, so settings
// changed during play wait for a new game. The lamps and the standings dialog are left as they
// are.
void MemoryGame::StartNextRound() {
  busy = 1;
  memory::StartRound(state);
  memory::DealNew(state, AppRandom(), deck.GetDeckRandom());
  look.wildPicture = state.wildPicture;
  deck.Build(this, state.pair.data(), state.cards, look);
}

// The cell is counted from the deck's end, because the last card is dealt first. With 24 cards in
// 6 columns, position 23 goes to cell 0 at the top left, and position 16 to cell 7, the second
// column of the second row.
void MemoryGame::PlaceCard(MemoryCard* card) {
  const memory::GridShape& g = memory::GridOf(state.grid);
  const int32_t cell = state.cards - 1 - card->GetPosition();
  card->SetPosition(g.left + memory::kCardStep * (cell % g.columns),
                    g.top + memory::kCardStep * (cell / g.columns));
}

// Deals from the deck's top until the grid is full. The loop only sets the count and the lines of
// the debug print; where a card lies comes from PlaceCard, so a restored game gets the same
// layout.
void MemoryGame::DealGrid() {
  deck.MakeAllClickable();
  const memory::GridShape& g = memory::GridOf(state.grid);
  for (int32_t row = 0; row < g.rows; ++row) {
    std::string line;
    for (int32_t column = 0; column < g.columns; ++column) {
      auto* card = static_cast<MemoryCard*>(deck.DealTopCard());
      if (card == nullptr) continue;
      PlaceCard(card);
      card->ShowBack();
      line += std::to_string(card->GetPair()) + "  ";
    }
    DebugPrint("%s\n", line.c_str());
  }
}

// The reverse of PlaceCard's cell; a card already taken gives null, although the deck still holds
// it.
MemoryCard* MemoryGame::CardAtCell(int32_t cell) const {
  const int32_t position = state.cards - 1 - cell;
  return state.OnTable(position) ? deck.CardAtPosition(position) : nullptr;
}

// --- Turns ---------------------------------------------------------------------

void MemoryGame::TurnUp(MemoryCard* card) {
  if (card == nullptr) return;
  // A card lying face up cannot be clicked again until ForgetTurnedCards releases it.
  card->clickable = 0;
  if (Animations())
    card->SetScript(new FlipScript(card, true));
  else
    card->ShowFront();
}

// Takes over the script: the room's script gets it as its child, or it is deleted here when the
// room has none.
void MemoryGame::StartChild(kivScript* script) {
  if (kivScript* roomScript = room.GetScript())
    roomScript->SetChild(script);
  else
    delete script;
}

void MemoryGame::CardClicked(MemoryCard* card) {
  if (busy || card == nullptr) return;
  // Both values are read before TurnCard changes the state; they show whether this click starts
  // the clock and whether it completed a triplet.
  const bool before = state.firstTurn != 0;
  const int32_t triplets = state.triplets;
  const memory::TurnResult result = memory::TurnCard(state, card->GetPosition());
  // An ignored click makes no sound, does not start the clock and leaves the card as it was.
  if (result == memory::TurnResult::kIgnored) return;
  PlayOnShell(memart::kSoundCard);
  if (before) room.Timer().Start();
  TurnUp(card);
  // Tells whether the clicked card itself is wild, not whether the turn used a wild card.
  const bool wild = memory::IsWildCard(state, card->GetPosition());
  switch (result) {
    case memory::TurnResult::kFirst:
      room.EnableSaveMenu(0);
      if (wild) sound->Play(memart::kSoundWild);
      return;
    case memory::TurnResult::kLoneWild:
      room.EnableSaveMenu(0);
      // A wild card that ends the turn alone is finished like a match, with clicks blocked while
      // the script runs.
      busy = 1;
      StartChild(new MatchScript());
      return;
    case memory::TurnResult::kMatch:
      busy = 1;
      // The wild sound belongs to a wild card turned second; if the first was wild too, it has
      // already played on that click.
      if (wild && !memory::IsWildCard(state, state.first)) sound->Play(memart::kSoundWild);
      TurnUp(Turned(state.third));
      // Triplets can go on rising after every lamp is lit; then neither the sound nor the lamps
      // change.
      if (state.triplets > triplets && indicator && indicator->GetLit() < memory::kLamps) {
        if (room.sound2) room.sound2->Play(memart::kSoundTriplet);
        indicator->Light(memory::LampsLit(state.triplets));
      }
      StartChild(new MatchScript());
      return;
    case memory::TurnResult::kNoMatch:
      busy = 1;
      room.SetTurnCharacter(nullptr);
      StartChild(new NoMatchScript());
      return;
    case memory::TurnResult::kIgnored:
      return;
  }
}

// Gives the first, second or, for any other number, third card of the turn; null while that place
// is empty.
MemoryCard* MemoryGame::TurnedCard(int32_t which) const {
  const int32_t position = which == 0 ? state.first : (which == 1 ? state.second : state.third);
  return position == memory::kNoCard ? nullptr : deck.CardAtPosition(position);
}

void MemoryGame::ShowCurrentCount() {
  if (HeadToHead())
    GetCurrentPlayer()->ShowMatches(state.pairs[state.current]);
  else
    players[0]->ShowSoloCount(state.pairs[0], state.misses);
}

void MemoryGame::RemoveTurnedCards() {
  for (int32_t which = 0; which < 3; ++which) {
    if (MemoryCard* card = TurnedCard(which)) {
      // Stops a flip still running, since its next step would show the card again after it was
      // hidden.
      card->SetScript(nullptr);
      card->Hide();
      // The card object stays in the deck, so it gets its full opacity back.
      card->SetOpacity(255);
    }
  }
  memory::TakeTurned(state);
}

// Only the first two places are released, since a turn without a match has no third card. The
// cards are looked up before ClearTurned, which empties the positions.
void MemoryGame::ForgetTurnedCards() {
  for (int32_t which = 0; which < 2; ++which)
    if (MemoryCard* card = TurnedCard(which)) card->clickable = 1;
  memory::ClearTurned(state);
}

void MemoryGame::SwitchPlayer() {
  if (!IsBeforeFirstTurn()) memory::SwitchPlayer(state);
}

bool MemoryGame::IsGameOver() const { return memory::IsGameOver(state); }
bool MemoryGame::IsRoundOver() const { return memory::IsRoundOver(state); }
bool MemoryGame::IsBlackoutRound() const { return memory::IsBlackoutRound(state.round); }
int32_t MemoryGame::GetPeekTicks() const { return memory::PeekTicks(state.round); }

void MemoryGame::ShowAllCards(bool up) {
  for (int32_t i = 0; i < state.cards; ++i) {
    MemoryCard* card = deck.CardAtPosition(i);
    // Cards already taken stay in the deck, so they are skipped here; drawing them would put them
    // back on the table.
    if (card == nullptr || !state.OnTable(i)) continue;
    if (up)
      card->ShowFront();
    else
      card->ShowBack();
  }
}

// --- The end -------------------------------------------------------------------

int32_t MemoryGame::GetSoloScore() const {
  return memory::SoloScore(state.grid, state.difficulty, state.pairs[0], state.misses,
                           state.triplets);
}

void MemoryGame::GameOver() {
  if (!HeadToHead()) {
    players[0]->RecordSoloScore(GetSoloScore());
  } else {
    const bool firstWon = state.pairs[0] > state.pairs[1];
    DebugPrint(firstWon ? "player 1 lost--------------------------------\n"
                        : "player 1 won--------------------------------\n");
    players[0]->RecordHeadToHeadResult(firstWon);
    players[1]->RecordHeadToHeadResult(!firstWon);
  }
  ShowStandings();
}

// The dialog is made once per game and filled anew each time. The clock is copied into the state
// first, so the time is current when the dialog is built.
void MemoryGame::ShowStandings() {
  if (!standings) standings = std::make_unique<MemoryStandingsDialog>();
  state.timerTicks = room.Timer().Count();
  standings->Build(*this);
  standings->Center();
  standings->ShowAll();
}

// --- Settings ------------------------------------------------------------------

void MemoryGame::ApplySettings() {
  DebugPrint("Updating prefs...\n");
  // The old options are kept because ReadOptions overwrites them, along with the look, before the
  // two can be compared.
  const memory::Options before = options;
  ReadOptions();
  const bool same = options.peek == before.peek && options.pairsOption == before.pairsOption &&
                    options.difficulty == before.difficulty && options.grid == before.grid;
  if (same || !IsBeforeFirstTurn()) {
    // Only the colour counts now; the rest waits for the next game.
    const int32_t colour = options.colour;
    // Keeping the old values means a later call still compares with the game on the table. If a
    // game dealt at difficulty 1 is set to difficulty 3 and colour 2 midway, the faces stay at 1
    // and only the backs change.
    options = before;
    options.colour = colour;
    look.difficulty = state.difficulty;
    look.colour = colour;
    deck.SetLook(look);
    return;
  }
  DebugPrint("need to start a new game\n");
  room.Wake(MemoryRoomScript::kNewGame, 0);
}

// --- Saved games ---------------------------------------------------------------

void MemoryGame::SaveState() {
  // The clock runs in the room, so its count has to be put into the state before encoding.
  state.timerTicks = room.Timer().Count();
  memory::Encode(state, saved);
}

// Replaces the running game with the one in the saved block. It is decoded into a local state, so
// a refused block leaves the game on the table as it was.
void MemoryGame::RestoreState() {
  memory::MemoryState s;
  const memory::Problem problem = memory::Check(saved, sizeof saved);
  if (!memory::Decode(saved, sizeof saved, s)) {
    DebugPrint("Memory Match: saved game refused (%s)\n", memory::ProblemName(problem));
    return;
  }
  // A running child script ends before Build deletes the cards it may be working on.
  if (kivScript* script = room.GetScript()) script->SetChild(nullptr);
  if (uint8_t* b = players[0]->GetCharacter() ? players[0]->GetCharacter()->GetGameBlock()
                                              : UserBlock()) {
    BlockWriter w(b, kOptionBytes);
    for (auto [at, value] : {std::pair{kGridOffset, s.grid}, {kDifficultyOffset, s.difficulty},
                             {kPeekOffset, s.peek}, {kPairsOffset, s.pairsOption}}) {
      w.Seek(at);
      w.WriteI32(value);
    }
  }
  ReadOptions();
  busy = 1;
  state = s;
  // The difficulty and wild picture come from the saved state, while the colour stays the one in
  // the options.
  look.difficulty = state.difficulty;
  look.wildPicture = state.wildPicture;
  standings.reset();
  deck.Build(this, state.pair.data(), state.cards, look);
  for (int32_t i = 0; i < state.cards; ++i) {
    MemoryCard* card = deck.CardAtPosition(i);
    PlaceCard(card);
    // Every card gets its place, but only those still on the table are shown; the others stay
    // hidden as Build left them.
    if (state.OnTable(i)) card->ShowBack();
  }
  // Build marks all cards as still to be dealt; here they already lie in place, so none may be
  // dealt again.
  deck.SetNextCard(-1);
  for (int32_t i = 0; i < 2; ++i) {
    players[i]->Hide();
    if (BoardCharacter* c = players[i]->GetCharacter()) c->RestoreSeat(i, false);
  }
  // Old lamps go first, so restoring a game for two over a solo game leaves none behind.
  indicator.reset();
  if (!HeadToHead()) MakeLamps();
  ShowPlayers();
  room.Timer().Stop();
  room.Timer().Set(state.timerTicks);
  // Before the first turn the clock stays still; the first accepted click starts it.
  if (!IsBeforeFirstTurn()) room.Timer().Start();
  // A table emptied when it was saved goes on to the round's or game's end.
  room.Wake(memory::CardsOnTable(state) == 0 ? MemoryRoomScript::kCheck : MemoryRoomScript::kTurns, 0);
}

void MemoryGame::WriteSavePlayers() {
  if (!room.boardSave) return;
  room.boardSave->SetPlayerRecord(0, players[0]->GetCharacter());
  room.boardSave->SetPlayerRecord(1, players[1]->GetCharacter());
}
