#pragma once

#include "core/equipment.h"
#include "standin/attributes.h"
#include "standin/topic.h"

namespace kiv::standin {

struct OtherPlayer;

/// A template. The same piece one star higher has an id 1000 higher.
struct EquipTemplate {
    EquipId id;
    RoleId role = RoleId::None;
    EquipPart part = EquipPart::None;
    int star = 0;
    SuitColour suit = SuitColour::None;  ///< Each colour is one suit, whose id is its number.
    std::string name;
    std::string icon;
    AttrValue main;
    double growth = 0;  ///< Of the main attribute, per level.
};

/// One piece of equipment, as confirmed.
struct Piece {
    EquipDbid dbid;
    EquipId id;
    int level = 1;
    int exp = 0;
    int strengthen = 0;
    bool locked = false;
    bool isNew = false;
    bool identified = true;
    int prefix = 0;
    std::vector<RandomAttrId> attributes;
    std::vector<RandomAttrId> pending;  ///< A polish result that waits for a decision.

    void serialize(Archive& a);
};

/// Equipment templates, the owned pieces and who wears them.
class Equipment : public Topic, public virtual EquipmentData, public virtual EquipmentRequests {
public:
    static constexpr int maxStar = 7;
    /// The pieces that the tutorial hands out: one to decompose, and one for each class to polish.
    static constexpr EquipId decomposeLesson{2122};
    static constexpr EquipId polishLesson(RoleId role) { return EquipId(9987 + raw(role)); }

    explicit Equipment(World& owner) : Topic(owner, "equipment") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;

    // Templates. Plain ones have stars 1 to 7 and suits 2 to 7.
    static EquipId templateFor(RoleId role, EquipPart part, int star, SuitColour suit = SuitColour::None);
    bool isTemplate(ItemId id) const { return templates_.contains(EquipId(id)); }
    /// All zero for an unknown id.
    const EquipTemplate& templateOf(EquipId id) const;
    static int levelCap(int star);
    /// The template's own cap, which a tester may set; else its star's.
    int levelCapOf(EquipId id) const;
    static int strengthenCap(int star);

    // Random attributes. A piece has one fewer than it has stars.
    static RandomAttrId randomAttribute(AttrKind kind, int value);
    static AttrValue randomAttributeDetails(RandomAttrId id);
    static int randomAttributeMax(AttrKind kind, int star);
    static RandomAttrId rollAttribute(int star, Random& random);
    static std::vector<RandomAttrId> rollAttributes(int star, Random& random);

    // Owned pieces.
    /// Adds a piece to the bag, marked new; from two stars on it is not identified yet.
    EquipDbid add(EquipId id);
    /// Takes a piece out of the bag for good. False for one that is worn or not owned.
    bool remove(EquipDbid dbid);
    const std::vector<Piece>& pieces() const { return pieces_; }
    int count() const { return static_cast<int>(pieces_.size()); }
    /// Null for a piece that the player does not own.
    const Piece* find(EquipDbid dbid) const;
    /// The same, for changing it: its local copy is forgotten.
    Piece* edit(EquipDbid dbid);
    /// Forgets every level, experience and strengthen level that local setters wrote.
    void forgetLocal();
    bool isWorn(EquipDbid dbid) const;
    EquipDbid worn(RoleId role, EquipPart part) const;
    void wear(EquipDbid dbid);

    // The local view, which `PlayerInfo` reads and writes.
    EquipDbid locallyWorn(RoleId role, EquipPart part) const;
    void wearLocally(RoleId role, EquipPart part, EquipDbid dbid) { localWorn_.set({role, part}, dbid); }
    /// What a class's worn pieces, suits and outfit bonuses add to a character with those base attributes.
    Attributes bonus(RoleId role, const Attributes& base) const;

    /// The piece that another player wears in a slot. Its getters answer, but it is in no list.
    EquipDbid pieceOf(const OtherPlayer& other, EquipPart part);
    /// Makes the getters answer for a piece that is not the player's, under its own dbid.
    void show(Piece piece) { foreign_[piece.dbid] = std::move(piece); }
    /// An owned piece or a shown one; all zero for any other.
    const Piece& any(EquipDbid dbid) const;

    std::string GetEquipName(EquipId id) override { return templateOf(id).name; }
    std::string GetEquipIcon(EquipId id) override { return templateOf(id).icon; }
    EquipPart GetEquipPart(EquipId id) override { return templateOf(id).part; }
    RoleId GetEquipRoleLimit(EquipId id) override { return templateOf(id).role; }
    int GetLocalEquipStar(EquipId id) override { return templateOf(id).star; }
    int GetEquipSumLevel(EquipId id) override { return levelCapOf(id); }
    SuitId GetEquipSuitId(EquipId id) override { return raw(templateOf(id).suit); }
    SuitColour GetEquipSuitColor(EquipId id) override { return templateOf(id).suit; }
    AttrValue GetEquipMainAttributeByUid(EquipId id) override { return templateOf(id).main; }
    double GetEquipPDamage(EquipId id) override { return base(id, AttrKind::PhysicalAttack); }
    double GetEquipMDamage(EquipId id) override { return base(id, AttrKind::MagicAttack); }
    double GetEquipDespDamage(EquipId id) override { return base(id, AttrKind::PhysicalDefence); }
    double GetEquipDesmDamage(EquipId id) override { return base(id, AttrKind::MagicDefence); }
    double GetEquipTenacityDamage(EquipId id) override { return base(id, AttrKind::Tenacity); }
    double GetEquipHp(EquipId id) override { return base(id, AttrKind::Hp); }
    double GetEquipFatalDamage(EquipId id) override { return base(id, AttrKind::Fatal); }
    double GetEquipPDamageAdd(EquipId id) override { return growth(id, AttrKind::PhysicalAttack); }
    double GetEquipMDamageAdd(EquipId id) override { return growth(id, AttrKind::MagicAttack); }
    double GetEquipDespDamageAdd(EquipId id) override { return growth(id, AttrKind::PhysicalDefence); }
    double GetEquipDesmDamageAdd(EquipId id) override { return growth(id, AttrKind::MagicDefence); }
    double GetEquipTenacityDamageAdd(EquipId id) override { return growth(id, AttrKind::Tenacity); }
    double GetEquipHpAdd(EquipId id) override { return growth(id, AttrKind::Hp); }
    double GetEquipFatalDamageAdd(EquipId id) override { return growth(id, AttrKind::Fatal); }
    int GetEquipColour(RoleId role, bool isSuit, EquipPart part, int star, int strengthen) override;

    // The figures that the older partner sheet reads, with a card uid for the id. Partners give no recovery,
    // pick-up range, poison or control resistance.
    double GetEquipStrength(EquipId id) override { return base(id, AttrKind::Strength); }
    double GetEquipDexterity(EquipId id) override { return base(id, AttrKind::Dexterity); }
    double GetEquipIntelligence(EquipId id) override { return base(id, AttrKind::Intelligence); }
    double GetEquipStamina(EquipId id) override { return base(id, AttrKind::Stamina); }
    double GetEquipCrit(EquipId id) override { return base(id, AttrKind::Crit); }
    double GetEquipExcellent(EquipId id) override { return base(id, AttrKind::Excellent); }
    double GetEquipPerfect(EquipId id) override { return base(id, AttrKind::Perfect); }
    double GetEquipHpRecover(EquipId) override { return 0; }
    double GetEquipPickRange(EquipId) override { return 0; }
    double GetEquipBolt(EquipId id) override { return base(id, AttrKind::Bolt); }
    double GetEquipResBolt(EquipId id) override { return base(id, AttrKind::ResBolt); }
    double GetEquipDark(EquipId id) override { return base(id, AttrKind::Dark); }
    double GetEquipResDark(EquipId id) override { return base(id, AttrKind::ResDark); }
    double GetEquipPoison(EquipId) override { return 0; }
    double GetEquipResPoison(EquipId) override { return 0; }
    double GetEquipResChaosRate(EquipId) override { return 0; }
    double GetEquipRescSealRate(EquipId) override { return 0; }
    double GetEquipResFreezeRate(EquipId id) override { return base(id, AttrKind::ResFreeze); }

    // The figures are plain boxes: one model for each piece and no flowing textures. The best weapons shed sparks.
    std::string GetEquipModel(EquipId id) override;
    std::string GetEquipModel2(EquipId) override { return {}; }
    int GetEquipMotionAction(EquipId weapon) override;
    int GetEquipMotionAction2(EquipId) override { return 0; }
    float GetEquipScale(EquipId id) override { return templateOf(id).id ? 1 : 0; }
    std::array<float, 3> GetEquipMo(EquipId) override { return {}; }
    std::string GetEquipSUV(EquipId) override { return {}; }
    std::string GetEquipSUValpha(EquipId) override { return {}; }
    float GetEquipWaveSpeed(EquipId) override { return 0; }
    PairF GetEquipWaveDir(EquipId) override { return {}; }
    std::string GetEquipBindSkeleton(EquipId id) override;
    std::unique_ptr<Node> GetEquipCreateBindEffectStatus(EquipId id) override;

    LanguageId GetEquipGroupAttName(SuitId suit) override;
    int GetSuitAttAmount(SuitId suit, int tier) override { return static_cast<int>(suitTier(suit, tier).size()); }
    RandomAttrId GetSuitAttDetail(SuitId suit, int tier, int index) override;
    int GetStarStrAddValue(OutfitBonusId bonus) override;
    Pair GetStarStrAddInfo(OutfitBonusId bonus, int index) override;
    std::string GetEquipRecommendSetName(int set, RoleId role) override;
    EquipId GetEquipRecommendUid(int set, RoleId role, int piece) override;

    int GetEquipAmount(RoleId role, EquipPart part, int unused) override;
    EquipDbid GetEquipDbid(int index) override;
    EquipId GetEquipId(int index) override { return any(GetEquipDbid(index)).id; }
    int GetEquipNumByUid(EquipId id) override;
    EquipDbid GetEquipDbidById(EquipId id) override;

    EquipId GetEquipIdByDbid(EquipDbid piece) override { return any(piece).id; }
    RoleId GetEquipRole(EquipDbid piece) override { return templateOf(any(piece).id).role; }
    int GetEquipStar(EquipDbid piece) override { return templateOf(any(piece).id).star; }
    int CheckEquipState(EquipDbid piece) override { return isWorn(piece) ? 1 : 0; }
    bool GetEquipLock(EquipDbid piece) override { return localLocks_.get(piece, any(piece).locked); }
    bool GetEquipNew(EquipDbid piece) override { return any(piece).isNew; }
    int GetEquipLevel(EquipDbid piece) override { return localLevel(any(piece)); }
    int GetTheEquipExp(EquipDbid piece) override { return localExp_.get(piece, any(piece).exp); }
    int GetEquipIntensify(EquipDbid piece) override { return localStrengthen(any(piece)); }
    int GetEquipSumIntensify(EquipDbid piece) override { return strengthenCap(GetEquipStar(piece)); }
    double GetEquipAbility(EquipDbid piece) override;
    double GetEquipAttributeAbility(EquipDbid piece) override;
    AttrValue GetEquipMainAttribute(EquipDbid piece) override { return templateOf(any(piece).id).main; }
    double GetEquipMainAttributeAdd(EquipDbid piece, AttrKind kind) override;
    int GetEquipIdentify(EquipDbid piece) override { return any(piece).identified ? 0 : 1; }
    int GetRandomAttributeAmount(EquipDbid piece) override { return static_cast<int>(any(piece).attributes.size()); }
    RandomAttrId GetEquipRandomAttribute(EquipDbid piece, int index) override;
    AttrValue GetRandomAttributeDetails(RandomAttrId id) override { return randomAttributeDetails(id); }
    int GetOtherRandomAttributeAmount(EquipDbid piece) override { return static_cast<int>(any(piece).pending.size()); }
    RandomAttrId GetEquipOtherRandomAttribute(EquipDbid piece, int index) override;
    double GetEquipOtherAbility(EquipDbid piece) override;
    int GetEquipPreFix(EquipDbid piece) override { return any(piece).prefix; }
    std::string GetEquipPreFixText(int prefix) override;
    std::string GetEquipPreFixQualityText(LanguageId id) override;
    int GetEquipPreFixAmount(EquipDbid piece) override;
    StatsValue GetPreFixQuality(EquipDbid piece, int index) override;

    void SetEquipLock(EquipDbid piece, bool locked) override;
    void SetEquipLevel(EquipDbid piece, int level) override;
    void SetTheEquipExp(EquipDbid piece, int exp) override;
    void SetEquipIntensify(EquipDbid piece, int level) override;
    void SetAllEquipNew(RoleId role) override;

    // Pictures are drawn when first used, so there is nothing to wait for.
    bool AsyncLoadEquipingIcon(RoleId) override { return true; }
    bool AsyncLoadAllEquipIcon() override { return true; }
    void UnbindAllAsyncLoad() override {}

    Pair GetDecomposeBackIcon(RoleId role, bool isSuit, EquipPart part, int star, int strengthen, int slot) override;
    int GetDecomposeLvGold(RoleId role, bool isSuit, EquipPart part, int star, int strengthen) override;
    int GetDecomposeExtraItemAmount() override { return static_cast<int>(extras_.size()); }
    Pair GetDecomposeExtraItem(int index) override;

    void SendChangeEquipInfo(RoleId role, EquipPart part, EquipDbid piece) override;
    void SendAutoEquipInfo(RoleId role) override;
    void SendEquipLockInfo(EquipDbid piece, bool locked) override;
    void SendEquipDecomposeInfo(EquipDbid piece) override;
    void SendAKeyDecomposeInfo(std::array<bool, 7> stars, bool allStars, int classCode) override;

private:
    struct Tables;
    using Slot = std::pair<RoleId, EquipPart>;

    void loadTemplates();
    void declareKnobs();

    std::map<EquipId, int> levelCaps_;
    Piece roll(EquipDbid dbid, EquipId id, Random& random) const;
    double base(EquipId id, AttrKind kind) const;
    double growth(EquipId id, AttrKind kind) const;
    const std::vector<Pair>& suitTier(SuitId suit, int tier) const;
    std::vector<AttrValue> prefixAttributes(const Piece& piece) const;
    int localLevel(const Piece& piece) const { return piece.id ? localLevels_.get(piece.dbid, piece.level) : 0; }
    int localStrengthen(const Piece& piece) const { return localStrengthen_.get(piece.dbid, piece.strengthen); }
    double mainBonus(const Piece& piece) const;
    Attributes attributesOf(const Piece& piece, const std::vector<RandomAttrId>& random) const;
    /// Unlocked and in the bag, as confirmed.
    bool decomposable(const Piece& piece) const;
    /// Takes the pieces apart and pays what they return, with the VIP bonus. False, with nothing done, for no piece
    /// or a full bag.
    bool decompose(const std::vector<EquipDbid>& chosen);

    std::shared_ptr<const Tables> tables_;
    std::map<EquipId, EquipTemplate> templates_;

    std::vector<Piece> pieces_;  ///< By rising dbid.
    std::map<Slot, EquipDbid> worn_;
    int nextDbid_ = 100001;

    std::map<EquipDbid, Piece> foreign_;
    std::vector<EquipDbid> listed_;
    LocalCopy<Slot, EquipDbid> localWorn_;
    LocalCopy<EquipDbid> localLevels_;
    LocalCopy<EquipDbid> localExp_;
    LocalCopy<EquipDbid> localStrengthen_;
    LocalCopy<EquipDbid, bool> localLocks_;
    std::vector<Pair> extras_;  ///< What the latest decompose found beside the returns.
};

}  // namespace kiv::standin
