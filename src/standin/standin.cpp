/*
 * Keeps a playable core and its save on disk in step. Construction restores a save that can be
 * read, or seeds a new profile, then opens the core and hooks keepSaved() to run after its frames.
 * That hook shows waiting notices, looks for failed writes and writes a snapshot when the core has
 * something unsaved. The destructor makes a last write if one is still owed.
 */
#include "standin/standin.h"

#include <array>
#include <chrono>
#include <utility>

#include "engine/platform/settings.h"
#include "standin/core.h"
#include "standin/save_file.h"

namespace kiv::standin {
namespace {

constexpr int framesBetweenRetries = 600;

constexpr const char* newGameNotice =
    "Your saved game was damaged and could not be loaded, so a new game has begun. The damaged save is kept in the "
    "data folder.";

/// "3 June at 14:05", of the director's wall clock.
std::string dayAndTime(std::int64_t wallClock) {
    using namespace std::chrono;
    // The array counts from 0 and the calendar from 1, so June, month 6, is read at index 5.
    static constexpr std::array months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    const sys_seconds moment{seconds(wallClock)};
    const year_month_day date{floor<days>(moment)};
    const hh_mm_ss time{moment - floor<days>(moment)};
    return format("%d %s at %02d:%02d", static_cast<unsigned>(date.day()),
                  months.at(static_cast<unsigned>(date.month()) - 1), time.hours().count(), time.minutes().count());
}

/// For a last save that was damaged, and so is kept aside, or that is missing.
std::string fallbackNotice(bool damaged, std::int64_t written) {
    // A time of 0 or less means that none is known, so the notice speaks of the save before
    // instead of a date in 1970.
    const std::string since = written > 0 ? format("since %s", dayAndTime(written)) : "since the save before";
    return format("Your last save was %s, so the one before it was loaded. Progress made %s is gone.%s",
                  damaged ? "damaged" : "missing", since,
                  damaged ? " The damaged save is kept in the data folder." : "");
}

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
        core_->afterFrame = [this] { keepSaved(); };
    }

    ~SavedCore() override {
        // Writes when there are unsaved changes, when the last write has just failed, or when a
        // retry is still being counted down. If the constructor throws, this does not run, so a
        // save that could not be opened is not overwritten from here.
        if (file_ && (core_->takeUnsaved() || !file_->pollFailure().empty() || retryIn_ > 0))
            file_->write(core_->snapshot());
    }

    GameCore& core() override { return *core_; }
    void set(std::string_view line) override { core_->turnKnob(line); }
    std::vector<std::string> knobs() override { return core_->describeKnobs(); }
    std::vector<std::string>& journal() override { return core_->worldJournal(); }
    Pins& pins() override { return *pins_; }

private:
    bool resume(std::uint64_t seed) {
        while (const auto state = file_ ? file_->read() : std::nullopt) {
            // Each attempt gets a new core, because a restore that throws may have filled the
            // previous one halfway.
            core_ = std::make_unique<Core>(seed, pins_);
            try {
                core_->restore(*state);
                if (file_->damagedCount() > 0 || file_->lastMissing())
                    notice_ = fallbackNotice(file_->damagedCount() > 0, file_->lastReadWritten());
                return true;
            } catch (const Error& error) {
                file_->reject(error.what());
            }
        }
        // A first start has no damaged file and so begins without a notice.
        if (file_ && file_->damagedCount() > 0) notice_ = newGameNotice;
        return false;
    }

    void keepSaved() {
        // Told once the first screen stands, where the player reads it rather than in a log. What became of the
        // settings is the lesser news: where the save has a notice, it waits for the next screen rather than take
        // that notice's place.
        if (const SceneType scene = core_->GetSceneType();
            scene != SceneType::None && !director().sceneChangePending()) {
            if (!notice_.empty()) {
                // The exchange empties the notice, so that it shows once and not on every frame.
                core_->warnPlayer(std::exchange(notice_, {}));
                noticeScene_ = scene;
            } else if (scene != noticeScene_) {
                // Without a save notice, noticeScene_ stays None and the first real scene already
                // gets here.
                if (const std::string settingsNotice = settings().takeNotice(); !settingsNotice.empty())
                    core_->warnPlayer(settingsNotice);
            }
        }
        if (!file_) return;
        if (const std::string failure = file_->pollFailure(); !failure.empty()) {
            retryIn_ = framesBetweenRetries;
            // The flag is not reset, so repeated failures tell the player once for this core.
            if (!std::exchange(playerWarned_, true))
                core_->tellPlayer(format("Your progress could not be saved: %s.", failure));
        }
        const bool retry = retryIn_ > 0 && --retryIn_ == 0;
        // takeUnsaved() stands first so that a retry also clears the unsaved mark. With the order
        // reversed, the retry would skip it and the next frame would write the same state again.
        if (core_->takeUnsaved() || retry) file_->write(core_->snapshot());
    }

    std::shared_ptr<Pins> pins_;
    std::optional<SaveFile> file_;
    std::unique_ptr<Core> core_;
    int retryIn_ = 0;
    bool playerWarned_ = false;
    std::string notice_;
    /// Where the save's notice was shown.
    SceneType noticeScene_ = SceneType::None;
};

}  // namespace

std::unique_ptr<Standin> makeStandin(const Options& options) { return std::make_unique<SavedCore>(options); }

}  // namespace kiv::standin
