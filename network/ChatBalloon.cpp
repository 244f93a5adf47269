/*
 * Shows one seat's chat line in a speech balloon and takes it away again after a while. Say stores
 * the line and puts the script in kStart, which loads holdCount and fadeStep; kFade then runs once
 * a second on those two fields until the script reaches kGone and hides the balloon. Hold parks
 * the script in kHeld, so no timer ends the balloon while it serves as a typing box. The text is a
 * separate feature, so showing, hiding and opacity changes are passed on to it by hand.
 */
#include "network/ChatBalloon.h"

#include <algorithm>

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "network/ChatLog.h"
#include "network/ZARN.h"
#include "shell/Game.h"

namespace {

// The hold time in seconds the settings give (10, 5 or 2; else 5).
int32_t HoldSeconds(const ChatSettings& s) {
  const int16_t hold = s.balloonHoldTime;
  return hold == 10 || hold == 5 || hold == 2 ? hold : 5;
}

ChatSettings CurrentChatSettings() {
  Game* game = TheGame();
  return game ? game->GetChatSettings() : ChatSettings();
}

}  // namespace

// A balloon of style 0 at (100, 100) has its text at (154, 150), so the area is left 142, top 138,
// right 290, bottom 235. The text offset must match the one in the constructor.
plat::Rect BalloonBodyArea(int32_t x, int32_t y, int32_t style) {
  // The pictures draw the body this far around the text box.
  constexpr int32_t kMargin = 12;
  const BalloonStyle& s = kBalloonStyleTable[std::clamp(style, 0, kBalloonStyles - 1)];
  const int32_t left = x + s.textX, top = y + s.textY - 10;
  return {left - kMargin, top - kMargin, left + ChatBalloon::kTextWidth + kMargin,
          top + ChatBalloon::kTextHeight + kMargin};
}

ChatBalloon::ChatBalloon(int32_t x, int32_t y, int32_t balloonStyle, int32_t balloonSeat)
    : style(std::clamp(balloonStyle, 0, kBalloonStyles - 1)), seat(balloonSeat) {
  const BalloonStyle& s = kBalloonStyleTable[style];
  SetPixelHitTest(1);
  kivProp::SetPosition(x, y);
  // The text sits at the style's offset, raised by 10.
  textX = x + s.textX;
  textY = y + s.textY - 10;
}

ChatBalloon::~ChatBalloon() {
  DeleteOwned(text);
  if (gZARN) gZARN->ForgetBalloon(this);
}

void ChatBalloon::Init() {
  kivProp::Init();
  if (!text) {
    MakeOwned(text);
    text->SetPlane(plane);
    text->SetFont(kFont);
    text->SetWidth(kTextWidth);
    text->SetHeight(kTextHeight);
    text->SetJustify(kJustifyCenter | kJustifyMiddle);
    text->SetPosition(textX, textY);
    text->Init();
    text->SetPriority(kTextPriority);
    text->Hide();
  }
  if (!GetScript()) {
    SetScript(new ChatBalloonScript());
    if (kivScript* s = GetScript()) s->ClearTicks();
  }
}

int32_t ChatBalloon::HandleEvent(kivEvent& event) {
  if (event.claimed || !IsShown()) return event.claimed;
  ChatLog* log = gZARN ? gZARN->GetChatLog() : nullptr;
  // While a line is being typed the balloon may be the typing box, so clicks leave it alone.
  if (log && log->IsTyping()) return 0;
  if (event.type != kivEvent::kMouseDown || !HitTestEvent(event)) return 0;
  event.claimed = 1;
  Hide();
  return 1;
}

void ChatBalloon::Hide() {
  kivProp::Hide();
  if (text) text->Hide();
  if (kivScript* s = GetScript()) s->ClearTicks();
}

void ChatBalloon::Show() {
  kivProp::Show();
  if (text) text->Show();
}

void ChatBalloon::SetBalloonOpacity(uint8_t value) {
  opacity = value;
  SetOpacity(value);
  if (text) text->SetOpacity(value);
  Invalidate();
}

void ChatBalloon::Say(const char* line) {
  if (text) text->SetText(line ? line : "");
  SetBalloonOpacity(kShownOpacity);
  Show();
  if (kivScript* s = GetScript()) s->ChangeState(kStart);
}

void ChatBalloon::Hold() {
  SetBalloonOpacity(kShownOpacity);
  Show();
  if (kivScript* s = GetScript()) s->ChangeState(kHeld);
}

void ChatBalloonScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  auto* balloon = dynamic_cast<ChatBalloon*>(GetClient());
  if (!balloon) return;
  const ChatSettings settings = CurrentChatSettings();
  switch (newState) {
    case ChatBalloon::kStart: {
      const int32_t hold = HoldSeconds(settings);
      balloon->SetBalloonOpacity(ChatBalloon::kShownOpacity);
      balloon->holdCount = static_cast<uint8_t>(hold);
      // HoldSeconds gives only 10, 5 or 2, so the steps are 15, 30 or 75, and a full fade takes
      // opacity from 200 to 50.
      balloon->fadeStep = static_cast<uint8_t>(150 / hold);
      SetSeconds(1);
      return;
    }
    case ChatBalloon::kFade:
      if (settings.fade)
        balloon->SetBalloonOpacity(
            static_cast<uint8_t>(std::max(0, balloon->opacity - balloon->fadeStep)));
      // With a hold of 5, kFade runs five times as holdCount goes 5, 4, 3, 2, 1. The last run
      // doesn't ask for kFade again, and kGone follows a second later, six seconds after kStart.
      if (balloon->holdCount > 1) {
        --balloon->holdCount;
        SetNextState(ChatBalloon::kFade);
      }
      SetSeconds(1);
      return;
    case ChatBalloon::kGone:
      balloon->Hide();
      ClearTicks();
      return;
    default:
      ClearTicks();
      return;
  }
}
