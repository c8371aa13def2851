/*
 * Makes the login screen's logo, its Start face and two animated figures. The figures stand still
 * until `init` has run, so their `Create` functions go through `started` and return them already
 * moving.
 */
#include "client/UI/layouts/game_login_art.h"

#include "client/screen.h"

namespace kiv {
namespace {

bool usesOtherLogo() {
    const ChannelCode channel = kivDocInfo->getInfoBySelector(InfoSelector::Channel);
    // Channel 11 changes its logo only for the region code "TW"; 12, 13 and 15 do so everywhere.
    if (channel == 11) return kivDocInfo->getStringBySelector(StringSelector::RegionCode) == "TW";
    return channel == 12 || channel == 13 || channel == 15;
}

template <class Art>
NodePtr started() {
    auto art = makeNode<Art>();
    art->init();
    return art;
}

}  // namespace

GameLoginLogo::GameLoginLogo() : Layout("GameLoginLogo") {
    const std::string other = "poster_logo_3.png";
    // If the other logo cannot be loaded, the layout's own stays.
    if (usesOtherLogo() && kivDocInfo->LoadSpritePlist(other)) sprite("SpriteLogo").setPicture(other);
}

void GameLoginLayer1::init() {
    const auto tooth = GetCacheAnimation("LoginFighterTooth.plist", "fighter_tooth_", 17);
    const auto weapon = GetCacheAnimation("LoginFighterWeapon.plist", "fighter_weapon_", 19);
    // The tooth rests for a delay of 5 between rounds, while the weapon repeats without a pause.
    node("sprTooth").run(act::forever(act::sequence({act::animate(*tooth), act::delay(5)})));
    node("sprWeapon").run(act::forever(act::animate(*weapon)));
}

void GameLoginLayer4::init() {
    node("sprFireball").run(act::forever(act::animate(*GetCacheAnimation("LoginFireBall.plist", "fireball_", 13))));
}

NodePtr CreateGameLoginLayer1() { return started<GameLoginLayer1>(); }
NodePtr CreateGameLoginLayer4() { return started<GameLoginLayer4>(); }
NodePtr CreateGameLoginLayer6() { return makeNode<GameLoginGameStart>(); }

}  // namespace kiv
