#include <algorithm>

#include "core/events.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

constexpr int megabyte = 1024 * 1024;
constexpr int totalMegabytes = 48;
constexpr int megabytesPerSecond = 12;
constexpr int unpackingSteps = 4;
constexpr double secondsPerReport = 0.25;

}  // namespace

double Tasks::getTotalDownloadSize() { return totalMegabytes; }

std::int64_t Tasks::getAlreadyDownloadSize() {
    if (downloadBegan_ == 0) return 0;
    return std::clamp<std::int64_t>((world.now() - downloadBegan_) * megabytesPerSecond, 0, totalMegabytes) * megabyte;
}

void Tasks::beginDownloadTask(bool quietly, bool reporting) {
    world.note(format("beginDownloadTask(%d, %d)", quietly, reporting));
    // The home page asks quietly at each build; only the player's own word in the dialog starts it, so that the
    // dialog opens on nothing yet there and the bar fills as the player watches.
    if (quietly && downloadBegan_ == 0) return;
    if (downloadBegan_ == 0) downloadBegan_ = world.now();
    if (!reporting || reportingDownload_) return;
    reportingDownload_ = true;
    reportDownload(0);
}

/// Step 0 repeats until everything is in; the steps after it unpack.
void Tasks::reportDownload(int step) {
    world.later(secondsPerReport, [=, this] {
        if (step == 0) {
            const auto done = getAlreadyDownloadSize() / megabyte;
            world.emit(event::taskDownload, format("%d", done));
            reportDownload(done < totalMegabytes ? 0 : 1);
        } else if (step <= unpackingSteps) {
            world.emit(event::downloadDecompress, format("%d%%", 100 * step / unpackingSteps));
            reportDownload(step + 1);
        } else {
            reportingDownload_ = false;
            progress(Deed::Download);
            world.emit(event::uncompressSucc);
        }
    });
}

}  // namespace kiv::standin
