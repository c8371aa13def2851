#include "standin/standin.h"

#include <utility>

#include "standin/core.h"
#include "standin/save_file.h"

namespace kiv::standin {
namespace {

constexpr int framesBetweenRetries = 600;

/// A core and the file that follows its confirmed state.
class SavedCore final : public Standin {
public:
    explicit SavedCore(const Options& options) : pins_(options.pins ? options.pins : std::make_shared<Pins>()) {
        if (!options.dataDir.empty()) {
            file_.emplace(options.dataDir, options.profile == Profile::Veteran ? "veteran" : "new");
        }
        if (!resume(options.seed)) {
            core_ = std::make_unique<Core>(options.seed, pins_);
            core_->seedProfile(options.profile);
        }
        core_->open();
        if (file_) core_->afterFrame = [this] { keepSaved(); };
    }

    ~SavedCore() override {
        if (file_ && (core_->takeUnsaved() || file_->pollFailure() || retryIn_ > 0)) file_->write(core_->snapshot());
    }

    GameCore& core() override { return *core_; }
    void set(std::string_view line) override { core_->turnKnob(line); }
    std::vector<std::string> knobs() override { return core_->describeKnobs(); }
    std::vector<std::string>& journal() override { return core_->worldJournal(); }
    Pins& pins() override { return *pins_; }

private:
    bool resume(std::uint64_t seed) {
        while (const auto state = file_ ? file_->read() : std::nullopt) {
            core_ = std::make_unique<Core>(seed, pins_);
            try {
                core_->restore(*state);
                return true;
            } catch (const Error& error) {
                file_->reject(error.what());
            }
        }
        return false;
    }

    void keepSaved() {
        if (file_->pollFailure()) {
            retryIn_ = framesBetweenRetries;
            if (!std::exchange(playerWarned_, true))
                core_->tellPlayer("Your progress could not be saved. Is the disk full?");
        }
        const bool retry = retryIn_ > 0 && --retryIn_ == 0;
        if (core_->takeUnsaved() || retry) file_->write(core_->snapshot());
    }

    std::shared_ptr<Pins> pins_;
    std::optional<SaveFile> file_;
    std::unique_ptr<Core> core_;
    int retryIn_ = 0;
    bool playerWarned_ = false;
};

}  // namespace

std::unique_ptr<Standin> makeStandin(const Options& options) { return std::make_unique<SavedCore>(options); }

}  // namespace kiv::standin
