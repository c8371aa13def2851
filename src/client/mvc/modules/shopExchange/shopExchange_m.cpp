/*
 * Turns the shop data into exchange rows, weighs their costs against what the player holds, and
 * keeps the state of an open exchange page. createItem2 reads a row and weighCosts fills in its
 * limits; createItem adds the chain check and the sort key. For stones, chainOf lists the rows
 * that make the materials, and couldExchangeAll and exchangeAll weigh them again from the deepest
 * up, passing gold and made materials on as overrides. The model rebuilds the shown table, filters
 * it into items_, sends requests for the selected row and counts the replies in settle, which then
 * refreshes the rows.
 */
#include "client/mvc/modules/shopExchange/shopExchange_m.h"

#include <algorithm>

#include "client/frame/globals.h"
#include "client/mvc/helper/global_func.h"

namespace kiv::exchange {
namespace {

/// An equipment cost is paid with the same piece at any of six stars, whose templates lie 1000 apart.
constexpr int starSteps = 6;
constexpr int starStep = 1000;

bool isCurrency(ItemId id) { return id == item::gold || id == item::diamonds; }

int shopValue(std::string_view key, ShopTableId table, GoodsUid uid, int index = 0) {
    return kivDocInfo->GetShopValueInt(key, table, uid, index);
}

/// How many exchanges the slots allow and whether each is covered, written into the row.
void weighCosts(ExchangeRow& row, const ExchangeOverrides& overrides) {
    // Stays empty until a slot with a positive need is met, so that slots asking for nothing can
    // be told apart from a limit of 0.
    std::optional<int> most;
    for (int slot = 0; slot < row.propTypeNum; ++slot) {
        ExchangeCost cost;
        cost.type = shopValue("shop_money_type", row.type, row.uid_, slot);
        cost.needNum = shopValue("shop_money_value", row.type, row.uid_, slot);
        cost.itemName = kivDocInfo->GetItemName(cost.type);
        cost.itemIconName = kivDocInfo->GetItemIcon(cost.type);
        cost.itemType = kivDocInfo->GetItemType(cost.type);
        cost.itemAmount = amountHeld(cost.type, overrides);

        if (cost.type == item::gold) {
            row.perNeedGold = cost.needNum;
        } else if (cost.itemType != ItemType::Equipment) {
            // Later slots overwrite earlier ones, so with two materials perNeedNum ends as the
            // second one's need. Code that wants the need of a certain material takes needNum from
            // propTb or propTb2.
            row.perNeedNum = cost.needNum;
        }
        if (isCurrency(cost.type)) {
            row.has_currency = true;
            row.moneyType = cost.type;
            row.currency = cost.needNum;
            row.total_currency = cost.itemAmount;
        }
        // A slot that asks for nothing is covered and sets no bound.
        if (cost.needNum > 0) {
            // The scarcest slot decides. Holding 7 where 3 are needed allows 2, and holding 10
            // where 10 are needed allows 1, so the row ends at 1.
            const int allowed = cost.itemAmount / cost.needNum;
            most = most ? std::min(*most, allowed) : allowed;
            if (cost.itemAmount < cost.needNum) {
                cost.bEnough = false;
                row.bEnoughExchangeNormal = false;
                // A stone row keeps bEnoughExchange true here even when it is short, because
                // createItem settles that by walking the chain. bEnoughExchangeNormal speaks for
                // direct payment in every table.
                if (!isStoneTable(row.type)) row.bEnoughExchange = false;
            }
        }
        // The copy for propTb has to be taken before the cost is moved into propTb2 on the next
        // line.
        if (!isCurrency(cost.type)) row.propTb.push_back(cost);
        row.propTb2.push_back(std::move(cost));
    }
    // A row without cost slots gets -1, while a row whose slots all ask for nothing gets 0.
    // Callers that count with the number clamp it or test it for being above 0.
    row.maxExchangeNum = row.propTypeNum == 0 ? -1 : most.value_or(0);
    // Gold for the full number of exchanges: 500 a time with a maximum of 4 gives 2000. Without a
    // gold slot the value stays absent, and the chain functions read that as 0.
    if (std::ranges::any_of(row.propTb2, [](const ExchangeCost& c) { return c.type == item::gold; })) {
        row.maxNeedGold = row.perNeedGold * row.maxExchangeNum;
    }
}

void sortRows(std::vector<ExchangeRow>& rows) {
    std::ranges::stable_sort(rows, [](const ExchangeRow& a, const ExchangeRow& b) {
        // The higher key comes first, which puts positive keys, the exchangeable rows, ahead of
        // negative ones. Equal keys fall back to the lower uid_, so the order does not change
        // between rebuilds.
        if (a.EnoughExchangeForSort != b.EnoughExchangeForSort)
            return a.EnoughExchangeForSort > b.EnoughExchangeForSort;
        return a.uid_ < b.uid_;
    });
}

/// Every cost of one exchange is held, counted as the red dots count it.
bool directlyAffordable(const ExchangeRow& row) { return row.bEnoughExchangeNormal && row.propTypeNum > 0; }

// What to do with a material that no row of the table gives: Check passes over it and looks at the
// row's next material, Plan stops looking at that row's materials altogether. Rows higher up go on
// with theirs in both cases.
enum class Walk { Check, Plan };

/// The rows below the target that make its materials, the target first, each row before the rows that feed it.
std::vector<ExchangeRow> chainOf(const ExchangeRow& target, Walk walk) {
    std::vector<ExchangeRow> chain{target};
    // Holds the uids from the target down to the row being visited, and not every row seen so far.
    // Only a row that would feed itself is left out; one that feeds two branches enters the chain
    // twice.
    std::vector<GoodsUid> path;
    const std::function<void(const ExchangeRow&)> visit = [&](const ExchangeRow& row) {
        path.push_back(row.uid_);
        for (const ExchangeCost& material : row.propTb) {
            const std::optional<int> producer = findExchangeItem(target.type, material.type);
            if (!producer) {
                if (walk == Walk::Plan) break;
                continue;
            }
            // Weighed against the plain account, since the walk only needs the row's identity and
            // materials. The callers weigh it again with overrides.
            ExchangeRow next = createItem2(target.type, *producer);
            // Rows that make each other's materials would lead round for ever.
            if (std::ranges::count(path, next.uid_) > 0) continue;
            chain.push_back(next);
            visit(chain.back());
        }
        path.pop_back();
    };
    visit(target);
    return chain;
}

}  // namespace

std::vector<ShopTableId> tablesOf(g_exchangeType kind) {
    switch (kind) {
        case g_exchangeType::normal: return {21, 22, 23};
        case g_exchangeType::suit: return {27, 28, 29};
        case g_exchangeType::stone: return {30, 31, 32};
        case g_exchangeType::ticket: return {37, 38, 39};
        case g_exchangeType::skill: return {40, 41, 42};
    }
    // Reached for a value outside the enumerators; the controller opens no page for an empty list.
    return {};
}

const std::vector<ShopTableId>& allTables() {
    // Repeats the numbers of tablesOf. A table added there has to be added here too, or
    // affordableTables will not look at it.
    static const std::vector<ShopTableId> tables{21, 22, 23, 27, 28, 29, 30, 31, 32, 37, 38, 39, 40, 41, 42};
    return tables;
}

bool isStoneTable(ShopTableId table) { return table >= 30 && table <= 32; }
bool isSkillTable(ShopTableId table) { return table >= 40 && table <= 42; }

int amountHeld(ItemId cost, const ExchangeOverrides& overrides) {
    // The gold override replaces the account's gold completely, so a chain step sees only what the
    // steps before it left.
    if (cost == item::gold) return overrides.gold.value_or(kivDocInfo->GetAccountGold());
    if (kivDocInfo->GetItemType(cost) == ItemType::Equipment) {
        int pieces = 0;
        // For a cost of 2001 this adds up the pieces held of 2001, 3001, 4001, 5001, 6001 and
        // 7001. Overrides play no part for equipment.
        for (int step = 0; step < starSteps; ++step)
            pieces += kivDocInfo->GetEquipNumByUid(EquipId(cost + step * starStep));
        return pieces;
    }
    const auto replaced = overrides.amounts.find(cost);
    return replaced != overrides.amounts.end() ? replaced->second : kivDocInfo->GetItemAmountByType(cost);
}

ExchangeRow createItem2(ShopTableId table, int index, const ExchangeOverrides& overrides) {
    ExchangeRow row;
    row.uid = index;
    row.type = table;
    // The uid is looked up by position, with 0 standing in the uid argument. The reads after it go
    // by uid_, so this one has to come first.
    row.uid_ = kivDocInfo->GetShopValueInt("shop_uid", table, 0, index);
    row.itemId = shopValue("shop_itemid", table, row.uid_);
    row.buy_times = shopValue("buy_times", table, row.uid_);
    row.propTypeNum = shopValue("shop_money_type_num", table, row.uid_);
    if (isSkillTable(table)) {
        // A skill row keeps the item type Plain and takes its name and icon from one shop field,
        // read once as a text id and once as a string.
        row.itemNum = 1;
        row.itemName = language(shopValue("shop_resource_name", table, row.uid_));
        row.itemIconName = kivDocInfo->GetShopValueString("shop_resource_name", table, row.uid_);
    } else {
        row.itemNum = shopValue("shop_item_num", table, row.uid_);
        row.itemType = kivDocInfo->GetItemType(row.itemId);
        row.itemName = kivDocInfo->GetItemName(row.itemId);
        row.itemIconName = kivDocInfo->GetItemIcon(row.itemId);
    }
    row.equipPart = kivDocInfo->GetEquipPart(EquipId(row.itemId));
    row.equipStar = kivDocInfo->GetLocalEquipStar(EquipId(row.itemId));
    if (row.itemType != ItemType::Equipment) row.color = kivDocInfo->GetItemColour(row.itemId);
    // Counts equipment at exactly this id, unlike amountHeld, which adds up six stars for a cost.
    row.itemAmount = row.itemType == ItemType::Equipment ? kivDocInfo->GetEquipNumByUid(EquipId(row.itemId))
                                                         : kivDocInfo->GetItemAmountByType(row.itemId);
    // Comes after type, uid_ and propTypeNum are set, because weighCosts reads the slots through
    // them.
    weighCosts(row, overrides);
    return row;
}

ExchangeRow createItem(ShopTableId table, int index) {
    ExchangeRow row = createItem2(table, index);
    // Until here a stone row counts as exchangeable whatever it costs; the chain check is what can
    // take that away.
    if (isStoneTable(table) && !couldExchangeAll(row)) row.bEnoughExchange = false;
    const int key = row.itemType == ItemType::Equipment ? row.equipStar : row.color;
    // A row of star 5 gets 5 when it can be exchanged and -5 when it cannot. Rows that cannot
    // therefore run from low to high, -3 before -5, and a key of 0 is the same either way.
    row.EnoughExchangeForSort = row.bEnoughExchange ? key : -key;
    return row;
}

std::vector<ExchangeRow> fillMap(ShopTableId table) {
    std::vector<ExchangeRow> rows;
    const int count = kivDocInfo->GetShopValueInt("shop_num", table);
    for (int index = 0; index < count; ++index) rows.push_back(createItem(table, index));
    sortRows(rows);
    return rows;
}

bool tableHasAffordable(ShopTableId table) {
    const int count = kivDocInfo->GetShopValueInt("shop_num", table);
    for (int index = 0; index < count; ++index) {
        const ExchangeRow row = createItem2(table, index);
        // Uses createItem2, so a stone that only its chain can pay for does not count here. Nor
        // does a row without cost slots.
        if (directlyAffordable(row) && !row.spent()) return true;
    }
    return false;
}

std::set<ShopTableId> affordableTables() {
    std::set<ShopTableId> tables;
    for (const ShopTableId table : allTables()) {
        if (tableHasAffordable(table)) tables.insert(table);
    }
    return tables;
}

int CouldExchangeMaxEquip() {
    int best = 0;
    for (const g_exchangeType kind : {g_exchangeType::normal, g_exchangeType::suit, g_exchangeType::ticket}) {
        for (const ShopTableId table : tablesOf(kind)) {
            const int count = kivDocInfo->GetShopValueInt("shop_num", table);
            for (int index = 0; index < count; ++index) {
                const ExchangeRow row = createItem2(table, index);
                if (directlyAffordable(row)) best = std::max(best, row.equipStar);
            }
        }
    }
    return best;
}

std::optional<int> findExchangeItem(ShopTableId table, ItemId item) {
    const int count = kivDocInfo->GetShopValueInt("shop_num", table);
    for (int index = 0; index < count; ++index) {
        const GoodsUid uid = kivDocInfo->GetShopValueInt("shop_uid", table, 0, index);
        if (shopValue("shop_itemid", table, uid) == item) return index;
    }
    return std::nullopt;
}

bool couldExchangeAll(const ExchangeRow& target) {
    if (!isStoneTable(target.type)) return false;
    const std::vector<ExchangeRow> chain = chainOf(target, Walk::Check);
    int committed = 0;
    ExchangeOverrides overrides;
    std::optional<int> count;
    // Backwards through the chain, so that a material has been made and noted in the overrides
    // before the row that uses it is weighed.
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        const int goldLeft = kivDocInfo->GetAccountGold() - committed;
        // With no gold left the walk ends before this row. If the target has not been reached by
        // then, count is still empty and the answer is false.
        if (goldLeft <= 0) break;
        overrides.gold = goldLeft;
        // The row in the chain was weighed against the account alone, so it is read again with the
        // gold left and the materials made so far.
        const ExchangeRow row = createItem2(target.type, step->uid, overrides);
        // Lifts the -1 of a row without cost slots to 0, which would otherwise lower the amount
        // noted below.
        const int made = std::max(row.maxExchangeNum, 0);
        if (row.uid_ == target.uid_) {
            count = made;
        } else {
            committed += row.maxNeedGold.value_or(0);
            // With 3 held and 2 made, the row above may count on 5.
            overrides.amounts[row.itemId] = made + kivDocInfo->GetItemAmountByType(row.itemId);
        }
    }
    return count.value_or(0) > 0;
}

ExchangePlan exchangeAll(const ExchangeRow& target) {
    ExchangePlan plan;
    if (target.propTypeNum == 0) return plan;
    const std::vector<ExchangeRow> chain = chainOf(target, Walk::Plan);
    // Goes by position because position 1, the first row found below the target, is needed for
    // allItemNum. Deeper rows come first, as in couldExchangeAll.
    for (int position = static_cast<int>(chain.size()) - 1; position >= 0; --position) {
        const int goldLeft = kivDocInfo->GetAccountGold() - plan.allCostGold;
        if (goldLeft <= 0) break;
        // Gold spent by lower steps is gone for this one. With 1000 in the account and a lower
        // step that takes 3 times 100, the next row is weighed with 700.
        const ExchangeRow row = createItem2(target.type, chain[position].uid, {goldLeft, plan.itemNumTb});
        const int made = std::max(row.maxExchangeNum, 0);
        plan.allCostGold += row.maxNeedGold.value_or(0);
        if (row.uid_ == target.uid_) {
            // The target's entry holds only what is made, while the lower rows add what was
            // already held for the row above to use.
            plan.itemNumTb[row.itemId] = made;
            plan.count = made;
        } else {
            plan.itemNumTb[row.itemId] = made + kivDocInfo->GetItemAmountByType(row.itemId);
        }
        // A step that makes nothing is left out, so the number of entries is also the number of
        // requests sendPlan will send.
        if (made > 0) plan.exchangeNumArr.push_back({row.uid_, made});
        if (position == 1) plan.allItemNum = plan.itemNumTb[row.itemId];
    }
    // Nothing below the target can be made, so the preview shows what is held of its first
    // material.
    if (chain.size() == 1 && !target.propTb.empty()) plan.allItemNum = amountHeld(target.propTb.front().type);
    return plan;
}

}  // namespace kiv::exchange

namespace kiv {

shopExchangeModel::shopExchangeModel(g_exchangeType kind, ShopTableId table) : mainType_(kind), tagType_(table) {
    rebuild();
    // No filtering is needed, as filterType_ starts at all.
    items_ = itemsMap_[tagType_];
}

void shopExchangeModel::rebuild() {
    // Only the shown table is read anew, while the set of affordable tables is worked out over
    // every table, since a purchase can change what the others allow.
    itemsMap_[tagType_] = exchange::fillMap(tagType_);
    checkAllTypesIsCouldExchange();
}

void shopExchangeModel::updateItemsData() {
    rebuild();
    filterEquipsByType(filterType_);
}

void shopExchangeModel::setItemsByType(ShopTableId table) {
    // Must be set before rebuild, which reads the table from tagType_.
    tagType_ = table;
    rebuild();
    filterEquipsByType(g_shopExchangeFilterType::all);
}

// The selection keeps its position while the list changes under it. The same position can then
// mean another row, or the empty row when it lies past the end.
void shopExchangeModel::filterEquipsByType(g_shopExchangeFilterType filter) {
    filterType_ = filter;
    items_.clear();
    for (const ExchangeRow& row : itemsMap_[tagType_]) {
        // Compares the raw numbers of two enums, so the filter values have to keep the numbers of
        // the equipment parts.
        if (filter == g_shopExchangeFilterType::all || raw(row.equipPart) == raw(filter)) items_.push_back(row);
    }
}

void shopExchangeModel::setSelectedIndex(int position) {
    selectedIndex_ = position;
    // Starts at one exchange, or at 0 when none can be paid. The -1 of a row without costs gives 0
    // as well.
    curExchangeNum_ = getItemData().maxExchangeNum > 0 ? 1 : 0;
}

// A uid that the filtered list does not hold leaves the selection and the count as they were.
void shopExchangeModel::setSelectedIndexByUid(GoodsUid uid) {
    for (int position = 1; position <= std::ssize(items_); ++position) {
        if (items_[position - 1].uid_ == uid) return setSelectedIndex(position);
    }
}

const ExchangeRow& shopExchangeModel::getItemData() const {
    static const ExchangeRow none;
    // The starting position -1 gives the empty row, whose maxExchangeNum of -1 stops addBuyNum
    // from counting up.
    return selectedIndex_ >= 1 && selectedIndex_ <= std::ssize(items_) ? items_[selectedIndex_ - 1] : none;
}

int shopExchangeModel::getCurExchangeNum() {
    // Raises a count left at 0 once a refresh has made the row payable.
    if (curExchangeNum_ <= 0 && getItemData().maxExchangeNum > 0) curExchangeNum_ = 1;
    return curExchangeNum_;
}

bool shopExchangeModel::minusBuyNum() {
    if (curExchangeNum_ <= 1) return false;
    --curExchangeNum_;
    return true;
}

bool shopExchangeModel::addBuyNum() {
    if (curExchangeNum_ >= getItemData().maxExchangeNum) return false;
    ++curExchangeNum_;
    return true;
}

bool shopExchangeModel::sendDirect() {
    const ExchangeRow& row = getItemData();
    // The uid test catches the empty row, whose bEnoughExchangeNormal is true by default.
    if (!row.bEnoughExchangeNormal || row.uid_ == 0) return false;
    const int count = getCurExchangeNum();
    // The order keeps its own copy of the row, because the reply rebuilds items_. One request
    // carries the whole count, so one reply settles it.
    order_ = ExchangeOrder{row, count, 1};
    serverMsgTime_ = 0;
    kivSocket->sendShopBuyMessage(tagType_, row.uid_, count);
    return true;
}

shopExchangeModel::PlanSent shopExchangeModel::sendPlan() {
    const ExchangeRow& row = getItemData();
    if (plan_.exchangeNumArr.empty()) return PlanSent::Empty;
    // Without a step for the target's item the requests would only convert materials and never
    // give the selected row, so the plan is not sent.
    const bool reachesTarget = std::ranges::any_of(plan_.exchangeNumArr, [&](const ExchangeStep& step) {
        return kivDocInfo->GetShopValueInt("shop_itemid", tagType_, step.uid_) == row.itemId;
    });
    if (!reachesTarget) return PlanSent::Refused;
    order_ = ExchangeOrder{row, curExchangeNum_, static_cast<int>(plan_.exchangeNumArr.size())};
    serverMsgTime_ = 0;
    // The order matters: a later step spends what the earlier ones make.
    for (const ExchangeStep& step : plan_.exchangeNumArr) kivSocket->sendShopBuyMessage(tagType_, step.uid_, step.num);
    return PlanSent::Sent;
}

std::optional<ExchangeOrder> shopExchangeModel::settle() {
    if (!order_) return std::nullopt;
    // For a plan of 3 requests the first two replies return nothing and the third completes the
    // order.
    if (++serverMsgTime_ < order_->replies) return std::nullopt;
    std::optional<ExchangeOrder> done = std::move(order_);
    // A moved-from optional still holds a value, so without the reset buying() would stay true.
    order_.reset();
    updateItemsData();
    return done;
}

}  // namespace kiv
