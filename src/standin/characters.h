#pragma once

#include "core/characters.h"
#include "standin/attributes.h"
#include "standin/topic.h"

namespace kiv::standin {

struct Character {
    RoleId role = RoleId::None;
    int level = 1;
    int exp = 0;  ///< Within the level.
    CareerId career = 1;

    void serialize(Archive& a);
};

/// The account's up to three characters: their levels and careers.
class Characters : public Topic, public virtual CharacterData, public virtual CharacterRequests {
public:
    static constexpr int maxLevel = 100;
    static constexpr int careersPerClass = 5;

    explicit Characters(World& owner) : Topic(owner, "characters") {}

    void load() override;
    void serialize(Archive& a) override {
        a("name", playerName_)("current", current_, {raw(RoleId::None), raw(allRoles.back())})("characters",
                                                                                               characters_);
    }
    void seed(Profile profile) override;

    const std::vector<Character>& all() const { return characters_; }
    const Character* find(RoleId role) const;
    /// The class being played; `None` before the first character.
    RoleId currentRole() const { return current_; }
    /// The level of the character being played, and of the highest one.
    int level() const;
    int highestLevel() const;
    const std::string& playerName() const { return playerName_; }

    /// Adds a character with its first weapon and skills, and makes it the one being played. The first one names
    /// the player.
    void create(RoleId role, const std::string& name);
    /// Gives the character being played experience, up to its career's level cap. Returns the levels gained.
    int addExp(int amount);
    /// The waiting experience items, for the partners' level-up request to copy.
    const std::vector<ItemId>& pendingExpItems() const { return pendingExpItems_; }

    static CareerId firstCareer(RoleId role) { return (raw(role) - 1) * careersPerClass + 1; }
    static int tier(CareerId career) { return (career - 1) % careersPerClass + 1; }
    static int levelCap(CareerId career) { return 20 * tier(career); }
    /// What level and career alone give.
    Attributes baseAttributes(const Character& character) const;

    int GetLevelSumExp(int level) override;
    void SetRoleUnUpLevel(RoleId role, int level) override;
    double GetStrengthAdd(int level, RoleId role) override { return byLevel(AttrKind::Strength, level, role); }
    double GetDexterityAdd(int level, RoleId role) override { return byLevel(AttrKind::Dexterity, level, role); }
    double GetIntelligenceAdd(int level, RoleId role) override { return byLevel(AttrKind::Intelligence, level, role); }
    double GetStaminaAdd(int level, RoleId role) override { return byLevel(AttrKind::Stamina, level, role); }
    void SetRoleExpAddItemList(ItemId item, int op) override;
    int GetRoleExpAddListAmount() override { return static_cast<int>(pendingExpItems_.size()); }
    ItemId GetRoleExpAddListId(int index) override;
    std::string getCurrentTitle(CareerId career) override { return careerRow(career).title; }
    std::string getChangeJobIconModel(int index) override;
    int getChangeJobNeedLevel(CareerId career) override;
    Pair getChangeJobMaterial(CareerId career, int index) override;
    SkillId getChangeJobNextSkill(CareerId career) override;
    int GetChangeJobImprove(CareerId career) override;
    Pair GetMotionAction(int set, int motion) override;

    void SendChangePlayerRole(RoleId role, bool notify) override;
    void SendRoleLevelUpInfo(RoleId role) override;
    void SendChangeJobInfo(int slot, CareerId career) override;

private:
    struct CareerRow {
        std::string title;
        std::vector<Pair> materials;  ///< What leaving it for the next one costs.
        void serialize(Archive& a) { a("title", title)("materials", materials); }
    };
    struct GrowthRow {
        AttrKind kind{};
        std::array<double, 3> start{};  ///< By class.
        std::array<double, 3> perLevel{};
        void serialize(Archive& a) { a("kind", kind)("start", start)("perLevel", perLevel); }
        void check() const;
    };

    Character* edit(RoleId role);
    int addExp(Character& character, int amount);
    const CareerRow& careerRow(CareerId career) const;
    double byLevel(AttrKind kind, int level, RoleId role) const;

    std::vector<CareerRow> careers_;
    std::vector<GrowthRow> growth_;

    std::string playerName_;
    RoleId current_ = RoleId::None;
    std::vector<Character> characters_;

    std::vector<ItemId> pendingExpItems_;
};

}  // namespace kiv::standin
