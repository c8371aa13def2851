#pragma once

#include <optional>

#include "client/map/stage_checks.h"
#include "client/widgets/dialog.h"
#include "client/widgets/message_boxes.h"
#include "core/vip.h"
#include "engine/scene/node.h"

namespace kiv {

/// The body of every popup from which a battle starts. It is modal, marks drags for the drop icons, and fills those
/// of the common outlets that its layout has; a popup adds the blocks that it needs, and says what Fight launches.
class StagePopup : public Dialog {
protected:
    struct BossStyle {
        std::string_view holder = "bossModel";
        Vec3 turn{60, -10, 0};
        unsigned cameraMask = defaultCameraMask;
        float globalZ = 0;
    };

    struct ResetTerms {
        VipRightKind right;
        VipTipsKind withoutRight;
        VipTipsKind usedUp;
    };

    /// For the stage in `DefaultCastleId`.
    explicit StagePopup(std::string_view layout);

    /// Runs a second after a fight has passed its checks.
    virtual void launch() = 0;
    /// Makes this popup's stage the selected one again: whatever lay over it may have selected another, and the
    /// dialogs and scenes that it opens act on the selection.
    virtual void reselect() const;

    CastleUid castle() const { return castle_; }

    void addBoss(const BossStyle& style);
    void hideBoss();
    /// Brings the boss back and enables Fight. False, with nothing done, for a stage without a boss.
    bool showBoss();
    /// Nothing but the scene's own overlays and the dialog now closing lies above the popup.
    bool nearTop() const;

    void addInvitationToggle();
    void showBestScore();
    void showStars(std::optional<CastleDifficulty> difficulty = {});
    /// The red dots and the power panel, which follow the loadout.
    void refreshLoadout();
    void openSkills();
    void openPartners();
    /// Offers to buy today's attempts back, or says which VIP level would allow it.
    void offerReset(const ResetTerms& terms);

    /// Reports a guided press, and removes the tutorial's mask from the popup.
    void releaseGuide(int maskTag);
    /// Acts on the verdict of the fight checks.
    void fight(FightCheck verdict, int tooWeakFlag);
    /// The too-weak dialog's flag for a campaign stage.
    int mainStageFlag() const;
    /// Every open popup hears a sweep's reply, top-most first; this is true for that first one alone.
    bool claimSweepReply();

    static constexpr int fightMaskTag = 1;

private:
    void fillTexts();
    void setInvitations(bool accept);
    void start();
    void close();

    const CastleUid castle_;
    Handle<Node> boss_;
    Ticket launching_;
    bool pressedAccpetState = false;
};

/// A stage popup with the two sweep buttons.
class SweepPopup : public StagePopup {
protected:
    SweepPopup(std::string_view layout, SweepSteps steps);

    virtual CastleDifficulty difficulty() const { return 0; }
    virtual SweepMode sweepMode(bool multi) const { return multi ? SweepMode::NormalMany : SweepMode::NormalOnce; }
    /// Shows what a sweep has brought. Only the top-most popup is asked.
    virtual void showSpoils();
    /// The tickets, the attempts left and the counts on the sweep buttons.
    virtual void refreshCounts();

private:
    void sweep(int count, bool multi);
    void refreshTickets();

    const SweepSteps steps_;
    /// Runs from a request until the counts are read anew, so that a second tap pays nothing.
    Ticket awaitingReply_;
};

/// Leaves for the battle of a normal stage: by way of the partner show, if it is one of the stages up to
/// `lastShowStage` that introduce a partner and that partner is deployed.
void launchNormalStage(CastleUid castle, CastleUid lastShowStage);

}  // namespace kiv
