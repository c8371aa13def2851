#pragma once

#include "core/skills.h"
#include "standin/attributes.h"
#include "standin/topic.h"

namespace kiv::standin {

struct Character;

/// The characters' battle skills.
class Skills : public Topic, public virtual SkillData, public virtual SkillRequests {
public:
    explicit Skills(World& owner) : Topic(owner, "skills") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;

    /// Teaches a character every skill that its level and career have unlocked, and fills its empty slots.
    void teach(const Character& character);
    /// The first skill that reaching that career unlocks.
    SkillId skillOfCareer(CareerId career) const;
    /// What the skills in a class's slots add, by the local copy.
    Attributes bonus(RoleId role) const;
    /// The confirmed skill of a slot.
    SkillDbid slotted(RoleId role, SkillSlot slot) const;
    /// The sum of the levels of the skills in a class's slots.
    int slottedLevels(RoleId role) const;

    SkillDbid GetBattleSkillDbid(SkillSlot slot) override;
    void SetBattleSkill(SkillDbid skill, SkillSlot slot) override;
    int GetSkillAmount(RoleId role, SkillSlot kind) override;
    SkillDbid GetSkillDbid(int index) override;
    SkillId GetSkillUid(SkillDbid skill) override { return rowOf(skill).id; }
    int GetSkillLevel(SkillDbid skill) override { return localLevel(skill); }
    void SetSkillLevel(SkillDbid skill, int level) override;
    std::string GetSkillName(SkillId id) override { return row(id).name; }
    LanguageId GetSkillNewDescrible(SkillId id) override { return row(id).description; }
    std::string GetSkillIcon(SkillId id) override { return row(id).icon; }
    std::string GetSkillDisplayPicture(SkillId id) override { return row(id).icon; }
    SkillSlot GetSkillActiveEnergy(SkillId id) override { return row(id).kind; }
    int GetSkillLocation(SkillId id) override { return row(id).location; }
    int GetSkillCD(SkillId id) override { return row(id).coolDown; }
    double GetSkillAbility(SkillId id) override;
    Pair GetSkillAttribute(SkillId id, int attribute) override;
    int GetSkillAttributeAdd(SkillId id, int attribute) override;
    int GetSkillLevelupCharLevel(SkillSlot kind, int level) override;
    int GetSkillLevelupCost(SkillSlot kind, int level) override;
    Pair GetSkillLevelupItem(SkillSlot kind, int level) override;
    void SetSkillUpList(SkillDbid skill, int op) override;
    int GetSkillUpListAmount() override { return static_cast<int>(upList_.size()); }
    SkillDbid GetSkillUpListDbid(int index) override;
    void SetSkillLevelUpDbid(SkillDbid skill) override { levelUpSkill_ = skill; }
    SkillDbid GetSkillLevelUpDbid() override { return levelUpSkill_; }
    /// Nothing reads it back.
    void SetTemporarySkillDbid(SkillDbid) override {}
    void SetEquipChangeDbid(int dbid) override { handOver_ = dbid; }
    int GetEquipChangeDbid() override { return handOver_; }

    void SendCharSkillUpInfo() override;
    void SendBattleSkillInfo(SkillDbid second, SkillDbid third, SkillDbid fourth) override;

private:
    struct Row {
        SkillId id;
        RoleId role = RoleId::None;
        SkillSlot kind = 0;
        int location = 0;
        std::string name;
        std::string icon;
        LanguageId description = 0;
        int coolDown = 0;
        int unlockLevel = 1;
        int unlockTier = 1;
        std::array<int, 2> effects{};  ///< The attributes, 1 to 7, of the two effect lines.
        void serialize(Archive& a);
        void check() const;
    };
    struct Effect {
        AttrKind kind = AttrKind::None;
        int marker = 0;
        int base = 0;
        int perLevel = 0;
    };
    using Slot = std::pair<RoleId, SkillSlot>;

    /// All zero for a skill that does not exist, or is not owned.
    const Row& row(SkillId id) const;
    const Row& rowOf(SkillDbid skill) const;
    static Effect effect(const Row& skill, int attribute);
    int localLevel(SkillDbid skill) const;
    SkillDbid localSlot(Slot slot) const;
    bool raise(const std::vector<SkillDbid>& levels);
    void dropLocalLevels();

    std::vector<Row> rows_;

    std::map<SkillDbid, int> owned_;  ///< With their levels.
    std::map<Slot, SkillDbid> slots_;

    LocalCopy<SkillDbid> localLevels_;
    LocalCopy<Slot, SkillDbid> localSlots_;
    std::vector<SkillDbid> listed_;
    std::vector<SkillDbid> upList_;
    SkillDbid levelUpSkill_;
    int handOver_ = 0;
};

}  // namespace kiv::standin
