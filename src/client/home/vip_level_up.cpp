/*
 * Shows a gain of VIP experience as a bar that fills level by level. The constructor lays out the
 * old level and experience, and a few frames later climb walks the level table with the old
 * experience plus the gain. It queues one full fill for each level passed and a last fill to the
 * remaining share, and sets the figures at once while the bar still runs. The functions at the end
 * compute the bar's share, the recharge figure and the badge's picture name.
 */
#include "client/home/home.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr double fillSeconds = 0.5;
/// By then the core has answered a use that was sent as the display opened.
constexpr int animationFrame = 5;

int need(int level) { return kivDocInfo->GetVipLevelExp(level); }

class VipLevelUp final : public Dialog {
public:
    VipLevelUp(int level, int exp, int gain) : Dialog("VipLevelUp"), bar_(bar("nodeVipBar")) {
        play("Open");
        label("labelRecharge").setText(language(5265));
        label("labelBecome").setText(language(5266));
        showBadges(level);
        showFigures(need(level), exp, need(level) > exp);
        bar_.setPercent(vipBarShare(need(level), exp));

        onTapAnywhere([this] {
            dispatch(event::closeVipLevel);
            dismissAtOnce();
        });
        onFrame(*this, animationFrame, [this, level, total = exp + gain] { climb(level, total); });
    }

private:
    void climb(int level, int exp) {
        std::vector<Action> fills;
        // With needs of 100 and 300 and a total of 150, one level passes and 50 is left over. The
        // level test comes first because a need of 0 at the top would otherwise keep the loop
        // going.
        while (level < maxVipLevel && need(level) <= exp) {
            exp -= need(level++);
            fills.push_back(act::fillTo(fillSeconds, 100));
            fills.push_back(act::call([this] { bar_.setPercent(0); }));
        }
        int needed = need(level);
        if (!fills.empty()) {
            play("LevelUp");
            showBadges(level);
            // After a level change the figures come from kivDocInfo, not from the walk above.
            needed = need(kivDocInfo->GetVipLevel());
            exp = kivDocInfo->GetVipExp();
        }
        // The top level needs nothing more, and shows as full.
        fills.push_back(act::fillTo(fillSeconds, needed == 0 ? 100 : vipBarShare(needed, exp)));
        bar_.run(act::sequence(std::move(fills)));
        showFigures(needed, exp, needed != 0);
    }

    void showBadges(int level) {
        setPicture(node("nodeNowVipLevel"), vipLevelBadge(level));
        setPicture(node("nodeNowVipLevel1"), vipLevelBadge(level));
        setPicture(node("nodeNextLevel"), vipLevelBadge(std::min(level + 1, maxVipLevel)));
    }

    void showFigures(int needed, int exp, bool withCount) {
        label("labelExpInfo").setText(withCount ? format("%d/%d", exp, needed) : " ");
        label("labelRechargeNum").setText(vipAmountToRecharge(needed, exp));
    }

    ProgressBar& bar_;
};

}  // namespace

NodePtr CreateVipLevelUp(int oldLevel, int oldExp, int gain) { return makeNode<VipLevelUp>(oldLevel, oldExp, gain); }

int vipAmountToRecharge(int need, int have) {
    const int missing = need - have;
    if (need == 0 || missing <= 0) return 1;
    return missing % 10 == 0 ? missing : missing + 1;
}

float vipBarShare(int need, int have) {
    // A need of 0 is sorted out before the division. 50 of 300 gives about 16.7, and an excess
    // stops at 100.
    return need == 0 ? 0 : std::min(100.0f * static_cast<float>(have) / static_cast<float>(need), 100.0f);
}

std::string vipLevelBadge(int level) { return format("ic_vip_lv_cn_%d.png", level); }

}  // namespace kiv
