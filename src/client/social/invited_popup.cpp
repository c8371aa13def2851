/*
 * Shows who invites the player and to which stage, then answers the invitation. While at least one
 * popup is on the scene, a shared count keeps the scene type at Invitation: the first popup saves
 * the earlier type and the last to leave restores it. The labels are filled from kivDocInfo on
 * entering, so the invitation's data must be there by then. Accepting requires enough stamina and,
 * outside double-challenge stages, passing the level gate; a failed check leaves the popup open.
 */
#include "client/frame/helpers.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/social/social.h"
#include "client/widgets/dialog.h"

namespace kiv {
namespace {

constexpr LanguageId invitesText = 21057;
constexpr LanguageId showText = 21058;
constexpr LanguageId tipText = 21059;
constexpr LanguageId normalStageText = 21061;
constexpr LanguageId stageLineText = 21066;
constexpr LanguageId eliteStageText = 5104;
constexpr LanguageId coopStageText = 21085;
constexpr int difficultiesPerLink = 10;

/// The first and second castles of the six co-op groups of three.
constexpr std::array coopFirsts{32010, 32013, 32016, 32020, 32023, 32026};
constexpr std::array coopSeconds{32011, 32014, 32017, 32021, 32024, 32027};

/// The popups on show, and the scene type that the first of them found. A popup that enters while another is still
/// on the scene would find the invitation's own type and restore it for good.
struct OpenInvitations {
    int count = 0;
    SceneType found = SceneType::None;
};

// Dot 7 with SubA reads "7.a"; a detail other than SubA or SubB adds no suffix.
std::string dotText(CastleUid castle) {
    std::string dot = format("%d", kivDocInfo->GetCastleDotId(castle));
    const CastleDotDetail detail = kivDocInfo->GetCastleDotDetail(castle);
    if (detail == CastleDotDetail::SubA) dot += ".a";
    if (detail == CastleDotDetail::SubB) dot += ".b";
    return dot;
}

/// Another player asks this one to a co-op battle.
class InvitedPopUp final : public Dialog {
public:
    InvitedPopUp() : Dialog("InvitedPopUp") {
        setName("InvitedPopUp");
        bind("pressedChooseState", [this] { toggle(); });
        bind("onclickStart", [this] { accept(); });
        bind("onclickClose", [this] { close(); });
        onEnter([this] { entered(); });
        onExit([] {
            OpenInvitations& open = shared<OpenInvitations>();
            if (--open.count == 0) kivDocInfo->SetSceneType(open.found);
        });
    }

private:
    void entered() {
        OpenInvitations& open = shared<OpenInvitations>();
        // The count rises here and falls once in onExit. If a second popup enters before the first
        // leaves, it finds a count of 1 and saves nothing, and the type returns only when both are
        // gone.
        if (open.count++ == 0) open.found = kivDocInfo->GetSceneType();
        kivDocInfo->SetSceneType(SceneType::Invitation);

        const int role = kivDocInfo->getInfoBySelector(InfoSelector::InviterRole);
        const char* badge = role == 1   ? "ic_equip_type_icon_red.png"
                            : role == 2 ? "ic_equip_type_icon_blue.png"
                                        : "ic_equip_type_icon_yellow.png";
        if (kivDocInfo->LoadSpritePlist(badge)) sprite("spriteTip").setPicture(badge);
        label("LabelLevel").setText(kivDocInfo->getInfoBySelector(InfoSelector::InviterLevel));
        label("LabelName").setText(kivDocInfo->getStringBySelector(StringSelector::InviterName));
        label("LabelInvite").setText(language(invitesText));

        // The last decimal digit is the difficulty and the rest is the castle: 320102 gives castle
        // 32010 and difficulty 2.
        const int link = kivDocInfo->getInfoBySelector(InfoSelector::InvitedStage);
        const CastleUid castle = link / difficultiesPerLink;
        stageLevel_ = castle;
        showStage(castle, link - castle * difficultiesPerLink);

        node("SpriteGou").hide();
        label("LabelShow").setText(language(showText));
        label("LabelTip").setText(language(tipText));
        choosed_ = false;
    }

    void showStage(CastleUid castle, int difficulty) {
        Label& line = label("LabelStageInfo");
        Sprite& skulls = sprite("SpriteLevel");
        const auto setSkulls = [&](int count) {
            const std::string picture = format("ic_invite_ask_skull_%d.png", count);
            if (kivDocInfo->LoadSpritePlist(picture)) skulls.setPicture(picture);
        };
        switch (kivDocInfo->GetCastleCatlog(castle)) {
            case CastleCatalog::Normal:
                line.setText(format(language(normalStageText) + language(stageLineText), dotText(castle), ""));
                // Normal stages have no skulls, so this returns before the placing step that the
                // other two kinds share.
                skulls.hide();
                return;
            case CastleCatalog::Elite:
                line.setText(format(language(eliteStageText) + language(stageLineText), dotText(castle), ""));
                if (difficulty == 1 || difficulty == 2) setSkulls(difficulty);
                break;
            case CastleCatalog::DoubleChallenge:
                line.setText(language(coopStageText));
                // Castle 32010 gets one skull and 32011 two; a castle in neither list leaves the
                // sprite's picture as it was.
                if (std::ranges::count(coopFirsts, castle) > 0) setSkulls(1);
                if (std::ranges::count(coopSeconds, castle) > 0) setSkulls(2);
                break;
            default: return;
        }
        // Puts the skulls at the right edge of the text: x 100, width 80 and anchor 0.5 give 140.
        // It must follow setText, because the width depends on the text.
        skulls.setX(line.position().x + line.size().width * (1 - line.anchor().x));
    }

    // The setting is sent on each change, whether or not the invitation is accepted afterwards.
    void toggle() {
        choosed_ = !choosed_;
        node("SpriteGou").setVisible(choosed_);
        // A bounce would take the setting back at once: the common guard holds the box until the core has it.
        kivSocket->SendInvitedOpen(choosed_ ? InvitationSetting::Accept : InvitationSetting::Refuse);
    }

    void accept() {
        if (!checkStageInfo(stageLevel_)) return;
        kivSocket->SendInvitedInfoBack(InvitationAnswer::AcceptPopup);
        dismissAtOnce();
    }

    static bool checkStageInfo(CastleUid castle) {
        // An amount equal to the cost passes: 12 against a cost of 12 goes on, while 11 opens the
        // vitality tips and stops.
        if (kivDocInfo->GetAccountEnergy().x < kivDocInfo->GetCastleCostStamina(castle)) {
            AddVitalityTips();
            return false;
        }
        if (kivDocInfo->GetCastleCatlog(castle) == CastleCatalog::DoubleChallenge) return true;
        return passesLevelGate(castle);
    }

    // Both selectors are called for their effect, the dismissal before the next presentation. The
    // popup is hidden between them, so it is out of sight before another is asked for; should one
    // enter before this one leaves, the shared count covers the overlap.
    void close() {
        kivDocInfo->getInfoBySelector(InfoSelector::DismissInvitation);
        hide();
        kivDocInfo->getInfoBySelector(InfoSelector::PresentInvitation);
        dismissAtOnce();
    }

    // No castle until entered reads the link; accept checks this value.
    CastleUid stageLevel_ = -1;
    bool choosed_ = false;
};

}  // namespace

NodePtr createInvitedPopUp() { return makeNode<InvitedPopUp>(); }

}  // namespace kiv
