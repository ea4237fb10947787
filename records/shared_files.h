#pragma once
// Waiting for the data files that other copies of the program share, on
// this computer or across the network: a lock held elsewhere lasts only as
// long as an append or a rewrite, so the writers and the readers retry for
// 45 seconds before they give up.
#include <functional>
#include <string>

#include "platform/record_file.h"

namespace rec {

constexpr double kSaveRetrySeconds = 45;
constexpr double kSaveRetryStep = 0.002;

// Tries `attempt` until it succeeds or 45 seconds have passed, waiting
// 0.002 seconds between tries (events keep flowing); the last error when
// time ran out.
// With onlyWhileLocked, other errors (a directory, no rights) end the
// retries at once: only another program's lock goes away by itself.
plat::FileError RetryFor45Seconds(const std::function<plat::FileError()>& attempt,
                                  bool onlyWhileLocked = false);

// Opens a shared data file for reading under the read lock, so that a
// record being appended elsewhere is waited for rather than read in part;
// retried while another program holds the file. A missing file reads as
// empty. The lock of this process's own writes counts as another's: no
// reader may run while this process holds the file for a change.
plat::FileError OpenToRead(plat::RecordFile& file, const std::string& path);

// Tests: called after each failed attempt with the seconds since the first.
void SetSaveRetryHook(std::function<void(double elapsedSeconds)> hook);

}  // namespace rec
