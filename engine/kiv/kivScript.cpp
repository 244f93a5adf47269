#include "engine/kiv/kivScript.h"

#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"

int32_t kivFrameTick() { return gGame ? gGame->GetTick() : 0; }

namespace {

bool GameQuitting() { return gGame && gGame->GetQuit(); }

}  // namespace

// ---------------------------------------------------------------------------
// kivScriptLink: an intrusive list on the target script, so the script's
// destructor can clear every link without any allocation.

void kivScriptLink::Set(kivScript* target) {
  if (target == script) return;
  if (script) {
    if (previous)
      previous->next = next;
    else
      script->links = next;
    if (next) next->previous = previous;
    previous = next = nullptr;
  }
  script = target;
  if (script) {
    next = script->links;
    if (next) next->previous = this;
    script->links = this;
  }
}

void kivScriptLink::Wake() const {
  if (script) script->SetTicks(0);
}

void kivScriptLink::WakeInPass() const {
  if (script) script->WakeInPass();
}

// ---------------------------------------------------------------------------
// kivScript

kivScript::kivScript(kivScript* scriptCaller) {
  caller.Set(scriptCaller);
  if (scriptCaller) scriptCaller->callee = this;
}

kivScript::~kivScript() {
  child.reset();
  if (kivScript* c = caller.Get()) {
    c->SetTicks(0);
    if (c->callee == this) c->callee = nullptr;
    caller.Set(nullptr);
  }
  callee = nullptr;
  // Whatever still links here (the callee's caller, a cycle's or motion's
  // caller) forgets this script.
  while (links) {
    kivScriptLink* link = links;
    links = link->next;
    if (links) links->previous = nullptr;
    link->script = nullptr;
    link->previous = link->next = nullptr;
  }
}

void kivScript::Init(kivObject* scriptClient) {
  client = scriptClient;
  SetTicks(0);
}

void kivScript::ChangeState(int32_t newState) { state = newState; }

void kivScript::WakeInPass() {
  SetTicks(0);
  wokenInPass = true;
}

void kivScript::SetTicks(int32_t ticks) {
  wokenInPass = false;
  int64_t due = static_cast<int64_t>(kivFrameTick()) + ticks;
  // 0 means "no timer": a wake due at tick 0 would otherwise be lost.
  if (due == 0) due = 1;
  if (due > INT32_MAX) due = INT32_MAX;
  if (due < INT32_MIN) due = INT32_MIN;
  deadline = static_cast<int32_t>(due);
}

void kivScript::ClearTicks() {
  deadline = 0;
  wokenInPass = false;
}

void kivScript::SetNextState(int32_t n) { state = n - 1; }

void kivScript::SetChild(kivScript* newChild) {
  if (newChild == child.get()) {
    if (newChild) newChild->SetTicks(0);
    return;
  }
  // The field is empty while the old child is destroyed, so its wake-up of
  // this script finds no stale child.
  std::unique_ptr<kivScript> old = std::move(child);
  old.reset();
  child.reset(newChild);
  if (newChild) {
    newChild->client = this;
    newChild->SetTicks(0);
  }
}

void kivScript::DoFrame() {
  kivScript* s = this;
  while (s->child) s = s->child.get();
  if (s->deadline == 0 || kivFrameTick() < s->deadline) return;
  s->deadline = 0;
  s->wokenInPass = false;
  if (GameQuitting()) return;
  s->ChangeState(s->state + 1);
}

bool kivScript::IsDueNow() const {
  const kivScript* s = this;
  while (s->child) s = s->child.get();
  return s->wokenInPass && s->deadline != 0 && kivFrameTick() >= s->deadline;
}

void kivScript::NoteDue(kivDue& due) const {
  const kivScript* s = this;
  while (s->child) s = s->child.get();
  s->NoteDeadline(due);
}

void kivScript::NoteDeadline(kivDue& due) const {
  if (deadline != 0) due.AtTick(deadline);
}
