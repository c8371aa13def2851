/*
 * Provides the dialogs for a gate's chest: one lists what it can hold, the other opens a claimed
 * chest and shows what was in it. The opening fills its reward rows first, then runs a sequence of
 * the chest's figure, a burst, a light and finally the close gate. updateTime_ is the state that
 * ties the sequence to the player's touch: it is unset while the chest opens, counts up
 * afterwards, and lets a tap close the dialog once it reaches `closable`.
 */
#include <optional>

#include "client/modes/modes.h"
#include "client/modes/seven_stages.h"
#include "client/screen.h"
#include "client/widgets/lists.h"
#include "core/mail.h"
#include "engine/ui/model.h"

namespace kiv {
namespace {

constexpr int rewardRows = 6;
constexpr int lastBurstFrame = 18;
constexpr double burstFrameSeconds = 1.0 / 15;
constexpr float burstScale = 2;
constexpr float lightY = -25;
constexpr int rowsDepth = 30;
constexpr int chestDepth = 10;
constexpr int rowsFlag = camera::rewardBox;
constexpr int chestFlag = camera::popupModel;
/// The close gate counts up to this, a step each 0.2 s, and the screen may then be closed.
constexpr int closable = 6;
constexpr double gateTick = 0.2;

// Gates 5 and up use a figure scaled to 5, the earlier ones 6.
float openingScale(int gate) { return gate >= 5 ? 5.0f : 6.0f; }

bool hasSecondLight(CastleUid castle) { return castle == 31003 || castle == 31004 || castle == 31007; }

/// What a gate's chest can hold.
class ChestContents final : public Dialog {
public:
    explicit ChestContents(CastleUid castle)
        : Dialog("ShowStageBoxInfo"), strip_(*this, node("nodeList"), castle, DropStripKind::Chest) {
        setGateChestPictures(*this, seven::gateOrFirst(castle));
        bindStripArrows(*this, strip_, {"pressedLeftShowBtn"}, {"pressedRightShowBtn"});
        watchEquipFastMove(*this);
        bind("pressedStageChoiceClose", [this] { dismiss(); });
    }

private:
    // Built before the constructor's body, which binds the arrows to it, and after the Dialog
    // base, whose layout supplies nodeList.
    DropStrip strip_;
};

/// The chest of a claimed gate opens, and shows what it held. A touch closes it once it has opened.
class ChestOpening final : public Dialog {
public:
    ChestOpening(Node& parent, CastleUid castle) : Dialog("MapBattleSevenBox"), stageLevel_(castle) {
        borrowCamera(*this, parent, rowsFlag, rowsDepth);
        borrowCamera(*this, parent, chestFlag, chestDepth);
        showRewards();
        play("Six0");
        startSequence();
        onTapAnywhere([this] {
            // An unset value compares unequal to any number, so taps during the opening are
            // ignored.
            if (updateTime_ == closable) close();
        });
    }

private:
    void showRewards() {
        // All rows are cleared first because the loop below may skip some: a reward whose icon is
        // missing or cannot be loaded keeps its row hidden, and later rewards do not move up.
        for (int row = 1; row <= rewardRows; ++row) {
            node(format("node%d", row)).hide();
            label(format("nameLabel%d", row)).setText("");
            label(format("nodeIcon%dNumber", row)).setText("0");
        }
        const auto field = [](std::string_view name, int reward = 0) {
            return kivDocInfo->GetGiftValueInt(MailBoxKind::SevenStageChest, 0, name, reward);
        };
        // Holds the count to the rows that exist: eight rewards show the first six, and a count of
        // 0 or less shows none.
        const int rewards = std::min(field("reward_num"), rewardRows);
        for (int i = 1; i <= rewards; ++i) {
            const ItemId item = field("RewardItemId", i);
            const std::string icon = kivDocInfo->GetItemIcon(item);
            if (icon.empty() || !kivDocInfo->LoadSpritePlist(icon)) continue;
            Node& row = node(format("node%d", i));
            row.show();
            Node& holder = node(format("nodeIcon%d", i));
            holder.setChild(makeNode<Sprite>(icon)).setPosition(holder.size().center());
            label(format("nameLabel%d", i)).setText(kivDocInfo->GetItemName(item));
            label(format("nodeIcon%dNumber", i)).setText(field("RewardItemNum", i));
            row.setCameraMask(userCameraMask(rowsFlag));
        }
    }

    void startSequence() {
        // The gate number selects the art: gate 3 loads the figure zybx03 here and the sheet
        // duang_uibox_03.plist in burst().
        const int gate = seven::gateOf(seven::gateOrFirst(stageLevel_));
        std::vector<Action> steps;
        Node* runner = this;
        // Without its figure the chest still bursts and the screen can still be closed.
        if (auto chest = Model::create(format("zybx%02d", gate))) {
            chest->setScale(openingScale(gate));
            chest->setRotation3D({0, 0, 0});
            chest->setCameraMask(userCameraMask(chestFlag));
            // The frame actions play on the figure, so the sequence has to run on it; the dialog
            // itself is the runner when there is no figure.
            runner = &node("boxLightNode").add(std::move(chest));
            // The burst starts together with frames 121 to 140, and the next step waits until
            // those frames are done.
            steps = {act::playFrames(0, 39), act::playFrames(101, 120),
                     act::spawn({act::playFrames(121, 140), act::call([this, gate] { burst(gate); })})};
        } else {
            steps = {act::call([this, gate] { burst(gate); })};
        }
        steps.push_back(act::delay(0.2));
        steps.push_back(act::call([this] { light(); }));
        steps.push_back(act::delay(1));
        steps.push_back(act::call([this] { openGate(); }));
        runner->run(act::sequence(std::move(steps)));
    }

    void burst(int gate) {
        const FrameAnimationPtr animation = GetCacheAnimation(format("duang_uibox_%02d.plist", gate),
                                                              format("duang_uibox_%02d_", gate), lastBurstFrame);
        animation->delay = burstFrameSeconds;
        Sprite& sprite = this->sprite("spriteBox");
        sprite.setCameraMask(userCameraMask(chestFlag));
        sprite.setScale(burstScale);
        sprite.run(act::animate(*animation));
        playSound("UI_viplevelup");
    }

    void light() {
        NodePtr glow = CreateShowBoxLightNode(stageLevel_);
        glow->setPosition({0, lightY});
        glow->setCameraMask(userCameraMask(chestFlag));
        node("ShowBoxFrame").add(std::move(glow));
    }

    void openGate() {
        updateTime_ = 0;
        play("Six1");
        // Counting starts at 1 and takes four ticks to reach 5; the fifth tick, one second after
        // the start, stops the timer and sets 6.
        updateTime_ = 1;
        m_schedulerID = every(gateTick, [this] {
            if (updateTime_ == closable - 1) {
                m_schedulerID.cancel();
                updateTime_ = closable;
            } else {
                // The value is sure to be set here: close() alone resets it, and a tap gets there
                // only after the timer has been cancelled.
                ++*updateTime_;
            }
        });
    }

    void close() {
        // Reset before anything else, so that another tap no longer passes the test and cannot
        // close the dialog twice.
        updateTime_.reset();
        dismissAtOnce();
        showSevenStageChest(true);
        dispatch(event::closeSevenBoxes);
    }

    CastleUid stageLevel_;
    /// Unset until the close gate starts.
    std::optional<int> updateTime_;
    Ticket m_schedulerID;
};

}  // namespace

NodePtr CreateBoxInfoLayer(CastleUid castle, bool) { return makeNode<ChestContents>(castle); }

// The parent is needed for the cameras that the opening borrows for its rows and its chest.
NodePtr CreateBoxBonusLayer(Node& parent, CastleUid castle) { return makeNode<ChestOpening>(parent, castle); }

// Castle 31003, for example, gets MapBattleSevenBoxLight2; a castle outside the list in
// hasSecondLight() gets the plain light.
NodePtr CreateShowBoxLightNode(CastleUid castle) {
    return makeNode<Layout>(hasSecondLight(castle) ? "MapBattleSevenBoxLight2" : "MapBattleSevenBoxLight");
}

}  // namespace kiv
