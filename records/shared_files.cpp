#include "records/shared_files.h"

#include <cerrno>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/events.h"

namespace rec {
namespace {

std::function<void(double)> gRetryHook;

}  // namespace

plat::FileError RetryFor45Seconds(const std::function<plat::FileError()>& attempt,
                                  bool onlyWhileLocked) {
    // The busy pointer tells the user that the program is waiting for the
    // file, not stuck.
    struct BusyWhileRetrying {
        bool shown = false, was = false;
        void Show() {
            if (!shown) was = plat::SetBusyPointer(true);
            shown = true;
        }
        ~BusyWhileRetrying() {
            if (shown) plat::SetBusyPointer(was);
        }
    } busy;
    const double start = plat::Counter();
    for (;;) {
        plat::FileError e = attempt();
        if (!e || (onlyWhileLocked && e.code != EAGAIN)) return e;
        busy.Show();
        if (gRetryHook) gRetryHook(plat::Counter() - start);
        {
            // The lesson window ignores clicks while a delay runs.
            plat::DelayingScope delaying;
            plat::WaitSeconds(kSaveRetryStep);
        }
        if (plat::Counter() - start >= kSaveRetrySeconds) return e;
    }
}

plat::FileError OpenToRead(plat::RecordFile& file, const std::string& path) {
    return RetryFor45Seconds([&] { return file.Open(path, plat::Access::Read, plat::Lock::Read); },
                             true);
}

void SetSaveRetryHook(std::function<void(double)> hook) {
    gRetryHook = std::move(hook);
}

}  // namespace rec
