/*
 * Writes prices into labels and colours them by whether the player holds enough; holding exactly
 * the price counts as covered.
 */
#include "client/widgets/cost_labels.h"

#include "client/screen.h"

namespace kiv {

Color costColour(bool covered) { return covered ? costCovered : costShort; }

void showGoldCost(Label& label, int gold) {
    label.setText(gold);
    label.setColor(costColour(gold <= kivDocInfo->GetAccountGold()));
}

void showHeldAgainstCost(Label& label, Pair material) {
    const int held = kivDocInfo->GetItemAmountByType(material.x);
    label.setText(format("%d/%d", held, material.y));
    label.setColor(costColour(held >= material.y));
}

}  // namespace kiv
