/*
 * Offers a set of better pieces in one dialog and sends the player's answer. The constructor draws
 * each offer in its slot and shows the power before and after the change. Either answer blocks
 * further presses and sends the same request, but only accepting also saves the present outfit and
 * wears the pieces locally. The dialog closes on the success event or, failing that, ten seconds
 * after the answer.
 */
#include "client/equipment/parts.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int yesMask = 2;
constexpr std::array<TutorialFlag, 2> guidedSteps{3, 58};

// Relies on the slots having consecutive values from Weapon to Necklace; the same values number
// the outlets.
bool isSlot(EquipPart part) { return part >= EquipPart::Weapon && part <= EquipPart::Necklace; }

NodePtr CreateAKeyChangeIcon(EquipId id, EquipDbid dbid) {
    auto icon = makeNode<Layout>("AKeyChangeIcon");
    icon->play("Normal");
    drawPieceFace(*icon, id, dbid);
    setCompareArrow(icon->node("nodeArrow"), CompareVerdict::Better);
    const int level = kivDocInfo->GetEquipLevel(dbid);
    // A piece at its cap shows the mark in place of the figure: with a cap of 40, level 39 is
    // written out and level 40 is not.
    const bool atCap = kivDocInfo->GetEquipSumLevel(id) <= level;
    icon->node("labelMax").setVisible(atCap);
    icon->node("labelLv").setVisible(!atCap);
    icon->label("txtEquipLevel").setText(atCap ? std::string() : std::to_string(level));
    return icon;
}

/// Offers to wear every better new piece at once.
class OneKeyChange final : public Dialog {
public:
    explicit OneKeyChange(std::vector<KeyChangeProposal> proposals)
        : Dialog("AKeyChange"), proposals_(std::move(proposals)) {
        play("normal");
        kivPlayerInfo->setPlayerAttribute();
        ShowSlotIcons(*this);
        const double gain = showOffers();
        selectOwnCharacter();
        const double power = kivPlayerInfo->getBattleAbility();
        label("labelNowAbility").setText(static_cast<std::int64_t>(std::floor(power)));
        // The sum is rounded, not its parts: 1000.6 with a gain of 0.5 shows 1000 and then 1001.
        label("labelNextAbility").setText(static_cast<std::int64_t>(std::floor(power + gain)));

        bind("pressedAKeyChangeYes", [this] { accept(); });
        bind("pressedAKeyChangeNo", [this] { decline(); });
        listen(event::autoEquipSuccess, [this] { dismissAtOnce(); });
    }

private:
    /// Returns the power that the offers would add.
    double showOffers() {
        double gain = 0;
        for (const KeyChangeProposal& proposal : proposals_) {
            const EquipId id = kivDocInfo->GetEquipIdByDbid(proposal.Bdbid);
            const EquipPart part = kivDocInfo->GetEquipPart(id);
            // A piece that belongs to no slot has no outlet, so it adds neither an icon nor power.
            if (!isSlot(part)) continue;
            node(format("shadeAKeyChange%d", part)).hide();
            node(format("nodeBetter%d", part)).setChild(CreateAKeyChangeIcon(id, proposal.Bdbid));
            // An offer with Bability 150 and Iability 120 adds 30.
            gain += proposal.Bability - proposal.Iability;
        }
        return gain;
    }

    void accept() {
        awaitReply();
        guidedPress(yesMask);
        // Must come before the loop below, which replaces the outfit that is being saved.
        SaveAllEquipInfo();
        globals.IsKeyEquipChange = true;
        dispatch(event::aKeyButton);
        playSound("UI_battle_requip");
        kivSocket->SendAutoEquipInfo(kivPlayerInfo->getCurrentPlayerRole());
        // A list longer than the number of slots is not worn locally. Each wearPiece sends a
        // request of its own, after the one above.
        if (std::ssize(proposals_) <= std::ssize(allEquipParts)) {
            for (const KeyChangeProposal& proposal : proposals_) {
                if (isSlot(proposal.I)) wearPiece(proposal.I, proposal.Bdbid);
            }
        }
        for (const TutorialFlag step : guidedSteps) completeTutorialStep(step);
    }

    void decline() {
        awaitReply();
        dispatch(event::aKeyButton);
        playSound("UI_close");
        kivSocket->SendAutoEquipInfo(kivPlayerInfo->getCurrentPlayerRole());
    }

    /// Only the first answer acts. The request has no failure reply, so the dialog does not wait for ever.
    void awaitReply() {
        constexpr double patience = 10;
        ignorePresses(true);
        after(patience, [this] { dismiss(); });
    }

    std::vector<KeyChangeProposal> proposals_;
};

}  // namespace

NodePtr CreateAKeyChangeLayer(const std::vector<KeyChangeProposal>& proposals) {
    return makeNode<OneKeyChange>(proposals);
}

}  // namespace kiv
