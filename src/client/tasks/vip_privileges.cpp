/*
 * Shows what each VIP level adds, one level to a page, under a header with the player's own level
 * and progress. The constructor reads the player's level once for the header and the starting
 * page; after that the two page buttons call show, which sets page_ and redraws whatever depends
 * on it. The list comes from privilegeLines, which compares the rights of two neighbouring levels
 * and needs no dialog to run.
 */
#include "client/tasks/vip_privileges.h"
#include "client/home/home.h"
#include "client/mvc/helper/global_func.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr int firstPage = 1;
constexpr int lastPage = maxVipLevel;
/// The rights that a page compares; the last right has no words and is never listed.
constexpr int listedRights = 23;
/// The words of the header line and of each right, by right number from 0.
constexpr std::array<LanguageId, listedRights + 1> privilegeTexts{5276, 5267, 5268, 5269, 5270, 5271, 5272, 5273,
                                                                  5274, 5293, 5294, 5295, 5296, 5297, 5298, 5299,
                                                                  5300, 5502, 5658, 5616, 5650, 5651, 5703, 5702};
constexpr int headerNumber = 0;
// The numbers 100 and 101 lie outside the rights' own 1 to 23, so a fixed line cannot be taken for
// a right.
constexpr int closingNumber = 100;
constexpr int openingNumber = 101;
// The page is added to the id, so the texts must stay consecutive by level: page 3 closes with
// 5522 and opens with 5532.
constexpr LanguageId closingTexts = 5519;  // + the page
constexpr LanguageId openingTexts = 5529;  // + the page
constexpr RowListLayout lineList{.rowHeight = 20, .rowX = 40, .top = 10, .spareRows = 1};
constexpr double effectFrameSeconds = 0.05;
constexpr int effectFrames = 19;
constexpr int particleZ = 10;
constexpr double particleSeconds = 2.2;

// A level out of range counts as 0 and is not clamped to the nearest end.
int levelShown(int level) { return level < 0 || level > maxVipLevel ? 0 : level; }

class VipPrivileges final : public Dialog {
public:
    VipPrivileges() : Dialog("WonderfulActivityVipTip") {
        play("source");
        const int level = levelShown(kivDocInfo->GetVipLevel());
        showHeader(level);
        // Opens on the level that the player can reach next: level 4 opens page 5. At the top
        // level there is no next one, so the last page opens.
        show(level < maxVipLevel ? level + 1 : lastPage);

        Node& sparks = node("nodeParticle").add(makeNode<Particles>("duang_ui_gz_01.plist"), particleZ);
        sparks.run(act::sequence({act::delay(particleSeconds), act::removeSelf()}));
        // The animation is copied out of the cache, so the delay set below changes this copy and
        // not the cached one.
        FrameAnimation glow = *GetCacheAnimation("duang_ui_chongzhi.plist", "duang_ui_chongzhi_", effectFrames);
        glow.delay = effectFrameSeconds;
        node("spriteEffect").run(act::forever(act::animate(glow)));

        bind("pressedWonderfulActivityVipTipClose", [this] {
            playSound("UI_close");
            dispatch(event::show3D);
            dismissAtOnce();
        });
        bind("pressedGoRecharge", [] {
            playSound("UI_entershop");
            openShopHub(g_buyMainType::recharge, raw(g_baseRechargeType::normal));
        });
        bind("pressedLastVipInfo", [this] {
            playSound("UI_zhucaidanqiehuan");
            // Pages wrap round: back from the first page leads to the last, and the next button
            // does the reverse.
            show(page_ == firstPage ? lastPage : page_ - 1);
        });
        bind("pressedNextVipInfo", [this] {
            playSound("UI_zhucaidanqiehuan");
            show(page_ == lastPage ? firstPage : page_ + 1);
        });
    }

private:
    void showHeader(int level) {
        setPicture(node("nodeNowVipLevel"), vipLevelBadge(level));
        setPicture(node("nodeNextLevel"), vipLevelBadge(std::min(level + 1, maxVipLevel)));
        node("nodeRechargeAgain").setVisible(level < maxVipLevel);
        const int exp = kivDocInfo->GetVipExp();
        const int need = kivDocInfo->GetVipLevelExp(level);
        label("labelRechargeNum").setText(vipAmountToRecharge(need, exp));
        label("labelRecharge").setText(language(5265));
        label("labelBecome").setText(language(5266));
        // Progress is worded only while some is still needed: need 120 and exp 45 read "45/120". A
        // need of 0, or one already reached, leaves a blank.
        const bool counting = need > 0 && need > exp;
        label("labelExpInfo").setText(counting ? format("%d/%d", exp, need) : " ");
        // A need that is reached fills the bar; the other cases, a need of 0 among them, are left
        // to vipBarShare. The top level overrides both with a full bar.
        const float share = need > 0 && need <= exp ? 100 : vipBarShare(need, exp);
        bar("nodeVipBar").setPercent(level >= maxVipLevel ? 100 : share);
    }

    // A page out of range becomes the first. page_ is set before anything else because the badge,
    // the arrows, the level words and the list are all taken from it.
    void show(int page) {
        page_ = page < firstPage || page > lastPage ? firstPage : page;
        setPicture(node("nodeVipLevel"), vipLevelBadge(page_));
        node("nodeLeftArrow").setVisible(page_ > firstPage);
        node("nodeRightArrow").setVisible(page_ < lastPage);
        setPicture(node("nodeLastVipLevel"), levelWord(page_ - 1));
        setPicture(node("nodeNextVipLevel"), levelWord(page_ + 1));

        std::vector<NodePtr> lines;
        for (const PrivilegeLine& line : privilegeLines(page_)) {
            lines.push_back(CreateVipTipTape(line.style, line.number, line.value, line.text));
        }
        fillRowList(node("nodeList"), std::move(lines), lineList);
    }

    // The neighbours of a page may lie outside the levels: on the last page, page_ + 1 exceeds
    // maxVipLevel and takes the picture for 0.
    static std::string levelWord(int level) {
        return format("ic_vip_txt_lv_cn_%d.png", level < 0 || level > maxVipLevel ? 0 : level);
    }

    int page_ = firstPage;
};

}  // namespace

// Two passes' worth of results are gathered in one loop, so new rights come before raised ones and
// each group keeps the order of its kinds. A right going from 0 to 2 is new and one from 2 to 5 is
// raised; one that stays at 5 or drops is left out.
std::vector<PrivilegeLine> privilegeLines(int page) {
    std::vector<PrivilegeLine> fresh, raised;
    for (int kind = 0; kind < listedRights; ++kind) {
        const int before = kivDocInfo->GetVipBuySumTimes(page - 1, VipRightKind(kind));
        const int now = kivDocInfo->GetVipBuySumTimes(page, VipRightKind(kind));
        const int number = kind + 1;
        // Entry 0 holds the header's words, so the text of a kind stands one further on: kind 0
        // uses entry 1.
        const LanguageId text = privilegeTexts[static_cast<std::size_t>(number)];
        if (before == 0 && now != 0) fresh.push_back({PrivilegeStyle::NewRight, number, now, text});
        if (before != 0 && before < now) raised.push_back({PrivilegeStyle::ImprovedRight, number, now, text});
    }
    std::vector<PrivilegeLine> lines{{PrivilegeStyle::NewRight, openingNumber, 0, openingTexts + page}};
    lines.insert(lines.end(), fresh.begin(), fresh.end());
    lines.insert(lines.end(), raised.begin(), raised.end());
    lines.push_back({PrivilegeStyle::ImprovedRight, closingNumber, 0, closingTexts + page});
    // Page 1 has only level 0 below it and gets no such line; page 5 names level 4.
    if (page >= 2) lines.push_back({PrivilegeStyle::Plain, headerNumber, page - 1, privilegeTexts.front()});
    return lines;
}

NodePtr CreateWonderfulActivityVipTip() { return makeNode<VipPrivileges>(); }

}  // namespace kiv
