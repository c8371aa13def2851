// The creators of features that have no screen yet. Building one removes its line.

#include "client/frame/unbuilt.h"

#include "client/enhance/enhance.h"
#include "client/equipment/equipment.h"
#include "client/frame/screen_events.h"
#include "client/guild/guild.h"
#include "client/mvc/config/events.h"
#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/recharge/recharge.h"
#include "client/mvc/modules/task/task.h"
#include "client/partners/partners.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/social/social.h"
#include "client/tasks/tasks.h"
#include "client/team/team.h"
#include "client/widgets/dialog.h"
#include "engine/scene/director.h"

namespace kiv {

// Team

// Equipment

NodePtr CreateAKeyDecomposeLayer() { return unbuiltNotice(); }
NodePtr createEquipDecompose(EquipDbid) { return unbuiltNotice(); }
NodePtr CreateEquipSellTips() { return unbuiltNotice(); }

// Enhancement

NodePtr CreateTeamEquipPolishScene(EquipPart) { return unbuiltPage(); }
NodePtr CreateTeamEquipStrTips() { return unbuiltNotice(); }
NodePtr CreateTeamEquipUpTips() { return unbuiltNotice(); }

// Partners

/// The partner details hide their model until the screen over them says that it has closed.
static NodePtr unbuiltNoticeEndingWith(std::string_view closed) {
    NodePtr notice = unbuiltNotice();
    notice->onExit([closed] { dispatch(closed); });
    return notice;
}

NodePtr CreateTeamPartnerScreen() { return makeNode<Node>(); }
NodePtr createTeamPartnerMarquee() { return makeNode<Node>(); }
NodePtr CreatePartnerStarTips(PartnerDbid, PartnerStepKind) { return unbuiltNoticeEndingWith(event::showCard3d); }

// Shops

brik::ModuleParts shopExchangeModule() { return unbuiltShopModule(g_Event.shopExchange.open, g_shopViewTag::exchange); }
int CouldExchangeMaxEquip() { return 0; }
void showLimitedOffer(OfferOpening opening) {
    if (opening == OfferOpening::OnRequest) showDialog(unbuiltNotice());
}

// Rankings

NodePtr CreatePlayerRankScene(RoleId) { return unbuiltPage(); }
NodePtr CreatePlayerRankRRule() { return unbuiltNotice(); }
NodePtr createPlayerDetailLayer(RoleId) { return unbuiltNotice(); }

// Social

NodePtr createGuildInviteList() {
    NodePtr notice = unbuiltNotice();
    notice->onExit([] { dispatch(event::show3DInvite); });  // The stage popup waits for this to offer Fight again.
    return notice;
}
NodePtr createGuildInviteManager() { return unbuiltNotice(); }
NodePtr createBattleAddFriendTips(int, const std::string&) { return unbuiltNotice(); }
NodePtr createInvitedPopUp() {
    kivDocInfo->getInfoBySelector(InfoSelector::DismissInvitation);
    NodePtr notice = unbuiltNotice();
    notice->setName("InvitedPopUp");
    return notice;
}
NodePtr createInviteCodeTip() { return unbuiltNotice(); }

// Guild

NodePtr createGuildInfoLightTips(const std::string&) { return makeNode<Node>(); }
brik::ModuleParts guildModule() { return unbuiltModule({g_Event.guild.open}); }

// Tasks and activities

NodePtr createWonderfulActivityScene(int) { return unbuiltPage(); }
NodePtr CreateWonderfulActivityVipTip() { return unbuiltNotice(); }
NodePtr createDownloadTips() { return unbuiltNotice(); }
ScenePtr createDownloadScene() { return unbuiltScene(); }

}  // namespace kiv
