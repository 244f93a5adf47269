#include "bridge/ai/ShownSuits.h"

namespace bid {

namespace {

constexpr uint8_t B(int level, int strain) { return MakeBid(level, strain); }

enum Kind { kKindPass, kKindDouble, kKindRedouble, kKindBid, kKindNone };

// One walk over the seat's calls.
class Walk {
 public:
  Walk(const BidAuction& a, int suitIndex, uint8_t seat, bool overcallsOnly)
      : a_(a), strain_(suitIndex + 1), overcallsOnly_(overcallsOnly) {
    uint8_t s = a.dealer;
    offset_ = 1;
    while (s != seat && offset_ < 4) s = NextSeat(s), ++offset_;
  }

  int Run() {
    int calls = a_.count >= offset_ ? (a_.count - offset_) / 4 + 1 : 0;
    Kind prev = kKindPass;
    for (int n = 1; n <= calls; ++n) {
      int p = offset_ + 4 * (n - 1);
      skip_ = 0;
      if (Shows(p, n, prev)) return 1;
      prev = KindOf(At(p));
      n += skip_;  // a skipped call is not examined and leaves prev alone
    }
    return 0;
  }

 private:
  // The call at a position: a pass before the first call, none after the last.
  uint8_t At(int p) const { return p < 1 ? kPass : p > a_.count ? kNoCall : a_.At(p); }
  static Kind KindOf(uint8_t c) {
    return c == kPass ? kKindPass : c == kDouble ? kKindDouble : c == kRedouble ? kKindRedouble
           : IsBid(c) ? kKindBid : kKindNone;
  }
  bool IsPass(int p) const { return At(p) == kPass; }
  bool IsBidAt(int p) const { return IsBid(At(p)); }
  bool Natural(uint8_t c) const { return IsBid(c) && StrainOf(c) == strain_; }
  bool Is(int suitStrain) const { return strain_ == suitStrain; }

  bool Shows(int p, int n, Kind prev) {
    uint8_t c = At(p);
    uint8_t rho = At(p - 1), partner = At(p - 2), lho = At(p - 3);
    Kind kind = KindOf(c);
    if (kind == kKindPass || kind == kKindRedouble) return false;
    if (kind == kKindDouble) return NegativeDouble(prev, rho, partner, lho);
    if (n == 1 && rho == kPass && partner == kPass && lho == kPass)
      return !overcallsOnly_ && c != B(2, kClubs) && Natural(c);
    if (n <= 2 && prev == kKindPass && !IsBid(rho) && IsBid(partner) && lho == kPass)
      return !overcallsOnly_ && Response(p, c, partner, rho);
    if (prev == kKindPass && IsBid(rho) && partner == kPass) return Overcall(c, rho, lho);
    return !overcallsOnly_ && General(p, c, prev);
  }

  // Partner bid, RHO overcalled at the one or two level in a suit: the
  // double shows each major that neither of them bid.
  bool NegativeDouble(Kind prev, uint8_t rho, uint8_t partner, uint8_t lho) const {
    if (prev != kKindPass || !IsBid(rho) || lho != kPass || !IsBid(partner)) return false;
    if (LevelOf(rho) > 2 || StrainOf(rho) == kNoTrump) return false;
    return (Is(kHearts) || Is(kSpades)) && StrainOf(partner) != strain_ && StrainOf(rho) != strain_;
  }

  bool Overcall(uint8_t c, uint8_t rho, uint8_t lho) const {
    if (StrainOf(c) == StrainOf(rho) && StrainOf(c) != kNoTrump) {
      if (LevelOf(rho) != 1 || IsBid(lho)) return false;
      if (rho == B(1, kHearts)) return Is(kSpades);
      if (rho == B(1, kSpades)) return Is(kHearts);
      return Is(kHearts) || Is(kSpades);
    }
    if (c == B(2, kNoTrump)) {
      if (LevelOf(rho) != 1 || IsBid(lho)) return false;
      if (rho == B(1, kClubs)) return Is(kDiamonds) || Is(kHearts);
      if (rho == B(1, kDiamonds)) return Is(kClubs) || Is(kHearts);
      return Is(kClubs) || Is(kDiamonds);
    }
    return Natural(c);
  }

  // LHO, partner and RHO call after the seat: pass, a call, pass.
  bool QuietRound(int p) const { return IsPass(p + 1) && At(p + 2) != kNoCall && IsPass(p + 3); }

  // 4C Gerber over partner's notrump: the 5C king ask after the answer is
  // skipped too.
  bool GerberAsk(int p) {
    if (QuietRound(p) && IsBidAt(p + 2) && At(p + 4) == B(5, kClubs)) skip_ = 1;
    return false;
  }

  bool Response(int p, uint8_t c, uint8_t partner, uint8_t rho) {
    bool rhoPassed = rho == kPass;
    if (partner == B(1, kNoTrump)) {
      if (c == B(4, kClubs)) return GerberAsk(p);
      if (c == B(2, kClubs)) return false;
      if (c == B(2, kDiamonds)) return Is(kHearts);
      if (c == B(2, kHearts)) return Is(kSpades);
      if (c == B(2, kSpades)) return MinorPuppet(p);
    } else if (partner == B(2, kNoTrump) && rhoPassed) {
      if (c == B(4, kClubs)) return GerberAsk(p);
      if (c == B(3, kClubs)) return false;
      if (c == B(3, kDiamonds)) return Is(kHearts);
      if (c == B(3, kHearts)) return Is(kSpades);
    } else if (partner == B(3, kNoTrump) && rhoPassed) {
      if (c == B(4, kClubs)) return false;
      if (c == B(4, kDiamonds)) return Is(kHearts);
      if (c == B(4, kHearts)) return Is(kSpades);
    } else if (partner == B(2, kClubs) && rhoPassed && c == B(2, kDiamonds)) {
      return WaitingThenTwoNT(p);
    }
    return General(p, c, kKindPass);
  }

  // 2S over 1NT, partner's forced 3C: a pass shows clubs, 3D diamonds.
  bool MinorPuppet(int p) {
    if (!(IsPass(p + 1) && At(p + 2) == B(3, kClubs) && IsPass(p + 3))) return false;
    if (At(p + 4) == kPass) return skip_ = 1, Is(kClubs);
    if (At(p + 4) == B(3, kDiamonds)) return skip_ = 1, Is(kDiamonds);
    return false;
  }

  // 2C 2D 2NT: the seat's next bid is a transfer (3D hearts, 3H spades),
  // Stayman or Gerber; a 5C king ask after Gerber's answer is skipped too.
  bool WaitingThenTwoNT(int p) {
    if (!(IsPass(p + 1) && At(p + 2) == B(2, kNoTrump) && IsPass(p + 3) && IsBidAt(p + 4)))
      return false;
    skip_ = 1;
    uint8_t next = At(p + 4);
    if (next == B(3, kDiamonds)) return Is(kHearts);
    if (next == B(3, kHearts)) return Is(kSpades);
    if (next == B(4, kClubs) && QuietRound(p + 4) && IsBidAt(p + 6) && At(p + 8) == B(5, kClubs))
      skip_ = 2;
    return false;
  }

  bool General(int p, uint8_t c, Kind prev) {
    uint8_t rho = At(p - 1), partner = At(p - 2), lho = At(p - 3);
    if (prev == kKindPass && !IsBid(rho) && IsBid(partner) && IsBid(lho) &&
        partner == B(1, kNoTrump) && c == B(2, kClubs))
      return false;
    if (prev == kKindPass && partner == kDouble && IsBid(lho)) {
      if (StrainOf(c) == StrainOf(lho)) return false;
      if (IsBid(rho) && StrainOf(c) == StrainOf(rho)) return false;
    }
    if (IsBid(rho) && StrainOf(c) == StrainOf(rho)) return false;
    if (prev == kKindBid && rho == kPass && IsBid(partner) && lho == kPass &&
        (p < 9 || At(p - 8) == kPass) && Relay(p, c, At(p - 4), partner))
      return false;
    if (rho == kPass && IsBid(partner)) {
      if (partner == B(4, kNoTrump) && LevelOf(c) == 5 && StrainOf(c) != kNoTrump) return false;
      if (partner == B(5, kNoTrump) && LevelOf(c) == 6 && StrainOf(c) != kNoTrump) return false;
    }
    return Natural(c);
  }

  // The opener completing a transfer or answering a convention: true when
  // the bid C shows nothing after the seat's own O and partner's B.
  bool Relay(int p, uint8_t c, uint8_t o, uint8_t b) {
    auto completes = [&](int level, int firstStrain) {
      // B in strain s of `level` (from firstStrain) and C the next strain up.
      for (int s = firstStrain; s < kNoTrump; ++s)
        if (b == B(level, s)) return c == (s == kSpades ? B(level + 1, kClubs) : B(level, s + 1));
      return false;
    };
    if (o == B(1, kNoTrump)) return b == B(4, kClubs) || completes(2, kClubs);
    if (o == B(2, kNoTrump)) return b == B(4, kClubs) || (completes(3, kClubs) && b != B(3, kSpades));
    if (o == B(3, kNoTrump)) return completes(4, kClubs) && b != B(4, kSpades);
    if ((o == B(1, kHearts) || o == B(1, kSpades)) && b == B(2, kNoTrump)) return true;
    if (o == B(2, kClubs) && b == B(2, kDiamonds) && c == B(2, kNoTrump)) {
      if (IsPass(p + 1) && IsBidAt(p + 2) && IsPass(p + 3) && IsBidAt(p + 4)) {
        uint8_t pn = At(p + 2), own = At(p + 4);
        if (pn == B(4, kClubs) || (pn == B(3, kDiamonds) && own == B(3, kHearts)) ||
            (pn == B(3, kHearts) && own == B(3, kSpades)))
          skip_ = 1;
      }
      return true;
    }
    return false;
  }

  const BidAuction& a_;
  int strain_;
  bool overcallsOnly_;
  int offset_ = 1;
  int skip_ = 0;
};

}  // namespace

int SeatShowsSuit(const BidAuction& auction, int suitIndex, uint8_t seat, bool overcallsOnly) {
  if (suitIndex < 0 || suitIndex > 3) return 0;
  return Walk(auction, suitIndex, seat, overcallsOnly).Run();
}

}  // namespace bid
