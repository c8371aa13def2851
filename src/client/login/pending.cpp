/*
 * Answers calls declared in login.h with empty scenes, nodes and texts. Other sources define the
 * same functions, so a program can link either those or this one, but not both.
 */
#include "client/login/login.h"
#include "engine/engine.h"

namespace kiv {

ScenePtr GameLoginScene::create() { return makeNode<Scene>(); }
ScenePtr CreateGameLoginScene() { return makeNode<Scene>(); }
// Null is the declared answer for "no notice to show", and it agrees with checkShow below.
NodePtr createGameNotice(bool) { return nullptr; }
NodePtr createGeneralIDTips() { return makeNode<Node>(); }
NodePtr createGeneralIDTips2() { return makeNode<Node>(); }
NodePtr createTalBindID() { return makeNode<Node>(); }
ScenePtr CreateChoiceRoleScene(RoleId) { return makeNode<Scene>(); }
NodePtr createRoleWheel(RoleId) { return makeNode<Node>(); }
NodePtr CreateChoiceRoleMarquee(RoleId) { return makeNode<Node>(); }
NodePtr CreateChoiceRoleNameFrame() { return makeNode<Node>(); }
ScenePtr CreateChooseCampUIScene() { return makeNode<Scene>(); }
ScenePtr CreateCampMainScene() { return makeNode<Scene>(); }
NoticeText NoticeText::parse(std::string_view) { return {}; }
NoticeText NoticeText::stored() { return {}; }
bool NoticeText::checkShow() const { return false; }

}  // namespace kiv
