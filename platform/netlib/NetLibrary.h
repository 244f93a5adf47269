// The network library: the calls the network session makes to find, join
// and talk to the other players of a network game. One player hosts (index
// 0, the game's creator) and the others join; every message a player sends
// reaches every other player whole, in the order it was sent, and each
// receiver keeps one queue per sender. Player indices are 0-7 and names at
// most 31 bytes.
//
// Two implementations: the real one on ENet (MakeEnetLibrary) and an
// in-process hub joining several libraries inside one process for tests
// (NetHub.h). Both run on the game's one thread: every call services the
// connection without blocking.
//
// Hosting and joining: TNWValidate reads "-netHost GAME PEOPLE[:PORT]" or
// "-netJoin HOST[:PORT]" from the command line it is given, else asks the
// environment's host/join dialog.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {

constexpr int32_t kNetMaxPlayers = 8;
// A player's name: at most 31 bytes and its NUL.
constexpr size_t kNetNameBytes = 32;
// The record GetPlayerXName fills: the name in bytes 0-31, 32-63 zero.
constexpr size_t kNetPlayerRecordBytes = 64;
constexpr size_t kNetTokenBytes = 20;
constexpr size_t kNetOptionBytes = 256;
// The largest message a player may send (a frame's 5-byte header and its
// payload); anything larger is malformed.
constexpr size_t kNetMaxPayload = 65536;
constexpr size_t kNetMaxFrame = kNetMaxPayload + 5;
constexpr uint16_t kNetDefaultPort = 47624;

// What the program may wait for before it next calls the library: data
// arriving on `socket` (-1: none to watch), or `serviceInMs` passing (the
// library's own timers and its transport's; 0 when something waits to be
// handled now; kNetNoService when only an arriving packet can change
// anything). The answer may come early, never late.
constexpr uint32_t kNetNoService = UINT32_MAX;
struct NetWait {
  int socket = -1;
  uint32_t serviceInMs = 0;
};

// What the player chose in the host/join dialog (or on the command line).
struct NetChoice {
  enum class Role : uint8_t { Host, Join };
  Role role = Role::Host;
  std::string game;           // the game hosted (hosting only)
  int32_t people = 2;         // players the host waits for, itself included (2-8)
  std::string address;        // the host's name or address (joining only)
  uint16_t port = kNetDefaultPort;
  std::string playerName;     // the signed-in player's name
};

// What the library needs of the program around it.
class NetEnvironment {
 public:
  virtual ~NetEnvironment() = default;
  // The clock of the program, in milliseconds.
  virtual uint32_t Milliseconds() = 0;
  // One trace line of the library (ends with "\n").
  virtual void Trace(const char* line) = 0;
  // The signed-in player's name and the program's version text (peers of
  // another version are refused).
  virtual std::string PlayerName() = 0;
  virtual std::string ProgramVersion() = 0;
  // The library's host/join dialog, filled in with `choice`; false when the
  // player cancels it.
  virtual bool ChooseConnection(NetChoice& choice) = 0;
  // Tells the player that setting up the network failed.
  virtual void ReportError(const char* text) = 0;
};

using NetChatCallback = void (*)(char* text, int32_t player);
using NetSpecialChatCallback = void (*)();
// The game filter: 1 when this program can play the named game.
using NetGameFilter = int32_t (*)(const char* game);

class NetLibrary {
 public:
  virtual ~NetLibrary() = default;

  // Finds the other players: reads the host or join choice from
  // `commandLine` or the dialog and starts hosting or connecting. -1 when
  // there is no network (the dialog was cancelled, or a set-up error the
  // environment has reported); else 0 with `token` and the two outputs
  // filled for InitializeDLL.
  virtual int32_t TNWValidate(const char* gameId, uint8_t* token, int32_t* output1,
                              int32_t* output2, const char* programFolder,
                              const char* commandLine) = 0;
  // 1 when the connection TNWValidate started is ready for use.
  virtual int32_t InitializeDLL(const uint8_t* token, int32_t output1, int32_t output2) = 0;
  // Ends the library: leaves any game and frees the connection.
  virtual void CloseDLL() = 0;

  // Sends one framed message (a u32 payload length, a kind byte and the
  // payload) to every other player. A frame whose length field does not
  // match `bytes`, or larger than kNetMaxFrame, is not sent. Result 1 sent,
  // 0 not.
  virtual int32_t SendTCPMessage(const uint8_t* frame, uint32_t bytes) = 0;
  // 0 while a message waits from any player; any other value: none.
  virtual int32_t CheckForAnyTCPMessage() = 0;
  // -1 (nothing from that player) or -2 (no such player); else the total
  // size of that player's next message, whose first min(4, size, bufferSize)
  // bytes are copied into `buffer`.
  virtual int32_t PeekForTCPMessage(uint8_t* buffer, int32_t bufferSize, int32_t player) = 0;
  // Takes that player's next message into `buffer` when `size` holds it
  // whole; returns the bytes taken (0 when nothing was taken).
  virtual int32_t RecvTCPMessage(uint8_t* buffer, int32_t size, int32_t player) = 0;

  // The players in the game; `scratch` (256 bytes) is not used.
  virtual int32_t GetNumberOfPlayers(uint8_t* scratch) = 0;
  virtual int32_t GetMyPlayerNumber() = 0;
  // Nonzero when the seat holds a player; fills the 64-byte record.
  virtual int32_t GetPlayerXName(uint8_t* record, int32_t player) = 0;
  // 0 not ready, 1 connected, 2 or more a player joined, negative lost.
  virtual int32_t CheckGameConnectStatus() = 0;
  // The networked game ends: this machine leaves it.
  virtual void GameClose() = 0;
  // Copies an option of the game into `out` (256 bytes): "game" is the
  // game's name. 1 when the option exists.
  virtual int32_t GetGameOption(const char* name, char* out) = 0;
  // -1 gone, -2 no such player, else present.
  virtual int32_t CheckPlayerConnectStatus(int32_t player) = 0;
  virtual void ActivateNewPlayerX(int32_t player) = 0;
  // The index of a player who joined the running game, -1 for none.
  virtual int32_t GetNewPlayersIndex() = 0;
  // 1 when this machine joined a game already running (never: the host
  // refuses a join after the game has started).
  virtual int32_t WasGameRunning() = 0;

  virtual void TellMeChatMessReceived(int32_t on, NetChatCallback callback, int32_t, int32_t) = 0;
  virtual void TellMeSpecialChatReceived(int32_t on, NetSpecialChatCallback callback, int32_t,
                                         int32_t) = 0;
  virtual void TellMeGameAttempted(int32_t on, NetGameFilter filter, int32_t, int32_t) = 0;
  // The window of the gathering place to bring forward; this library has
  // none.
  virtual void* GetGatheringPlaceHwnd() = 0;
  // The game's shared buffer (this machine's copy), and its size.
  virtual uint8_t* GetGameServerBufferData() = 0;
  virtual int32_t SetGameServerBufferData(const uint8_t* data, int32_t size) = 0;
  // A small state value and a per-user data block kept for the session.
  virtual int32_t SetGameState(int32_t state) = 0;
  virtual int32_t SaveUserGameData(const uint8_t* data, int32_t size) = 0;
  virtual int32_t GetUserGameData(uint8_t* data, int32_t size) = 0;

  // Why the connection ended or could not be made ("" when it ended
  // because this machine left).
  virtual std::string GetLastError() = 0;
  // Services the connection without taking any message: keeps it alive
  // while the program waits in a modal loop.
  virtual void KeepAlive() = 0;
  // When the library must next be called if nothing else happens, and
  // what arriving data shows on (see NetWait). The default asks for a call
  // at once: a library that cannot say keeps the program calling it.
  virtual NetWait GetWait() { return {}; }
  // The game's host ends the connection of a player whose messages cannot
  // be used (a hostile or broken peer): after what was sent to him, he is
  // gone for every machine as if he had left. Only the host can; elsewhere
  // nothing happens.
  virtual void DropPlayer(int32_t /*player*/) {}
};

// The library on ENet, using `environment` (not owned; it must outlive the
// library).
std::unique_ptr<NetLibrary> MakeEnetLibrary(NetEnvironment& environment);

}  // namespace plat
