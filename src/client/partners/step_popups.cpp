// The confirmation of an advance or a star-up, and the two results that follow a granted one.

#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/partners/partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr double confirmationClosingSeconds = 0.2;
constexpr double resultClosingSeconds = 0.1;
constexpr int flashLastFrame = 17;
constexpr double flashFrameSeconds = 0.05;
constexpr std::array<LanguageId, 3> advanceRowCaptions{5453, 5454, 5455};
/// The advance result is drawn by the camera of the partner details, over the page and the details alike.
constexpr int advanceResultCameraDepth = 20;

/// What the confirmation of a step says, and what it asks for.
struct Step {
    LanguageId question;
    LanguageId explanation;
    PartnerUpgrade upgrade;
};

/// None for a kind that is neither step.
std::optional<Step> stepOf(PartnerStepKind kind) {
    switch (kind) {
        case PartnerStepKind::Advance: return Step{5090, 5092, PartnerUpgrade::Advance};
        case PartnerStepKind::StarUp: return Step{5091, 5093, PartnerUpgrade::StarUp};
    }
    return std::nullopt;
}

/// Asks before an advance or a star-up. It stays open until a success, so that a refused step can be tried again.
class StepConfirmation final : public Dialog {
public:
    StepConfirmation(PartnerDbid partner, PartnerStepKind kind) : Dialog("PartnerStarTips"), kind_(kind) {
        play("FullApproach");
        button("btnYes").setTag(raw(partner));
        if (const auto step = stepOf(kind)) {
            label("labelRed").setText(language(step->question));
            label("labelWhite").setText(language(step->explanation));
            reflow();
        }
        onTouchOutside([this] { close(); }, "nodeReck");

        // Yes stays enabled for another try after a refusal, but its press gate holds a second Yes until the reply:
        // two requests in flight would advance, or raise the grade, twice and pay for both.
        bind("pressedPartnerStarTipsYes", [this](Button& sender) { send(PartnerDbid(sender.tag())); });
        for (const char* callback : {"pressedPartnerStarTipsNo", "pressedPartnerStarTipsClosed"}) {
            bind(callback, [this] {
                playSound("UI_close");
                close();
            });
        }

        // Either success is shown, whichever step was asked for.
        listen(event::partnerIntensifySuccess, [this, partner] { showResult(CreateTeamPartnerAdvanceSucce(partner)); });
        listen(event::partnerStarupSuccess, [this, partner] { showResult(CreateTeamPartnerStarSucce(partner)); });
        for (auto refusal : {event::partnerIntensifyFailure, event::partnerStarupFailure}) {
            listen(refusal, [] { kivDocInfo->SetSceneType(SceneType::Login); });
        }
    }

private:
    void send(PartnerDbid partner) {
        const auto step = stepOf(kind_);
        if (!partner || !step) return;
        playSound("UI_shengji");
        kivPlayerInfo->setPlayerAttribute();
        kivSocket->SendPartnerIntensifyStarUp(partner, step->upgrade);
    }

    void showResult(NodePtr result) {
        showDialog(std::move(result));
        close();
    }

    /// The screen beneath shows its model again just before this leaves.
    void close() {
        if (closing()) return;
        after(confirmationClosingSeconds, [] { dispatch(event::showCard3d); });
        dismiss(confirmationClosingSeconds, "FullDisApp");
    }

    PartnerStepKind kind_;
};

/// What both results show: the partner's tile and its name in the colour of its grade, a flash, and the area whose
/// touch closes it. Touches elsewhere do nothing.
class StepResult : public Dialog {
protected:
    StepResult(std::string_view layout, PartnerDbid partner)
        : Dialog(layout), card_(kivDocInfo->GetCardKeyUid(partner)) {
        play("StarSuccess");
        Node& holder = node("nodePartner");
        holder.removeChildren();
        if (NodePtr tile = createTileOfType(kivDocInfo->GetCardType(card_), PartnerTileMode::Owned, partner,
                                            kivDocInfo->GetPartnerId(card_), PartnerTileTouch::Inert)) {
            holder.add(std::move(tile));
        }
        label("labelPartnerName").setText(kivDocInfo->GetCardName(card_));
        label("labelPartnerName").setColor(partnerNameColour(kivDocInfo->GetCardStar(card_)));

        const FrameAnimationPtr flash = GetCacheAnimation("duang_ui_t_lb_1.plist", "duang_ui_t_lb_", flashLastFrame);
        flash->delay = flashFrameSeconds;
        sprite("spriteEffect").run(act::animate(*flash));

        onTouch({.began = [this, &area = node("Reck")](const Touch& touch) {
            // Every touch on it until it leaves tells the screens beneath again; only the removal is once.
            if (area.sceneBox().contains(touch.position)) {
                dispatch(event::closePartnerIntensifyStar);
                dismiss(resultClosingSeconds);
            }
            return Claim::Swallow;
        }});
    }

    CardKeyUid card_;
};

class AdvanceResult final : public StepResult {
public:
    explicit AdvanceResult(PartnerDbid partner) : StepResult("TeamPartnerAdvanceSucce", partner) {
        playSound("UI_shengji");
        for (int row = 1; row <= std::ssize(advanceRowCaptions); ++row) {
            label(format("labelTips%d", row)).setText(language(advanceRowCaptions[row - 1]));
        }

        const PartnerId kind = kivDocInfo->GetPartnerId(card_);
        const int reached = kivDocInfo->GetCardIntensify(partner);
        for (int side = 1; side <= 2; ++side) {
            const int advance = reached - 2 + side;
            label(format("labelIntensify%d", side)).setText(format("+%d", advance));
            label(format("labelProbability%d", side))
                .setText(percentOfTenths(kivDocInfo->GetPartnerIntensifyDrop(kind, advance)));
            label(format("labelLimit%d", side)).setText(kivDocInfo->GetPartnerIntensifyLvLimit(kind, advance));
        }

        borrowCamera(*this, director().currentScene(), camera::partnerDetails, advanceResultCameraDepth);
        setCameraMask(userCameraMask(camera::partnerDetails));
    }
};

class StarUpResult final : public StepResult {
public:
    explicit StarUpResult(PartnerDbid partner) : StepResult("TeamPartnerStarSucce", partner) {
        label("labelStarNumNew").setText(language(5458));
        const int star = kivDocInfo->GetCardStar(card_);
        for (int i = 1; i <= topPartnerStar; ++i) {
            node(format("Estar%d", i)).setVisible(i <= star);
            node(format("estar%d", i)).setVisible(i <= star - 1);
        }
        if (const std::string raised = kivDocInfo->GetPartnerStarUpDes(card_); !raised.empty()) {
            label("labelAttName").setText(raised);
        }
        const Pair figures = kivDocInfo->GetPartnerStarUpAttNum(card_);
        label("labelAtt1").setText(figures.x);
        label("labelAtt2").setText(figures.y);
    }
};

}  // namespace

NodePtr CreatePartnerStarTips(PartnerDbid partner, PartnerStepKind kind) {
    return makeNode<StepConfirmation>(partner, kind);
}

NodePtr CreateTeamPartnerAdvanceSucce(PartnerDbid partner) { return makeNode<AdvanceResult>(partner); }

NodePtr CreateTeamPartnerStarSucce(PartnerDbid partner) { return makeNode<StarUpResult>(partner); }

}  // namespace kiv
