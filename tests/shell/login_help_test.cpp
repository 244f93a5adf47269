// The help line of the sign-in dialog.
#include <gtest/gtest.h>

#include <string>

#include "engine/controls/kivRect.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivRoom.h"
#include "shell/players/LoginHelpText.h"
#include "tests/shell/ShellWorld.h"

namespace {

// Checks that the help line explains whichever dialog part lies under the pointer. The fixture
// enters the main lobby, puts the line and three plain rectangles on the room's first plane and
// links them, so the rectangles stand in for the edit box, the list and the picture. Send builds
// an event, hands it straight to the line and returns the text shown afterwards.
class LoginHelpTest : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    Enter(kRoomMainLobby);
    kivPlane* plane = game->GetRoom()->GetPlane(0);
    help = Make<LoginHelpText>(plane, 46, 297, 318, 47);
    edit = Make<kivRect>(plane, 40, 254, 200, 15);
    list = Make<kivRect>(plane, 34, 86, 180, 120);
    picture = Make<kivRect>(plane, 255, 85, 110, 97);
    help->SetLinks({edit, list, picture});
  }
  template <typename T>
  T* Make(kivPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h) {
    T* part = new T();  // the plane deletes it
    part->SetPlane(plane);
    part->Init();
    part->SetSize(w, h);
    part->SetPosition(x, y);
    part->Show();
    return part;
  }
  std::string Send(int32_t type, int32_t x, int32_t y) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    // The line only watches the mouse: it returns 0 and leaves the event unclaimed.
    EXPECT_EQ(help->HandleEvent(e), 0);
    EXPECT_EQ(e.claimed, 0);
    return help->GetText();
  }
  LoginHelpText* help = nullptr;
  kivRect *edit = nullptr, *list = nullptr, *picture = nullptr;
};

TEST_F(LoginHelpTest, TheLineExplainsThePartUnderThePointer) {
  struct Case {
    int32_t x, y;
    const char* text;
  };
  for (const Case& c :
       {Case{50, 260, LoginHelpText::kEditBoxHelp}, Case{100, 100, LoginHelpText::kListHelp},
        Case{300, 120, LoginHelpText::kPictureHelp}, Case{600, 20, ""}}) {
    // A move to an empty spot first clears the line, so the previous case's text cannot pass for
    // this one's.
    Send(kivEvent::kMouseMove, 600, 20);
    EXPECT_EQ(Send(kivEvent::kMouseMove, c.x, c.y), c.text) << c.x << "," << c.y;
  }
  EXPECT_EQ(Send(kivEvent::kMouseMove, 300, 120), LoginHelpText::kPictureHelp);
  // Only a move elsewhere empties the line.
  EXPECT_EQ(Send(kivEvent::kMouseDown, 600, 20), LoginHelpText::kPictureHelp);
  // The pointer stays at 300,120, inside the picture's 255 to 365 by 85 to 182, so only the hiding
  // can empty the line.
  picture->Hide();
  EXPECT_EQ(Send(kivEvent::kMouseMove, 300, 120), "");
}

}  // namespace
