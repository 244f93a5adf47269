// A sample dialog built from every kind of control, run as the whole
// application on the headless backend: scripted clicks and keys reach the
// controls through the window procedure and the frame loop, the picture is
// checked where each control must show, and the OK button ends the run.
// The picture is also written to the build folder
// (dialog_screenshot.png) for a person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/EmbossedRect.h"
#include "engine/controls/ListBoxScroll.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivSlider.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivRoom.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/EngineApp.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Dialog-local places of the controls; the dialog is centred at (70, 20).
constexpr int32_t kDialogX = 70, kDialogY = 20;
constexpr int32_t kListX = 270, kListY = 80;
constexpr int32_t kGroupX = 20, kGroupY = 80;
constexpr int32_t kEditX = 30, kEditY = 330;

// What the controls held when OK was clicked.
struct Outcome {
  bool okClicked = false;
  int32_t soundChecked = -1, musicChecked = -1, speed = -1, listSelection = -1, sliderValue = -1;
  std::string name;
};

Outcome gOutcome;

class QuitButton : public kivButton {
 public:
  std::vector<std::function<void()>> onClick;
  void DoClick(int32_t) override {
    for (auto& f : onClick) f();
    gGame->RequestQuit(1);
  }
};

class SampleDialog : public kivDialogBox {
 public:
  SampleDialog() : kivDialogBox(0, 1) {}

  void Build() {
    SetPicture(25951);
    Center();
    SetTitle("Game Options", 2);
    AddText("Every dialog of the game is built from these controls.", 20, 32, 460, 15, 4);
    BuildGroup();
    BuildList();
    BuildSlider();
    BuildEdit();
    BuildButtons();
    Show();
  }

  kivCheckBox* sound = nullptr;
  kivCheckBox* music = nullptr;
  kivButtonGroup* speed = nullptr;
  kivListBox* list = nullptr;
  kivSlider* slider = nullptr;
  EditBox* edit = nullptr;

 private:
  kivText* AddText(const char* s, int32_t x, int32_t y, int32_t w, int32_t h, int32_t font) {
    auto* t = new kivText();
    t->SetPlane(this);
    t->SetFont(font);
    t->SetPosition(x, y);
    t->SetWidth(w);
    t->SetHeight(h);
    t->SetText(s);
    t->SetPriority(3);
    t->Init();
    t->Show();
    return t;
  }

  template <typename T>
  T* Place(T* box, int32_t view, const char* label, int32_t x, int32_t y) {
    box->SetPlane(this);
    box->SetButtonView(view);
    box->SetLabelOffset(20);
    box->SetLabelFonts(4, 4, 7);
    box->SetLabel(label);
    box->SetPriority(5);
    box->InitWithSize(0, 0);
    box->SetPosition(x, y);
    box->Show();
    return box;
  }

  void BuildGroup() {
    auto* group = new kivGroupBox();
    group->SetPlane(this);
    group->SetSize(220, 210);
    group->SetPosition(kGroupX, kGroupY);
    group->SetTitle("Options");
    group->SetTitleFont(2);
    group->SetPriority(3);
    group->Init();
    group->Show();
    sound = Place(new kivCheckBox(1), 25003, "Sound effects", kGroupX + 15, kGroupY + 20);
    music = Place(new kivCheckBox(0), 25003, "Music", kGroupX + 15, kGroupY + 45);
    auto* locked = Place(new kivCheckBox(1), 25003, "Locked setting", kGroupX + 15, kGroupY + 70);
    locked->Disable();
    AddText("Speed", kGroupX + 15, kGroupY + 100, 100, 15, 2);
    speed = new kivButtonGroup();
    speed->SetPlane(this);
    speed->Init();
    const char* names[] = {"Slow", "Normal", "Fast"};
    for (int32_t i = 0; i < 3; ++i) {
      auto* r = Place(new kivRadioButton(i, i == 1), 25004, names[i], kGroupX + 15,
                      kGroupY + 122 + 22 * i);
      speed->AddButton(r);
    }
  }

  void BuildList() {
    AddText("Players", kListX, kListY - 18, 120, 15, 2);
    list = new kivListBox();
    list->SetPlane(this);
    list->SetFrameView(25950);
    list->SetFramePosition(kListX, kListY);
    const char* players[] = {"Alice", "Bernard", "Clara",  "Dimitri", "Elena", "Farid",
                             "Greta", "Hugo",    "Ingrid", "Jonas",   "Kira",  "Leon"};
    for (const char* p : players) {
      auto* line = new kivListText();
      list->AddItem(line);
      line->Init();
      line->SetText(p);
      line->SetHeight(15);
      line->SetPriority(4);
    }
    list->Show();
  }

  void BuildSlider() {
    AddText("Game speed", kListX, 250, 120, 15, 2);
    AddText("Slow", kListX, 268, 40, 15, 4);
    AddText("Fast", kListX + 160, 268, 40, 15, 4);
    slider = new kivSlider(1, 0);
    slider->SetPlane(this);
    slider->SetView(25013);
    slider->SetPosition(kListX + 3, 288);
    slider->SetPriority(5);
    slider->Init();
    slider->SetRange(kListX + 3, kListX + 3 + 172);
    slider->SetTrack(25012, kListX, 286, 4);
    slider->SetValue(102);
    slider->Show();
  }

  void BuildEdit() {
    AddText("Your name", kEditX - 10, kEditY - 20, 120, 15, 2);
    auto* frame = new EmbossedRect();
    frame->SetPlane(this);
    frame->SetSize(222, 22);
    frame->SetPosition(kEditX - 2, kEditY - 3);
    frame->SetShadowColorRGB(0x808080);
    frame->SetHighlightColorRGB(0xFFFFFF);
    frame->SetFaceColorRGB(0xFFFFFF);
    frame->SetPriority(4);
    frame->Init();
    frame->Show();
    edit = new EditBox();
    edit->SetPlane(this);
    edit->SetFont(4);
    edit->SetMaxLength(20);
    edit->SetPosition(kEditX + 2, kEditY);
    edit->SetWidth(214);
    edit->SetHeight(17);
    edit->SetJustify(kJustifyLeft | kJustifyMiddle);
    edit->Init();
    edit->Show();
  }

  void BuildButtons() {
    auto* ok = new QuitButton();
    ok->onClick.push_back([this] {
      gOutcome.okClicked = true;
      gOutcome.soundChecked = sound->IsChecked();
      gOutcome.musicChecked = music->IsChecked();
      gOutcome.speed = speed->GetSelectedId();
      gOutcome.listSelection = list->GetSelectedIndex();
      gOutcome.sliderValue = slider->GetValue();
      gOutcome.name = edit->GetText();
    });
    for (auto [button, view, label, x] :
         {std::tuple<kivButton*, int32_t, const char*, int32_t>{ok, 25009, "OK", 310},
          {new kivButton(), 25010, "Cancel", 400}}) {
      button->SetPlane(this);
      button->SetButtonView(view);
      button->SetLabelFonts(2, 3, 8);
      button->SetLabel(label);
      button->SetPriority(5);
      button->InitWithSize(0, 0);
      button->SetPosition(x, 360);
      button->Show();
    }
    ok->SetHotKey(13);
  }
};

SampleDialog* gDialog = nullptr;
// The picture as it stood once the clock passed kSnapTime.
constexpr uint32_t kSnapTime = 3000;
plat::PngPicture gShot;

class SampleGame : public kivGame {
 public:
  bool DoFrame() override {
    bool worked = kivGame::DoFrame();
    if (gShot.pixels.empty() && plat::Get().Milliseconds() >= kSnapTime)
      gShot = plat::Headless()->Picture();
    return worked;
  }
  void StartRoom(int32_t number) override {
    kivGame::StartRoom(number);
    auto* r = new kivRoom();
    r->picture = 4053;
    SetRoom(r);
    r->Init();
    gDialog = new SampleDialog();
    gDialog->Build();
    SetFirstRepaintPending();
  }
};

class SampleHooks : public EngineHooks {
 public:
  kivGame* CreateGame() override { return new SampleGame(); }
};

class DialogScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    enginetest::CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n");
    SetHooks(&hooks);
    gOutcome = Outcome{};
    gShot = plat::PngPicture{};
  }
  void TearDown() override {
    SetHooks(nullptr);
    Startup() = StartupValues();
  }

  plat::HeadlessBackend& B() { return headless.Backend(); }
  // Client coordinates of a dialog-local point (the game area fills the
  // client area of the plain window).
  int32_t X(int32_t x) { return kDialogX + x; }
  int32_t Y(int32_t y) { return kDialogY + y; }
  void Click(uint64_t ms, int32_t x, int32_t y) {
    B().QueueMouseMove(ms, X(x), Y(y));
    B().QueueClick(ms + 30, X(x), Y(y));
  }
  void Type(uint64_t ms, const std::string& s) {
    for (char c : s) {
      plat::Message m;
      m.kind = plat::MsgKind::Char;
      m.key = static_cast<uint8_t>(c);
      B().QueueAt(ms, m);
      ms += 40;
    }
  }
  uint32_t Pixel(int32_t x, int32_t y) {
    return shot.pixels[static_cast<size_t>(Y(y)) * shot.width + X(x)];
  }
  // Pixels darker than 100 in every channel within a dialog-local box.
  int DarkPixels(int32_t x, int32_t y, int32_t w, int32_t h) {
    int n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) {
        uint32_t p = Pixel(i, j);
        if (R(p) < 100 && G(p) < 100 && Bl(p) < 100) ++n;
      }
    return n;
  }
  static int R(uint32_t p) { return (p >> 16) & 0xFF; }
  static int G(uint32_t p) { return (p >> 8) & 0xFF; }
  static int Bl(uint32_t p) { return p & 0xFF; }

  TestFolders folders;
  HeadlessScope headless;
  SampleHooks hooks;
  plat::PngPicture shot;
};

TEST_F(DialogScreenshotTest, SampleDialogShowsEveryControlAndAnswersInput) {
  Click(1000, kGroupX + 20, kGroupY + 50);            // Music on
  Click(1200, kGroupX + 20, kGroupY + 122 + 44 + 5);  // Fast
  Click(1400, kListX + 20, kListY + 5 + 2 * 15 + 5);  // Clara
  Type(1600, "Ada (7%)");
  // Away from the controls before the picture is taken, then OK by key.
  B().QueueMouseMove(2800, X(460), Y(200));
  B().QueueKey(3300, plat::VK_RETURN, 13);
  plat::Message stop;
  stop.kind = plat::MsgKind::Quit;
  stop.param1 = 1;
  B().QueueAt(20000, stop);  // a safety net should OK never come

  EXPECT_EQ(WinMain(""), 0);
  shot = gShot;
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  std::string png = std::string(VARDEK_DATA_DIR) + "/../dialog_screenshot.png";
  plat::WritePng(png, shot);

  // The frame's title strip is blue, the face an even light grey.
  EXPECT_GT(Bl(Pixel(250, 12)), R(Pixel(250, 12)) + 20);
  uint32_t face = Pixel(200, 395);
  EXPECT_EQ(R(face), G(face));
  EXPECT_EQ(G(face), Bl(face));
  EXPECT_GE(R(face), 205);
  EXPECT_LE(R(face), 235);
  EXPECT_GT(DarkPixels(7, 4, 100, 18), 20);  // the title's text
  // The selected line (Clara) on the list selection blue, the others white.
  uint32_t selected = Pixel(kListX + 10, kListY + 5 + 2 * 15 + 1);  // above the glyphs
  EXPECT_GT(Bl(selected), R(selected) + 40);
  EXPECT_GT(G(selected), R(selected) + 20);
  EXPECT_GE(R(Pixel(kListX + 120, kListY + 5 + 4 * 15 + 7)), 240);
  // Nine rows of names; the scroll bar is active: a light thumb at the top
  // over a shadow-grey track.
  EXPECT_GT(DarkPixels(kListX + 7, kListY + 5 + 8 * 15, 60, 15), 10);
  int32_t barX = kListX + 200 - 18 + 8;
  EXPECT_GE(R(Pixel(barX, kListY + 2 + 16 + 3)), 190);
  EXPECT_LE(R(Pixel(barX, kListY + 110)), 170);
  EXPECT_GE(R(Pixel(barX, kListY + 110)), 150);
  // Check marks and the radio dot.
  EXPECT_GT(DarkPixels(kGroupX + 15 + 3, kGroupY + 45 + 3, 9, 9), 8);        // Music
  EXPECT_GT(DarkPixels(kGroupX + 15 + 5, kGroupY + 122 + 44 + 5, 5, 5), 8);  // Fast
  EXPECT_EQ(DarkPixels(kGroupX + 15 + 5, kGroupY + 122 + 5, 5, 5), 0);       // Slow
  EXPECT_EQ(DarkPixels(kGroupX + 15 + 3, kGroupY + 70 + 3, 9, 9), 0);        // locked: grey
  // Button labels and the typed name.
  EXPECT_GT(DarkPixels(310 + 20, 360 + 6, 32, 12), 15);
  EXPECT_GT(DarkPixels(kEditX + 2, kEditY + 1, 60, 15), 30);
  // The slider's thumb stands at value 102 of 172.
  EXPECT_LT(R(Pixel(kListX + 3 + 102 + 6, 288 + 8)), 250);

  EXPECT_TRUE(gOutcome.okClicked);
  EXPECT_EQ(gOutcome.soundChecked, 1);
  EXPECT_EQ(gOutcome.musicChecked, 1);
  EXPECT_EQ(gOutcome.speed, 2);
  EXPECT_EQ(gOutcome.listSelection, 2);
  EXPECT_EQ(gOutcome.sliderValue, 102);
  EXPECT_EQ(gOutcome.name, "Ada (7%)");
}

}  // namespace
