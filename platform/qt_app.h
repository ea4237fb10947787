#pragma once
// Internal to platform/: what the application object counts for the waits.
#include <cstdint>

namespace plat::detail {

// Events delivered so far by the application; a wait compares two readings to
// learn whether anything was pending.
std::uint64_t DeliveredEvents();

}  // namespace plat::detail
