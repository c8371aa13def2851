#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// The highest advance level and star grade of a partner, and the materials of one advance step.
inline constexpr int topPartnerAdvance = 4;
inline constexpr int topPartnerStar = 5;
inline constexpr int partnerAdvanceMaterials = 3;

/// The card of a kind at its initial star grade, which also describes a partner that is not owned.
constexpr CardKeyUid initialCard(PartnerId kind) { return CardKeyUid(raw(kind)); }

/// The number by which the demonstration scene knows a battle slot.
constexpr int demoTypeOf(PartnerType slot) { return 4 + raw(slot); }

enum class PartnerUpgrade { Advance = 0, StarUp = 1 };

/// Partner kinds and owned partners. "Card" is another word for partner, and "intensify" for advancing one.
///
/// An owned partner (`PartnerDbid`) has a card (`CardKeyUid`), which is one kind (`PartnerId`) at one star grade.
class PartnerData {
public:
    /// Counts the owned partners of a type (`None` for all), and makes them the list that `GetCardDbid` reads.
    virtual int GetCardAmount(PartnerType type) = 0;
    virtual PartnerDbid GetCardDbid(int index) = 0;
    /// The owned partner of the kind that these pieces belong to.
    virtual PartnerDbid GetPartnerDbidByItemId(ItemId piece) = 0;

    virtual CardKeyUid GetCardKeyUid(PartnerDbid partner) = 0;
    /// The partner's kind, in one step.
    virtual PartnerId GetCardUid(PartnerDbid partner) = 0;
    /// A kind in place of the partner, as the older sheet asks, reads the owned partner of that kind.
    virtual int GetCardLevel(PartnerDbid partner) = 0;
    /// Experience held toward the next level.
    virtual int GetCardExp(PartnerDbid partner) = 0;
    /// The advance level, 0 to `topPartnerAdvance`.
    virtual int GetCardIntensify(PartnerDbid partner) = 0;
    /// Local setters.
    virtual void SetCardLevel(PartnerDbid partner, int level) = 0;
    virtual void SetCardExp(PartnerDbid partner, int exp) = 0;

    virtual PartnerId GetPartnerId(CardKeyUid card) = 0;
    virtual PartnerType GetCardType(CardKeyUid card) = 0;
    virtual int GetCardStar(CardKeyUid card) = 0;
    virtual std::string GetCardName(CardKeyUid card) = 0;
    /// Power before level and advance.
    virtual int GetPartnerStatsAbility(CardKeyUid card) = 0;
    virtual std::string GetCardSkillIcon(CardKeyUid card) = 0;
    virtual std::string GetCardSkillName(CardKeyUid card) = 0;
    /// Markup in which the last '%', standing between two segments, marks the place of the skill's figure.
    virtual std::string GetCardSkillDes(CardKeyUid card) = 0;
    /// The same for the figure's gain per level.
    virtual std::string GetCardSkillUpDes(CardKeyUid card) = 0;
    /// The skill's kind, 1 to 4.
    virtual int GetCardSkillType(CardKeyUid card) = 0;
    /// The skill's base figure, and its gain per level.
    virtual double GetCardGameStats(CardKeyUid card) = 0;
    virtual double GetCardLvGameStats(CardKeyUid card) = 0;
    /// Markup on what the next star brings.
    virtual std::string GetPartnerStarDes(CardKeyUid card) = 0;
    /// What the star-up to this card raised, and its value {before, after}.
    virtual std::string GetPartnerStarUpDes(CardKeyUid card) = 0;
    virtual Pair GetPartnerStarUpAttNum(CardKeyUid card) = 0;
    /// Empty for a partner without a model.
    virtual std::string GetCardModel(CardKeyUid card) = 0;
    virtual float GetCardScale(CardKeyUid card) = 0;
    /// {first frame, last frame}; motion 1 is the idle loop.
    virtual Pair GetCardModelAction(CardKeyUid card, int motion) = 0;
    /// How far the model is raised.
    virtual float GetPartnerModelOffset(CardKeyUid card) = 0;

    /// Kinds run from 1 to this number without gaps.
    virtual int GetAllPartnerAmount() = 0;
    virtual PartnerType GetPartnerType(PartnerId kind) = 0;
    virtual std::string GetCardIcon(PartnerId kind) = 0;
    virtual RoleId GetCardRole(PartnerId kind) = 0;
    /// The power of the owned partner of the kind; 0 for a kind not owned.
    virtual int GetCardBattleAbility(PartnerId kind) = 0;
    virtual int GetPartnerInitialStar(PartnerId kind) = 0;
    /// 0 for a kind that has no pieces.
    virtual ItemId GetPartnerPieceId(PartnerId kind) = 0;
    virtual PartnerId GetPartnerIdByPieceId(ItemId piece) = 0;
    /// The pieces that summon it.
    virtual int GetPartnerCallPieceNum(PartnerId kind) = 0;
    /// The pieces given in its place when it is drawn again.
    virtual int GetPartnerPieceNum(PartnerId kind) = 0;
    /// The pieces that raise it to `star`.
    virtual int GetCardNextStarPiece(PartnerId kind, int star) = 0;
    /// Material 0 to 2 of the step up from `advance`: {item, count}.
    virtual Pair GetPartnerIntensifyCost(PartnerId kind, int advance, int index) = 0;
    virtual int GetPartnerIntensifyLvLimit(PartnerId kind, int advance) = 0;
    /// The advance level's figure, in tenths of a percent.
    virtual int GetPartnerIntensifyDrop(PartnerId kind, int advance) = 0;

    /// The experience that leads from `level` to the next.
    virtual int GetPartnerLevelExp(PartnerType type, int level) = 0;
    /// Power added by the level, and by the advance level.
    virtual int GetPartnerLevelAbility(PartnerType type, int level) = 0;
    virtual int GetPartnerIntensifyAbility(PartnerType type, int advance) = 0;
    /// Markup on the step up from `advance`.
    virtual std::string GetPartnerIntensifyDes(PartnerType type, int advance) = 0;

protected:
    ~PartnerData() = default;
};

class PartnerRequests {
public:
    /// Confirms these slots; 0 leaves one empty. Answered by "change_partner_success_event"; a refusal silently
    /// restores the local slots.
    virtual void SendChangeCardInfo(PartnerDbid attack, PartnerDbid enhance, PartnerDbid disturb) = 0;
    virtual void SendChangePVPCardInfo(PartnerDbid versus) = 0;
    /// Summons from pieces: "partner_summon_success_event" or "partner_summon_fialure_event".
    virtual void SendCallNewPartnerInfo(PartnerId kind) = 0;
    /// Spends the pending candy list: "partner_levelup_success_event" or "partner_levelup_failure_event".
    virtual void SendPartnerLevelUpInfo(PartnerDbid partner) = 0;
    /// "partner_intensify_success_event", "partner_starup_success_event" or the matching failure event.
    virtual void SendPartnerIntensifyStarUp(PartnerDbid partner, PartnerUpgrade upgrade) = 0;
    /// Sends the one-key plan: "card_batch_success_event", "card_batch_addexp_event" or "card_batch_failure_event".
    virtual void SendPartnerAKeyLevelUpInfo() = 0;

protected:
    ~PartnerRequests() = default;
};

}  // namespace kiv
