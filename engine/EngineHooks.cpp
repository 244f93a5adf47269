/*
 * Keeps one hooks pointer that falls back to a built-in default object, so Hooks() never
 * dereferences null. An installed object is not owned here and must outlive its use.
 */
#include "engine/EngineHooks.h"

#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"

ZARN* gZARN = nullptr;

kivGame* EngineHooks::CreateGame() { return new kivGame(); }

void EngineHooks::SessionNoteDue(kivDue& due) {
  if (gZARN) due.NextPass();
}

namespace {
EngineHooks gDefaultHooks;
EngineHooks* gHooks = &gDefaultHooks;
}  // namespace

EngineHooks& Hooks() { return *gHooks; }

void SetHooks(EngineHooks* hooks) { gHooks = hooks ? hooks : &gDefaultHooks; }
