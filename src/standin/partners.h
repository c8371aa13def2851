#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/attributes.h"
#include "core/partners.h"
#include "standin/topic.h"

namespace kiv::standin {

/// A row of `partners.json`. Row n is kind n, and the types take turns.
struct PartnerKind {
    std::string name;
    std::string icon;
    int star = 1;
    std::string skill;
    std::string skillIcon;
    /// What the skill does, with a '%' where its figure goes.
    std::string effect;
    double figure = 0;
    double figurePerLevel = 0;

    void serialize(Archive& a);
    void check() const;
};

struct OwnedPartner {
    PartnerDbid dbid;
    PartnerId kind;
    int star = 1;
    int level = 1;
    int exp = 0;
    int advance = 0;

    void serialize(Archive& a);
};

/// What the deployed partners give the character.
struct PartnerBonus {
    /// By `AttrKind` - 1.
    std::array<double, attrKindCount> attributes{};
    /// The sum of their power, which the battle power includes as it stands.
    int power = 0;
};

/// The partner kinds, the partners owned and the four battle slots, which all characters of the account share.
class Partners : public Topic, public virtual PartnerData, public virtual PartnerRequests {
public:
    static constexpr int kindCount = 28;
    static constexpr ItemRange pieceItems{301, 300 + kindCount};
    static constexpr ItemRange cardItems{401, 400 + kindCount};

    static constexpr ItemId pieceItem(PartnerId kind) { return pieceItems.first - 1 + raw(kind); }
    static constexpr ItemId cardItem(PartnerId kind) { return cardItems.first - 1 + raw(kind); }
    /// The kind of a piece or card item; none for any other item.
    static constexpr PartnerId kindOfItem(ItemId item) {
        return PartnerId(pieceItems.contains(item) || cardItems.contains(item) ? item % 100 : 0);
    }

    explicit Partners(World& world) : Topic(world, "partners") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;

    bool owns(PartnerId kind) const;
    const std::vector<OwnedPartner>& owned() const { return owned_; }
    /// Gives the player a partner of that kind or, if one is owned, its pieces. True for a new partner.
    bool add(PartnerId kind);
    /// The highest level that the partner can reach for now.
    int levelCap(PartnerDbid partner);
    /// Raises the level up to the cap, and keeps the surplus.
    void addExp(PartnerDbid partner, int exp);
    /// What its skill does at its present level, as a plain sentence.
    std::string skillEffect(PartnerDbid partner);

    /// The local copy of a battle slot, which `PlayerInfo` reads and writes.
    PartnerDbid slot(PartnerType type) const;
    void setSlot(PartnerType type, PartnerDbid partner);
    PartnerDbid confirmedSlot(PartnerType type) const;
    /// Worked out from the local copy.
    PartnerBonus bonus();
    /// What the owned partner of a kind adds to the character when deployed; all zero for a kind not owned.
    double cardAttribute(PartnerId kind, AttrKind attribute);

    int GetCardAmount(PartnerType type) override;
    PartnerDbid GetCardDbid(int index) override;
    PartnerDbid GetPartnerDbidByItemId(ItemId piece) override;
    CardKeyUid GetCardKeyUid(PartnerDbid partner) override;
    PartnerId GetCardUid(PartnerDbid partner) override;
    int GetCardLevel(PartnerDbid partner) override;
    int GetCardExp(PartnerDbid partner) override;
    int GetCardIntensify(PartnerDbid partner) override;
    void SetCardLevel(PartnerDbid partner, int level) override;
    void SetCardExp(PartnerDbid partner, int exp) override;

    PartnerId GetPartnerId(CardKeyUid card) override;
    PartnerType GetCardType(CardKeyUid card) override;
    int GetCardStar(CardKeyUid card) override;
    std::string GetCardName(CardKeyUid card) override;
    int GetPartnerStatsAbility(CardKeyUid card) override;
    std::string GetCardSkillIcon(CardKeyUid card) override;
    std::string GetCardSkillName(CardKeyUid card) override;
    std::string GetCardSkillDes(CardKeyUid card) override;
    std::string GetCardSkillUpDes(CardKeyUid card) override;
    int GetCardSkillType(CardKeyUid card) override;
    std::string GetPartnerStarDes(CardKeyUid card) override;
    double GetCardGameStats(CardKeyUid card) override;
    double GetCardLvGameStats(CardKeyUid card) override;
    std::string GetCardModel(CardKeyUid card) override;
    float GetCardScale(CardKeyUid card) override;
    Pair GetCardModelAction(CardKeyUid card, int motion) override;
    float GetPartnerModelOffset(CardKeyUid card) override;

    int GetAllPartnerAmount() override;
    PartnerType GetPartnerType(PartnerId kind) override;
    std::string GetCardIcon(PartnerId kind) override;
    RoleId GetCardRole(PartnerId kind) override;
    int GetCardBattleAbility(PartnerId kind) override;
    int GetPartnerInitialStar(PartnerId kind) override;
    ItemId GetPartnerPieceId(PartnerId kind) override;
    PartnerId GetPartnerIdByPieceId(ItemId piece) override;
    int GetPartnerCallPieceNum(PartnerId kind) override;
    int GetPartnerPieceNum(PartnerId kind) override;
    int GetCardNextStarPiece(PartnerId kind, int star) override;
    Pair GetPartnerIntensifyCost(PartnerId kind, int advance, int index) override;
    int GetPartnerIntensifyLvLimit(PartnerId kind, int advance) override;
    int GetPartnerIntensifyDrop(PartnerId kind, int advance) override;
    std::string GetPartnerStarUpDes(CardKeyUid card) override;
    Pair GetPartnerStarUpAttNum(CardKeyUid card) override;

    int GetPartnerLevelExp(PartnerType type, int level) override;
    int GetPartnerLevelAbility(PartnerType type, int level) override;
    int GetPartnerIntensifyAbility(PartnerType type, int advance) override;
    std::string GetPartnerIntensifyDes(PartnerType type, int advance) override;

    void SendChangeCardInfo(PartnerDbid attack, PartnerDbid enhance, PartnerDbid disturb) override;
    void SendChangePVPCardInfo(PartnerDbid versus) override;
    void SendCallNewPartnerInfo(PartnerId kind) override;
    void SendPartnerLevelUpInfo(PartnerDbid partner) override;
    void SendPartnerAKeyLevelUpInfo() override;
    void SendPartnerIntensifyStarUp(PartnerDbid partner, PartnerUpgrade upgrade) override;

private:
    struct Deployment {
        PartnerType type;
        PartnerDbid partner;
    };

    const PartnerKind* row(PartnerId kind) const;
    const PartnerKind* row(CardKeyUid card) const;
    OwnedPartner* find(PartnerDbid partner);
    OwnedPartner* find(PartnerId kind);
    OwnedPartner& obtain(PartnerId kind);
    int power(PartnerDbid partner);
    bool deploy(const std::vector<Deployment>& lineup);
    /// Feeds candies on the confirmed state: all of them, or none when one would fall on a partner at its cap.
    bool feed(const std::vector<std::pair<PartnerDbid, std::vector<Pair>>>& meals, bool& rose);
    void restoreSlots(const std::vector<Deployment>& lineup);
    /// Pays for one advance step, or one star, on the confirmed state.
    bool advance(PartnerDbid partner);
    bool starUp(PartnerDbid partner);
    void declareKnobs();

    std::vector<PartnerKind> kinds_;

    std::vector<OwnedPartner> owned_;
    std::map<PartnerType, PartnerDbid> slots_;

    LocalCopy<PartnerType, PartnerDbid> localSlots_;
    LocalCopy<PartnerDbid> localLevels_;
    LocalCopy<PartnerDbid> localExp_;
    std::vector<PartnerDbid> listed_;
};

}  // namespace kiv::standin
