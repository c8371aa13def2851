#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// The scene that stands for a moment until the module event "login_open" puts the login screen in its place.
struct GameLoginScene {
    static ScenePtr create();
};
/// The older login scene, which asks for no server list.
ScenePtr CreateGameLoginScene();

/// The announcement that the core keeps in the settings: a notice for the game, "@", and one for the login.
struct NoticeText {
    static NoticeText parse(std::string_view text);
    static NoticeText stored();

    /// False when the in-game notice is empty or holds the "no notice" mark.
    bool checkShow() const;

    std::string inGame;
    std::string title;
    std::string login;
};

/// Settings, both true at first: the player wants the notice after a login, and one is pending since the last.
inline constexpr std::string_view noticeWantedKey = "kiv_show_notice";
inline constexpr std::string_view noticePendingKey = "kiv_show_notice_key";

/// The in-game notice, or null when there is none to show. With `showDaily`, closing it sends "DailyBonusEvent".
NodePtr createGameNotice(bool showDaily);
/// The log-out confirmation.
NodePtr createGeneralIDTips();
/// The notice that the account was logged in elsewhere.
NodePtr createGeneralIDTips2();
/// Binds the account to Facebook, Game Center or Google.
NodePtr createTalBindID();

/// Any value but mage and archer counts as the warrior.
ScenePtr CreateChoiceRoleScene(RoleId role);
/// The full-screen wheel with its class pages, for any scene or layer.
NodePtr createRoleWheel(RoleId role);
/// The same wheel as a modal layer over any scene, for the guild-war lineup. It makes no scene, plays no music and
/// sets no scene type.
NodePtr CreateChoiceRoleLayer(RoleId role);
/// The class banner: 280 by 64, centred on its holder.
NodePtr CreateChoiceRoleMarquee(RoleId role);
NodePtr CreateChoiceRoleNameFrame();

ScenePtr CreateChooseCampUIScene();
ScenePtr CreateCampMainScene();

}  // namespace kiv
