// Three of the person's turn dialogs at the poker table, each an ordinary
// (not modal) plane over the table: the Ante dialog before every hand (pay
// the ante or sit the hand out), the MakePlay dialog whenever the betting
// reaches the person (call or check, raise or open, fold) and the Discard
// dialog at the draw (mark up to three cards to replace). Their buttons
// store the answer in the room's word for the dialog and wake the hand.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "games/poker/PokerState.h"

class kivText;
class kivView;

class PokerDialogBox : public kivDialogBox {
 public:
  PokerDialogBox() : kivDialogBox(0, 0) {}
};

// A button that tells its dialog it was clicked (with its own number).
class PokerDialogButton : public kivButton {
 public:
  using Handler = void (*)(kivPlane* dialog, int32_t which);
  PokerDialogButton(Handler h, int32_t which) : handler(h), which(which) {}
  void DoClick(int32_t) override;

 private:
  Handler handler;
  int32_t which;
};

class AnteDialog : public PokerDialogBox {
 public:
  static constexpr int32_t kPicture = 25190;
  // Made, given its picture and built, centred and moved 25 pixels down.
  static AnteDialog* Make();
  void Build();
  void Open();
  kivButton* GetAnte() const { return anteButton; }
  kivButton* GetSitOut() const { return sitOutButton; }

 private:
  static void Clicked(kivPlane* dialog, int32_t which);
  kivButton* anteButton = nullptr;
  kivButton* sitOutButton = nullptr;
};

class MakePlayDialog : public PokerDialogBox {
 public:
  static constexpr int32_t kPicture = 25191, kCheckPicture = 25199, kMarkerView = 3307;
  static MakePlayDialog* Make();
  void Build();
  // Relabels, enables and shows the dialog for one decision.
  void SetUpForTurn(int32_t bankroll, int32_t unitsToCall, int32_t mayRaise, int32_t hasMatched,
                    int32_t raiseRoom, int32_t betOpened, int32_t mayNotOpen, int32_t defaultButton);
  kivButton* GetCallCheck() const { return buttons[0]; }
  kivButton* GetRaiseOpen() const { return buttons[1]; }
  kivButton* GetFold() const { return buttons[2]; }
  kivText* GetToCallText() const { return toCallText; }

 private:
  static void Clicked(kivPlane* dialog, int32_t which);
  kivButton* buttons[3] = {};
  kivText* bankrollText = nullptr;
  kivText* toCallText = nullptr;
  kivText* bankrollCaption = nullptr;
  kivText* toCallCaption = nullptr;
  kivView* marker = nullptr;
};

class DiscardDialog : public PokerDialogBox {
 public:
  static constexpr int32_t kPicture = 25193, kMarkView = 31010;
  static DiscardDialog* Make();
  void Build();
  // Every card of the seat as held; at most `maximum` may be marked.
  void Open(const poker::PokerSeat& seat, int32_t maximum);
  kivButton* GetCardButton(int32_t i) const { return i >= 0 && i < 5 ? cardButtons[i] : nullptr; }
  kivButton* GetOK() const { return okButton; }
  int32_t Marked() const { return marked; }

 private:
  static void Clicked(kivPlane* dialog, int32_t which);
  void Toggle(int32_t i);
  kivButton* okButton = nullptr;
  kivButton* cardButtons[5] = {};
  kivText* stateTexts[5] = {};
  kivView* marks[5] = {};
  int32_t maximum = 3;
  int32_t marked = 0;
};

// "$%d", "$%d,%.3d" or "$%d,%.3d,%.3d"; empty below 1 when asked.
std::string PokerMoney(int32_t dollars, bool emptyBelowOne);
