/*
 * Builds the partners' part of the battle result: their heads, the experience gained and the bars
 * that fill up. One table row per partner names the slot and outlets, and both the panel and the
 * separate head factories work from it. planExpBar() decides how far a bar moves, and showGain()
 * turns that plan into a timed sequence, with a level-up badge in the middle if a level was
 * gained.
 */
#include "client/modes/modes.h"
#include "client/modes/result_panels.h"
#include "client/modes/result_rules.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr double barDelay = 1.5;
constexpr double barSeconds = 2;

struct PartnerPlace {
    int slot;
    const char* headLayout;
    const char* picture;
    const char* head;
    const char* gain;
    const char* bar;
    const char* badge;
};

// The order matters: the head factories below pick their row by index. Slots start at 1 because
// slot 0 of the battle's gains is the character's own.
constexpr PartnerPlace places[] = {
    {1, "CardWarriorHead", "nodeHead", "nodeWarriorExp", "CardWarriorExp", "nodeWBar", "nodeWarriorLevel"},
    {2, "CardMageHead", "nodeHeadPictureMage", "nodeMageExp", "CardMageExp", "nodeMBar", "nodeMageLevel"},
    {3, "CardArcherHead", "nodeHeadPictureArcher", "nodeArcherExp", "CardArcherExp", "nodeABar", "nodeArcherLevel"},
};

NodePtr partnerHead(const PartnerPlace& place, PartnerDbid partner, bool button, bool picture) {
    auto head = makeNode<Layout>(place.headLayout);
    const PartnerId kind = picture ? kivDocInfo->GetCardUid(partner) : PartnerId();
    // The hole is hidden only once a picture is really set, so a partner with no card or no usable
    // icon still shows it, though without the lock.
    if (kind && setPicture(head->node(place.picture), kivDocInfo->GetCardIcon(kind))) head->node("SpriteHole").hide();
    head->node("spriteLock").setVisible(!picture);
    head->node("SpriteFrame").setVisible(picture);
    head->node("btnClicked").setTag(raw(partner));
    head->node("btnClicked").setVisible(button);
    head->bind("pressedClicked", [] { showDialog(CreateDlgGeneralLayer()); });
    return head;
}

void showGain(Layout& panel, const PartnerPlace& place) {
    const PartnerDbid partner = kivDocInfo->GetBattleCardDbid(place.slot);
    const int gain = kivDocInfo->GetBattleGainExp(place.slot);
    const int level = kivDocInfo->GetCardLevel(partner);
    panel.node(place.head).add(partnerHead(place, partner, false, true));
    panel.label(place.gain).setText(gain);

    // Experience and level are taken as they stood before the gain, since planExpBar() adds the
    // gain itself.
    const ExpBarPlan plan =
        planExpBar(kivDocInfo->GetCardExp(partner), gain, kivDocInfo->GetCardLevelUpExpCost(place.slot, level),
                   kivDocInfo->GetCardLevelUpExpCost(place.slot, level + 1));
    std::vector<Action> steps{act::delay(barDelay), act::fillTo(barSeconds, plan.to)};
    if (plan.nextLevel) {
        // The badge node is held by reference. It belongs to the same panel as the bar that runs
        // the action.
        steps.push_back(act::call([&badge = panel.node(place.badge)] { badge.add(CreateSettlementLevelUp(0)); }));
        steps.push_back(act::fillFromTo(barSeconds, 0, *plan.nextLevel));
    }
    // Set at once, so that the bar stands at its old value through the 1.5 s delay. With a
    // level-up the whole sequence lasts 5.5 s: the delay and two fills of 2 s.
    panel.bar(place.bar).setPercent(plan.from);
    panel.bar(place.bar).run(act::sequence(std::move(steps)));
}

}  // namespace

NodePtr CreateSettlementCard() {
    auto panel = makeNode<Layout>("SettlementCard");
    for (const PartnerPlace& place : places) showGain(*panel, place);
    return panel;
}

NodePtr CreateCardWarriorHead(PartnerDbid partner, bool button, bool picture) {
    return partnerHead(places[0], partner, button, picture);
}

NodePtr CreateCardMageHead(PartnerDbid partner, bool button, bool picture) {
    return partnerHead(places[1], partner, button, picture);
}

NodePtr CreateCardArcherHead(PartnerDbid partner, bool button, bool picture) {
    return partnerHead(places[2], partner, button, picture);
}

NodePtr CreateSettlementLevelUp(int kind) {
    auto badge = makeNode<Layout>("SettlementLevelUp");
    // The two timeline names differ only in case, so the spelling must be kept. Another kind
    // returns the badge with no timeline started.
    if (kind == 0 || kind == 1) badge->play(kind == 1 ? "LevelUp" : "levelup");
    return badge;
}

}  // namespace kiv
