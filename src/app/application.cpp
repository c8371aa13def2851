#include "app/application.h"

#include "core/services.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/director.h"

namespace kiv {

Application::Application(const Options& options) : runtime_({.dataDir = options.dataDir}) {
    if (options.wallClock) director().setWallClock(*options.wallClock);
    standin_ = standin::makeStandin({options.profile, options.dataDir, options.seed, options.pins});

    GameCore& core = standin_->core();
    // Both callbacks refer to the core that `standin_` owns, so they are usable only while it
    // lives.
    runtime_.language = [&core](int id) { return core.doc().GetGeneralLanguage(id); };
    runtime_.playSound = [&core](const std::string& sound) { core.doc().SoundEnginePlayEffect(sound); };
    core.attach(client_.emplace(core));
    core.start();
}

void Application::step() {
    standin_->core().update(frameSeconds);
    runtime_.step();
}

void Application::finish() {
    settings().flush();
    runtime().rasterCache()->save();
    client_.reset();
    // Destroying the stand-in finishes the last save.
    standin_.reset();
}

}  // namespace kiv
