/*
 * Builds the dialog that moves the played character to its next career, and the scene that
 * celebrates the move. The dialog draws itself from `kivDocInfo` and `kivPlayerInfo`, sends the
 * request on confirm, and leaves the switch to the new scene to the success event. `fill` records
 * its verdict in the tag of the close button, and the close handler reads it back to choose the
 * exit timeline. The success page subtracts a stored snapshot of the character's figures from the
 * live ones, so that snapshot has to be taken before the career changes.
 */
#include <cmath>

#include "client/frame/loaders.h"
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/team/team.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"

namespace kiv {
namespace {

/// The emblems of the dialog draw with this camera, which it borrows from the scene at this depth.
constexpr int emblemCamera = camera::guide;
constexpr int emblemCameraDepth = 1;
constexpr ItemRange diamondMaterials{5, 8};
/// Ids up to this one are account currencies, which no source popup explains.
constexpr ItemId lastCurrency = 8;
constexpr Color enoughColour{255, 255, 255};
constexpr Color shortColour{230, 0, 0};
/// What a needed level may be when the game core leaves it open.
constexpr int openLevel = -1;

// The mark is kept as the integer tag of `btnClose`. A tag that matches neither value makes the
// close handler pass an empty timeline name.
enum class CloseMark { CannotOrFinal = 1, Ready = 2 };

/// Moves the played character on to its next career, for three materials.
class JobChange final : public Dialog {
public:
    explicit JobChange(Node& place) : Dialog("TeamTransfer") {
        label("labelTipInfo").setText(language(5398));
        borrowCamera(*this, place, emblemCamera, emblemCameraDepth);
        // Stores the figures of the old career, which the success page later reads back by index
        // as its "before" column.
        kivPlayerInfo->setPlayerAttribute();
        fill();
        showEmblems();

        bind("pressedConfirm", [this] { confirm(); });
        bind("pressedCanNot", [this] { close("Disappear"); });
        bind("pressedTeamTransferOk", [this] { close("DisappearOK"); });
        // The tag is read at the press, not when binding, because a later `fill` may have changed
        // it. Tag 1 leaves with "DisappearOK", tag 2 with "Disappear".
        bind("pressedTeamTransferClosed", [this] {
            const int mark = button("btnClose").tag();
            close(mark == raw(CloseMark::CannotOrFinal) ? "DisappearOK"
                  : mark == raw(CloseMark::Ready)       ? "Disappear"
                                                        : "");
        });
        // One handler serves each of the material buttons. It learns the item from the sender's
        // tag, which `fill` sets whenever it enables a button.
        for (int k = 1; k <= jobChangeMaterials; ++k) {
            bind(format("pressedTransferItem%d", k), [this](Button& sender) { openSources(sender.tag()); });
        }
        // The player may come back with more materials, so counts and verdict are worked out
        // again. `openSources` hid both emblem holders, and `showEmblems` brings them back.
        listen(event::closeResourseGetWay, [this] {
            fill();
            showEmblems();
        });
        // The career is read when the event arrives, after the played role is selected, and that
        // value is what the success page celebrates.
        listen(event::charChangeJobSuccess, [] {
            selectPlayedRole();
            director().replaceScene(CreateTeamTransferSucceScene(kivPlayerInfo->getCurrentCareer()));
        });
    }

private:
    void fill() {
        // Switched off first, so that a slot without an item and the early return for a final
        // career both leave their buttons dead, also when an earlier fill had enabled them.
        for (int k = 1; k <= jobChangeMaterials; ++k) button(format("btnItem%d", k)).setEnabled(false);
        selectPlayedRole();
        const CareerId career = kivPlayerInfo->getCurrentCareer();
        if (isFinalCareer(career)) {
            node("nodeChange").hide();
            node("btnYes").hide();
            // Without a change to show, the dialog closes up around its text.
            reflow();
            markClose(CloseMark::CannotOrFinal, "appearOK");
            return;
        }
        node("nodeChange").show();

        bool materialsHeld = true;
        for (int k = 1; k <= jobChangeMaterials; ++k) {
            // The layout counts materials from 1 and the lookups from 0, so `btnItem1` shows
            // material 0. In the pair, `x` is the item and `y` the amount needed.
            const Pair material = kivDocInfo->getChangeJobMaterial(career, k - 1);
            if (material.x != 0) {
                Button& source = button(format("btnItem%d", k));
                source.setEnabled(true);
                source.setTag(material.x);
                setPicture(node(format("nodeItem%d", k)), kivDocInfo->GetItemIcon(material.x));
            }
            const int held = heldJobChangeMaterial(career, k - 1);
            Label& count = label(format("labelNum%d", k));
            count.setText(format("%d/%d", held, material.y));
            count.setColor(held >= material.y ? enoughColour : shortColour);
            // One short material settles it for the whole loop: holding 3 of 5 writes "3/5" in the
            // short colour and keeps this false whatever follows.
            materialsHeld = materialsHeld && held >= material.y;
        }

        // Shown before the test because an earlier fill may have hidden it.
        node("nodeSkillDes").show();
        if (const SkillId next = kivDocInfo->getChangeJobNextSkill(career)) {
            setPicture(node("nodeSkill"), kivDocInfo->GetSkillIcon(next));
        } else {
            node("nodeSkillDes").hide();
        }
        // An empty title leaves the text that the label already has. The next career is the
        // current number plus one, here as in `showEmblems`.
        if (const std::string now = kivDocInfo->getCurrentTitle(career); !now.empty())
            label("labelNowTitle").setText(now);
        if (const std::string next = kivDocInfo->getCurrentTitle(career + 1); !next.empty()) {
            label("labelNextTitle").setText(next);
        }

        const int needed = kivDocInfo->getChangeJobNeedLevel(career);
        const bool thirdIsDiamonds = diamondMaterials.contains(kivDocInfo->getChangeJobMaterial(career, 2).x);
        // An open level with an item as the third material decides nothing; the layout's state stands.
        if (needed == openLevel && !thirdIsDiamonds) return;
        // An open level that gets this far passes the level test, as -1 is below any real level,
        // so the materials alone decide.
        if (needed <= kivPlayerInfo->getLevel() && materialsHeld) {
            markClose(CloseMark::Ready, "appearYes");
            node("btnYes").show();
        } else {
            markClose(CloseMark::CannotOrFinal, "appearOK");
            node("btnYes").hide();
            // Missing materials are named first, even when the level is short as well. With the
            // materials held, only the level can have failed: needing 30 at level 20 gives text
            // 5400.
            label("lableReason").setText(language(materialsHeld ? 5400 : 5399));
        }
    }

    // Sets the tag together with the entry timeline, so that the exit chosen later fits the way
    // the dialog appeared.
    void markClose(CloseMark mark, std::string_view timeline) {
        button("btnClose").setTag(raw(mark));
        play(timeline);
    }

    void showEmblems() {
        for (const auto& [holder, career] : {std::pair{"nodeModel1", kivPlayerInfo->getCurrentCareer()},
                                             std::pair{"nodeModel2", kivPlayerInfo->getCurrentCareer() + 1}}) {
            // This runs again after the source dialog closes, and without the clearing a second
            // emblem would be added to the first.
            node(holder).removeChildren();
            if (Model* emblem = addCareerEmblem(node(holder), career)) {
                emblem->setCameraMask(userCameraMask(emblemCamera));
            }
            node(holder).show();
        }
    }

    void confirm() {
        playSound("UI_zhuanzhi");
        // The role is selected before the snapshot, slot and career are read, since those getters
        // work on the current character. The snapshot is renewed because figures may have moved
        // while the dialog was open.
        const RoleId role = selectPlayedRole();
        kivPlayerInfo->setPlayerAttribute();
        // Sent again on a later press once both are answered, as the only retry; a bounce while they are out reaches
        // nothing, and the core ignores a career that has moved on.
        kivSocket->SendChangePlayerRole(role, true);
        kivSocket->SendChangeJobInfo(kivPlayerInfo->getCurrentCharSlot(), kivPlayerInfo->getCurrentCareer());
    }

    void close(std::string_view timeline) {
        // A second press during the exit would otherwise repeat the sound and the dismissal.
        if (closing()) return;
        playSound("UI_close");
        dismiss(0.2, timeline);
    }

    void openSources(ItemId material) {
        playSound("UI_click_pop");
        // Item 8 stops here after the click sound, while item 9 goes on to open its source dialog.
        if (material <= lastCurrency) return;
        node("nodeModel1").hide();
        node("nodeModel2").hide();
        showDialog(CreateTeamPartnerGetWay(material));
    }
};

/// A row of the before and after table: the current value, its place in the snapshot and its cells.
struct ImproveRow {
    // A pointer to a getter, so that one loop can read a different live figure for each row.
    double (PlayerInfo::*read)();
    int snapshotIndex;
    const char* name;
};
// The rows may stand in any order, but each index must agree with the snapshot's own layout. The
// name completes the label names: "HP" gives `txtHP1`, `txtHP2`, `txtHP3` and `txtHPAdd`.
constexpr ImproveRow improveRows[] = {
    {&PlayerInfo::GetStrength, 7, "Strength"},
    {&PlayerInfo::GetDexterity, 9, "Dexterity"},
    {&PlayerInfo::GetIntelligence, 8, "Intelligence"},
    {&PlayerInfo::GetStamina, 10, "Stamina"},
    {&PlayerInfo::GetHp, 5, "HP"},
    {&PlayerInfo::GetPDamage, 0, "PDamage"},
    {&PlayerInfo::GetDespDamage, 2, "DespDamage"},
    {&PlayerInfo::GetMDamage, 1, "MDamage"},
    {&PlayerInfo::GetDesmDamage, 3, "DesmDamage"},
    {&PlayerInfo::GetFatalDamage, 6, "FatalDamage"},
    {&PlayerInfo::GetTenacityDamage, 4, "TenacityDamage"},
};
// Battle ability comes from the same snapshot but stays out of the table, because its labels do
// not follow the row naming.
constexpr int powerIndex = 26;

// Rounds towards minus infinity: 12.9 becomes "12" and -0.5 becomes "-1".
std::string whole(double value) { return format("%d", static_cast<std::int64_t>(std::floor(value))); }

// `career` picks the titles and the improvement check, while the emblem and the figures come from
// the current character.
NodePtr CreateTeamTransferSuAtt(CareerId career) {
    auto block = makeNode<Layout>("TeamTransferSuAtt");
    block->setCameraMask(userCameraMask(camera::backdrop));
    if (Model* emblem = addCareerEmblem(block->node("nodePicModel"), kivPlayerInfo->getCurrentCareer())) {
        emblem->setCameraMask(userCameraMask(camera::overDialog));
    }
    block->play("success");
    selectPlayedRole();
    for (const char* title : {"labelTitle2", "labelTitle1"})
        block->label(title).setText(kivDocInfo->getCurrentTitle(career));
    // The block is returned with emblem and titles set, and its figures stay as the layout has
    // them.
    if (kivDocInfo->GetChangeJobImprove(career) == 0) return block;

    for (const ImproveRow& row : improveRows) {
        const double now = (kivPlayerInfo->*row.read)();
        // A figure that is zero now leaves its row untouched, whatever it was before.
        if (now == 0) continue;
        const double before = kivPlayerInfo->getPlayerAttribute(row.snapshotIndex);
        block->label(format("txt%s1", row.name)).setText(whole(before));
        block->label(format("txt%s2", row.name)).setText(whole(now));
        block->label(format("txt%s3", row.name)).setText(whole(now));
        // The difference is floored by itself: 100.7 to 130.2 shows 100, 130 and a gain of 29.
        block->label(format("txt%sAdd", row.name)).setText(whole(now - before));
    }
    const double powerBefore = kivPlayerInfo->getPlayerAttribute(powerIndex);
    const double power = kivPlayerInfo->getBattleAbility();
    block->label("labelAbility").setText(whole(powerBefore));
    block->label("txtBattleAblity").setText(whole(power));
    block->label("txtAbilityAdd").setText(whole(power - powerBefore));
    return block;
}

/// Celebrates a new career: the character, its emblem and title, and its figures before and after.
class JobChangeSuccess final : public Page {
public:
    explicit JobChangeSuccess(CareerId career) : Page("TeamTransferSucce") {
        play("Success");
        for (const char* border : {"borderLeft", "borderRight"}) node(border).setGlobalZ(topOrder);
        playSound("UI_zhuanzhi");

        const RoleId played = kivPlayerInfo->getCurrentPlayerRole();
        // Without a current role the page falls back to the warrior, so the model below has a role
        // to load.
        kivPlayerInfo->setPlayerRole(played == RoleId::None ? RoleId::Warrior : played);
        Node& hero = node("nodeModel");
        LoadPlayerModel(hero, {.scale = 5, .globalZ = -300, .pattern = LoopPattern::ShowSecond, .alt = true});
        hero.setCameraMask(userCameraMask(camera::character));
        hero.setPosition3D(heroPlace);
        hero.setGlobalZ(-300);
        hero.setRotation3D({0, heroTurn, 0});
        // The hero and its shadow share delay and duration, so they start and stop together: both
        // wait one second, then slide for 0.2 seconds, by 38 and 60.
        hero.run(act::sequence({act::delay(slideDelay), act::moveBy(slideSeconds, {heroSlide, 0})}));

        if (Model* emblem = addCareerEmblem(node("nodePic"), kivPlayerInfo->getCurrentCareer())) {
            emblem->setCameraMask(userCameraMask(camera::overDialog));
        }
        node("spriteProjection")
            .run(act::sequence({act::delay(slideDelay), act::moveBy(slideSeconds, {shadowSlide, 0})}));
        for (const char* title : {"labelTitle2", "labelTitle1"})
            label(title).setText(kivDocInfo->getCurrentTitle(career));
        for (const char* backdrop : {"spritebg1", "spritebg2", "nodeAtt"}) {
            node(backdrop).setCameraMask(userCameraMask(camera::backdrop));
        }
        node("nodeAtt").setChild(CreateTeamTransferSuAtt(career));

        // The box is measured once, here, and copied into the handler. Touches outside it are
        // swallowed too, so nothing beneath the page gets them.
        onTouch({.began = [area = node("reck").sceneBox()](const Touch& touch) {
            if (area.contains(touch.position)) director().replaceScene(CreateGameRootScene(PageId::Team));
            return Claim::Swallow;
        }});
        kivDocInfo->SetSceneType(SceneType::JobChangeSuccess);
    }

private:
    static constexpr float topOrder = 10000;
    static constexpr Vec3 heroPlace{0, 170, -300};
    static constexpr float heroTurn = -11;
    static constexpr double slideDelay = 1;
    static constexpr double slideSeconds = 0.2;
    static constexpr float heroSlide = 38;
    static constexpr float shadowSlide = 60;
};

}  // namespace

NodePtr CreateTeamTransferLayer(Node& place) { return makeNode<JobChange>(place); }

// The cameras added here correspond to the masks that the page and its attribute block give their
// nodes, so a new mask there needs its camera here.
ScenePtr CreateTeamTransferSucceScene(CareerId career) {
    auto scene = makeNode<Scene>();
    addCamera(*scene, camera::backdrop, -120);
    addCharacterCamera(*scene, -110);
    addCamera(*scene, camera::overDialog, -95);
    scene->add(makeNode<JobChangeSuccess>(career));
    addSceneOverlays(*scene);
    return scene;
}

}  // namespace kiv
