/*
 * Small helpers that screens share: some open a popup or dialog, such as a refusal or an offer of
 * stamina, and the others turn ids, dates, ranks and text into values to show.
 */
#include "client/frame/helpers.h"

#include <map>

#include "client/frame/globals.h"
#include "client/home/home.h"
#include "client/shop/shop.h"
#include "client/widgets/dialog.h"
#include "client/widgets/toasts.h"

namespace kiv {

void ShowNoCompleted(NoCompletedCode code) { showCentred(createGeneralNoCompleted(code), DlgLayerZ + 99999); }

void refuse(NoCompletedCode code) {
    playSound("UI_error");
    ShowNoCompleted(code);
}

void AddVitalityTips() {
    // Runs from the last id down, so the highest stamina item held is offered, and the shop only
    // when none is held.
    for (ItemId id = item::staminaItems.last; id >= item::staminaItems.first; --id) {
        if (kivDocInfo->GetItemAmountByType(id) > 0) {
            showDialog(CreateUseVitalityTips(id));
            return;
        }
    }
    showDialog(CreateShopBuyVitLayer(StaminaOffer::RanShort));
}

RewardLines GetItemInfoByItemInfo(const std::vector<Pair>& rewards) {
    RewardLines lines;
    for (const auto& [id, amount] : rewards) {
        lines.push_back(
            {id, kivDocInfo->GetItemIcon(id), amount, kivDocInfo->GetItemName(id), kivDocInfo->GetItemType(id)});
    }
    return lines;
}

NodePtr createTouchSwallowLayer() {
    auto layer = makeNode<Node>();
    layer->swallowTouches();
    return layer;
}

int CountTimeRankForEliteandBattle(ServerDate date) {
    const ServerDate today = kivDocInfo->GetInfoGMTTime();
    // Dividing by 100 drops the day digits. Within one month plain subtraction counts days: the
    // 15th less the 12th gives 3. Across months it would not, so another month, like a later day,
    // gives daysBeyondThisMonth.
    const bool sameMonth = date / 100 == today / 100;
    return sameMonth && date <= today ? today - date : daysBeyondThisMonth;
}

int ConvertScoreAndCrystal(int, int rank) {
    // The score plays no part. Ranks outside 1 to 100 get 20; at the edges, rank 10 gives 300, 11
    // gives 200 and 51 gives 100.
    if (rank < 1 || rank > 100) return 20;
    if (rank == 1) return 500;
    if (rank <= 10) return 300;
    return rank <= 50 ? 200 : 100;
}

int ChangeAttandPicutre(int gameStatsId) {
    static const std::map<int, int> pictures{
        {0, 6},   {2, 3},   {3, 2},   {4, 4},   {5, 8},   {6, 10},  {7, 9},   {8, 11},  {9, 7},   {10, 5},
        {13, 12}, {14, 13}, {15, 14}, {16, 23}, {17, 24}, {20, 25}, {21, 26}, {22, 19}, {23, 20}, {24, 15},
        {25, 16}, {26, 17}, {27, 18}, {37, 21}, {38, 22}, {54, 3},  {55, 2},  {56, 4},  {57, 6},
    };
    const auto found = pictures.find(gameStatsId);
    // An id that the table lacks gets picture 1.
    return found == pictures.end() ? 1 : found->second;
}

std::optional<std::vector<std::string>> SExplode(std::string_view separator, std::string_view text) {
    // An empty separator gives no list at all, which callers can tell from a list of parts.
    if (separator.empty()) return std::nullopt;
    return split(text, separator);
}

}  // namespace kiv
