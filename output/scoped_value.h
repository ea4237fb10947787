#pragma once
// A global switch set for the length of one call: the value after the call is
// either the one found (restore) or a fixed one (the wrappers that "set back
// to 0"). Also holds when a programming error ends the call by throwing.

namespace out {

template <class T>
class ScopedValue {
  public:
    ScopedValue(T& var, T value) : var_(var), after_(var) { var_ = value; }
    ScopedValue(T& var, T value, T after) : var_(var), after_(after) { var_ = value; }
    ~ScopedValue() { var_ = after_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& var_;
    T after_;
};

}  // namespace out
