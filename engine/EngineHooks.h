// The few calls the engine makes upward, into the game shell and the
// network layer. The engine declares them here; the shell installs its own
// implementation at start, so engine tests link without the shell.
#pragma once
#include <cstdint>

class kivDue;
class kivGame;
class ZARN;

class EngineHooks {
 public:
  virtual ~EngineHooks() = default;

  // Makes the game object the application runs (the shell's `Game`).
  virtual kivGame* CreateGame();
  // A menu command chosen in the main window.
  virtual void HandleMenuCommand(int32_t command) { (void)command; }
  // The network layer's step, once per frame pass: the session polls while
  // it exists, and what it has to tell the player is shown.
  virtual void SessionDoFrame() {}
  // When SessionDoFrame next has work (kivDue.h). Without a network layer
  // that can say: every pass while a session exists.
  virtual void SessionNoteDue(kivDue& due);
  // Keeps the session's connection alive while a modal loop waits (the
  // session takes no message meanwhile).
  virtual void SessionKeepAlive() {}
  // True while the session is being set up (quit requests are ignored).
  virtual bool SessionStartingUp() { return false; }
  // Alt+digit chat sound of the local player (202-211) during a session.
  virtual void SessionChatSound(int32_t sound) { (void)sound; }
  // The signed-in player's sound-effects preference.
  virtual bool SoundEffectsOn() { return true; }
  // The signed-in player's character-speech preference (music plays
  // softer under speech).
  virtual bool CharacterSpeechOn() { return true; }
  // The player's lobby room (the game's location room: 9000, 9010 or 9012).
  virtual int32_t LocationRoom() { return 9000; }
};

EngineHooks& Hooks();
// Installs the shell's hooks (null restores the engine's defaults).
void SetHooks(EngineHooks* hooks);

// The current network session, null when no network game runs.
extern ZARN* gZARN;
