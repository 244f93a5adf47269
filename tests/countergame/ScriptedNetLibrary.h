// A network library whose every answer the test sets: it hands the session
// exactly the frames a test (or a fuzz target) wants, with any peeked and
// received sizes, and keeps what the session sends.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "network/WireFormat.h"
#include "platform/netlib/NetLibrary.h"

namespace countergame {

class ScriptedLibrary : public plat::NetLibrary {
 public:
  // The two sizes change only what peek and receive report; the bytes copied come from `frame` in
  // either case.
  struct Waiting {
    std::vector<uint8_t> frame;
    int32_t peekSize = -1;  // -1: the frame's size
    // At -1, the number of bytes really copied is reported.
    int32_t takenSize = -1;
  };

  ScriptedLibrary() {
    // Players A, B and C sit in slots 0 to 2. The other slots are absent, though their
    // playerStatus also starts at 1.
    for (int32_t i = 0; i < 3; ++i) {
      names[i] = std::string(1, static_cast<char>('A' + i));
      present[i] = true;
    }
  }
  // A well-formed frame from `from`.
  void Deliver(int32_t from, uint8_t kind, const std::vector<uint8_t>& payload) {
    // Only `frame` is given here, so both sizes keep -1 and are reported truthfully. `from`
    // indexes the queues unchecked and must be 0 to 7.
    queues[from].push_back({BuildFrame(kind, payload.data(), static_cast<uint32_t>(payload.size()))});
  }
  void DeliverText(int32_t from, uint8_t kind, const std::string& text) {
    std::vector<uint8_t> payload(text.begin(), text.end());
    // The closing zero is part of the payload: "Hi" is delivered as 3 bytes.
    payload.push_back(0);
    Deliver(from, kind, payload);
  }
  void DeliverRaw(int32_t from, Waiting w) { queues[from].push_back(std::move(w)); }
  // The kinds of the frames sent, in order.
  std::vector<int32_t> SentKinds() const {
    std::vector<int32_t> kinds;
    // The kind is the byte after the four-byte head. A frame too short to have one gives -1, so
    // the list keeps one entry per frame sent.
    for (const auto& f : sent) kinds.push_back(f.size() > 4 ? f[4] : -1);
    return kinds;
  }

  int32_t TNWValidate(const char*, uint8_t*, int32_t*, int32_t*, const char*,
                      const char* commandLine) override {
    validatedWith = commandLine ? commandLine : "";
    return validateResult;
  }
  int32_t InitializeDLL(const uint8_t*, int32_t, int32_t) override { return initResult; }
  void CloseDLL() override { ++closes; }
  int32_t SendTCPMessage(const uint8_t* frame, uint32_t bytes) override {
    // Keeps its own copy, so tests can inspect the frame after the sender's buffer is reused.
    sent.emplace_back(frame, frame + bytes);
    return 1;
  }
  int32_t CheckForAnyTCPMessage() override {
    // The answer runs opposite to what one may expect: 0 when some player's queue holds a frame, 1
    // when all are empty.
    for (const auto& q : queues)
      if (!q.empty()) return 0;
    return 1;
  }
  int32_t PeekForTCPMessage(uint8_t* buffer, int32_t size, int32_t player) override {
    // A bad slot gives -2 and an empty queue -1, so callers can tell them apart.
    if (player < 0 || player >= 8) return -2;
    if (queues[player].empty()) return -1;
    const Waiting& w = queues[player].front();
    // At most the four head bytes are copied and the frame stays queued. A 10-byte frame with
    // peekSize 5000 yields 4 bytes and the answer 5000.
    const size_t head = std::min<size_t>({4, w.frame.size(), size_t(size)});
    if (head > 0) std::memcpy(buffer, w.frame.data(), head);
    return w.peekSize >= 0 ? w.peekSize : static_cast<int32_t>(w.frame.size());
  }
  int32_t RecvTCPMessage(uint8_t* buffer, int32_t size, int32_t player) override {
    if (player < 0 || player >= 8 || queues[player].empty()) return 0;
    // Copied out before the pop, which destroys the queue's element.
    Waiting w = queues[player].front();
    queues[player].pop_front();
    // What does not fit is lost with the pop: reading a 10-byte frame into 6 bytes leaves no
    // remainder for the next call.
    const size_t n = std::min<size_t>(w.frame.size(), static_cast<size_t>(size));
    if (n > 0) std::memcpy(buffer, w.frame.data(), n);
    return w.takenSize >= 0 ? w.takenSize : static_cast<int32_t>(n);
  }
  int32_t GetNumberOfPlayers(uint8_t*) override {
    int32_t n = 0;
    for (bool p : present) n += p ? 1 : 0;
    return n;
  }
  int32_t GetMyPlayerNumber() override { return me; }
  int32_t GetPlayerXName(uint8_t* record, int32_t player) override {
    // Cleared before the check, so an absent player leaves a blank record. The caller's buffer
    // must hold kNetPlayerRecordBytes.
    std::memset(record, 0, plat::kNetPlayerRecordBytes);
    if (player < 0 || player >= 8 || !present[player]) return 0;
    // Stopping at 63 bytes leaves a zero after the longest name.
    std::memcpy(record, names[player].data(), std::min<size_t>(names[player].size(), 63));
    return 1;
  }
  int32_t CheckGameConnectStatus() override { return status; }
  void GameClose() override { ++gameCloses; }
  int32_t GetGameOption(const char* name, char* out) override {
    // For other options `out` is left untouched.
    if (std::string(name) != "game") return 0;
    std::snprintf(out, plat::kNetOptionBytes, "%s", game.c_str());
    return 1;
  }
  int32_t CheckPlayerConnectStatus(int32_t player) override {
    return player >= 0 && player < 8 ? playerStatus[player] : -2;
  }
  void ActivateNewPlayerX(int32_t player) override { activated.push_back(player); }
  int32_t GetNewPlayersIndex() override {
    // Each queued index is handed out once; -1 means no one new.
    if (newPlayers.empty()) return -1;
    const int32_t p = newPlayers.front();
    newPlayers.pop_front();
    return p;
  }
  int32_t WasGameRunning() override { return wasRunning; }
  void TellMeChatMessReceived(int32_t, plat::NetChatCallback, int32_t, int32_t) override {}
  void TellMeSpecialChatReceived(int32_t, plat::NetSpecialChatCallback, int32_t, int32_t) override {}
  // Kept so that a test can call the session's filter itself.
  void TellMeGameAttempted(int32_t, plat::NetGameFilter f, int32_t, int32_t) override { filter = f; }
  void* GetGatheringPlaceHwnd() override { return nullptr; }
  uint8_t* GetGameServerBufferData() override { return nullptr; }
  int32_t SetGameServerBufferData(const uint8_t*, int32_t) override { return 0; }
  int32_t SetGameState(int32_t) override { return 1; }
  int32_t SaveUserGameData(const uint8_t*, int32_t) override { return 1; }
  int32_t GetUserGameData(uint8_t*, int32_t) override { return 0; }
  std::string GetLastError() override { return lastError; }
  void KeepAlive() override {}
  void DropPlayer(int32_t player) override {
    // Bad slots are recorded too. Dropping changes the status only: the player still counts as
    // present, and frames already queued can still be received.
    dropped.push_back(player);
    if (player >= 0 && player < 8) playerStatus[player] = -1;
  }

  int32_t validateResult = 0, initResult = 1, status = 1, me = 0, wasRunning = 0;
  std::string names[8];
  bool present[8] = {};
  int32_t playerStatus[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  std::deque<int32_t> newPlayers;
  std::vector<int32_t> activated, dropped;
  std::string game = "Counter", lastError, validatedWith;
  std::deque<Waiting> queues[8];
  std::vector<std::vector<uint8_t>> sent;
  plat::NetGameFilter filter = nullptr;
  int closes = 0, gameCloses = 0;
};

}  // namespace countergame
