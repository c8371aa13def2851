/*
 * Shows the dialog that feeds one partner with four kinds of candy, and its help popup. The
 * overrides give FeedDialog the partner's level, experience, cap and need. With candies queued,
 * Close sends them and waits: success dismisses the dialog, failure clears the pending uses and
 * leaves it open. With none queued, Close dismisses at once. The sending flag links Close with the
 * two reply listeners, so that a second press cannot send again before the reply.
 */
#include "client/frame/partner_checks.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/widgets/feed_dialog.h"

namespace kiv {
namespace {

constexpr int candyCount = 4;
/// Holding this candy is the tutorial's guided press.
constexpr int guidedCandy = 3;
constexpr unsigned overDetailsMask = userCameraMask(camera::partnerDetails);

/// Over the partner details, a popup goes to the camera that draws them.
void showOverDetails(NodePtr popup) {
    // The popup has been moved away, so the mask is set through the node that showDialog returns.
    Node& shown = showDialog(std::move(popup));
    if (kivDocInfo->GetSceneType() == SceneType::PartnerDetails) shown.setCameraMask(overDetailsMask);
}

/// Explains the four candies.
class TeamPartnerUpTips final : public Dialog {
public:
    TeamPartnerUpTips() : Dialog("TeamPartnerUpTips") {
        for (int candy = 1; candy <= candyCount; ++candy) {
            // Candies 1 to 4 take the texts 11010 to 11013 for names and, below, 12010 to 12013
            // for descriptions.
            label(format("labelName%d", candy)).setText(language(11009 + candy));
            label(format("labelTip%d", candy)).setText(language(12009 + candy));
        }
        // A description of two lines makes its row taller.
        reflow();
        play("normal");
        bind("pressedTeamPartnerUpTipsClose", [this] {
            playSound("UI_close");
            dismissAtOnce();
        });
    }
};

NodePtr CreateTeamPartnerUpTips() { return makeNode<TeamPartnerUpTips>(); }

/// Raises a partner's level with the four candies, sent together when it closes.
class PartnerLevelUp final : public FeedDialog {
public:
    explicit PartnerLevelUp(PartnerDbid partner)
        : FeedDialog("TeamPartnerLevelUp", {.items = {69, 70, 71, 72},
                                            .picture = "spritePudding",
                                            .barPicture = "ic_partner_exp_bar_yellow.png",
                                            .levelUpSound = "UI_lvup_sup"}),
          partner_(partner),
          type_(partnerType(partner)) {
        for (int candy = 1; candy <= candyCount; ++candy) {
            label(format("labelName%d", candy)).setText(language(11009 + candy));
        }
        label("labelNewTips1").setText(language(5452));
        label("labelNewTips2").setText(language(5310));
        clearPendingUses();
        // The tag carries the id to the Close handler, which turns it back into a PartnerDbid.
        button("btnClose").setTag(raw(partner));
        if (NodePtr tile = createTileOfType(type_, PartnerTileMode::Owned, partner, partnerKind(partner),
                                            PartnerTileTouch::Inert)) {
            node("nodeRole").setChild(std::move(tile));
        }
        const CardKeyUid card = kivDocInfo->GetCardKeyUid(partner);
        label("labelPartnerName").setText(kivDocInfo->GetCardName(card));
        label("labelPartnerName").setColor(partnerNameColour(kivDocInfo->GetCardStar(card)));
        // Runs in this constructor because the overrides read partner_ and type_, which are not
        // yet set while the base class is built.
        start("pressedPartnerLevelUpCostButton");

        bind("pressedTeamPartnerLevelUpClose", [this](Button& sender) { close(PartnerDbid(sender.tag())); });
        bind("pressedTeamPartnerLevelUpQuestion", [this] {
            playSound("UI_error");
            showOver(CreateTeamPartnerUpTips());
        });
        listen(event::partnerLevelupSuccess, [this] {
            // Ignores a reply that comes while this dialog has no request out.
            if (!sending()) return;
            clearPendingUses();
            dismissAtOnce();
            // A Close without candies dispatches closePartnerLevelUp instead, so a listener can
            // tell a granted level-up from a plain close.
            dispatch(event::closePartnerIntensifyStar);
        });
        listen(event::partnerLevelupFailure, [this] {
            if (!sending()) return;
            // Without this, close() would return early from now on and the button could no longer
            // close the dialog.
            setSending(false);
            clearPendingUses();
            kivDocInfo->SetSceneType(SceneType::Login);
            // A refusal must not look like a level gained.
            drawFirstForm();
        });
    }

private:
    LevelProgress progress() const override {
        return {kivDocInfo->GetCardLevel(partner_), kivDocInfo->GetCardExp(partner_)};
    }
    // Despite being const it has a side effect: each call selects the own character before it
    // reads the cap.
    int cap() const override {
        selectOwnCharacter();
        return GlobalPartnerMaxLevel(partner_);
    }
    int need(int level) const override { return kivDocInfo->GetPartnerLevelExp(type_, level); }
    void showOver(NodePtr popup) override { showOverDetails(std::move(popup)); }
    void held(int candy) override {
        if (candy == guidedCandy) globals.GuideIsValid = true;
    }

    void close(PartnerDbid partner) {
        globals.GuideIsValid = true;
        // A second Close before the reply would send the queued candies again and feed them twice.
        if (sending() || closing()) return;
        if (kivDocInfo->GetRoleExpAddListAmount() > 0) {
            playSound("UI_shengji");
            kivPlayerInfo->setPlayerAttribute();
            kivSocket->SendPartnerLevelUpInfo(partner);
            setSending(true);
            // The dialog stays open until one of the listeners hears the reply.
            return;
        }
        playSound("UI_close");
        dismissAtOnce();
        dispatch(event::closePartnerLevelUp);
    }

    PartnerDbid partner_;
    PartnerType type_;
};

}  // namespace

NodePtr CreateTeamPartnerLevelUp(PartnerDbid partner) { return makeNode<PartnerLevelUp>(partner); }

}  // namespace kiv
