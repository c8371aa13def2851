/*
 * Shows how far a download and then an unpacking have come, each on a bar with a percent label.
 * The constructor's step, or the event that ends the download, decides which of the two the
 * repeating callback refreshes, and the end of the unpacking removes the panel. The unpack bar
 * keeps its own position between ticks, apart from the index the core reports.
 */
#include "client/UI/layouts/game_login_update.h"

#include "client/screen.h"

namespace kiv {
namespace {

/// Stands in for the number of files while the core does not know it.
constexpr int guessedTotal = 2500;

}  // namespace

// A report ahead of the bar wins; otherwise the bar creeps, so it never moves back. With 1000
// shown of 2500 the share is 0.4 and a step is at most 14 thousandths of the total, 35 files; from
// a share of 0.95 it is at most 4 ten-thousandths, 1 file. `total` is a divisor and must not be
// zero.
double creepUnpackBar(double shown, int reported, int total, Random& random) {
    if (reported > shown) return reported;
    const double share = shown / total;
    const int largestStep = share < 0.75 ? 14 : share < 0.85 ? 8 : 4;
    return shown + total * (random.between(1, largestStep) / (share < 0.95 ? 1000.0 : 10000.0));
}

GameLoginUpdate::GameLoginUpdate(UpdateStep step, bool showStyle)
    : Layout("GameLoginUpdate"), step_(step), showStyle_(showStyle) {
    onEnter([this] { step_ == UpdateStep::Download ? play("Download") : beginUnpacking(); });
    every(1, [this] { step_ == UpdateStep::Download ? onDownloadProgress() : onUncompressProgress(); });
    listen(event::eventListenerCnDownloadSucc, [this] { beginUnpacking(); });
    listen(event::eventListenerCnUncompressSucc, [this] { remove(); });
}

void GameLoginUpdate::UpdateDownloadProgress(double percent) {
    if (showStyle_) downloadPercent_ = percent;
}

void GameLoginUpdate::onCnUncompressSucc() { kivSocket->sendGetServerList(); }

void GameLoginUpdate::beginUnpacking() {
    step_ = UpdateStep::Unpack;
    play("Install");
    // Kept for the whole unpacking: `onUncompressProgress` distrusts the reported total while the
    // core counts fewer files than this.
    total_need_uncompressing_file_count_ = kivDocInfo->GetCompressProgressData("total_need_uncompressing_file_count");
    kivDocInfo->resOperator("firstUncompress");
}

void GameLoginUpdate::onDownloadProgress() {
    showPercent("barDownload", "lblPercent", showStyle_ ? downloadPercent_ : kivDocInfo->getObbDownLoadInfo().x);
}

void GameLoginUpdate::onUncompressProgress() {
    const int index = kivDocInfo->GetCompressProgressData("index");
    int total = kivDocInfo->GetCompressProgressData("total");
    if (total == 0 ||
        kivDocInfo->GetCompressProgressData("uncompressing_file_count") < total_need_uncompressing_file_count_) {
        total = guessedTotal;
    }
    Random random(static_cast<std::uint64_t>(director().wallClock()));
    // The first tick has no earlier position and starts from the reported index.
    last_file_index_ = creepUnpackBar(last_file_index_.value_or(index), index, total, random);
    // The creep has no upper stop of its own, so the clamp holds the display at 100.
    showPercent("barUnpack", "lblPercent2", std::clamp(*last_file_index_ / total * 100, 0.0, 100.0));
}

void GameLoginUpdate::showPercent(std::string_view barOutlet, std::string_view labelOutlet, double percent) {
    bar(barOutlet).setPercent(static_cast<float>(percent));
    label(labelOutlet).setText(format("%.2f%%", percent));
}

}  // namespace kiv
