#pragma once

#include <optional>
#include <string_view>

#include "client/widgets/dialog.h"
#include "client/widgets/fight_checks.h"
#include "client/widgets/message_boxes.h"
#include "core/vip.h"
#include "engine/scene/node.h"

namespace kiv {

/// The body of every popup from which a battle starts: the stage and the mode popups alike. It is modal, marks drags
/// for the drop icons, loops the flames, fills those of the common outlets that its layout has (name, cost,
/// description, boss name, drop strip), and binds the skill, partner and close buttons under the names that its
/// layout gives them. A popup adds the blocks that it needs, lists its fight checks, and says what Fight launches.
class StagePopup : public Dialog {
protected:
    /// The callbacks of the three common buttons, and whether they sound.
    struct CommonButtons {
        std::string_view skills = "pressedSkillChangeSet";
        std::string_view partners = "pressedPartnerChangeSet";
        std::string_view close = "pressedMapPoPClosed";
        bool sounds = true;
        /// Close sounds too, unless this is false.
        bool closeSound = true;
    };

    /// How the boss stands: in which holder, turned how, drawn by which cameras and in which order. A mode popup
    /// draws it with the camera that it borrows (`borrowCamera`, flag 7) at global z-order -300 and unturned.
    struct BossStyle {
        std::string_view holder = "bossModel";
        Vec3 turn{60, -10, 0};
        /// A turn of the holder itself.
        std::optional<Vec3> holderTurn;
        unsigned cameraMask = defaultCameraMask;
        float globalZ = 0;
    };

    /// The VIP right that limits the resets of a stage, and the tips for a right of 0 and for one used up.
    struct ResetTerms {
        VipRightKind right;
        VipTipsKind withoutRight;
        VipTipsKind usedUp;
        /// Played when the limit refuses.
        std::string_view refusalSound = {};
    };

    enum class Launch { AfterASecond, AtOnce };

    /// For the stage in `DefaultCastleId`.
    explicit StagePopup(std::string_view layout);
    StagePopup(std::string_view layout, const CommonButtons& buttons);

    /// Runs when a fight has passed its checks: a second after the start, or at once.
    virtual void launch() = 0;
    /// Makes this popup's stage the selected one again: whatever lay over it may have selected another, and the
    /// dialogs and scenes that it opens act on the selection.
    virtual void reselect() const;
    /// The timeline that counts the stamina of a started fight down; none for a popup that shows no cost then.
    virtual std::string_view costTimeline() const { return "out"; }

    CastleUid castle() const { return castle_; }

    void addBoss(const BossStyle& style);
    bool hasBoss() const { return static_cast<bool>(boss_); }
    void hideBoss();
    /// Brings the boss back, and with `enableFight` the fight button too. False, with nothing done, for a stage
    /// without a boss.
    bool showBoss(bool enableFight = true);
    /// The "show3D" rule: nothing but the scene's own overlays and the dialog now closing lies above the popup.
    bool nearTop() const;

    void addInvitationToggle();
    void showBestScore();
    void showStars(std::optional<CastleDifficulty> difficulty = {});
    /// The red dots and the power panel, which follow the loadout.
    void refreshLoadout();
    void openSkills();
    void openPartners();
    /// Offers to buy today's attempts at `stage` back, or says which VIP level would allow it. Its caller plays the
    /// press's own sound.
    void offerReset(const ResetTerms& terms, std::optional<CastleUid> stage = {});

    /// Reports a guided press, and removes the tutorial's mask from the popup.
    void releaseGuide(int maskTag);
    /// Acts on the verdict of the fight checks: a refusal, a dialog, or the start.
    void fight(FightCheck verdict, int tooWeakFlag, Launch when = Launch::AfterASecond);
    /// The sound, the start animation and the disabled fight button; then `launch`, as an action of that button,
    /// so that closing the popup within the second cancels it.
    void start(Launch when = Launch::AfterASecond);
    /// The too-weak dialog's flag for a campaign stage.
    int mainStageFlag() const;
    /// Every open popup hears a sweep's reply, top-most first; this is true for that first one alone.
    bool claimSweepReply();

    static constexpr int fightMaskTag = 1;

private:
    void fillTexts();
    void setInvitations(bool accept);
    void close(bool sound);

    const CastleUid castle_;
    Handle<Node> boss_;
    Ticket launching_;
    bool pressedAccpetState = false;
};

}  // namespace kiv
