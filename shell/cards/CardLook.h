// Which card pictures the signed-in player chose: the first view of the face
// set and the back view, read from the profile (defaults while nobody is
// signed in or the profile holds a value that names no set).
#pragma once
#include <cstdint>

constexpr int32_t kCardFaceSets[4] = {2800, 27023, 27075, 27127};
constexpr int32_t kDefaultCardFaceSet = 2800;
constexpr int32_t kFirstCardBack = 27001;
constexpr int32_t kLastCardBack = 27022;
constexpr int32_t kExtraCardBack = 27757;
constexpr int32_t kDefaultCardBack = kFirstCardBack;

// True for the four face-set numbers.
bool IsCardFaceSet(int32_t view);
// True for the back views 27001-27022 and 27757.
bool IsCardBack(int32_t view);
// The profile's face set, or the default one.
int32_t CurrentCardFaceSet();
// The profile's card back, or the default one.
int32_t CurrentCardBack();
// Face view of rank 1-14 (14 = high ace, shown as the ace) and suit 0-3 in
// the given face set; ranks and suits out of range are clamped so that a
// damaged code still names a real picture.
int32_t CardFaceView(int32_t faceSet, int32_t rank, int32_t suit);
