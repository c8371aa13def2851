#include "client/modes/modes.h"
#include "client/screen.h"

namespace kiv {
namespace {

/// The whole picture of a partner won in a battle.
class SettlementWholeCard final : public Layout {
public:
    explicit SettlementWholeCard(ItemId card) : Layout("SettlementWholeCard") {
        constexpr std::string_view extension = ".png";
        const std::string icon = kivDocInfo->GetItemIcon(card);
        const std::string base = icon.substr(0, icon.size() - std::min(icon.size(), extension.size()));
        logInfo("pet_icon=%s", base);
        // An icon that is not a frame, such as an emoji, has no whole picture beside it.
        if (icon.ends_with(extension) && kivDocInfo->LoadSpritePlist(base + "_w.png")) {
            sprite("SpritePetImage").setPicture(base + "_w.png");
        }
        node("NodePet").emplace<Layout>("SettlementPetCard");
    }
};

}  // namespace

NodePtr createBattleResultBG() { return makeNode<Layout>("BattleResultBG"); }
NodePtr createSettlementWholeCard(ItemId card) { return makeNode<SettlementWholeCard>(card); }

}  // namespace kiv
