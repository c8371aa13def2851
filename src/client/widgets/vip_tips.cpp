/*
 * Shows a VIP notice for one `VipTipsKind`: a line of advice and, for a daily limit, the used and
 * allowed counts. `contentOf` turns the kind into text ids and the used count, and the dialog then
 * looks up the allowed count through `vipRight`. OK replaces the notice with one of two dialogs,
 * depending on whether `CheckAllItemVipExp` finds anything, while Close sends `show3D`.
 */
#include "client/home/home.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

/// A daily limit that has been reached.
struct Allowance {
    LanguageId caption;
    int used;
    VipRightKind right;
};

struct VipTipsContent {
    LanguageId advice = 0;  ///< 0 for an unknown kind.
    std::optional<Allowance> allowance = {};
};

// Kinds that return advice alone leave `allowance` empty, which hides the row of counts. A kind
// outside the switch falls through to advice 0.
VipTipsContent contentOf(VipTipsKind kind) {
    using Right = VipRightKind;
    // A lambda, so the core is asked only when the chosen kind needs the count. Shop 0 serves the
    // market and shop 1 the VIP shop.
    const auto refreshes = [](int shop) { return kivDocInfo->GetShopValueInt("shop_refresh_count", shop); };
    // Counts the resets of the stage in `DefaultCastleId`, which must therefore be set before the
    // notice is built.
    const auto stageResets = [] { return kivDocInfo->GetCastleResetTimes(globals.DefaultCastleId); };
    switch (kind) {
        case VipTipsKind::StaminaPurchases:
            return {5468, {{5467, kivDocInfo->GetStaminaBuyedNum(), Right::StaminaPurchases}}};
        case VipTipsKind::GoldPurchases: return {5470, {{5469, kivDocInfo->GetGoldBuyedNum(), Right::GoldPurchases}}};
        case VipTipsKind::NoEliteResets: return {5471};
        case VipTipsKind::EliteResets: return {5473, {{5472, stageResets(), Right::EliteResets}}};
        case VipTipsKind::NoWorldBossResets: return {5474};
        case VipTipsKind::WorldBossResets: return {5476, {{5475, stageResets(), Right::WorldBossResets}}};
        case VipTipsKind::MarketRefreshes: return {5479, {{5478, refreshes(0), Right::MarketRefreshes}}};
        case VipTipsKind::Sweep: return {5480};
        case VipTipsKind::MultiSweep: return {5481};
        case VipTipsKind::BuyPolishMaterials: return {5482};
        case VipTipsKind::Crush: return {5506};
        case VipTipsKind::VipShop: return {5395};
        case VipTipsKind::DoubleChallengeResets: return {21084};
        case VipTipsKind::VipShopRefreshes: return {5479, {{5478, refreshes(1), Right::VipShopRefreshes}}};
        case VipTipsKind::VersusResets: return {5705, {{5704, resetsToday(castle::versus), Right::VersusResets}}};
    }
    return {};
}

class VipTips final : public Dialog {
public:
    explicit VipTips(VipTipsKind kind) : Dialog("GeneralVipTips") {
        const auto [advice, allowance] = contentOf(kind);
        if (advice != 0) label("labelTip2").setText(language(advice));
        if (kind == VipTipsKind::VipShop) label("labelTip3").setText(language(5617));
        if (allowance) {
            const int allowed = vipRight(allowance->right);
            label("labelTip1").setText(language(allowance->caption));
            // Two used of three allowed reads "2/3".
            label("labelTip4").setText(format("%d/%d", allowance->used, allowed));
        }
        // For an unknown kind the row keeps the visibility that the layout gave it.
        if (advice != 0) node("rowAllowance").setVisible(allowance.has_value());
        reflow();

        bind("pressedGeneralVipTipsOk", [this] {
            playSound("UI_click_pop");
            dismissAtOnce();
            showDialog(CheckAllItemVipExp().empty() ? CreateWonderfulActivityVipTip() : CreateItemVipUse());
        });
        bind("pressedGeneralVipTipsClose", [this] {
            playSound("UI_close");
            dismissAtOnce();
            dispatch(event::show3D);
        });
    }
};

}  // namespace

NodePtr CreateGeneralVipTips(VipTipsKind kind) { return makeNode<VipTips>(kind); }

}  // namespace kiv
