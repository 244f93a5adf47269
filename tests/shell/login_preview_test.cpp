// The computer character preview of the sign-in dialog.
#include <gtest/gtest.h>

#include <string>

#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "shell/Game.h"
#include "shell/players/AICharPreview.h"
#include "shell/players/Plyr.h"
#include "tests/shell/ShellWorld.h"

namespace {

// Checks the preview that draws a computer character from its definition file and explains it in a
// text beside the figure. Definition and Le32 build such files byte by byte, WriteDefinition
// stores them under the character's number, and ShowCharacter then reads them. A file must
// therefore be written before its character is shown. Send passes mouse events to the preview,
// whose answers appear in the linked biography text. The last test checks the fixed texts alone.
constexpr int32_t kManyCels = 25003;  // the check box: eight cels
constexpr int32_t kOneCel = 25009;    // a push button

// Lowest byte first: 12 becomes 0C 00 00 00 and -7 becomes F9 FF FF FF. The cast to unsigned keeps
// the shifts well defined for negative values.
std::string Le32(int32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  return s;
}

// A definition with this normal body, head offset, head idle view and
// accessory definition.
std::string Definition(int32_t body, int32_t headIdle, int32_t accessory) {
  // Zero-filled, so each field not written below reads as 0. Every replace puts in as many bytes
  // as it takes out, which keeps the later offsets valid.
  std::string b(kPlyrFixedSize, '\0');
  // Four numbers in a row: the body at 0, the head view at 4, and the head's offset of 12 across
  // and -7 down at 8 and 12.
  b.replace(0, 16, Le32(body) + Le32(headIdle) + Le32(12) + Le32(-7));
  b.replace(72, 4, Le32(headIdle));
  b.replace(92, 4, Le32(accessory));
  b[340] = 1;
  return b + "X";
}

class LoginPreviewTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    Enter(kRoomMainLobby);
    kivPlane* plane = game->GetRoom()->GetPlane(0);
    preview = new AICharPreview();
    preview->SetPlane(plane);
    preview->Init();
    biography = new kivText();
    biography->SetPlane(plane);
    biography->Init();
    plateText = new kivText();
    plateText->SetPlane(plane);
    plateText->Init();
    // Linked last, because both texts must exist first. The final false says that this is not the
    // first sign-in.
    preview->SetLinks({biography, plateText, nullptr, false});
  }
  void WriteDefinition(int32_t character, const std::string& bytes) {
    // The file is named by PlyrNumberOf, not by the character's own number.
    folders.WriteDataFile("resource/" + std::to_string(PlyrNumberOf(character)) + ".PLY", bytes);
  }
  int32_t Send(int32_t type, int32_t x, int32_t y) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    int32_t result = preview->HandleEvent(e);
    EXPECT_EQ(e.claimed, 0);
    return result;
  }
  AICharPreview* preview = nullptr;  // these three: the plane deletes them
  kivText* biography = nullptr;
  kivText* plateText = nullptr;
};

TEST_F(LoginPreviewTest, TheFigureStandsAtItsPlaceWithTheHeadAtItsOffset) {
  WriteDefinition(2, Definition(kOneCel, kManyCels, 0));
  preview->ShowCharacter(2);
  EXPECT_EQ(preview->GetBody()->GetView(), kOneCel);
  // Body and head use different views here, so the body stays on its first cel.
  EXPECT_EQ(preview->GetBody()->GetCel(), 0);
  EXPECT_EQ(preview->GetBody()->GetX(), 222);
  EXPECT_EQ(preview->GetBody()->GetY(), 49);
  EXPECT_EQ(preview->GetHead()->GetView(), kManyCels);
  EXPECT_EQ(preview->GetHead()->GetX(), 222 + 12);
  EXPECT_EQ(preview->GetHead()->GetY(), 49 - 7);
  EXPECT_TRUE(preview->GetBody()->IsShown());
  EXPECT_TRUE(preview->GetHead()->IsShown());
  EXPECT_EQ(preview->GetAccessory()->GetView(), 0);
  EXPECT_FALSE(preview->GetAccessory()->IsShown());
}

TEST_F(LoginPreviewTest, ABodyThatIsItsHeadShowsItsLastCel) {
  WriteDefinition(0, Definition(kManyCels, kManyCels, 0));
  preview->ShowCharacter(0);
  // Checked first, because with a single cel the first and the last would be the same and the next
  // line would prove nothing.
  EXPECT_GT(preview->GetBody()->GetLastCel(), 0);
  EXPECT_EQ(preview->GetBody()->GetCel(), preview->GetBody()->GetLastCel());
}

TEST_F(LoginPreviewTest, TheAccessoryComesFromItsOwnDefinition) {
  WriteDefinition(5, Definition(kOneCel, kOneCel, 77));
  std::string accessory(48, '\0');
  // The accessory file has its view at 4 and its offset at 8 and 12, here 3 across and 40 down
  // from the figure's place at 222,49.
  accessory.replace(4, 12, Le32(kManyCels) + Le32(3) + Le32(40));
  folders.WriteDataFile("resource/77.PLY", accessory);
  preview->ShowCharacter(5);
  EXPECT_EQ(preview->GetAccessory()->GetView(), kManyCels);
  EXPECT_EQ(preview->GetAccessory()->GetX(), 222 + 3);
  EXPECT_EQ(preview->GetAccessory()->GetY(), 49 + 40);
  EXPECT_TRUE(preview->GetAccessory()->IsShown());
  preview->Hide();
  EXPECT_FALSE(preview->GetAccessory()->IsShown());
}

TEST_F(LoginPreviewTest, AMissingDefinitionShowsNoFigure) {
  preview->ShowCharacter(7);
  // The figure must be visible first, or the checks after character 9 could pass on one that had
  // never been shown.
  ASSERT_TRUE(preview->GetBody()->IsShown());
  // A definition that cannot be read: nothing of the figure stays.
  folders.WriteDataFile("resource/" + std::to_string(PlyrNumberOf(9)) + ".PLY", "bad");
  preview->ShowCharacter(9);
  EXPECT_FALSE(preview->GetBody()->IsShown());
  EXPECT_FALSE(preview->GetHead()->IsShown());
  EXPECT_EQ(Send(kivEvent::kMouseMove, 10, 10), 0);
  EXPECT_STREQ(biography->GetText(), "");
}

TEST_F(LoginPreviewTest, ThePointerOnTheFigureShowsTheFavouriteGames) {
  WriteDefinition(6, Definition(kOneCel, kOneCel, 0));
  preview->ShowCharacter(6);
  plateText->SetText(Game::GetComputerName(6).c_str());
  // One pixel inside the body's corner, taken from its real rectangle so that the view's size does
  // not matter.
  int32_t x = preview->GetBody()->GetRect().left + 1, y = preview->GetBody()->GetRect().top + 1;
  Send(kivEvent::kMouseMove, x, y);
  EXPECT_STREQ(biography->GetText(), "Winifred especially likes to play Bridge, Hearts, and Gin.");
  Send(kivEvent::kMouseDown, x, y);  // a press on it: the biography
  EXPECT_EQ(biography->GetText(), AICharPreview::Biography(6));
  // Back onto the figure first, so that the next move really leaves it.
  Send(kivEvent::kMouseMove, x, y);
  Send(kivEvent::kMouseMove, 600, 400);  // elsewhere on the dialog
  EXPECT_EQ(biography->GetText(), AICharPreview::Biography(6));
  // The first sign-in has no computer page: nothing changes.
  preview->SetLinks({biography, plateText, nullptr, true});
  biography->SetText("kept");
  Send(kivEvent::kMouseMove, x, y);
  EXPECT_STREQ(biography->GetText(), "kept");
}

TEST(LoginPreviewTexts, EveryCharacterHasABiographyAndItsGames) {
  for (int32_t n = 0; n < 10; ++n) {
    std::string bio = AICharPreview::Biography(n);
    EXPECT_GE(bio.size(), 150u) << n;
    EXPECT_LE(bio.size(), 300u) << n;
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the prefix; a miss gives npos, not 0.
    EXPECT_EQ(AICharPreview::FavoriteGames(n).rfind(
                  Game::GetComputerName(n) + " especially likes to play ", 0),
              0u);
  }
  EXPECT_EQ(AICharPreview::FavoriteGames(0),
            "Barnaby especially likes to play Poker, Cribbage, Euchre, and Pinochle.");
  // The nearest numbers outside 0 to 9 on either side.
  for (int32_t bad : {-1, 10}) {
    EXPECT_EQ(AICharPreview::Biography(bad), "");
    EXPECT_EQ(AICharPreview::FavoriteGames(bad), "");
  }
}

}  // namespace
