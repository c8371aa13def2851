/*
 * Builds the engine's services in one block, hands them out through free functions and takes them
 * down again. The constructor finds the assets, creates the parts and publishes itself in a
 * file-wide pointer, through which the accessors then reach them. Without a live runtime those
 * accessors throw, and a second runtime is refused.
 */
#include "engine/runtime.h"

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/text_library.h"
#include "engine/render/art.h"
#include "engine/render/figure.h"
#include "engine/render/fonts.h"
#include "engine/render/raster_cache.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

Runtime* current = nullptr;

std::string findAssets(const std::string& given) {
    const auto holdsAssets = [](const fs::path& folder) { return fs::exists(folder / "theme.xml"); };
    // A folder given by the caller must hold theme.xml; a wrong one throws instead of falling back
    // to the search below.
    if (!given.empty()) {
        if (!holdsAssets(given)) throw Error(format("%s is not an asset folder", given));
        return given;
    }
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // The walk stops at the root, which has no relative path: a program in /opt/game/bin tries
    // /opt/game/bin/assets, /opt/game/assets and /opt/assets, but not /assets.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (holdsAssets(folder / "assets")) return folder / "assets";
    }
    throw Error(format("There is no \"assets\" folder beside %s or above it", program.string()));
}

/// What the pixels of pictures are made with: this program and the fonts.
std::string drawingSignature() {
    // Passing an error code keeps a failed lookup from throwing, so a signature is still made.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const auto bytes = fs::file_size(program, error);
    const auto written = fs::last_write_time(program, error);
    return program.string() + ' ' + std::to_string(bytes) + ' ' + std::to_string(written.time_since_epoch().count()) +
           '\n' + Fonts::filesSignature();
}

}  // namespace

// Members are built in this order and destroyed in reverse. The scratch folder must precede the
// files, whose initializer reads its path, and so outlives everything that may use it.
struct Runtime::Parts {
    explicit Parts(const Options& options)
        : scratch(options.dataDir.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
          files(findAssets(options.assetDir), scratch ? scratch->path() : options.dataDir) {}

    std::unique_ptr<TemporaryFolder> scratch;
    Files files;
    std::optional<Settings> settings;
    std::shared_ptr<RasterCache> rasters;
    Fonts fonts;
    Art art;
    Figures figures;
    TextLibrary texts;
    LayoutLibrary layouts;
    AnimationCache animations;
    Director director;
};

Runtime::Runtime(const Options& options) {
    if (current) throw Error("Only one client can run at a time");
    parts_ = std::make_unique<Parts>(options);
    // Must precede the settings, because `files()` goes through this pointer. It is still null
    // while the parts are built, so their constructors cannot call `runtime()`.
    current = this;
    parts_->settings.emplace(files().writablePath() + "/settings.json");
    // A folder that goes with the run keeps nothing for the next.
    parts_->rasters = std::make_shared<RasterCache>(parts_->scratch ? "" : files().writablePath(), drawingSignature());
}

Runtime::~Runtime() {
    // The director lets go first, while the other parts exist and `runtime()` still answers.
    parts_->director.clear();
    parts_.reset();
    current = nullptr;
}

void Runtime::step() {
    parts_->director.step();
    // Comes after the director, so that settings changed during a frame are flushed in the same
    // step.
    parts_->settings->flush();
    parts_->rasters->step();
}

Art& Runtime::art() const { return parts_->art; }
Figures& Runtime::figures() const { return parts_->figures; }
Fonts& Runtime::fonts() const { return parts_->fonts; }
const std::shared_ptr<RasterCache>& Runtime::rasterCache() const { return parts_->rasters; }
LayoutLibrary& Runtime::layouts() const { return parts_->layouts; }
TextLibrary& Runtime::texts() const { return parts_->texts; }

Runtime& runtime() {
    if (!current) throw Error("The engine is not running");
    return *current;
}

Director& director() { return runtime().parts().director; }
Files& files() { return runtime().parts().files; }
Settings& settings() { return *runtime().parts().settings; }
AnimationCache& animationCache() { return runtime().parts().animations; }

// Fonts, settings and the raster cache are left as they are.
void purgeResourceCaches() {
    Runtime::Parts& parts = runtime().parts();
    parts.art.purge();
    parts.figures.purge();
    parts.texts.purge();
    parts.layouts.purge();
    parts.animations.clear();
}

}  // namespace kiv
