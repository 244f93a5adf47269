// The speaking voices of the ten computer characters: which espeak-ng voice
// (language variant and voice variant) each speaks with, and at what pitch,
// pitch range and speed. Indexed by character number, like kCast.
//
// The voice names are those of the espeak-ng data that Debian's
// espeak-ng-data package installs: "<language>+<variant>", the language
// from lang/ (en, en-gb-scotland, en-gb-x-rp, en-029, en-us, en-us-nyc)
// and the variant from voices/!v.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "tools/resgen/CharacterCast.h"

namespace resgen {

struct CastVoice {
  std::string_view voice;  // espeak-ng voice name with its variant
  int32_t wordsPerMinute;  // espeak-ng rate, 80-450
  int32_t pitch;           // espeak-ng base pitch, 0-100 (50 normal)
  int32_t range;           // espeak-ng pitch range, 0-100 (0 monotone, 50 normal)
  double loudness;         // peak level of a line, 0-1
};

constexpr std::array<CastVoice, kCastSize> kCastVoices{{
    // Barnaby: an old river captain, low, slow and unhurried, with a burr.
    {"en-gb-scotland+grandpa", 132, 28, 55, 0.82},
    // Odile: quick and bossy; she has no time to waste.
    {"en+f2", 215, 58, 62, 0.84},
    // Zibbo: a lilting, cheerful voice that bounces all over the scale.
    {"en-029+m3", 182, 62, 92, 0.84},
    // Dusty: a child's high voice, earnest and a little breathy.
    {"en-us+f5", 165, 96, 80, 0.80},
    // Fenwick: measured and precise, a quiet reading-room voice.
    {"en-gb-x-rp+m2", 150, 44, 34, 0.78},
    // Lucien: theatrical, sweeping pitch, every word a brush stroke.
    {"en+m7", 158, 52, 96, 0.86},
    // Winifred: gracious and unhurried, a hostess of many years.
    {"en-gb-x-rp+grandma", 146, 48, 58, 0.80},
    // Crispin: a warm, deep kitchen voice, patient unless rushed.
    {"en-us-nyc+m1", 160, 36, 50, 0.84},
    // Juniper: calm and steady, little rise and fall.
    {"en-us+f4", 152, 46, 38, 0.80},
    // Quasar: a small robot-like voice from past the moon, nearly monotone.
    {"en-us+robosoft", 170, 74, 18, 0.80},
}};

}  // namespace resgen
