/*
 * Plans upgrades for the slotted battle skills, previews them in a dialog and sends them as one
 * request. The constructor saves the current levels and level-up list in taken_, lets
 * planSkillUpgrade() change the shared state in kivDocInfo, and draws the differences as rows. The
 * plan thus stands in kivDocInfo while the player decides: a success reply keeps the new levels,
 * while a failure reply or leaving before an answer puts the saved ones back. Saving must come
 * before planning, or there is nothing to compare with or return to.
 */
#include "client/enhance/enhance.h"
#include "client/screen.h"
#include "client/team/rules.h"
#include "client/team/team.h"
#include "client/widgets/one_key_planner.h"

namespace kiv {
namespace {

constexpr ItemRange skillMaterials{87, 89};
constexpr TutorialFlag skillGuideStep = 7;

struct SlottedSkill {
    SkillDbid dbid;
    int level = 0;
};

/// Beside the materials and the gold: the slotted skills, the level-up list before the plan and the character level.
struct SkillUpgradeSnapshot {
    std::array<SlottedSkill, 3> skills;
    std::vector<SkillDbid> priorList;
    int characterLevel = 0;
};

/// Raises the three battle skills as far as gold, materials and the character's level allow, with one request.
class SkillPlanner final : public OneKeyPlanner {
public:
    SkillPlanner() : OneKeyPlanner("TeamSkillAkeyUpTip", itemsIn(skillMaterials), true, false) {
        globals.IsKeySkillUp = false;
        label("labelTip1").setText(language(5517));
        label("labelTip2").setText(language(5515));
        for (std::size_t i = 0; i < taken_.skills.size(); ++i) {
            // An empty slot has a zero id and is stored with level 0 without asking for its level;
            // later steps skip it by that id.
            const SkillDbid skill = lineup().GetBattleSkillDbid(allSkillSlots[i]);
            taken_.skills[i] = {skill, skill ? kivDocInfo->GetSkillLevel(skill) : 0};
        }
        for (int i = 0; i < kivDocInfo->GetSkillUpListAmount(); ++i) {
            if (const SkillDbid listed = kivDocInfo->GetSkillUpListDbid(i)) taken_.priorList.push_back(listed);
        }
        taken_.characterLevel = kivPlayerInfo->getLevel();

        planSkillUpgrade();
        for (int material = 1; const ItemId item : itemsIn(skillMaterials)) {
            showMaterialUse(*this, material++, snapshot_, item);
        }
        label("labelGoldCostNum").setText(snapshot_.goldUsed());
        drawRows();
        button("btnYes").setEnabled(true);
        if (find("nodeGuideHand") &&
            ((kivDocInfo->GetIsTutorialComplete(6) && !kivDocInfo->GetIsTutorialComplete(skillGuideStep)) ||
             globals.GuideSkillCard)) {
            globals.IsInGuide = false;
        }

        bindButtons("pressedTeamSkillAkeyUpTipYes", "pressedTeamSkillAkeyUpTipNo", "pressedTeamSkillAkeyUpTipClose",
                    [this] { send(); }, {.resetsPlan = false});
        // Cancelled while its request was out, the plan is rolled back and the reply is no longer this dialog's.
        listen(event::repeatSkillUp, [this] {
            if (stage() == Stage::Cancelled) return;
            markAnswered();
            kivDocInfo->SetSkillUpList({}, 0);
            // The rows were filled before the request, so the result shows the planned levels; if
            // no skill rose, no result opens.
            if (!rows_.empty()) showDialog(CreateEquipStrAkeyUpSucce(OneKeyResultKind::Skill, rows_));
        });
        listen(event::repeatSkillFailure, [this] {
            if (stage() == Stage::Cancelled) return;
            markAnswered();
            kivDocInfo->SetSkillUpList({}, 0);
            globals.IsKeySkillUp = false;
            // The levels and their price were never granted.
            snapshot_.restore();
            restoreLevels();
            goHomeRefused(NoCompletedCode::OneKeySkillFailed);
        });
    }

private:
    // False once a reply has been marked as answered, so closing the dialog after a success does
    // not roll back levels that were granted.
    bool restoresWhenLeft() const override { return stage() == Stage::Planned || stage() == Stage::Sent; }

    // The list is emptied before the saved entries are added again, so that no planned entry is
    // left among them.
    void restoreTargets() override {
        kivDocInfo->SetSkillUpList({}, 0);
        restoreLevels();
        for (const SkillDbid listed : taken_.priorList) kivDocInfo->SetSkillUpList(listed, 1);
        globals.IsKeySkillUp = false;
    }

    void restoreLevels() const {
        for (const SlottedSkill& skill : taken_.skills) {
            if (skill.dbid) kivDocInfo->SetSkillLevel(skill.dbid, skill.level);
        }
    }

    void drawRows() {
        for (const SlottedSkill& skill : taken_.skills) {
            if (!skill.dbid) continue;
            // Planning has already written the new level, so a skill saved at 4 and now read as 6
            // gives a row from 4 to 6; an unchanged one gives no row.
            const int level = kivDocInfo->GetSkillLevel(skill.dbid);
            if (level > skill.level) rows_.push_back({raw(skill.dbid), skill.level, level, taken_.characterLevel});
        }
        // The outer index follows the number of rows, so a single row uses nodeSkill32, which is
        // also the second place of three. The number beside each node is the style for
        // CreateSkillAkeyUpAtt(), where 2 selects the timeline "Up2".
        static const RowPlaces places{{{"nodeSkill32", 1}},
                                      {{"nodeSkill21", 1}, {"nodeSkill22", 2}},
                                      {{"nodeSkill31", 1}, {"nodeSkill32", 2}, {"nodeSkill33", 1}}};
        placeRows(*this, places, static_cast<int>(rows_.size()), [this](int index, int style) {
            const OneKeyLevelChange& row = rows_[index];
            return CreateSkillAkeyUpAtt(style, SkillDbid(row.dbid), row.olevel, row.nlevel, row.sumlevel);
        });
    }

    // The tutorial step and the sound come before the check of the list, so pressing yes on an
    // empty plan still moves the guide on, but sends nothing and leaves the stage as it was.
    void send() {
        globals.GuideIsValid = true;
        if (kivDocInfo->GetIsTutorialComplete(6)) completeTutorialStep(skillGuideStep);
        playSound("UI_lvup_sup");
        if (kivDocInfo->GetSkillUpListAmount() == 0) return;
        kivSocket->SendCharSkillUpInfo();
        markSent();
        globals.IsKeySkillUp = true;
    }

    SkillUpgradeSnapshot taken_;
    std::vector<OneKeyLevelChange> rows_;
};

}  // namespace

NodePtr CreateTeamSkillAkeyUpTip() { return makeNode<SkillPlanner>(); }

NodePtr CreateSkillAkeyUpAtt(int style, SkillDbid skill, int oldLevel, int newLevel, int) {
    auto row = makeNode<Layout>("SkillAkeyUpAtt");
    Label& maximum = row->label("labelUp1Max");
    maximum.setText(language(5501));
    maximum.hide();
    row->play(style == 2 ? "Up2" : "Up1");
    row->label("labelLevel1").setText(oldLevel);
    row->label("labelLevel2").setText(newLevel);
    row->label("labelLevel2").show();
    row->node("nodeSkillUi").setChild(CreateSkillUi(skill));
    return row;
}

}  // namespace kiv
