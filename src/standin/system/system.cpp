/*
 * Implements the client's general services on top of the world: texts, settings, clock values,
 * sounds and signals. Sounds and outside links leave a line in the journal, and links also tell
 * the player that they cannot open. Server calls pass a callback to world.request(), which emits
 * the events that answer the client and returns whether the request succeeded. Follow-up work that
 * must not run inside the current call is handed to world.later().
 */
#include "standin/system.h"

#include <chrono>
#include <numbers>

#include "core/events.h"
#include "engine/layout/layout.h"
#include "engine/layout/texts.h"
#include "engine/scene/director.h"
#include "standin/core.h"

namespace kiv::standin {
namespace {

constexpr int secondsPerDay = 86400;

}  // namespace

void System::load() {
    world.knob("channel", "CODE", [this](const KnobArgs& args) { channel_ = args.number(); });
    world.knob("region", "CODE", [this](const KnobArgs& args) { region_ = args.word(); });
    world.knob("lighting", "0|1", [this](const KnobArgs& args) { lighting_ = args.number() != 0; });
    world.knob("busy", "0|1", [this](const KnobArgs& args) { busy_ = args.number() != 0; });
    world.knob("memory-warning", "", [this](const KnobArgs&) { memoryWarning_ = true; });
    // Called without names, this empties the list.
    world.knob("updated-modules", "[NAME...]", [this](const KnobArgs& args) {
        updatedModules_.clear();
        for (int i = 0; i < args.count(); ++i) updatedModules_.push_back(args.word(i));
    });
}

void System::serialize(Archive& a) {
    PairF volumes{volumes_.x, volumes_.y};
    a("channel", channel_)("region", region_)("volumes", volumes)("switchesOff", switches_.off);
    // The archive works on a local pair, which then goes through the setters so that loaded values
    // are clamped too: a stored 1.4 becomes 1.
    SetSoundEngineMusicVolume(static_cast<float>(volumes.x));
    SetSoundEngineSoundVolume(static_cast<float>(volumes.y));
}

// The getters read the working copy, so without this step a restored game would show every switch
// as on.
void System::start() { FromDocSysSetting(); }

std::string System::GetGeneralLanguage(LanguageId id) {
    // Id 0 stands for no text, so it gives an empty string without a warning.
    if (id == 0) return {};
    if (const std::string* text = findText(std::to_string(id))) return *text;
    logWarning("there is no text with the id %d", id);
    // The id in brackets, such as "[512]", keeps a missing text visible on screen.
    return format("[%d]", id);
}

std::string System::GetUpdatedModuleString(const std::string& key, int index) {
    // "num" ignores the index. For "name" the index counts from 0, and one out of range gives an
    // empty string.
    if (key == "num") return std::to_string(updatedModules_.size());
    return key == "name" && index >= 0 && index < std::ssize(updatedModules_) ? updatedModules_[index] : "";
}

int System::getInfoBySelector(InfoSelector selector) {
    if (selector == InfoSelector::Channel) return channel_;
    // Selectors other than the two handled here belong to the friends topic.
    if (selector != InfoSelector::CopyAccountId) return friends().invitationSelector(raw(selector));
    world.note(format("copy %d", Account::accountId()));
    world.core().tellPlayer(format("Your account id is %d.", Account::accountId()));
    return 0;
}

std::string System::getStringBySelector(StringSelector selector) {
    switch (selector) {
        case StringSelector::RegionCode: return region_;
        case StringSelector::RankedPlayerName: return player().getCharName();
        default: return friends().invitationText(raw(selector));
    }
}

bool System::LoadSpritePlist(const std::string& frame) { return hasPicture(frame); }

void System::SpriteNormalToGray(Node& sprite) { sprite.setGrey(true); }

void System::PlayLayoutAnimation(Node& layoutRoot, const std::string& timeline) {
    auto* layout = dynamic_cast<Layout*>(&layoutRoot);
    // A node that is not a layout, or a layout without that timeline, is left as it is.
    if (layout && layout->hasTimeline(timeline)) layout->play(timeline);
}

// At that distance, one unit of the world is one point of the canvas.
float System::GetCameraPerspectiveDeg(float distance) {
    // Half the canvas height and the distance form a right triangle whose angle is half the field
    // of view. At a distance of half the height that angle is 45 degrees, so the result is 90.
    return 2 * std::atan2(canvasSize.height / 2, distance) * 180 / std::numbers::pi_v<float>;
}

int System::SoundEnginePlayEffect(const std::string& sound) {
    world.note("sound " + sound);
    return ++soundsPlayed_;
}

void System::SoundEngineStopByPlayEffectId(int playId) { world.note(format("silence %d", playId)); }

void System::SoundEnginePlayMusicById(int musicId) { world.note(format("music %d", musicId)); }

void System::SetSoundEngineMusicVolume(float volume) { volumes_.x = std::clamp(volume, 0.0f, 1.0f); }

void System::SetSoundEngineSoundVolume(float volume) { volumes_.y = std::clamp(volume, 0.0f, 1.0f); }

void System::ToDocSysSetting() {
    // Copies the edits rather than moving them, so that the getters go on showing the same
    // switches.
    switches_ = editedSwitches_;
    world.changed();
}

void System::SetSysSetting(int index, bool on) {
    if (on) {
        editedSwitches_.off.erase(index);
    } else {
        editedSwitches_.off.insert(index);
    }
}

void System::openOutside(std::string_view call, std::string_view place) {
    world.note(format("outside %s", call));
    world.core().tellPlayer(format("%s cannot be opened offline.", place));
}

void System::showHelpShiftFAQ() { openOutside("showHelpShiftFAQ()", "Support"); }

void System::gotoGroup(int number) { openOutside(format("gotoGroup(%d)", number), "The community"); }

void System::joinGroup() { openOutside("joinGroup()", "The community"); }

void System::inviteGameInfo() {
    world.request("inviteGameInfo", {}, [this] {
        tasks().progress(Deed::Invite);
        world.emit(event::inviteGameInfo);
        return true;
    });
}

ServerDate System::GetInfoGMTTime() {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{world.today()}}};
    // For 3 June 2024 this is 24 * 10000 + 6 * 100 + 3, or 240603.
    return int{date.year()} % 100 * 10000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

TimeHHMMSS System::GetServerLocalTime() {
    const auto seconds = static_cast<int>(world.now() % secondsPerDay);
    // At 51907 seconds into the day it is 14:25:07, which gives 140000 + 2500 + 7, or 142507.
    // Morning hours have no leading zero: 09:05:00 is 90500.
    return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
}

void System::ProcessPoolMessage() {
    // The pool is emptied before the events go out, so one that a listener pools in response waits
    // for the next call. Each callback keeps its own copy of the name, as the list is gone by
    // then.
    for (const std::string& name : std::exchange(pooled_, {})) world.later(0, [this, name] { world.emit(name); });
}

void System::SendInfoGetGMTTime() {
    world.request("SendInfoGetGMTTime", {}, [this] {
        world.emit(event::getServerTime);
        return true;
    });
}

void System::SendInfoGetServerLocalTime() {
    world.request("SendInfoGetServerLocalTime", {}, [this] {
        world.emit(event::getTime);
        world.emit(event::getHourTime);
        return true;
    });
}

// The stand-in's GM commands are its knobs.
void System::SendGMCommonInfo(const std::string& line) {
    // The line is captured by value because the caller's string may be gone when the request is
    // answered.
    world.request("SendGMCommonInfo", {line}, [this, line] {
        try {
            world.core().turnKnob(line);
            return true;
        } catch (const Error& error) {
            // A bad knob or value becomes a message to the player and a failed request, and the
            // error goes no further.
            world.core().tellPlayer(error.what());
            return false;
        }
    });
}

void System::SetSceneType(SceneType type) {
    const SceneType previous = std::exchange(sceneType_, type);
    // A refused request is signalled with the login value while the page under the dialog stays on show. That page
    // answers to its own type again on the next frame, so that its buttons work as before.
    // The partner details are a popup, which sets the type that it found when it closes.
    static constexpr std::array pages{SceneType::Home,     SceneType::Team,       SceneType::Map,
                                      SceneType::Partners, SceneType::Strengthen, SceneType::EquipLevelUp,
                                      SceneType::Bag,      SceneType::Polish};
    Scene* shown = director().runningScene();
    // Only a change to Login, with a scene running and one of the listed pages as the previous
    // type, is undone later. Other changes stand as set.
    if (type != SceneType::Login || !shown || std::ranges::find(pages, previous) == pages.end()) return;
    world.later(0, [this, previous, page = Handle<Scene>(*shown)] {
        // Things may have moved on by then, so all is checked again: the type must still be Login
        // and the same scene must still be running. A refusal over the bag thus goes from Bag to
        // Login and back to Bag, while a real return to the login scene keeps its type.
        if (sceneType_ == SceneType::Login && page && director().runningScene() == page.get()) sceneType_ = previous;
    });
}

}  // namespace kiv::standin
