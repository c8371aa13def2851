// The power comparison and the star conditions, as the stage popups show them.

#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

// Lowers the arrow's holder for a Worse verdict only.
constexpr float downArrowDrop = 2;

struct PowerLine {
    std::string_view stageOutlet;
    std::string_view playerOutlet;
    std::string_view arrowOutlet;
    double stage;
    double player;
};

// Both values are floored before they are compared, so the arrow agrees with the numbers on
// screen: 1000.9 against 1000.2 shows 1000 twice and no arrow.
void showLine(Layout& panel, const PowerLine& line) {
    const double stage = std::floor(line.stage);
    const double player = std::floor(line.player);
    panel.label(line.stageOutlet).setText(static_cast<std::int64_t>(stage));
    panel.label(line.playerOutlet).setText(static_cast<std::int64_t>(player));

    const CompareVerdict verdict = compareVerdict(player, stage);
    Node& holder = panel.node(line.arrowOutlet);
    if (verdict != CompareVerdict::Equal) holder.setChild(CreatCompareArrow(verdict));
    // Moves the holder relative to its present position, so a second call on the same outlet would
    // lower it again. Each outlet is filled once per new panel.
    if (verdict == CompareVerdict::Worse) holder.setY(holder.position().y - downArrowDrop);
}

}  // namespace

NodePtr CreateMapPOPUPAtk(CastleUid castle) {
    DocInfo& doc = *kivDocInfo;
    const bool elite = doc.GetCastleCatlog(castle) == CastleCatalog::Elite;
    // The chosen elite difficulty scales the stage's side only. A recommended 999 at factor 1.5
    // becomes 1498.5 and is shown as 1498, while the player's values stay as they are.
    const double factor = elite ? doc.GetCastleEliteDifficult(castle, globals.EliteChooseIndex) : 1;

    auto panel = makeNode<Layout>("MapPOPUPAtk");
    panel->play("normal");
    showLine(*panel, {"RecommendAbility", "MyAbility", "nodeArrow", doc.GetCastleRecommendAbility(castle) * factor,
                      kivPlayerInfo->getBattleAbility()});
    showLine(*panel, {"PAttack", "MyPAttack", "nodePArrow",
                      doc.GetCastlePMAttack(castle, AttackKind::Physical) * factor, kivPlayerInfo->GetPDamage()});
    showLine(*panel, {"MAttack", "MyMAttack", "nodeMArrow", doc.GetCastlePMAttack(castle, AttackKind::Magic) * factor,
                      kivPlayerInfo->GetMDamage()});
    return panel;
}

NodePtr CreateMapPOPUPStar(CastleUid castle, std::optional<CastleDifficulty> difficulty) {
    DocInfo& doc = *kivDocInfo;
    const int crushPower = doc.GetCastleNianYaAbility(castle);
    // A stage with a crush power shows a fourth line. The digit selects the timeline and also ends
    // the names of the labels, as in starScore4.
    const std::string lines = crushPower != 0 ? "4" : "3";

    auto panel = makeNode<Layout>("MapPOPUPStar");
    panel->play(lines);
    panel->label("starScore" + lines)
        .setText(language(5444) + format("%d", doc.GetCastleStarScore(castle)) + language(5446));
    panel->label("starHP" + lines)
        .setText(format("%s%d%%%s", language(5445), doc.GetCastleStarHP(castle), language(5446)));
    if (crushPower != 0) panel->label("Nianya").setText(language(5500) + format("%d", crushPower));

    // Tests whether a difficulty was given, not its value: difficulty 0 still reads the elite
    // stars.
    const CastleStarMask mask =
        difficulty ? doc.GetCastleCompleteEliteStar(castle, *difficulty) : doc.GetCastleCompleteStar(castle);
    int number = 0;
    for (const CastleStarMask bit : {star::cleared, star::score, star::hitPoints}) {
        // No star is shown without the clear itself, even if the mask holds the score or hit point
        // bit.
        const bool won = (mask & star::cleared) != 0 && (mask & bit) != 0;
        // The star outlets carry a suffix only in the four-line layout: the first star is "star1"
        // with three lines and "star14" with four.
        panel->node(format("star%d%s", ++number, crushPower != 0 ? "4" : "")).setVisible(won);
    }
    return panel;
}

}  // namespace kiv
