#include "client/modes/match_page.h"

#include "client/modes/match_cards.h"
#include "client/screen.h"

namespace kiv {

MatchPage::MatchPage(std::string_view layout, RoleId role) : Page(layout), ownRole_(role) {
    node("nodeMarquee1").setChild(createMapBattleMatchMarquee());
    node("nodeMarquee2").setChild(createMapBattleMatchMarquee());
    // The own card, and the other side's slot in the scenes that have one, are left out where the layout has no
    // place for them.
    if (Node* own = find("nodePlay")) own->setChild(CreateMapBattleMatchOwn());
    showClassColour(*this, ownRole_);
    loopCacheAnimation(sprite("spriteFire1"), "fight_ui_01_", 19, 0.0625);
    loopCacheAnimation(sprite("spriteFire2"), "fight_ui_02_", 19, 0.05);
}

void MatchPage::assignCameras(std::initializer_list<const char*> foreground) {
    setCameraMask(userCameraMask(matchBackgroundCamera));
    for (const char* outlet : foreground) {
        if (Node* drawn = find(outlet)) drawn->setCameraMask(userCameraMask(matchForegroundCamera));
    }
}

ScenePtr MatchPage::sceneOf(std::unique_ptr<MatchPage> page, int backgroundDepth, int foregroundDepth) {
    auto scene = makeNode<Scene>();
    scene->add(std::move(page));
    addCamera(*scene, matchBackgroundCamera, backgroundDepth);
    addCamera(*scene, matchForegroundCamera, foregroundDepth);
    return scene;
}

}  // namespace kiv
