/*
 * Builds the popups that announce risen levels, for one piece or for a whole one-key run, and the
 * equipment rows of such a run. ResultPopup holds the touch handling and the closing, while
 * SingleResult and OneKeyResult fill the layout in their constructors. OneKeyResult asks rowPlaces
 * where its rows go and createRow for their nodes. Closing dispatches event::closeEquipStrUp,
 * which StrengthenPage answers by redrawing itself.
 */
#include "client/enhance/result_popups.h"

#include "client/enhance/enhance.h"
#include "client/enhance/enhanced_piece.h"
#include "client/equipment/equipment.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/level_change.h"

namespace kiv {
namespace {

constexpr double closingSeconds = 0.01;
constexpr double burstDelaySeconds = 1.2;
constexpr int burstZ = 10;
constexpr std::size_t battleSkillCount = 3;
constexpr float rowPitch = 56;

/// Takes every touch. The first closes it and tells the page beneath, once.
class ResultPopup : public Dialog {
protected:
    ResultPopup(std::string_view layout, int cameraFlag) : Dialog(layout) {
        borrowCamera(*this, director().currentScene(), cameraFlag, 0);
        playSound("UI_lvup_sup");
        // Touches arrive after construction, so this call reaches the close of the derived class.
        // The closing check keeps a second touch from dispatching the event twice, but that touch
        // is swallowed too and does not reach the page.
        onTouch({.began = [this](const Touch&) {
            if (!closing()) close();
            return Claim::Swallow;
        }});
    }

    virtual void close() {
        dismiss(closingSeconds);
        dispatch(event::closeEquipStrUp);
    }
};

class SingleResult final : public ResultPopup {
public:
    // The piece already has its new level when this is built. Only the level before the rise has
    // to be passed in.
    SingleResult(EnhanceKind kind, const EnhancedPiece& piece, int before)
        : ResultPopup("EquipStrUpSucce", camera::overDialog) {
        label("labelName").setText(kivDocInfo->GetEquipName(piece.id));
        node("nodeEquip").setChild(CreateMainEquipment(piece.id, piece.dbid));

        const bool levelled = kind == EnhanceKind::LevelUp;
        // Another kind shows only the piece and its flash.
        if (levelled || kind == EnhanceKind::Strengthen) {
            play(levelled ? "UpSuccess" : "StrSuccess");
            showAttributeName(node(levelled ? "nodeAttUp" : "nodeAttStr"), piece.attribute);
        }
        if (levelled) {
            showChange("labelLevel", before, piece.progress.level);
            // The old value is worked out again from the old level, since the piece itself holds
            // just the present one.
            showChange("LevelNum", piece.valueAtLevel(before), piece.value());
        } else if (kind == EnhanceKind::Strengthen) {
            showChange("labelintensify", before, piece.strengthen);
            showChange("intensifyNum", piece.valueAtStrengthen(before), piece.value());
        }

        const FrameAnimationPtr flash = GetCacheAnimation("duang_ui_t_lb_1.plist", "duang_ui_t_lb_1_", 19);
        flash->delay = 0.05;
        sprite("spriteIconEffect").run(act::animate(*flash));
        // The delayed step captures no reference to the piece, which is a temporary of
        // CreateEquipStrUpSucce and gone by then. A touch may have begun the closing in the
        // meantime, and then no burst is added.
        after(burstDelaySeconds, [this, levelled] {
            if (closing()) return;
            const char* burst = levelled ? "duang_uijinglian_01.plist" : "duang_uiqianghua_01.plist";
            node("spriteEffect").setChild(makeNode<Particles>(burst), burstZ);
        });
    }

private:
    // The outlets come in pairs with a common stem: "labelLevel" with 4 and 5 writes 4 to
    // labelLevel1 and 5 to labelLevel2.
    void showChange(std::string_view outlets, int before, int now) {
        label(format("%s1", outlets)).setText(before);
        label(format("%s2", outlets)).setText(now);
    }
};

/// The places of a result's rows, from the top, which keep any number of them centred. None for too many rows.
std::vector<int> rowPlaces(OneKeyResultKind kind, std::size_t rows) {
    const bool equipment = kind == OneKeyResultKind::EquipLevel || kind == OneKeyResultKind::Strengthen;
    // The limit depends on the kind: one row for each equipment part, battle skill or partner
    // type.
    const std::size_t most = equipment                         ? allEquipParts.size()
                             : kind == OneKeyResultKind::Skill ? battleSkillCount
                                                               : allPartnerTypes.size();
    if (rows > most) return {};
    // The numbers are suffixes of holder names. Odd counts grow outwards from the middle place 11,
    // even ones from the pair 21 and 22, so five rows use the three places of a three-row result
    // and add 54 and 55 outside them.
    switch (rows) {
        case 1: return {11};
        case 2: return {21, 22};
        case 3: return {32, 11, 33};
        // Skills stop at three rows, so of the kinds that OneKeyResult passes in, only partners
        // reach 41.
        case 4: return {equipment ? 43 : 41, 21, 22, 44};
        case 5: return {54, 32, 11, 33, 55};
        case 6: return {65, 43, 21, 22, 44, 66};
        default: return {};
    }
}

// The dbid of a row is a bare number whose meaning depends on the kind, so it is wrapped in the
// matching id type here.
NodePtr createRow(OneKeyResultKind kind, int side, const OneKeyLevelChange& row) {
    if (kind == OneKeyResultKind::Skill) {
        return CreateSkillAkeyUpAtt(side, SkillDbid(row.dbid), row.olevel, row.nlevel, row.sumlevel);
    }
    if (kind == OneKeyResultKind::Partner) {
        return CreatePartnerAkeyUpAtt(side, PartnerDbid(row.dbid), row.olevel, row.nlevel, row.sumlevel);
    }
    // Skills and partners have returned above, and OneKeyResult passes no unknown kind, so what is
    // not EquipLevel is Strengthen.
    const EnhanceKind gain = kind == OneKeyResultKind::EquipLevel ? EnhanceKind::LevelUp : EnhanceKind::Strengthen;
    return CreatEquipStrAkeyUpAtt(gain, side, EquipDbid(row.dbid), row.olevel, row.nlevel, row.sumlevel);
}

class OneKeyResult final : public ResultPopup {
public:
    OneKeyResult(OneKeyResultKind kind, const std::vector<OneKeyLevelChange>& rows)
        : ResultPopup("EquipStrAkeyUpSucce", camera::guide) {
        // Skills and partners share the "SkillUp" timeline and holders.
        const char* family = kind == OneKeyResultKind::EquipLevel   ? "Up"
                             : kind == OneKeyResultKind::Strengthen ? "Str"
                                                                    : "SkillUp";
        // Another kind shows the plate alone.
        const bool known =
            raw(kind) >= raw(OneKeyResultKind::EquipLevel) && raw(kind) <= raw(OneKeyResultKind::Partner);
        if (known) play(format("%sSuccess", family));
        int index = 0;
        // rowPlaces gives either as many places as there are rows or none at all, so rows[index]
        // stays in range. With too many rows the popup shows its title without any.
        for (int place : known ? rowPlaces(kind, rows.size()) : std::vector<int>{}) {
            // Sides alternate 1, 2, 1 from the top.
            node(format("node%s%d", family, place)).setChild(createRow(kind, index % 2 + 1, rows[index]));
            ++index;
        }
        fitPlate(index);
    }

private:
    /// The layout has room for a row for each slot.
    void fitPlate(int rows) {
        // The plate loses one pitch for each unused row. With six parts and two rows that is 56 *
        // 4 = 224 points, and the title moves by half of it, 112. No rows count as one, so the
        // plate never shrinks below a single row.
        const float spare = rowPitch * static_cast<float>(std::ssize(allEquipParts) - std::max(rows, 1));
        Node& plate = node("plate");
        plate.setSize({plate.size().width, plate.size().height - spare});
        node("title").setY(node("title").position().y - spare / 2);
    }

    void close() override {
        // Cleared before the base class dispatches the closing event, so that the event's
        // listeners find the flag already down.
        globals.IsKeySkillUp = false;
        ResultPopup::close();
    }
};

}  // namespace

NodePtr CreateEquipStrUpSucce(EnhanceKind kind, EquipDbid piece, int before) {
    // The piece is read here, when the popup is made, so the core must hold the new level before
    // this is called.
    return makeNode<SingleResult>(kind, EnhancedPiece(piece), before);
}

NodePtr CreateEquipStrAkeyUpSucce(OneKeyResultKind kind, const std::vector<OneKeyLevelChange>& rows) {
    return makeNode<OneKeyResult>(kind, rows);
}

NodePtr CreatEquipStrAkeyUpAtt(EnhanceKind kind, int side, EquipDbid piece, int before, int after, int cap,
                               RowSize size) {
    // Both sizes must offer the same timelines and outlets, as the code below does not tell them
    // apart.
    auto row = makeNode<Layout>(size == RowSize::Slim ? "EquipStrAkeyUpAttSlim" : "EquipStrAkeyUpAtt");
    const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
    if (kind == EnhanceKind::LevelUp) {
        // Any side other than 2 is drawn as side 1.
        row->play(side == 2 ? "Up2" : "Up1");
        row->label("labelUp1Lv").setText(language(5499));
        showLevelChange(row->label("labelLevel1"), row->label("labelLevel2"), row->label("labelUp1Max"), before, after,
                        cap);
        row->node("nodeEquipUp").setChild(CreateMainEquipment(id, piece));
    } else {
        row->play(side == 2 ? "Str2" : "Str1");
        row->label("labelStr1Lv").setText(language(5453));
        showLevelChange(row->label("labelLevel3"), row->label("labelLevel4"), row->label("labelStr1Max"), before, after,
                        cap);
        // The icon's own level is hidden here, since the numbers of this row are strengthen
        // levels.
        row->node("nodeEquipStr").setChild(CreateMainEquipment(id, piece, {.hideLevel = true}));
    }
    return row;
}

}  // namespace kiv
