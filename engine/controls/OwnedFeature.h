// A feature that one control creates and owns (a button's label, a scroll
// bar's arrows, a list box's frame). The control deletes it in its own
// destructor; but the feature also stands in its plane's feature list, and
// a plane (or the game, for pending features) that deletes it first must
// not leave the control holding a dangling pointer. Owned<T> clears the
// control's pointer when it is destroyed by anyone else.
//
// Main thread only.
#pragma once
#include <utility>

template <typename T>
class Owned final : public T {
 public:
  // `slot` is the owner's pointer to this feature; it must outlive the
  // feature (the owner deletes the feature in its destructor).
  template <typename... Args>
  explicit Owned(T** slot, Args&&... args) : T(std::forward<Args>(args)...), slot_(slot) {}
  ~Owned() override {
    if (slot_ && *slot_ == this) *slot_ = nullptr;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

 private:
  T** slot_;
};

// Creates the owned feature and stores it in the slot (deleting what the
// slot held); returns it.
template <typename T, typename... Args>
T* MakeOwned(T*& slot, Args&&... args) {
  delete std::exchange(slot, nullptr);
  slot = new Owned<T>(&slot, std::forward<Args>(args)...);
  return slot;
}

// Deletes the owned feature, when the slot still holds it.
template <typename T>
void DeleteOwned(T*& slot) {
  delete std::exchange(slot, nullptr);
}
