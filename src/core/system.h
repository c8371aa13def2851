#pragma once

#include <cstdint>
#include <string>

#include "core/ids.h"

namespace kiv {

class Node;

/// Which screen the player is on. Screens set it as they are built; only the core sets `Battle`.
enum class SceneType {
    None = 0,
    Login = 1,  ///< Also what several failure handlers set.
    FactionChoice = 2,
    RoleChoice = 3,
    Home = 4,
    Team = 5,
    Map = 6,
    Camp = 9,
    EquipDetail = 10,
    Partners = 11,
    PartnerDetails = 12,
    JobChangeSuccess = 13,
    Strengthen = 14,
    Weapon = 15,
    EquipLevelUp = 16,
    Bag = 17,
    Ranking = 18,
    Battle = 19,
    Story = 20,
    CoopMatch = 21,
    Polish = 22,
    NetMatch = 23,
    SevenStage = 24,
    Invitation = 25,
};

/// The queries and commands of `getInfoBySelector`. A command's result means nothing.
enum class InfoSelector {
    InviterLevel = 1,           ///< -1 when no invitation waits.
    InvitedStage = 2,           ///< `CastleUid` * 10 + difficulty.
    InvitationsRefused = 4,     ///< 1 shows the popups' accept toggle off.
    PresentInvitation = 5,      ///< Command: present the next waiting invitation.
    DismissInvitation = 6,      ///< Command: drop the invitation shown.
    LeaveCoopMatch = 7,         ///< Command.
    InviterRole = 10,           ///< 1 warrior, 2 mage, else archer.
    CopyAccountId = 14,         ///< Command.
    Channel = 15,               ///< The `ChannelCode`.
    InvitationPanelOpens = 16,  ///< Command.
};

enum class StringSelector {
    InviterName = 1,
    TeammateName = 2,  ///< The co-op teammate who is offered as a friend.
    RankedPlayerName = 3,
    RegionCode = 5,  ///< Such as "TW".
};

/// The edition's distribution channel. It selects the settings dialog, the login buttons and the store.
using ChannelCode = int;

/// Texts, sounds, settings, the scene type, selector queries and the clock.
class SystemData {
public:
    /// A text of the current language; some are templates with "%d" or "%s" places.
    virtual std::string GetGeneralLanguage(LanguageId id) = 0;
    virtual std::string GetLocaleTxt(LanguageId id) = 0;
    /// The modules that the last update replaced: "num" gives their count as text, "name" the one at `index`.
    virtual std::string GetUpdatedModuleString(const std::string& key, int index = 0) = 0;

    virtual void SetSceneType(SceneType type) = 0;
    virtual SceneType GetSceneType() = 0;
    virtual int getInfoBySelector(InfoSelector selector) = 0;
    virtual std::string getStringBySelector(StringSelector selector) = 0;

    /// Loads the sheet that holds a picture. True when the picture can be used.
    virtual bool LoadSpritePlist(const std::string& frame) = 0;
    virtual void SpriteNormalToGray(Node& sprite) = 0;
    /// Plays a timeline of the layout whose root is given.
    virtual void PlayLayoutAnimation(Node& layoutRoot, const std::string& timeline) = 0;
    virtual bool IsRenderUsingLight() = 0;
    /// The field of view, in degrees, of a perspective camera at that distance from its subject.
    virtual float GetCameraPerspectiveDeg(float distance) = 0;
    virtual bool IsReceiveMemoryWarning() = 0;
    virtual void ClearReceiveMemoryWarning() = 0;

    /// Returns a play id above 0.
    virtual int SoundEnginePlayEffect(const std::string& name) = 0;
    virtual void SoundEngineStopByPlayEffectId(int playId) = 0;
    virtual void SoundEnginePlayMusicById(int musicId) = 0;
    /// The sound pump, which every page calls once a frame.
    virtual void SoundEngineUpdate() = 0;
    /// Volumes run from 0 to 1 and take effect at once.
    virtual float GetSoundEngineMusicVolume() = 0;
    virtual float GetSoundEngineSoundVolume() = 0;
    virtual void SetSoundEngineMusicVolume(float volume) = 0;
    virtual void SetSoundEngineSoundVolume(float volume) = 0;
    /// Keeps the current volumes for later runs.
    virtual void SetSoundEngineVolume() = 0;

    /// The switches are edited in a working copy: `From` fills it from the stored ones, `To` stores it.
    virtual void FromDocSysSetting() = 0;
    virtual void ToDocSysSetting() = 0;
    virtual bool GetSysSetting(int index) = 0;
    virtual void SetSysSetting(int index, bool on) = 0;

    /// Opens the customer-support pages.
    virtual void showHelpShiftFAQ() = 0;
    /// The platform's invite-a-friend action, answered by "inviteGameInfoEvent".
    virtual void inviteGameInfo() = 0;
    /// Opens community group 1 or 2 outside the app.
    virtual void gotoGroup(int number) = 0;

    /// The server's date.
    virtual ServerDate GetInfoGMTTime() = 0;
    virtual TimeHHMMSS GetServerLocalTime() = 0;
    /// Seconds since 1970 with the server's zone already applied.
    virtual std::int64_t GetServerLocalTimeFromZoneTime() = 0;

protected:
    ~SystemData() = default;
};

class SystemRequests {
public:
    /// Lets the core hand over what it has pooled. The last step of building a page, once its listeners stand.
    virtual void ProcessPoolMessage() = 0;
    /// The server's last message for the player.
    virtual std::string GetLastInfoMsg() = 0;
    /// Answered by "get_server_time_event".
    virtual void SendInfoGetGMTTime() = 0;
    /// Answered by "get_time_event" and "get_hour_time_event".
    virtual void SendInfoGetServerLocalTime() = 0;
    /// One line of the GM console, as typed. There is no reply.
    virtual void SendGMCommonInfo(const std::string& line) = 0;

protected:
    ~SystemRequests() = default;
};

}  // namespace kiv
