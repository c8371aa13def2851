#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/attributes.h"
#include "core/ids.h"

namespace kiv {

class Node;

using RandomAttrId = int;  ///< A random or suit attribute with its value; 0 is none.
using SuitId = int;        ///< 0 is no suit.

/// A bonus of the whole outfit: 1 to 3 ask for star grades, 4 to 6 for strengthen levels.
using OutfitBonusId = int;
inline constexpr int outfitBonusCount = 6;
inline constexpr int starBonusCount = 3;

enum class SuitColour { None = 0, Red = 1, Blue = 2 };

/// Equipment templates and owned pieces.
class EquipmentData {
public:
    // Templates.
    virtual std::string GetEquipName(EquipId id) = 0;
    /// A picture name; with "l_" in front it names the large picture.
    virtual std::string GetEquipIcon(EquipId id) = 0;
    virtual EquipPart GetEquipPart(EquipId id) = 0;
    virtual RoleId GetEquipRoleLimit(EquipId id) = 0;
    virtual int GetLocalEquipStar(EquipId id) = 0;
    /// The level cap.
    virtual int GetEquipSumLevel(EquipId id) = 0;
    virtual SuitId GetEquipSuitId(EquipId id) = 0;
    virtual SuitColour GetEquipSuitColor(EquipId id) = 0;
    virtual AttrValue GetEquipMainAttributeByUid(EquipId id) = 0;
    /// The base value of each main attribute kind, and with "Add" its gain per level.
    virtual double GetEquipPDamage(EquipId id) = 0;
    virtual double GetEquipMDamage(EquipId id) = 0;
    virtual double GetEquipDespDamage(EquipId id) = 0;
    virtual double GetEquipDesmDamage(EquipId id) = 0;
    virtual double GetEquipTenacityDamage(EquipId id) = 0;
    virtual double GetEquipHp(EquipId id) = 0;
    virtual double GetEquipFatalDamage(EquipId id) = 0;
    virtual double GetEquipPDamageAdd(EquipId id) = 0;
    virtual double GetEquipMDamageAdd(EquipId id) = 0;
    virtual double GetEquipDespDamageAdd(EquipId id) = 0;
    virtual double GetEquipDesmDamageAdd(EquipId id) = 0;
    virtual double GetEquipTenacityDamageAdd(EquipId id) = 0;
    virtual double GetEquipHpAdd(EquipId id) = 0;
    virtual double GetEquipFatalDamageAdd(EquipId id) = 0;
    /// The grade, 1 to 5, of a piece's frame.
    virtual int GetEquipColour(RoleId role, bool isSuit, EquipPart part, int star, int strengthen) = 0;

    // The further figures of a template, which only the older partner sheet reads, with a card uid for the id.
    virtual double GetEquipStrength(EquipId id) = 0;
    virtual double GetEquipDexterity(EquipId id) = 0;
    virtual double GetEquipIntelligence(EquipId id) = 0;
    virtual double GetEquipStamina(EquipId id) = 0;
    virtual double GetEquipCrit(EquipId id) = 0;
    virtual double GetEquipExcellent(EquipId id) = 0;
    virtual double GetEquipPerfect(EquipId id) = 0;
    virtual double GetEquipHpRecover(EquipId id) = 0;
    virtual double GetEquipPickRange(EquipId id) = 0;
    virtual double GetEquipBolt(EquipId id) = 0;
    virtual double GetEquipResBolt(EquipId id) = 0;
    virtual double GetEquipDark(EquipId id) = 0;
    virtual double GetEquipResDark(EquipId id) = 0;
    virtual double GetEquipPoison(EquipId id) = 0;
    virtual double GetEquipResPoison(EquipId id) = 0;
    virtual double GetEquipResChaosRate(EquipId id) = 0;
    virtual double GetEquipRescSealRate(EquipId id) = 0;
    virtual double GetEquipResFreezeRate(EquipId id) = 0;

    // How a template shows on the character. An empty name or a motion set of 0 means none.
    virtual std::string GetEquipModel(EquipId id) = 0;
    virtual std::string GetEquipModel2(EquipId id) = 0;
    virtual int GetEquipMotionAction(EquipId weapon) = 0;
    virtual int GetEquipMotionAction2(EquipId weapon) = 0;
    virtual float GetEquipScale(EquipId id) = 0;
    /// The model's rotation about x, y and z, in degrees.
    virtual std::array<float, 3> GetEquipMo(EquipId id) = 0;
    /// The flowing texture, its mask, speed and direction.
    virtual std::string GetEquipSUV(EquipId id) = 0;
    virtual std::string GetEquipSUValpha(EquipId id) = 0;
    virtual float GetEquipWaveSpeed(EquipId id) = 0;
    virtual PairF GetEquipWaveDir(EquipId id) = 0;
    /// The bone that carries the piece's effect.
    virtual std::string GetEquipBindSkeleton(EquipId id) = 0;
    /// A new node for that effect, or none.
    virtual std::unique_ptr<Node> GetEquipCreateBindEffectStatus(EquipId id) = 0;

    // Suits, outfit bonuses and recommended sets.
    virtual LanguageId GetEquipGroupAttName(SuitId suit) = 0;
    /// The attributes of tier 1, 2 or 3.
    virtual int GetSuitAttAmount(SuitId suit, int tier) = 0;
    virtual RandomAttrId GetSuitAttDetail(SuitId suit, int tier, int index) = 0;
    /// The star grade or strengthen level that all six worn pieces must reach.
    virtual int GetStarStrAddValue(OutfitBonusId bonus) = 0;
    /// {`GameStatsId`, gain in percent}; 0 is none for either.
    virtual Pair GetStarStrAddInfo(OutfitBonusId bonus, int index) = 0;
    virtual std::string GetEquipRecommendSetName(int set, RoleId role) = 0;
    /// Pieces 1 to 6; any other index gives 0.
    virtual EquipId GetEquipRecommendUid(int set, RoleId role, int piece) = 0;

    /// Lists the owned pieces, worn ones too, for `GetEquipDbid` and `GetEquipId`. `None` means all.
    virtual int GetEquipAmount(RoleId role, EquipPart part, int unused) = 0;
    virtual EquipDbid GetEquipDbid(int index) = 0;
    virtual EquipId GetEquipId(int index) = 0;
    virtual int GetEquipNumByUid(EquipId id) = 0;
    /// The piece of that template gained last.
    virtual EquipDbid GetEquipDbidById(EquipId id) = 0;

    // Owned pieces, and those of other players that a view was given.
    virtual EquipId GetEquipIdByDbid(EquipDbid piece) = 0;
    virtual RoleId GetEquipRole(EquipDbid piece) = 0;
    virtual int GetEquipStar(EquipDbid piece) = 0;
    /// 1 worn, 0 in the bag.
    virtual int CheckEquipState(EquipDbid piece) = 0;
    virtual bool GetEquipLock(EquipDbid piece) = 0;
    virtual bool GetEquipNew(EquipDbid piece) = 0;
    virtual int GetEquipLevel(EquipDbid piece) = 0;
    /// Experience towards the next level.
    virtual int GetTheEquipExp(EquipDbid piece) = 0;
    /// The strengthen level and its cap.
    virtual int GetEquipIntensify(EquipDbid piece) = 0;
    virtual int GetEquipSumIntensify(EquipDbid piece) = 0;
    /// The piece's battle power, and the share of it that its random attributes bring.
    virtual double GetEquipAbility(EquipDbid piece) = 0;
    virtual double GetEquipAttributeAbility(EquipDbid piece) = 0;
    /// The base value, and what level and strengthening add to it.
    virtual AttrValue GetEquipMainAttribute(EquipDbid piece) = 0;
    virtual double GetEquipMainAttributeAdd(EquipDbid piece, AttrKind kind) = 0;
    /// 1 while the piece is NOT identified, else 0.
    virtual int GetEquipIdentify(EquipDbid piece) = 0;
    virtual int GetRandomAttributeAmount(EquipDbid piece) = 0;
    virtual RandomAttrId GetEquipRandomAttribute(EquipDbid piece, int index) = 0;
    /// Rates are in percent.
    virtual AttrValue GetRandomAttributeDetails(RandomAttrId id) = 0;
    /// The polish result that waits for a decision, and the piece's power with it.
    virtual int GetOtherRandomAttributeAmount(EquipDbid piece) = 0;
    virtual RandomAttrId GetEquipOtherRandomAttribute(EquipDbid piece, int index) = 0;
    virtual double GetEquipOtherAbility(EquipDbid piece) = 0;
    /// The prefix, the text that it puts in front of the name, and its attributes, whose rates are fractions.
    virtual int GetEquipPreFix(EquipDbid piece) = 0;
    virtual std::string GetEquipPreFixText(int prefix) = 0;
    /// A language text by id, as the prefix tables read it.
    virtual std::string GetEquipPreFixQualityText(LanguageId id) = 0;
    virtual int GetEquipPreFixAmount(EquipDbid piece) = 0;
    virtual StatsValue GetPreFixQuality(EquipDbid piece, int index) = 0;

    // Local setters.
    virtual void SetEquipLock(EquipDbid piece, bool locked) = 0;
    virtual void SetEquipLevel(EquipDbid piece, int level) = 0;
    virtual void SetTheEquipExp(EquipDbid piece, int exp) = 0;
    virtual void SetEquipIntensify(EquipDbid piece, int level) = 0;
    /// Clears the new marks of a class's pieces.
    virtual void SetAllEquipNew(RoleId role) = 0;

    /// True once the pictures of a class's worn pieces, or of all owned ones, are loaded.
    virtual bool AsyncLoadEquipingIcon(RoleId role) = 0;
    virtual bool AsyncLoadAllEquipIcon() = 0;
    /// Ends that background loading.
    virtual void UnbindAllAsyncLoad() = 0;

    /// What decomposing returns: {item, amount} for slots 0 to 6, gold, and the extras of the latest reply.
    virtual Pair GetDecomposeBackIcon(RoleId role, bool isSuit, EquipPart part, int star, int strengthen, int slot) = 0;
    virtual int GetDecomposeLvGold(RoleId role, bool isSuit, EquipPart part, int star, int strengthen) = 0;
    virtual int GetDecomposeExtraItemAmount() = 0;
    virtual Pair GetDecomposeExtraItem(int index) = 0;

protected:
    ~EquipmentData() = default;
};

/// The classes that a bulk decompose takes, as one code: 1 to 3 a single class, 4 to 6 every class but archer, mage
/// or warrior, 7 all and 0 none.
constexpr bool decomposeCodeTakes(int code, RoleId role) {
    constexpr int all = 7;
    if (code >= 1 && code <= 3) return static_cast<int>(role) == code;
    if (code >= 4 && code <= 6) return static_cast<int>(role) != all - code;
    return code == all;
}

class EquipmentRequests {
public:
    /// Confirms what a slot's local setter did: "battle_equip_change_event".
    virtual void SendChangeEquipInfo(RoleId role, EquipPart part, EquipDbid piece) = 0;
    /// Settles the one-key offer by clearing the class's new marks: "auto_equip_success_event".
    virtual void SendAutoEquipInfo(RoleId role) = 0;
    /// Has no reply.
    virtual void SendEquipLockInfo(EquipDbid piece, bool locked) = 0;
    /// Decomposes an unlocked piece in the bag: "equip_decompose_success_event".
    virtual void SendEquipDecomposeInfo(EquipDbid piece) = 0;
    /// Decomposes the unlocked bag pieces of the chosen star grades and classes: "AKey_decompose_success_event".
    virtual void SendAKeyDecomposeInfo(std::array<bool, 7> stars, bool allStars, int classCode) = 0;

protected:
    ~EquipmentRequests() = default;
};

}  // namespace kiv
