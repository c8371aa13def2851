#pragma once

#include "core/game_core.h"
#include "core/system.h"
#include "standin/topic.h"

namespace kiv::standin {

/// Texts, the edition, the clock's forms, the player's preferences and the core's own nodes. Sounds are only
/// journalled, and what would open outside the game only says so.
class System : public Topic,
               public virtual SystemData,
               public virtual SystemRequests,
               public virtual CoreFactories,
               public ThirdHelper {
public:
    explicit System(World& owner) : Topic(owner, "system") {}

    /// What `GetLastInfoMsg` answers from now on.
    void setLastMessage(std::string message) { lastMessage_ = std::move(message); }
    /// Keeps an event back until a page asks for the pooled messages.
    void pool(std::string_view event) { pooled_.emplace_back(event); }
    // Removes every entry of that name, so an event pooled twice is gone altogether.
    void dropPooled(std::string_view event) { std::erase(pooled_, event); }
    /// While busy, the indicator shows and keeps every touch from the screens.
    void setBusy(bool busy) { busy_ = busy; }

    void load() override;
    void serialize(Archive& a) override;
    void start() override;

    std::string GetGeneralLanguage(LanguageId id) override;
    std::string GetLocaleTxt(LanguageId id) override { return GetGeneralLanguage(id); }
    std::string GetUpdatedModuleString(const std::string& key, int index) override;
    void SetSceneType(SceneType type) override;
    SceneType GetSceneType() override { return sceneType_; }
    int getInfoBySelector(InfoSelector selector) override;
    std::string getStringBySelector(StringSelector selector) override;

    // Answers only whether the picture exists; nothing is loaded by this call.
    bool LoadSpritePlist(const std::string& frame) override;
    void SpriteNormalToGray(Node& sprite) override;
    void PlayLayoutAnimation(Node& layoutRoot, const std::string& timeline) override;
    bool IsRenderUsingLight() override { return lighting_; }
    float GetCameraPerspectiveDeg(float distance) override;
    // Stays true until the client clears it, however often it is asked.
    bool IsReceiveMemoryWarning() override { return memoryWarning_; }
    void ClearReceiveMemoryWarning() override { memoryWarning_ = false; }

    // Returns a running number from 1 upwards, which the client can hand back to stop the sound.
    int SoundEnginePlayEffect(const std::string& sound) override;
    void SoundEngineStopByPlayEffectId(int playId) override;
    void SoundEnginePlayMusicById(int musicId) override;
    void SoundEngineUpdate() override {}
    float GetSoundEngineMusicVolume() override { return volumes_.x; }
    float GetSoundEngineSoundVolume() override { return volumes_.y; }
    void SetSoundEngineMusicVolume(float volume) override;
    void SetSoundEngineSoundVolume(float volume) override;
    // The two volume setters change the value without marking the state as changed. This call does
    // that, so it belongs after them if the new volumes are to be saved.
    void SetSoundEngineVolume() override { world.changed(); }

    // Throws away uncommitted edits by copying the committed switches over them.
    void FromDocSysSetting() override { editedSwitches_ = switches_; }
    void ToDocSysSetting() override;
    // Reads the working copy, so an edit shows before it is committed. An index that was never set
    // counts as on.
    bool GetSysSetting(int index) override { return !editedSwitches_.off.contains(index); }
    void SetSysSetting(int index, bool on) override;

    void showHelpShiftFAQ() override;
    void inviteGameInfo() override;
    void gotoGroup(int number) override;
    void joinGroup() override;

    // The date packed into one number as YYMMDD, and below it the time as HHMMSS.
    ServerDate GetInfoGMTTime() override;
    TimeHHMMSS GetServerLocalTime() override;
    std::int64_t GetServerLocalTimeFromZoneTime() override { return world.now(); }

    void ProcessPoolMessage() override;
    std::string GetLastInfoMsg() override { return lastMessage_; }
    void SendInfoGetGMTTime() override;
    void SendInfoGetServerLocalTime() override;
    void SendGMCommonInfo(const std::string& line) override;

    // system/scenes.cpp
    std::unique_ptr<Node> createActivityIndicatorLayer() override;
    std::unique_ptr<Scene> createBattleLoadingScene(CastleUid castle, CastleCatalog catalog) override;
    std::unique_ptr<Scene> createTalDemoScene(int demoType, RoleId role) override;

private:
    /// The player's switches are on unless listed.
    struct Switches {
        // Holds the indexes that are off, so an empty set means that everything is on.
        std::set<int> off;
    };

    void openOutside(std::string_view call, std::string_view place);

    ChannelCode channel_ = 14;
    std::string region_ = "US";
    PairOf<float> volumes_{0.8f, 0.8f};  ///< Music and sound.
    // The committed switches, which are the ones written to the save.
    Switches switches_;
    std::vector<std::string> updatedModules_;

    // The working copy, which is not saved. start() fills it from switches_.
    Switches editedSwitches_;
    SceneType sceneType_ = SceneType::None;
    std::string lastMessage_;
    std::vector<std::string> pooled_;
    // Doubles as the id of the sound played last.
    int soundsPlayed_ = 0;
    bool lighting_ = true;
    bool memoryWarning_ = false;
    bool busy_ = false;
};

}  // namespace kiv::standin
