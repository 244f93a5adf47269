/*
 * Turns a call into its two speech lines and a scored deal into one character's comment. The
 * functions keep no state: they read the rubber and the auction, and the table's random draws come
 * in as arguments, so equal input gives an equal answer. ChooseComment tries its cases in order,
 * the first match wins, and Said then assigns the chosen numbers to a speaker.
 */
#include "bridge/game/BridgeTalk.h"

#include "bridge/game/BridgeSeating.h"

namespace bridge {

// The three calls that are no bid must be tested first, because GetLevel answers level one for
// them and a pass would come out as 193. A four-level bid gives 192 + 4 = 196.
int32_t CallLevelLine(BridgeCall call) {
  if (call == BridgeCall::Pass) return 206;
  if (call == BridgeCall::Double) return 238;
  if (call == BridgeCall::Redouble) return 239;
  return 192 + call.GetLevel().GetNumber();
}

// No trump has one line for every level; a suit has one for level one and another for all higher
// levels. Two spades (0x24) gives 185, one spade 184.
int32_t CallStrainLine(BridgeCall call) {
  if (!call.IsBid()) return 0;
  const BridgeStrain strain = call.GetStrain();
  if (strain == BridgeStrain::NoTrump) return 237;
  const bool one = call.GetLevel() == BridgeLevel::One;
  if (strain == BridgeStrain::Spades) return one ? 184 : 185;
  if (strain == BridgeStrain::Hearts) return one ? 189 : 190;
  if (strain == BridgeStrain::Diamonds) return one ? 191 : 192;
  return one ? 186 : 187;
}

namespace {

// Ours goes to the partner; theirs to the dummy one time in three, else the
// declarer.
BridgeComment Said(bool ours, bool oneInThree, int32_t ourSituation, int32_t theirSituation,
                   int32_t ourGeneral, int32_t theirGeneral) {
  BridgeComment comment;
  if (ours) {
    comment.speaker = CommentSpeaker::kPartner;
    comment.situation = ourSituation;
    comment.general = ourGeneral;
  } else {
    comment.speaker = oneInThree ? CommentSpeaker::kDummy : CommentSpeaker::kDeclarer;
    comment.situation = theirSituation;
    comment.general = theirGeneral;
  }
  return comment;
}

}  // namespace

BridgeComment ChooseComment(const BridgeRubber& rubber, const BridgeAuction& auction,
                            BridgeSide we, int32_t dummyOption, bool oneInThree, bool oneInTwo) {
  const BridgeSide they = we.GetOther();
  const int16_t deal = rubber.GetLastDealIndex();
  // The empty comment has speaker kNone and general -1.
  if (dummyOption == kDoubleDummy || deal < 1) return {};
  const int32_t ours = rubber.GetTotalScore(we), theirs = rubber.GetTotalScore(they);
  // Two games alone are not enough: the side must also lead on total points. If it does not, the
  // deal is judged by its contract below.
  if (rubber.GetGamesWon(we) == 2 && ours > theirs) return Said(true, false, 241, 0, 223, 0);
  if (rubber.GetGamesWon(they) == 2 && ours < theirs) return Said(false, oneInThree, 0, 240, 0, 224);
  const BridgeContract contract = auction.GetContract();
  // None is the zero doubling of an empty contract, so a passed-out deal gets no comment. A plain
  // undoubled contract carries 0x88 and goes on.
  if (contract.GetDoubling() == BridgeDoubling::None) return {};
  const bool ourContract = auction.GetDeclarer().GetSide() == we;
  const BridgeSide declaring = ourContract ? we : they;
  const bool made = rubber.GetDealTrickPoints(deal, declaring) > 0;
  const int32_t level = contract.GetBid().GetLevel().GetNumber();
  const BridgeDoubling doubling = contract.GetDoubling();
  // Slams come before the doubling tests, so our doubled six-level contract, when made, gives 247
  // and not 243.
  if (made && level == 6) return Said(ourContract, oneInThree, 247, 246, 223, 224);
  if (made && level == 7) return Said(ourContract, oneInThree, 249, 248, 223, 224);
  if (made && doubling == BridgeDoubling::Doubled) {
    return Said(ourContract, oneInThree, 243, 242, 225, 225);
  }
  if (made && doubling == BridgeDoubling::Redoubled) {
    return Said(ourContract, oneInThree, 245, 244, 225, 225);
  }
  if (rubber.DealMadeGame(deal, we)) return Said(true, false, 223, 0, 223, 0);
  if (rubber.DealMadeGame(deal, they)) {
    return Said(false, oneInThree, 0, 224, 0, oneInThree ? 225 : 224);
  }
  if (made && ourContract) return Said(true, false, 225, 0, 225, 0);
  if (made) {
    if (oneInThree) return Said(false, true, 0, 225, 0, 225);
    return Said(false, false, 0, oneInTwo ? 207 : 225, 0, 225);
  }
  // Only a contract that was not made gets here; the declaring side's speaker comments on it.
  return Said(ourContract, oneInThree, 226, 226, 226, 226);
}

}  // namespace bridge
