// The fifty solitaire games with their numbers, menu commands and names,
// in game-number order. Plain data with no dependencies: the engine's menu
// bars list the games from it, the shell's lobbies and the resource builder
// take it through shell/LobbyTables.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

struct SolitaireGameEntry {
  int32_t number;   // 100-149
  int32_t command;  // its menu command
  const char* name;
};

constexpr int32_t kFirstSolitaireGame = 100;
constexpr int32_t kLastSolitaireGame = 149;
constexpr int32_t kSolitaireKlondike = 116;

// In order of game number: entry n is game 100 + n.
inline constexpr SolitaireGameEntry kSolitaireGameTable[] = {
    {100, 40116, "Aces Up"},
    {101, 40117, "Baker's Dozen"},
    {102, 40118, "Beleaguered Castle"},
    {103, 40119, "Bowling"},
    {104, 40120, "Bristol"},
    {105, 40121, "Calculation"},
    {106, 40122, "Canfield"},
    {107, 40123, "Cribbage Square"},
    {108, 40124, "Eagle Wing"},
    {109, 40125, "Eight Off"},
    {110, 40126, "Eliminator"},
    {111, 40127, "Flower Garden"},
    {112, 40128, "Fortress"},
    {113, 40145, "Four Free"},
    {114, 40129, "Gaps"},
    {115, 40130, "Golf"},
    {116, 40131, "Klondike"},
    {117, 40132, "La Belle Lucie"},
    {118, 40133, "Nestor"},
    {119, 40134, "Penguin"},
    {120, 40135, "Poker Square"},
    {121, 40136, "Pyramid"},
    {122, 40137, "Scorpion"},
    {123, 40155, "Seahaven Towers"},
    {124, 40138, "Shamrocks"},
    {125, 40139, "Slide"},
    {126, 40140, "Spiderette"},
    {127, 40141, "Strategy"},
    {128, 40142, "Triplets"},
    {129, 40143, "Yukon"},
    {130, 40172, "Fast 21"},
    {131, 40175, "Best 21"},
    {132, 40178, "Baroness"},
    {133, 40180, "Betsy Ross"},
    {134, 40181, "Four Seasons"},
    {135, 40183, "Euchre"},
    {136, 40184, "Sultan"},
    {137, 40186, "Mount Olympus"},
    {138, 40198, "Spider"},
    {139, 40199, "Colorado"},
    {140, 40202, "Red and Black"},
    {141, 40205, "Terrace"},
    {142, 40207, "Forty Thieves"},
    {143, 40208, "Aces and Kings"},
    {144, 40209, "Batsford"},
    {145, 40218, "Clock"},
    {146, 40219, "3 Towers"},
    {147, 40220, "Sum 11"},
    {148, 40221, "Pick 2"},
    {149, 40230, "Alhambra"},
};
inline constexpr size_t kSolitaireGameCount = std::size(kSolitaireGameTable);

// The entry of a game number, or null.
constexpr const SolitaireGameEntry* FindSolitaireGame(int32_t number) {
  if (number < kFirstSolitaireGame || number > kLastSolitaireGame) return nullptr;
  return &kSolitaireGameTable[number - kFirstSolitaireGame];
}

// The entry whose menu command is `command`, or null.
constexpr const SolitaireGameEntry* FindSolitaireCommand(int32_t command) {
  for (const SolitaireGameEntry& e : kSolitaireGameTable)
    if (e.command == command) return &e;
  return nullptr;
}
