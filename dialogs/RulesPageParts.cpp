/*
 * Picks the help text a rule shows, the network lock ahead of the game lock, and tests whether a
 * shown control is hit.
 */
#include "dialogs/RulesPageParts.h"

#include "engine/EngineHooks.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"

namespace rulespage {

bool NetworkSession() { return gZARN != nullptr; }

const char* RuleHelp(const char* text, bool preGame) {
  if (NetworkSession()) return kNetworkLock;
  return preGame ? text : kGameLock;
}

bool Hit(kivFeature* f, const kivEvent& e) { return f && f->IsShown() && f->HitTestEvent(e); }

}  // namespace rulespage
