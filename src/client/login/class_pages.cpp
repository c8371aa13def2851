/*
 * Builds the page of a class from a constant description and carries out the choice when its
 * button is pressed. The three looks at the top feed classPage, which fills the layout, starts the
 * voice and binds the button. A press leads either to the guild-war lineup or to switching or
 * creating a character, depending on a global flag read at that moment. The badge and the banner
 * share classTimeline, so the class names in the layouts are spelled in one place.
 */
#include "client/login/class_pages.h"

#include "client/login/login.h"
#include "client/screen.h"

namespace kiv {
namespace {

FrameAnimation warriorDemo() {
    // The demo holds only frame names, 0 to 39, so the sheet with their pictures is loaded along
    // with it.
    kivDocInfo->LoadSpritePlist("duang_skillpc_a_ys_1_0.png");
    FrameAnimation demo;
    for (int n = 0; n < 40; ++n) demo.frames.push_back(format("duang_skillpc_a_ys_1_%d.png", n));
    return demo;
}

FrameAnimation mageDemo() { return *GetCacheAnimation("duang_skillpc_b_demo.plist", "fashiyanshi_", 34); }
FrameAnimation archerDemo() { return *GetCacheAnimation("DemoArcher.plist", "gongshouyanshi_", 34); }

struct ClassLook {
    RoleId role;
    const char* layout;
    // A function, not a finished animation, so that the looks can be constants and the pictures
    // load only when a page is built.
    FrameAnimation (*demo)();
    float demoScale;
    const char* voice;
    const char* callback;
    const char* pressSound;
};

constexpr ClassLook warrior{RoleId::Warrior, "ChoiceRoleWarrior",    warriorDemo, 2,
                            "gx_warrior",    "pressedChoiceWarrior", "js_warrior"};
constexpr ClassLook mage{RoleId::Mage, "ChoiceRoleMaster",  mageDemo,   1.05f,
                         "gx_mage",    "pressedChoiceMage", "js_master"};
constexpr ClassLook archer{RoleId::Archer, "ChoiceRoleArcher",    archerDemo, 1.2f,
                           "gx_archer",    "pressedChoiceArcher", "js_archer"};

void chooseForGuildWar(RoleId role) {
    // The role is stored before the two events go out, so their listeners can already read the new
    // value.
    kivDocInfo->setGuildInfo("atk_role", raw(role));
    brik::send(g_Event.guild.atk_close_chooseRole);
    dispatch(event::atkChangeRole);
}

/// Switches to the character of that class, or creates it. Either way the core then changes the scene.
void chooseClass(RoleId role) {
    kivDocInfo->SetSceneType(SceneType::RoleChoice);
    // The order matters: the name is asked for only after the role was switched. An empty name
    // counts as no character and leads to creation.
    if (kivPlayerInfo->setPlayerRole(role) && !kivPlayerInfo->getCharName().empty()) {
        kivSocket->SendChangePlayerRole(role, true);
        animationCache().clear();
        globals.DefaultSceneSwitch = true;
        return;
    }
    // The naming dialog reads this when the player confirms, so it is set before the dialog can
    // open.
    globals.CreateRoleType = role;
    if (const std::string player = kivPlayerInfo->getPlayerName(); !player.empty()) {
        kivPlayerInfo->createPlayerCharacter(role, player);
    } else {
        showDialog(CreateChoiceRoleNameFrame());
    }
}

NodePtr classPage(const ClassLook& look) {
    auto page = makeNode<Layout>(look.layout);
    page->node("nodeMarquee").add(CreateChoiceRoleMarquee(look.role));
    page->node("sprDemo").setScale(look.demoScale);
    page->node("sprDemo").run(act::forever(act::animate(look.demo())));

    // The id lives in a global because the page that started the voice may be gone by now. 0 means
    // that there is nothing to stop.
    if (globals.g_choose_role_effectId != 0) kivDocInfo->SoundEngineStopByPlayEffectId(globals.g_choose_role_effectId);
    globals.g_choose_role_effectId = playSound(look.voice);

    // The look is captured by reference, which holds because the looks are constants of this
    // namespace. A local ClassLook would be gone by the time of the press.
    page->bind(look.callback, [&look] {
        playSound(look.pressSound);
        globals.g_atking ? chooseForGuildWar(look.role) : chooseClass(look.role);
    });
    return page;
}

}  // namespace

std::string classTimeline(RoleId role) {
    switch (role) {
        case RoleId::Warrior: return "Warrior";
        case RoleId::Mage: return "Master";
        case RoleId::Archer: return "Archer";
        default: return {};
    }
}

std::unique_ptr<Layout> CreateChoiceRoleNode(RoleId role) {
    auto badge = makeNode<Layout>("ChoiceRoleNode");
    const std::string timeline = classTimeline(role);
    badge->play(timeline.empty() ? "wenhao" : timeline);
    return badge;
}

NodePtr CreateChoiceRoleMarquee(RoleId role) {
    auto banner = makeNode<Layout>("ChoiceRoleMarquee");
    if (const std::string timeline = classTimeline(role); !timeline.empty()) banner->play(timeline);
    return banner;
}

NodePtr CreateChoiceRoleWarrior() { return classPage(warrior); }
NodePtr CreateChoiceRoleMaster() { return classPage(mage); }
NodePtr CreateChoiceRoleArcher() { return classPage(archer); }

void LoadWarriorModel(Node& parent, ModelStyle style) {
    constexpr EquipId outfit[] = {EquipId(7004), EquipId(7184), EquipId(7064), EquipId(7094)};
    const WeaponMotion motion = weaponMotion(outfit[0]);
    // The first piece is the weapon, and its motion set and model choice apply to the whole
    // outfit. Without a set nothing is loaded at all.
    if (motion.set == 0) return;
    for (const EquipId piece : outfit) LoadPlayerEquip3D(parent, motion.useSecondModel, piece, motion.set, style);
}

}  // namespace kiv
