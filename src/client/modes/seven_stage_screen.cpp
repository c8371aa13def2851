/*
 * Builds the screen of the seven gates, where one saved fact, the furthest gate with a score,
 * decides nearly everything shown. The constructor finds that gate, marks the gates from it, which
 * also settles the gate that may be fought next, and then builds the chest and the drop strip from
 * the two ids; this order matters, since each step reads what the one before it stored. Presses on
 * a gate lead to its popup or to a refusal toast, and a press on the chest sends a claim whose
 * answer comes back as an event. The chest node and the latest screen are also kept in shared
 * handles, through which the free functions reach them.
 */
#include <optional>

#include "client/modes/modes.h"
#include "client/modes/seven_stages.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/refusals.h"
#include "client/widgets/toasts.h"
#include "core/mail.h"
#include "core/ranks.h"
#include "engine/platform/settings.h"
#include "engine/ui/model.h"

namespace kiv {
namespace {

constexpr Vec2 chestPlace{55, 459};
constexpr Vec2 ringPlace{0, 20};
constexpr int chestModelTag = 100;
constexpr int ringTag = 101;
constexpr int chestCameraDepth = 0;
constexpr int frontCameraDepth = 2;
constexpr int chestCameraZ = 1;
constexpr int frontCameraZ = 2;
constexpr double chestGuardSeconds = 1;
constexpr double passCountRefresh = 60;

constexpr TutorialFlag leaveGuideStep = 51;
constexpr TutorialFlag chestStep = 53;
constexpr TutorialFlag taskRewardStep = 54;
/// The normal campaign's frontier that the last checkpoint of the first chapters moves on by one.
constexpr CastleUid frontierBeforeCheckpoint = 168;
constexpr CheckPointFlag frontierCheckpoint = 58;

// One row of scale and height for the model of a gate's chest. The open pair is used once the
// chest is claimed, the closed pair before that.
struct ChestPose {
    float closedScale, closedY, openScale, openY;
};
/// By the gate passed, 1 to 7; none passed shows the first.
constexpr std::array<ChestPose, 7> chestPoses{{
    {4, -10, 4, -10},
    {4, -10, 3, -10},
    {4, -10, 3, -10},
    {4, -10, 3, 3},
    {3, -10, 3, -4},
    {3, 2, 3, 2},
    {4, -10, 3, 2},
}};

/// The gate that `castle` stands behind is open to the player.
bool prerequisiteMet(CastleUid castle) {
    // The frontier is looked up in the catalog of the castle in front, not in that of the gate
    // itself. The test is strict: with the front at 168 and the frontier at 168 the gate stays
    // shut, and once the checkpoint is set the frontier counts as 169 and the gate opens.
    const CastleUid front = kivDocInfo->GetCastleFrontId(castle);
    CastleUid frontier = kivDocInfo->GetCastleLastUid(kivDocInfo->GetCastleCatlog(front));
    if (frontier == frontierBeforeCheckpoint && kivDocInfo->GetCheckPoint(frontierCheckpoint)) ++frontier;
    return front < frontier;
}

/// Borrows a camera of the scene; one that the screen has to add stands at this z-order among the scene's children.
void borrowCameraAt(Node& borrower, Node& place, int userFlag, int depth, int zOrder) {
    const Node& scene = place.scene() ? *place.scene() : place;
    // Has to be asked before borrowCamera, which adds the camera when the scene has none. A camera
    // that was there already keeps its z-order, as others may be drawing with it.
    const bool missing = !scene.childByTag(cameraTag(userFlag));
    Camera& camera = borrowCamera(borrower, place, userFlag, depth);
    if (missing) camera.setZOrder(zOrder);
}

// A mail counts only when both its number and its id are positive, because claimChest sends that
// id to the server.
bool chestMailWaits() {
    const auto field = [](std::string_view name) {
        return kivDocInfo->GetGiftValueInt(MailBoxKind::SevenStageChest, 0, name);
    };
    return field("MailNum") > 0 && field("mail_id") > 0;
}

/// The player's way through the seven gates, with the chest of the furthest one passed.
class SevenStageScreen final : public Dialog {
public:
    explicit SevenStageScreen(Node& parent) : Dialog("MapBattleSeven") {
        borrowCameraAt(*this, parent, camera::rewardBox, chestCameraDepth, chestCameraZ);
        borrowCameraAt(*this, parent, seven::cameraFlag, frontCameraDepth, frontCameraZ);
        label("Battle_Box_info1").setText(language(5228));
        label("Battle_Box_info2").setText(language(5229));
        label("Battle_Box_info3").setText(language(5230));

        Node& chest = add(makeNode<Node>());
        // The chest node has to exist, with both handles set, before showChest runs, since
        // buildChest works through RelocateBox3D.
        chest.setPosition(chestPlace);
        RelocateBox3D = chest;
        shared<SevenStageChest>() = {chest};

        if (isTutorialStep(leaveGuideStep) && guideHooksOn()) globals.IsInGuide = false;
        if (isTutorialStep(chestStep)) kivDocInfo->SetTutorialComplete(chestStep);

        kivSocket->SendGetRankList(RankListType::SevenStagePasses);
        showPassCounts();
        // Sets myHavePassStageID and clears myStageID; markStages then reads the first and may
        // fill the second, so the two calls can't change places.
        findPassedStage();
        markStages();
        // With gate 7 passed there is no gate 8 for markStages to pick, and myStageID would stay
        // at -1. The id after the last gate fails isGate, so no popup is offered, yet it isn't
        // negative, which the choice of the strip's castle below tests.
        if (myHavePassStageID == seven::last) myStageID = seven::allPassed;
        node("nodeHomeTop").setChild(CreateTopAttribute());
        showChest();
        // Shows the drops of the gate to fight next. When that gate is still locked, myStageID is
        // -1 and the furthest passed gate is used instead; an id that is no gate, as after the
        // last one or before the first, makes the strip fall back to gate 1.
        strip_.emplace(*this, node("dropNodeList"), myStageID >= 0 ? myStageID : myHavePassStageID,
                       DropStripKind::Battle);
        bindStripArrows(*this, *strip_, {"pressedLeftBtn", "pressedLeftShowBtn"},
                        {"pressedRightBtn", "pressedRightShowBtn"});

        for (int gate = 1; gate <= 7; ++gate) {
            // The gate is captured by value, so each callback keeps its own number after the loop
            // has moved on.
            bind(format("pressedStage%d", gate), [this, gate] { pressStage(gate); });
            bind(format("pressedBoxStage%d", gate), [gate] { showContents(gate); });
        }
        bind("pressedBoxButton", [this] { claimChest(); });
        bind("pressedStageChoiceClose", [this] { close(); });
        listen(event::getGiftAwardSucc, [this] { chestClaimed(); });
        listen(event::stagePass, [this] { showPassCounts(); });
        listen(event::closeSevenBoxes, [] {
            if (isTutorialStep(taskRewardStep) && guideHooksOn()) globals.IsInGuide = false;
        });
        watchEquipFastMove(*this);

        // The old type has to be read before the next line overwrites it; the exit handler carries
        // its own copy.
        sceneType = kivDocInfo->GetSceneType();
        kivDocInfo->SetSceneType(SceneType::SevenStage);
        onExit([saved = sceneType] {
            // A screen that replaced the whole scene has set its own type by now.
            if (kivDocInfo->GetSceneType() == SceneType::SevenStage) kivDocInfo->SetSceneType(saved);
        });

        after(passCountRefresh, [] { kivSocket->SendGetRankList(RankListType::SevenStagePasses); });
        // Until this fires, sequence_delay is negative and claimChest ignores presses, so a tap
        // carried over from opening the screen claims nothing.
        after(chestGuardSeconds, [this] { sequence_delay = 1; });
        play("appear");
        node("BattleBox").setCameraMask(userCameraMask(camera::rewardBox));
    }

    /// Opens the popup of the gate that may be fought; false when there is none.
    bool openPlayable() {
        if (!seven::isGate(myStageID)) return false;
        openStage(seven::gateOf(myStageID));
        return true;
    }

    // Hands the popup to the caller without showing it, unlike openPlayable. The chest is hidden
    // here already, so a caller that drops the popup leaves the chest hidden.
    NodePtr playablePopup() {
        if (!seven::isGate(myStageID)) return nullptr;
        const int gate = seven::gateOf(myStageID);
        NodePtr popup = CreateMapStagePopUpLayer(director().currentScene(), gate, passCount(gate));
        if (popup) RelocateBox3D->hide();
        return popup;
    }

private:
    // The ranking list holds the gates from index 0, so gate 1 reads entry 0 and gate 7 entry 6.
    // The value may be negative; showPassCounts shows such a value as 0, while the popups get it
    // as it is.
    static int passCount(int gate) { return kivDocInfo->GetPlayerRankValue(RankListType::SevenStagePasses, gate - 1); }

    void showPassCounts() {
        for (int gate = 1; gate <= 7; ++gate) {
            label(format("battle_slider%d_4", gate)).setText(std::max(passCount(gate), 0));
        }
    }

    void findPassedStage() {
        myHavePassStageID = seven::nonePassed;
        // Walks down from the highest id of the catalog and stops at the first one with a score,
        // so gaps below it don't matter. If that id lies beyond the seven gates, the result is
        // that none is passed.
        for (CastleUid castle = kivDocInfo->GetCastleLastUid(CastleCatalog::SevenStage); castle >= seven::first;
             --castle) {
            if (kivDocInfo->GetCastleScore(castle) > 0) {
                myHavePassStageID = seven::isGate(castle) ? castle : seven::nonePassed;
                break;
            }
        }
        node("BattleBox").hide();
        myStageID = -1;
    }

    void markStages() {
        // Becomes 0 when no gate is passed and 1 to 7 otherwise. With 3, gates 1 and 2 get the
        // passed picture, gate 3 gets the light and the chest pictures, gate 4 becomes the gate to
        // fight if its prerequisite is met, and gates 5 to 7 are locked.
        const int passed = seven::gateOf(myHavePassStageID);
        for (int gate = 1; gate <= 7; ++gate) {
            const auto mark = [&](std::string_view stem, int part) -> Node& { return node(format(stem, gate, part)); };
            // Everything is put back to a known state first, because the branches below mostly
            // show parts and rely on the rest being hidden.
            for (const int part : {1, 3, 4, 5, 6}) mark("Stage%d_image%d", part).hide();
            node(format("stage%d_Broke", gate)).hide();
            for (const int part : {1, 3, 5}) mark("battle_slider%d_%d", part).hide();
            for (const int part : {2, 4}) mark("battle_slider%d_%d", part).show();
            if (gate == 1) mark("battle_slider%d_%d", 5).show();

            const CastleUid castle = seven::nonePassed + gate;
            const auto showOpen = [&] {
                for (const int part : {3, 4, 5}) mark("Stage%d_image%d", part).show();
            };
            if (passed == 0) setGateChestPictures(*this, seven::first);
            if (gate == passed) {
                Node& slider = mark("battle_slider%d_%d", 1);
                slider.show();
                slider.add(makeNode<Layout>("MapBattleSevenLight2"));
                setGateChestPictures(*this, castle);
                // A passed gate with no attack counted is drawn as open, and pressStage lets it be
                // fought again under the same condition.
                if (kivDocInfo->GetCastleAttackTimes(castle) <= 0) {
                    showOpen();
                } else {
                    // A setting for each gate remembers that its broken seal has been shown. It
                    // reads as true while unset, so the picture appears the first time the gate is
                    // found fought and is left out on later openings.
                    const std::string seal = format("battle_show%d", gate);
                    if (settings().getBool(seal, true)) {
                        node(format("stage%d_Broke", gate)).show();
                        settings().set(seal, false);
                    }
                    mark("Stage%d_image%d", 1).show();
                }
            } else if (gate < passed) {
                mark("Stage%d_image%d", 1).show();
            } else if (gate == passed + 1 && prerequisiteMet(castle)) {
                myStageID = castle;
                showOpen();
            } else {
                mark("Stage%d_image%d", 6).show();
            }
        }
    }

    void showChest() {
        // The chest belongs to the furthest passed gate and needs an attack counted there. Without
        // that, a closed chest stands alone, with neither the progress bar nor a change of info
        // line.
        const bool claimable =
            myHavePassStageID >= seven::first && kivDocInfo->GetCastleAttackTimes(myHavePassStageID) > 0;
        if (!claimable) return buildChest(false);
        if (chestMailWaits()) {
            showInfoLine(2);
            // The ring must be added after this call, because buildChest empties the node that
            // holds both. A waiting mail means the chest is still to be claimed; with no mail it
            // is shown as already opened.
            buildChest(false);
            NodePtr ring = CreateGuideLight();
            ring->setPosition(ringPlace);
            ring->setCameraMask(userCameraMask(camera::rewardBox));
            RelocateBox3D->add(std::move(ring), 0, ringTag);
        } else {
            showInfoLine(3);
            buildChest(true);
        }
        showProgress();
    }

    void showInfoLine(int line) {
        for (int i = 1; i <= 3; ++i) node(format("Battle_Box_info%d", i)).setVisible(i == line);
    }

    void buildChest(bool open) {
        // With no gate passed, the first gate's chest is shown. The gate number picks both the
        // model, such as zybx04 for gate 4, and the pose at index 3: closed at scale 4 and height
        // -10, open at scale 3 and height 3.
        const int gate = seven::gateOf(seven::gateOrFirst(myHavePassStageID));
        auto model = Model::create(format("zybx%02d", gate));
        // Leaves before the old children are removed, so a model that fails to load keeps the
        // chest that stood there.
        if (!model) return;
        const ChestPose& pose = chestPoses[gate - 1];
        RelocateBox3D->removeChildren();
        Model& chest = RelocateBox3D->add(std::move(model), 0, chestModelTag);
        chest.setRotation3D({0, 0, 0});
        chest.stopActions();
        // A closed chest loops its idle frames; an open one plays its short range without the
        // loop.
        chest.run(open ? act::playFrames(131, 140) : act::forever(act::playFrames(40, 100)));
        chest.setCameraMask(userCameraMask(camera::rewardBox));
        chest.setScale(open ? pose.openScale : pose.closedScale);
        chest.setY(open ? pose.openY : pose.closedY);
    }

    void showProgress() {
        const std::string frame = "ic_map_bt_bar_line_2.png";
        if (!kivDocInfo->LoadSpritePlist(frame)) return;
        Node& holder = node("processBarBG");
        auto& bar = holder.emplace<ProgressBar>();
        bar.setPicture(frame);
        bar.setFrom(ProgressBar::From::Bottom);
        bar.setPosition(holder.size().center());
        // Six steps lie between the first gate and the last: gate 1 gives 0, gate 4 gives 50 and
        // gate 7 gives 100. The cast comes before the division, as whole numbers would give 0 for
        // every gate but the last. showChest calls this with a passed gate, so the value can't be
        // negative.
        bar.setPercent(static_cast<float>(myHavePassStageID - seven::first) / 6 * 100);
    }

    // The gate to fight opens, and the furthest passed one opens while no attack is counted on it.
    // Earlier gates ignore the press; gates further on get a sound and a toast that says what is
    // missing.
    void pressStage(int gate) {
        globals.GuideIsValid = true;
        const CastleUid castle = seven::nonePassed + gate;
        if (castle == myStageID) return openStage(gate);
        if (castle == myHavePassStageID) {
            if (kivDocInfo->GetCastleAttackTimes(castle) <= 0) openStage(gate);
            return;
        }
        if (castle < myHavePassStageID) return;
        playSound("UI_error");
        // When the campaign is far enough, what is missing is the gate before. Otherwise the toast
        // is specific to the gate, counted on from the first code: gate 3 takes SevenStage1Locked
        // plus 2, so the seven codes have to stay consecutive and in gate order.
        const auto code = prerequisiteMet(castle)
                              ? StageNoCompletedCode::SevenStagePreviousFirst
                              : StageNoCompletedCode(raw(StageNoCompletedCode::SevenStage1Locked) + gate - 1);
        NodePtr toast = createGeneralNoCompletedForStage(code);
        toast->setPosition(canvasSize.center());
        toast->setCameraMask(userCameraMask(seven::cameraFlag));
        showDialog(std::move(toast));
    }

    void openStage(int gate) {
        NodePtr popup = CreateMapStagePopUpLayer(director().currentScene(), gate, passCount(gate));
        if (!popup) return;
        // Comes after the null test, so a popup that isn't made leaves the chest in sight. Nothing
        // in this class shows the chest again; showSevenStageChest does that through the shared
        // handle.
        RelocateBox3D->hide();
        playSound("UI_xuanzeguanka");
        showDialog(std::move(popup));
    }

    static void showContents(int gate) {
        NodePtr contents = CreateBoxInfoLayer(seven::nonePassed + gate, false);
        contents->setCameraMask(userCameraMask(seven::cameraFlag));
        showDialog(std::move(contents));
    }

    void claimChest() {
        if (sequence_delay < 0 || !chestMailWaits()) return;
        // Each press sends the claim again, but the press gate holds this one until the claim before it is answered or
        // refused: a bounce would claim the same chest twice.
        kivSocket->sendGetGiftAward(kivDocInfo->GetGiftValueInt(MailBoxKind::SevenStageChest, 0, "mail_id"));
    }

    // Runs on the server's answer, not on the press.
    void chestClaimed() {
        globals.GuideIsValid = true;
        if (isTutorialStep(chestStep) && guideHooksOn()) kivDocInfo->SetTutorialComplete(chestStep);
        showDialog(CreateBoxBonusLayer(director().currentScene(), myHavePassStageID));
        showInfoLine(3);
        // Removed by its tag because buildChest can return early when the model doesn't load, and
        // the ring would then still mark a claimed chest.
        RelocateBox3D->removeChildByTag(ringTag);
        RelocateBox3D->hide();
        // The open chest is built inside the hidden node, so it is ready when the node is shown
        // again.
        buildChest(true);
    }

    void close() {
        globals.GuideIsValid = true;
        if (isTutorialStep(taskRewardStep) && guideHooksOn()) dispatch(event::getQuickTaskReward);
        dismissAtOnce();
    }

    CastleUid myHavePassStageID = seven::nonePassed;
    // The gate that may be fought next: -1 for none, a gate's id, or seven::allPassed. Test it
    // with isGate before turning it into a gate number.
    CastleUid myStageID = -1;
    Handle<Node> RelocateBox3D;
    // Filled late because the strip needs the layout's nodes and the gate that markStages picks.
    // The arrow callbacks keep a reference to the strip inside, so it must not be reset while the
    // screen can still be pressed.
    std::optional<DropStrip> strip_;
    // Negative while presses on the chest are ignored, positive after the guard time.
    int sequence_delay = -1;
    SceneType sceneType = SceneType::None;
};

// A type of its own gives shared<> a slot for this screen alone. Making a new screen overwrites
// it, so the functions below act on the latest one.
struct LatestSevenStageScreen : Handle<SevenStageScreen> {};

}  // namespace

NodePtr CreateMapStageChoiceLayer(Node& parent) {
    auto screen = makeNode<SevenStageScreen>(parent);
    shared<LatestSevenStageScreen>() = {*screen};
    return screen;
}

void showChoiceStageBackLayer() {
    if (const auto& screen = shared<LatestSevenStageScreen>()) screen->openPlayable();
}

// The node passed in is not used. The result is null when there is no screen or no gate that can
// be fought, so callers have to test it.
NodePtr showChoiceStageBackLayerFromCard(Node&) {
    const auto& screen = shared<LatestSevenStageScreen>();
    return screen ? screen->playablePopup() : nullptr;
}

}  // namespace kiv
