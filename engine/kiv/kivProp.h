// Props: views that live. Every frame the plane runs a prop's script and
// then its cycle, which changes the shown cel over time. A prop owns its
// script and its cycle; replacing one deletes the old one, and destroying
// the prop deletes both.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivView.h"

class kivCycle;
class kivDue;
class kivScript;

class kivProp : public kivView {
 public:
  kivProp();
  // Leaves the plane's cast, deletes the script and the cycle.
  ~kivProp() override;

  // Places the view and joins the front of the plane's cast.
  void Init() override;
  // The script's step, then the cycle's (read anew: the script may have
  // replaced it).
  virtual void DoFrame();
  // When DoFrame next acts: the script's and the cycle's answers. A
  // subclass whose DoFrame does more on its own adds when (kivDue.h).
  virtual void NoteDue(kivDue& due) const;
  // Whether the script or the cycle is due in the pass under way (woken by
  // a track's end, or attached or given work by something that ran after
  // this prop).
  bool IsDueNow() const;
  // Runs only what is due now: the script's step when due, then the cycle's
  // frame when due (the prop's own DoFrame already ran in this pass).
  void DoDueNow();

  // Deletes the current script, stores the new one and starts it with this
  // prop as its client (its state 0 runs at the next frame).
  void SetScript(kivScript* newScript);
  kivScript* GetScript() const { return script.get(); }
  // Deletes the current cycle (without waking its caller), stores the new
  // one and starts it on this prop. Null only deletes the current cycle.
  void SetCycle(kivCycle* newCycle);
  kivCycle* GetCycle() const { return cycle.get(); }

  // Ticks between two cel steps of the cycle; set directly by owners.
  int32_t cycleTicks = 4;

 protected:
  std::unique_ptr<kivScript> script;
  std::unique_ptr<kivCycle> cycle;

 private:
  // Set by the destructor while DoFrame runs, so a script that deletes its
  // own prop ends the frame instead of touching the deleted prop.
  bool* destroyedWatch = nullptr;
};
