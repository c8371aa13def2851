#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/widgets/reward_line.h"
#include "core/game_core.h"
#include "core/services.h"
#include "engine/scene/node.h"

namespace kiv {

/// Z-orders of a scene's children. Of two children at the same order, the later one is drawn on top.
inline constexpr int UnderControlLayerZ = 70;  ///< Mode lists and guide rings on the map, under the tab bar.
inline constexpr int ControlLayerZ = 80;       ///< The tab bar.
inline constexpr int DlgLayerZ = 90;           ///< Dialogs and popups; + 1 for a dialog over a dialog.
inline constexpr int ShadeLayerZ = 90;         ///< Banners that announce a new mode or chapter.
inline constexpr int TouchScreenLayerZ = 100;  ///< The tap flash.
inline constexpr int IndicatorLayerZ = 200;    ///< The busy indicator.
inline constexpr int IndicatorTag = 888;

inline constexpr int MusicIdMain = 5;
inline constexpr int MusicIdLogin = 6;
inline constexpr int MusicIdCamp = 6;
inline constexpr int MusicIdMap = 14;
inline constexpr int MusicIdLottery = 17;

/// A tab of the tab bar, and the main page behind it.
enum class MainTab { None = 0, Home = 1, Team = 2, Battle = 3, Summon = 4, Bag = 5 };

/// The areas of the root scene built last, which may not be running yet.
struct RootSceneAreas {
    Handle<Node> nodeScene;    ///< Holds the page.
    Handle<Node> nodeControl;  ///< Holds the tab bar.
    Handle<Node> nodeCloud;    ///< Holds the cloud that covers a switch to the map.
};

/// What one screen leaves for another. An update that replaced files starts it afresh.
struct Globals {
    // The root scene and the tab bar.
    Handle<Scene> GameScene;  ///< The root scene built last.
    RootSceneAreas GameRootScene;
    MainTab ActiveMainUIBtn = MainTab::None;     ///< The tab that is lit.
    MainTab DefaultMainSceneId = MainTab::None;  ///< The page on show. A tap on its own tab rebuilds nothing.
    bool IsUiChooseRoleShow = false;             ///< The tab bar's role-switch panel is open.
    bool IsUiBottomPanelShow = false;
    bool DefaultSceneSwitch = false;  ///< The player switched to an existing character.
    bool g_ToTeamTag = false;         ///< The next `ToMainScene` shows the role page, once.

    // The stage selection.
    CastleUid DefaultCastleId = 1;  ///< The target of fight, sweep and reset requests.
    CastleCatalog DefaultCastleCatelog = CastleCatalog::Normal;
    CastleDifficulty DefaultCastleDifficulty = 0;  ///< Of the stage that a replay preselects.
    CastleDifficulty EliteChooseIndex = 0;         ///< Chosen for an elite or co-op stage.
    int DefaultMapId = 1;                          ///< The furthest map that can be turned to.
    int mapIdCurrent = 0;                          ///< The map on show; 0 away from the map page.
    Handle<Node> layerMapMain;                     ///< The map page, to which mode lists are added.
    int SweepTimes = 1;
    bool IsNianYa = false;          ///< A crush awaits its reply.
    bool IsChangeLayer = false;     ///< A tutorial jump or a task's go-to is changing pages.
    CastleUid ReturnBackIndex = 0;  ///< The stage that an enhancement page returns to; 0 for the role page.
    int DefaultCastleShowId = 1;
    int CastleMapOffsetX = 0;
    int CastleMapOffsetY = 0;

    // Characters, rankings and rewards.
    RoleId CreateRoleType = RoleId::Warrior;  ///< The class of the role choice and of a new character.
    int g_choose_role_effectId = 0;           ///< The class voice that is playing.
    bool g_atking = false;                    ///< The guild-war lineup is open.
    int SavePlayerAtt = 0;
    RankListType PlayerRankType = RankListType{1};
    int PlayerRankSize = 0;  ///< Rows of the ranking on show.
    int RewardUid = 0;       ///< The activity whose reward is being received; -1 once it was shown.
    std::map<int, RewardLines> RewardItems;
    int WonderfulActivityUid = 0;  ///< The same for a claim made from a reward dialog.
    std::map<int, RewardLines> WonderfulActivityItems;
    int ActivityLabelAmount = 6;
    int InTopTeamAttribute = 0;

    // Equipment, the bag and skills.
    EquipPart IndexTeamWeanpon = EquipPart::Weapon;  ///< The slot selected in the enhancement pages.
    int EquipGoodIndex = 0;                          ///< The bag's filter: 0 to 5 by class, 10 to 17 by item type.
    int IsEquiporGoods = 0;                          ///< The bag's tab: 0 equipment, 1 goods.
    int EquipUpIndex = 0;                            ///< The experience stone tapped last, 1 to 5.
    int EquipButtonIndex = 0;                        ///< The filter of the older equipment list.
    EquipDbid ClickEquipIcon;
    bool IsEquipFastMove = false;   ///< A list is being dragged, so its icons ignore taps.
    bool IsKeyEquipChange = false;  ///< The one-key change was used, so the role page ignores single changes.
    bool IsKeySkillUp = false;      ///< A one-key upgrade is pending, so single results show no popup.
    /// How many worn pieces reached each outfit bonus before the last change.
    std::optional<std::array<int, outfitBonusCount>> AllEquipInfo;
    int GTheLevel = 0;  ///< A piece's level and experience before its level-up, for the result.
    int GSumExp = 0;
    bool IsEquipStarUp = false;
    bool IsEquipStr = false;
    bool IsEquipLevelUp = false;
    bool TeamMainIsNew = false;
    bool IsChangeJob = false;
    bool IsSkillLevelUp = false;
    bool IsChangeEquip = false;
    bool IsNewItem = false;
    EquipDbid LastEquipDbid;
    EquipDbid EquipLockDbid;

    // Partners.
    int PartnerIndex = 0;           ///< The list filter: 0 all, 1 to 4 one type, 5 while its menu is open.
    PartnerDbid PartnerSkillDbid;   ///< Whose skill is being demonstrated.
    PartnerDbid NowPartnerDbid;     ///< Who held the slot before the demonstration or a deploy.
    PartnerDbid ClickPartnerHead;   ///< Whose tile was tapped last.
    PartnerDbid ClickPartnerLevel;  ///< Whose details were opened last from a deploy panel.
    ItemId CallPartnerItemId = 0;   ///< The pieces of the partner summoned last.
    int CardDetailsTime = 0;        ///< Open partner details.

    // The tutorial.
    bool IsInGuide = false;         ///< A scripted sequence runs: red dots, notices, invitations and offers hold back.
    bool GuideSkillCard = false;    ///< The running step leads through a stage popup, partner or skill screen.
    bool GuideIsValid = false;      ///< The guided control has been pressed.
    Handle<Node> GlobalGuideLayer;  ///< The mask on show.
    Handle<Node> guideLayer;        ///< Set by the game core; some guided buttons remove it.
    bool GlobalCilck = false;       ///< A go-to from the quick-task panel is under way.
    bool IsMainland = true;         ///< Skipping the tutorial silences the skip-gated hooks.
    bool SkipGuide = false;
};

extern Globals globals;

/// The game core's services, bound at start-up.
extern GameCore* gameCore;
extern DocInfo* kivDocInfo;
extern PlayerInfo* kivPlayerInfo;
extern KivSocket* kivSocket;

std::string language(LanguageId id);
/// Returns the play id.
int playSound(const std::string& name);

/// One default-constructed object of each type that is asked for. They go in reverse order of creation.
class TypedStore {
public:
    TypedStore() = default;
    TypedStore(const TypedStore&) = delete;
    TypedStore& operator=(const TypedStore&) = delete;
    ~TypedStore() { clear(); }

    template <class T>
    T& get() {
        if (void* found = find(&key<T>)) return *static_cast<T*>(found);
        return *static_cast<T*>(add(&key<T>, std::make_shared<T>()));
    }

    void clear();

private:
    template <class T>
    static inline char key = 0;

    void* find(const void* type) const;
    void* add(const void* type, std::shared_ptr<void> object);

    std::vector<std::pair<const void*, std::shared_ptr<void>>> objects_;
};

TypedStore& sharedStore();

/// A folder's own state that outlives its screens. It is made on first use and dropped with the globals, so ask
/// for it each time and keep no reference.
template <class T>
T& shared() {
    return sharedStore().get<T>();
}

}  // namespace kiv
