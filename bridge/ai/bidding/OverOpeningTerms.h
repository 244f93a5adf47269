// Terms of the rows that act over the opponents' opening, shared by the
// first call over it, the calls after passing over it and the calls over
// their weak twos and preempts. Each expands to condition text.
#pragma once

// clang-format off
// Light: 8 HCP (11 when only we are vulnerable), five cards, 5 points in s.
#define BID_LIGHT_OVERCALL(s)                                           \
  "hcp >= 8 and (not weVulnerable or theyVulnerable or hcp >= 11) and " \
  "len(" #s ") >= 5 and pts(" #s ") >= 5"
// Sound: 13 HCP, five cards, 2 points in s.
#define BID_SOUND_OVERCALL(s) "hcp >= 13 and len(" #s ") >= 5 and pts(" #s ") >= 2"
// Six cards of s with 13 HCP and a points in s (b when we are vulnerable).
#define BID_LONG_SUIT(s, a, b)                                        \
  "hcp >= 13 and len(" #s ") >= 6 and pts(" #s ") >= " #a " and "     \
  "(not weVulnerable or pts(" #s ") >= " #b ")"
// 13 HCP, at most three cards of their suit x, three of each other suit.
#define BID_TAKEOUT_SHAPE(x, o1, o2, o3)                          \
  "hcp >= 13 and len(" #x ") <= 3 and "                           \
  "len(" #o1 ") >= 3 and len(" #o2 ") >= 3 and len(" #o3 ") >= 3"
// 5-11 HCP, six cards of s with 5 points (7 when we are vulnerable).
#define BID_WEAK_JUMP(s)                                            \
  "hcp 5-11 and len(" #s ") >= 6 and pts(" #s ") >= 5 and "         \
  "(not weVulnerable or pts(" #s ") >= 7)"
// clang-format on
