/*
 * Plans a level-up of the four lineup slots and shows the outcome before the request is sent. The
 * constructor notes the present levels, lets planPartnerLevelUp change kivDocInfo as if the
 * candies were eaten, and draws a row for each partner that gained. Yes sends the request; a reply
 * marks the dialog answered and, on cardBatchSuccess, the same rows go to the result dialog.
 * restoreTargets puts the noted levels and experience back.
 */
#include "client/enhance/enhance.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/widgets/one_key_planner.h"

namespace kiv {
namespace {

struct FieldedPartner {
    PartnerDbid dbid;
    int level = 0;
    int exp = 0;
};

/// Levels every fielded partner with the candies, with one request.
class PartnerPlanner final : public OneKeyPlanner {
public:
    PartnerPlanner() : OneKeyPlanner("TeamPartnerAkeyUpTip", itemsIn(item::candies), false) {
        label("labelTip1").setText(language(5518));
        label("labelTip2").setText(language(5519));
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const PartnerDbid partner = lineup().partner(allPartnerTypes[i]);
            // Noted before the plan runs, since planning overwrites both figures in kivDocInfo;
            // drawRows and restoreTargets need the old ones.
            slots_[i] = {partner, kivDocInfo->GetCardLevel(partner), kivDocInfo->GetCardExp(partner)};
        }
        planPartnerLevelUp();
        for (int candy = 1; const ItemId item : itemsIn(item::candies))
            showMaterialUse(*this, candy++, snapshot_, item);
        drawRows();
        button("btnYes").setEnabled(true);
        if (globals.GuideSkillCard) globals.IsInGuide = false;

        bindButtons("pressedTeamPartnerAkeyUpTipYes", "pressedTeamPartnerAkeyUpTipNo",
                    "pressedTeamPartnerAkeyUpTipClose", [this] { send(); }, {});
        listen(event::cardBatchSuccess, [this] {
            markAnswered();
            if (!rows_.empty()) showDialog(CreateEquipStrAkeyUpSucce(OneKeyResultKind::Partner, rows_));
        });
        listen(event::cardBatchAddexp, [this] { markAnswered(); });
        listen(event::cardBatchFailure, [this] {
            markAnswered();
            goHomeRefused(NoCompletedCode::OneKeyPartnerFailed);
        });
    }

private:
    // Writes absolute figures, so a second call changes nothing more; empty slots are passed over.
    void restoreTargets() override {
        for (const FieldedPartner& slot : slots_) {
            if (!slot.dbid) continue;
            kivDocInfo->SetCardLevel(slot.dbid, slot.level);
            kivDocInfo->SetCardExp(slot.dbid, slot.exp);
        }
    }

    void drawRows() {
        for (const FieldedPartner& slot : slots_) {
            if (!slot.dbid) continue;
            const int level = kivDocInfo->GetCardLevel(slot.dbid);
            const int cap = GlobalPartnerMaxLevel(slot.dbid);
            // Experience alone earns a row only below the cap: with a cap of 40, going from 100 to
            // 250 at level 20 counts, while the same gain at level 40 does not.
            const bool gained = level == slot.level && level != cap && kivDocInfo->GetCardExp(slot.dbid) > slot.exp;
            if (level > slot.level || gained) rows_.push_back({raw(slot.dbid), slot.level, level, cap});
        }
        // One line for each number of rows from one to four, as each slot adds at most one. A
        // single row uses nodeCard32, which is also the middle of three.
        static const RowPlaces places{{{"nodeCard32", 1}},
                                      {{"nodeCard21", 1}, {"nodeCard22", 2}},
                                      {{"nodeCard31", 1}, {"nodeCard32", 2}, {"nodeCard33", 1}},
                                      {{"nodeCard41", 1}, {"nodeCard42", 2}, {"nodeCard43", 1}, {"nodeCard44", 2}}};
        placeRows(*this, places, static_cast<int>(rows_.size()), [this](int index, int side) {
            const OneKeyLevelChange& row = rows_[index];
            return CreatePartnerAkeyUpAtt(side, PartnerDbid(row.dbid), row.olevel, row.nlevel, row.sumlevel);
        });
    }

    void send() {
        playSound("UI_shengji");
        // The request takes no argument, so neither the partners nor the candies of the plan are
        // handed over here.
        kivSocket->SendPartnerAKeyLevelUpInfo();
        markSent();
    }

    std::array<FieldedPartner, 4> slots_;
    std::vector<OneKeyLevelChange> rows_;
};

}  // namespace

NodePtr CreateTeamPartnerAkeyUpTip() { return makeNode<PartnerPlanner>(); }

}  // namespace kiv
