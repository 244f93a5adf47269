// What the session hands to the chat window and the balloons.
#include "network/ZARN.h"

void ZARN::DeliverChatLine(int32_t player, const std::string& text) {
  LogAndForward("ZARN: chat line from player %d: %s\n", player, text.c_str());
}

void ZARN::DeliverCannedPhrase(int32_t player, int32_t id) {
  LogAndForward("ZARN: canned phrase %d from player %d\n", id, player);
}

void ZARN::ForgetChat() {
  for (ChatBalloon*& balloon : balloons) balloon = nullptr;
  chatLog = nullptr;
}
