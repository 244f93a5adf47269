// The picture and sound numbers of Memory Match, shared by the game and
// the resource builder that draws them.
#pragma once
#include <cstdint>

namespace memart {

// The card backs: cel 2 x colour is the back, the cel after it the card
// half turned (red, green, blue, yellow).
constexpr int32_t kBackView = 2464;
// The faces by difficulty (easy, medium, hard, brain strain): cels 0-17
// the pictures, 18 and 19 the two wild pictures.
constexpr int32_t kFaceViews[4] = {2465, 2466, 2467, 2524};
constexpr int32_t kFaceCels = 20;
constexpr int32_t kCardWidth = 60;
constexpr int32_t kCardHeight = 66;
// A solo streak lamp.
constexpr int32_t kLampView = 2527;
// The round banner: its panel and the picture above it.
constexpr int32_t kBannerView = 2528;
constexpr int32_t kBannerPictureView = 2529;
// The peek sign and the blackout veil (a loop that ends dark).
constexpr int32_t kPeekScreenView = 2523;
constexpr int32_t kBlackoutView = 2468;
// The Getting Started page's picture: a turn played on four cards.
constexpr int32_t kGettingStartedView = 2525;
// The standings: the trophy, the solo and the head-to-head pictures.
constexpr int32_t kTrophyView = 2288;
// The plate under a name for the count (shared with Zivode Razir).
constexpr int32_t kScorePlateView = 2289;
// The solo standings carry two cards as their emblem (the tile games'
// picture 25200 carries tiles).
constexpr int32_t kSoloStandingsPicture = 2469;
constexpr int32_t kHeadToHeadStandingsPicture = 15052;

// A card turned; a triplet's lamp; a wild card turned; every face turned
// back after the peek; a round begins; two cards that do not match turned
// back.
constexpr int32_t kSoundCard = 4016;
constexpr int32_t kSoundTriplet = 4018;
// Shared with Go Fish, whose book it is.
constexpr int32_t kSoundWild = 4021;
constexpr int32_t kSoundPeekOver = 4026;
constexpr int32_t kSoundRoundStart = 5034;
constexpr int32_t kSoundNoMatch = 4002;

}  // namespace memart
