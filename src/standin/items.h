#pragma once

#include "core/items.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The account resources beside gold and diamonds. All of them can be granted, counted and paid like items.
namespace resource {
inline constexpr ItemId crystals = 2;
inline constexpr ItemId stamina = 3;
inline constexpr ItemId vipExp = 4;
inline constexpr ItemId guildMerit = 6;
inline constexpr ItemId honour = 7;
inline constexpr ItemId experience = 8;
}  // namespace resource

struct ItemRow {
    ItemId id = 0;
    std::string name;
    std::string description;
    std::string icon;
    ItemType type = ItemType::Plain;
    ItemSortType sort = ItemSortType::None;
    int colour = 2;
    int sale = 0;
    int exp = 0;
    Pair effect;
    /// The sources that no drop list, shop table or chest reveals.
    std::vector<SourceType> sources;

    void serialize(Archive& a);
    void check() const;
};

/// The item table, the currencies and the bag. Amounts and costs are {id, amount} pairs.
class Items : public Topic, public virtual ItemData, public virtual ItemRequests {
public:
    static constexpr int staminaCap = 120;
    static constexpr int secondsPerStamina = 360;

    explicit Items(World& world) : Topic(world, "items") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void start() override;
    void update() override;

    bool exists(ItemId id) const;
    /// The confirmed amount of an item or a resource.
    int count(ItemId id) const;
    /// An id may stand in the list more than once; zero pairs cost nothing.
    bool canPay(const std::vector<Pair>& costs) const;
    /// Takes all of the costs or, answering false, nothing.
    bool pay(const std::vector<Pair>& costs);
    /// Gives anything that has an id: experience, equipment and partner cards go on to their topics.
    void grant(ItemId id, int amount);
    void grant(const std::vector<Pair>& rewards);
    /// Whether `grant` would take all of these without holding an amount at its cap. Experience, pieces and partners
    /// have no such cap.
    bool canHold(const std::vector<Pair>& gains) const;
    bool bagFull() const;
    /// Drops what local setters wrote for this item.
    void forgetLocal(ItemId id);
    /// Dispatches the event of each currency that has changed since the last call.
    void flushCurrencyEvents();

    ItemType GetItemType(ItemId item) override;
    ItemSortType GetItemSortType(ItemId item) override;
    std::string GetItemName(ItemId item) override;
    std::string GetItemDescrible(ItemId item) override;
    std::string GetItemIcon(ItemId item) override;
    int GetItemColour(ItemId item) override;
    int GetItemDuang(ItemId item) override;
    int GetItemSaleValue(ItemId item) override;
    Pair GetItemEffectTypeandValue(ItemId item) override;
    int GetItemExp(ItemId stone) override;
    int GetItemRoleExp(ItemId item) override;
    int GetItemResourseGuideAmount(ItemId item) override;
    ResourceGuide GetItemResourseGuide(ItemId item, int index) override;
    int GetAccountGold() override;
    int GetAccountDiamond() override;
    int GetAccountCrystal() override;
    Pair GetAccountEnergy() override;
    int GetKnapsackItemAmount() override;
    ItemDbid GetItemDbid(int index) override;
    ItemDbid GetItemDbidById(ItemId item) override;
    ItemId GetItemIdByDbid(ItemDbid stack) override;
    int GetItemAmount(ItemDbid stack) override;
    int GetItemAmountByType(ItemId item) override;
    void SetAccountGold(int gold) override;
    void setLocalItemAmount(ItemId item, int amount) override;

    void sendSellItem(ItemDbid stack, int count, SellMode mode) override;
    void sendUseItemMessage(ItemId item, int count, UseMode mode) override;

private:
    const ItemRow& row(ItemId id) const;
    void addGeneratedRows() const;
    const std::vector<ResourceGuide>& sourcesOf(ItemId id);
    std::vector<ResourceGuide> findSources(ItemId id);
    bool shopSells(int table, ItemId id);
    void declareKnobs();
    void setCount(ItemId id, std::int64_t amount);
    void regenerateStamina();
    int localCount(ItemId id) const { return local_.get(id, count(id)); }
    std::vector<Pair> held(ItemRange range) const;
    bool sell(const std::vector<Pair>& goods);
    bool use(const std::vector<Pair>& goods);

    /// Partner rows join on first use, when the partners' tables have been read too.
    mutable std::map<ItemId, ItemRow> rows_;
    mutable bool generated_ = false;
    std::map<ItemId, std::vector<ResourceGuide>> sources_;

    std::map<ItemId, int> amounts_;
    /// When the stamina point now regenerating was begun.
    std::int64_t staminaSince_ = 0;

    LocalCopy<ItemId> local_;
    std::set<ItemId> changedCurrencies_;
    std::vector<ItemId> listed_;
};

}  // namespace kiv::standin
