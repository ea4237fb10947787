#pragma once
// Starting another program, apart from this one.
#include <string>

namespace plat {

// The executable file in `folder` whose name, without regard to case, is
// `name` or `name` followed by ".exe"; "" when there is none.
std::string FindExecutable(const std::string& folder, const std::string& name);

// Starts the program detached (it outlives this one), in its own folder;
// false when it could not be started.
bool StartDetached(const std::string& path);

}  // namespace plat
