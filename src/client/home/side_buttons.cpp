/*
 * Shows the side buttons of the home page as a cluster that folds and unfolds, and routes their
 * presses to pages, the shop, the guild or a server request. Red dots are worked out when the
 * cluster unfolds, and the mail dot again when mail changes. Once folded by a press, the cluster
 * has a lit or an unlit look, drawn from the same three checks as the dots.
 */
#include "client/home/home_parts.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "client/widgets/badges.h"
#include "client/widgets/refusals.h"

namespace kiv {
namespace {

// The guild opens past this stage: 16 is still refused, 17 is let in.
constexpr CastleUid lastStageWithoutGuild = 16;
constexpr double foldSeconds = 0.7;

bool guildAwardWaits() { return kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "MailNum") > 0; }

/// The fold-out buttons at the side of the home page.
class MainHomeButton final : public Layout {
public:
    explicit MainHomeButton(ClusterState state) : Layout("MainHomeButton") {
        if (state == ClusterState::Folded) play("Close");
        if (state == ClusterState::FoldedLit) play("CloseLight");
        // Opening runs the full unfold, so the dots are set at once; the folded states leave them
        // until then.
        if (state == ClusterState::Open) unfold();
        listen(event::mail1Changed, [this] { showDot("nodeMailRed", CheckHaveGift()); });

        bind("pressedButtonOut", [this] { unfold(); });
        bind("pressedButtonIn", [this] { fold(); });
        bind("pressedRechange", [] { openRecharge(); });
        bind("pressedShop", [] {
            playSound("UI_entershop");
            openShopHub(g_buyMainType::shop, raw(g_shopType::base));
        });
        bind("pressedMail", [] {
            playSound("UI_click_b");
            brik::send(g_Event.gift.open, {}, 1);
            ShowMainUiButtonControls(MainTab::None);
        });
        bind("pressedActivity", [] {
            playSound("UI_click_b");
            mountPage(createWonderfulActivityScene());
            ShowMainUiButtonControls(MainTab::None);
        });
        // The home page opens the rankings when they arrive.
        bind("pressedRank", [] { kivSocket->SendGetRankList(RankListType::Power); });
        bind("pressedSociaty", [] { openGuild(); });
    }

private:
    void unfold() {
        // A fold's late look would otherwise close the cluster again over the buttons just unfolded.
        foldedLook_.cancel();
        play("Close to Open");
        CheckAllButtonRed();
    }

    void fold() {
        play("Open to Close");
        // Drop any earlier wait, so that quick presses leave one pending look. News is asked for
        // when the wait ends, not when the fold starts.
        foldedLook_.cancel();
        foldedLook_ = after(foldSeconds, [this] { play(sideButtonsHaveNews() ? "CloseLight" : "Close"); });
    }

    void CheckAllButtonRed() {
        showDot("nodeGuildRed", guildAwardWaits());
        showDot("nodeActivityRed", CheckActivityFinish());
        showDot("nodeMailRed", CheckHaveGift());
    }

    void showDot(std::string_view outlet, bool due) {
        // No dot shows during the tutorial, whatever is due.
        setBadge(node(outlet), due && !globals.IsInGuide, BadgeKind::New);
    }

    static void openGuild() {
        if (kivDocInfo->GetCastleLastUid(CastleCatalog::Normal) <= lastStageWithoutGuild) {
            return refuse(NoCompletedCode::GuildLocked);
        }
        playSound("UI_click_b");
        brik::send(g_Event.guild.open);
    }

    Ticket foldedLook_;
};

}  // namespace

NodePtr CreateMainHomeButton(ClusterState state) { return makeNode<MainHomeButton>(state); }

// Keep in step with CheckAllButtonRed: a check added to one alone would make the folded light and
// the dots disagree.
bool sideButtonsHaveNews() { return CheckHaveGift() || guildAwardWaits() || CheckActivityFinish(); }

}  // namespace kiv
