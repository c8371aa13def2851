/*
 * Carries the shared life of a battle popup, from the selected stage through its texts, boss model
 * and side dialogs to the start of the fight. Each popup fixes its stage when it is built and
 * joins a shared list of open popups, newest last; closing one lets the popup beneath select its
 * own stage again. `fight` takes a verdict that the caller has worked out and either refuses,
 * opens a dialog or goes on to `start`, which ends in the derived class's `launch`.
 */
#include "client/widgets/stage_popup.h"

#include "client/map/map.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr int overlaysAllowedAbove = 3;
/// Over the boss model.
constexpr float borderGlobalZ = 10000;
constexpr int idleMotion = 1;
constexpr double startSeconds = 1;
constexpr Color acceptingColor{244, 17, 146};
constexpr Color refusingColor{139, 140, 135};

struct OpenPopups {
    // The handles do not keep a popup listed for good: entries that test false are swept out
    // before the list is extended or its last entry is read.
    std::vector<Handle<StagePopup>> bottomUp;
    /// Who answered a sweep's reply last, and in which frame.
    Handle<StagePopup> answerer;
    // Differs from any real frame number, so the first reply always finds a new frame.
    std::int64_t answeredOn = -1;
};

}  // namespace

StagePopup::StagePopup(std::string_view layout) : StagePopup(layout, CommonButtons{}) {}

// `DefaultCastleId` must be set before construction. Later changes to the selection do not alter
// `castle_`; `reselect` writes it back when the popup needs it.
StagePopup::StagePopup(std::string_view layout, const CommonButtons& buttons)
    : Dialog(layout), castle_(globals.DefaultCastleId) {
    auto& open = shared<OpenPopups>().bottomUp;
    std::erase_if(open, [](const auto& popup) { return !popup; });
    open.emplace_back(*this);

    fillTexts();
    watchEquipFastMove(*this);
    // One outlet is tested for both flames, so a layout with `spriteFire1` must have `spriteFire2`
    // as well.
    if (find("spriteFire1")) {
        loopCacheAnimation(sprite("spriteFire1"), "fight_ui_01_", 19, 0.0625);
        loopCacheAnimation(sprite("spriteFire2"), "fight_ui_02_", 19, 0.05);
    }
    if (Node* holder = find("nodeCPDropOut")) holder->setChild(CreateMapCPDropOut());
    for (const char* border : {"borderLeft", "borderRight"}) {
        if (Node* edge = find(border)) edge->setGlobalZ(borderGlobalZ);
    }
    // `sounds` is copied into the callback because `buttons` is only a reference, and with the
    // default set it refers to a temporary that ends with construction.
    bind(buttons.skills, [this, sounds = buttons.sounds] {
        hideBoss();
        if (sounds) playSound("UI_click_pop");
        showDialog(CreateTeamSkillGoOutLayer());
    });
    bind(buttons.partners, [this, sounds = buttons.sounds] {
        hideBoss();
        if (sounds) playSound("UI_click_pop");
        showDialog(CreateTeamPartnerGoOutLayer());
    });
    bind(buttons.close, [this, sounds = buttons.sounds && buttons.closeSound] { close(sounds); });
    listen(event::hide3D, [this] { hideBoss(); });
}

void StagePopup::fillTexts() {
    // Skips an outlet that the layout lacks, which lets layouts with different labels share the
    // one list below.
    const auto fill = [this](std::string_view outlet, FormatArg text) {
        if (find(outlet)) label(outlet).setText(text);
    };
    fill("LabelCastleNumber", kivDocInfo->GetCastleDotId(castle_));
    fill("LabelCastleName", kivDocInfo->GetCastleName(castle_));
    fill("LabelCost", kivDocInfo->GetCastleCostStamina(castle_));
    fill("description", kivDocInfo->GetCastleDescription(castle_));
    fill("bossName", kivDocInfo->GetCastleBossName(castle_));
}

void StagePopup::close(bool sound) {
    if (sound) playSound("UI_close");
    // Dismissal comes before the sweep, which counts on this popup's handle being empty by then;
    // otherwise `back()` would be this popup and not the one beneath. From here on no member is
    // touched. With no popup left, the selection stays as it is.
    dismissAtOnce();
    auto& open = shared<OpenPopups>().bottomUp;
    std::erase_if(open, [](const auto& popup) { return !popup; });
    if (!open.empty()) open.back()->reselect();
}

void StagePopup::reselect() const { globals.DefaultCastleId = castle_; }

bool StagePopup::claimSweepReply() {
    OpenPopups& popups = shared<OpenPopups>();
    const std::int64_t frame = director().frameCount();
    // `exchange` stores this frame and returns the one before. In frame 500 the first popup to ask
    // finds an older number and becomes the answerer; the second finds 500, changes nothing and
    // gets false. The answerer may ask again within the frame and still gets true.
    if (std::exchange(popups.answeredOn, frame) != frame) popups.answerer = *this;
    return popups.answerer.get() == this;
}

void StagePopup::addBoss(const BossStyle& style) {
    const std::string file = kivDocInfo->GetCastleBossLayout(castle_);
    auto model = file.empty() ? nullptr : KivSprite3D::create(file);
    // Without a layout file or a model `boss_` stays empty, and `hideBoss` and `showBoss` then do
    // nothing.
    if (!model) return;
    model->setScale(static_cast<float>(kivDocInfo->GetCastleBossScale(castle_)));
    model->setRotation3D(style.turn);
    model->setCameraMask(style.cameraMask);
    model->setGlobalZ(style.globalZ);
    // A motion id of 0 leaves the model standing still.
    if (const int motions = kivDocInfo->GetModelActionId(file); motions != 0) {
        model->run(Load3DAction(kivDocInfo->GetMotionAction(motions, idleMotion), true));
    }
    Node& holder = node(style.holder);
    if (style.holderTurn) holder.setRotation3D(*style.holderTurn);
    const PairF offset = kivDocInfo->GetBossOffset(castle_);
    // The offset is added to the holder's current place, so a second call on the same popup would
    // shift it twice.
    holder.setPosition(holder.position() + Vec2{offset.x, offset.y});
    boss_ = holder.add(std::move(model));
}

void StagePopup::hideBoss() {
    if (boss_) boss_->hide();
}

bool StagePopup::showBoss(bool enableFight) {
    if (!boss_) return false;
    boss_->show();
    if (enableFight) button("btnFighting").setEnabled(true);
    return true;
}

bool StagePopup::nearTop() const { return siblingsAbove() <= overlaysAllowedAbove; }

void StagePopup::addInvitationToggle() {
    // The stored flag says "refused", hence the inversion: any value but 1 starts the toggle as
    // accepting.
    pressedAccpetState = kivDocInfo->getInfoBySelector(InfoSelector::InvitationsRefused) != 1;
    // Accepting at the start also sends the setting to the server. When refusing, nothing is sent
    // and the layout's own picture and colour stay.
    if (pressedAccpetState) setInvitations(true);
    bind("pressedAccpet", [this] {
        playSound("UI_xuanzeguanka");
        setInvitations(!pressedAccpetState);
    });
}

void StagePopup::setInvitations(bool accept) {
    const std::string frame = accept ? "ic_map_invite_ask_check.png" : "ic_map_invite_ask_check_box.png";
    // Leaves before anything changes if the picture cannot be loaded, so the request, the flag and
    // the picture move together.
    if (!kivDocInfo->LoadSpritePlist(frame)) return;
    kivSocket->SendInvitedOpen(accept ? InvitationSetting::Accept : InvitationSetting::Refuse);
    pressedAccpetState = accept;
    sprite("SpriteFrame").setPicture(frame);
    label("LabelAccept").setColor(accept ? acceptingColor : refusingColor);
}

void StagePopup::showBestScore() {
    // A score of 0 keeps the text that the layout brings.
    if (const int score = kivDocInfo->GetCastleScore(castle_); score != 0) label("maxScore").setText(score);
}

void StagePopup::showStars(std::optional<CastleDifficulty> difficulty) {
    node("nodeStarInfo").setChild(CreateMapPOPUPStar(castle_, difficulty));
}

void StagePopup::refreshLoadout() {
    setBadge(node("nodeSkillRed"), CheckSkillLevelUp());
    setBadge(node("nodeCardRed"), CheckEquipingPartnerInfo() == DeployedLevels::CanLevel);
    if (Node* holder = find("nodeAttackInfo")) holder->setChild(CreateMapPOPUPAtk(castle_));
}

void StagePopup::openSkills() {
    hideBoss();
    playSound("UI_click_pop");
    showDialog(CreateTeamSkillGoOutLayer());
}

void StagePopup::openPartners() {
    hideBoss();
    playSound("UI_click_pop");
    showDialog(CreateTeamPartnerGoOutLayer());
}

void StagePopup::offerReset(const ResetTerms& terms, std::optional<CastleUid> stage) {
    const CastleUid castle = stage.value_or(castle_);
    hideBoss();
    // With a right of 2, one reset today still opens the offer, while two lead to the `usedUp`
    // tip. A right of 0 never passes the comparison and gets the `withoutRight` tip.
    const int allowed = vipRight(terms.right);
    if (resetsToday(castle) < allowed) {
        showDialog(CreateGeneralTips3(castle));
        return;
    }
    if (!terms.refusalSound.empty()) playSound(std::string(terms.refusalSound));
    showDialog(CreateGeneralVipTips(allowed == 0 ? terms.withoutRight : terms.usedUp));
}

void StagePopup::releaseGuide(int maskTag) {
    globals.GuideIsValid = true;
    removeChildByTag(maskTag);
}

int StagePopup::mainStageFlag() const {
    return kivDocInfo->GetCastleDotDetail(castle_) == CastleDotDetail::Main ? 1 : 0;
}

void StagePopup::fight(FightCheck verdict, int tooWeakFlag, Launch when) {
    // The match scene would have no way out.
    if (castle_ == 0) return;
    // Done for refusals too, since the dialogs below and the battle work on the selected stage,
    // which an overlying popup may have changed.
    reselect();
    switch (verdict) {
        case FightCheck::Go: start(when); break;
        case FightCheck::BagFull: refuse(NoCompletedCode::BagFull); break;
        case FightCheck::NoAttempts: refuse(NoCompletedCode::NoAttemptsToday); break;
        case FightCheck::WindowClosed: refuse(NoCompletedCode::OutsideOpeningTime); break;
        // Only the answer to the invitation is sent; `start` is not called, so the button stays
        // enabled and no launch is pending.
        case FightCheck::AnswerInvitation: kivSocket->SendInvitedInfoBack(InvitationAnswer::AcceptChatLink); break;
        case FightCheck::NoStamina:
            hideBoss();
            playSound("UI_error");
            AddVitalityTips();
            break;
        case FightCheck::TooWeak:
            hideBoss();
            playSound("UI_battle_enough");
            showDialog(CreateGeneralTipNoAtk(tooWeakFlag));
            break;
        case FightCheck::OfferCrush:
            hideBoss();
            playSound("UI_click_pop");
            showDialog(CreateMapNianyaTip(castle_));
            break;
    }
}

void StagePopup::start(Launch when) {
    playSound("UI_zhandoukaishi");
    if (Node* flare = find("startSpecial")) {
        const FrameAnimationPtr flash = GetCacheAnimation("", "duang_xiaohaotili_01_", 12);
        flash->delay = 1.0 / 12;
        flare->run(act::animate(*flash));
    }
    // The cost of the stage selected now, which a popup with difficulties may have moved from its own; "-0" too.
    const int cost = kivDocInfo->GetCastleCostStamina(globals.DefaultCastleId);
    // An empty timeline name switches the cost display off. The text is set before the timeline
    // plays, so a cost of 6 runs as "-6" from its first frame.
    if (!costTimeline().empty() && find("labelCostEnergy")) {
        label("labelCostEnergy").setText(format("-%d", cost));
        if (hasTimeline(costTimeline())) play(costTimeline());
    }

    Button& fightButton = button("btnFighting");
    // Blocks a second press while the launch is pending. `showBoss` enables the button again by
    // default.
    fightButton.setEnabled(false);
    // Drops a launch still waiting from an earlier start, so at most one is pending.
    launching_.cancel();
    if (when == Launch::AtOnce) return launch();
    launching_ = fightButton.after(startSeconds, [this] { launch(); });
}

}  // namespace kiv
