#pragma once

#include <optional>

#include "engine/base/random.h"
#include "engine/layout/layout.h"

namespace kiv {

enum class UpdateStep { Download = 1, Unpack = 2 };

/// Where the unpack bar stands next, in files. While the core reports no progress it creeps on by ever smaller steps.
double creepUnpackBar(double shown, int reported, int total, Random& random);

/// The progress panel of the login: first the download, then the unpacking of the first-run packages.
class GameLoginUpdate : public Layout {
public:
    /// With `showStyle` the download figure is the one given to `UpdateDownloadProgress`; otherwise the core's.
    GameLoginUpdate(UpdateStep step, bool showStyle);

    void UpdateDownloadProgress(double percent);
    /// Goes on to the server list, for an owner that does not hear the end of the unpacking itself.
    void onCnUncompressSucc();

private:
    void beginUnpacking();
    void onDownloadProgress();
    void onUncompressProgress();
    void showPercent(std::string_view barOutlet, std::string_view labelOutlet, double percent);

    UpdateStep step_;
    bool showStyle_;
    double downloadPercent_ = 0;
    std::optional<double> last_file_index_;
    int total_need_uncompressing_file_count_ = 0;
};

}  // namespace kiv
