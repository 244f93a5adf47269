// The fixed tables beside the profile: the display names of the games, the
// ten computer characters, the portrait views of the faces, and the orders
// in which the Controls dialog lists card backs and face sets.
#pragma once
#include <cstdint>

// The display name of game 0-17 ("Solitaire" for 0), "???" for any other.
const char* GameDisplayName(int32_t game);

constexpr int32_t kComputerCharacters = 10;
// The name of computer character 0-9, "" for any other number.
const char* ComputerName(int32_t character);
// The number of the first character with exactly that name, or -1.
int32_t FindComputerName(const char* name);

// The portrait sheet every face is a cel of.
constexpr int32_t kPortraitSheet = 25259;
// The first and last face number (face = portrait picture + 10).
constexpr int32_t kFirstFace = 10;
constexpr int32_t kLastFace = 24;
// Layout 0: the portrait sheet; 1: the face's small view (mirrored when
// asked); 2: its large view; 0 for any other layout or an unknown face.
int32_t PortraitView(int32_t face, int32_t layout, int32_t mirror);
// The face itself for layout 0, else 0.
int32_t PortraitCel(int32_t face, int32_t layout);

// Position of a card back view in the Controls dialog's order (0-22), or -1.
int32_t CardBackIndex(int32_t cardBack);
// Position of a face set's base view in 2800, 27023, 27075, 27127, or -1.
int32_t CardFaceIndex(int32_t cardFaceSet);

// The table backgrounds a player can choose (and a random choice draws
// from), in draw order; a profile's background is one of them or -3.
constexpr int32_t kTableBackgrounds[] = {4006, 4002, 4004, 4010, 4008, 4013, 4001, 4009, 4015,
                                         4011, 4003, 4019, 4005, 4021, 4007, 4012, 4014, 4016,
                                         4020, 4043, 4045, 4046, 4047, 4033, 4038, 4053, 4054};
constexpr int32_t kRandomTableBackground = -3;
bool IsTableBackground(int32_t picture);
