/*
 * Lists guild members and friends as rows to mark for an invitation, or friends to mark for
 * removal. One layout class serves both the invitation panel and the standalone manager, and
 * `use_` decides which buttons act and where cancelling leads. Rows hold only a list kind and an
 * index; names, presence and the result of a press come from kivDocInfo. Tab changes and the
 * friend list event rebuild the rows through addGroupList, so nothing should keep a reference to a
 * row. Removal is confirmed in a separate dialog, which calls back into the list before it sends
 * the request.
 */
#include "client/guide/guide.h"
#include "client/guild/guild.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/social/social.h"
#include "client/widgets/dialog.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr float rowPitch = 45;
constexpr float rowX = 150;
constexpr float firstRowBelowTop = 25;
constexpr int rowsWithoutIndicator = 7;
constexpr float indicatorOffset = 15;
// Content height held until the first settleHeight stores a real one.
constexpr float noBuildYet = 9999999;
constexpr int frontZ = 999;
constexpr int behindZ = 998;
constexpr int startRemovesTag = 1;
constexpr TutorialFlag listFrozenFrom = 77;
constexpr TutorialFlag listFrozenUntil = 78;

constexpr LanguageId inviteHint = 21044;
constexpr LanguageId manageHint = 21049;
constexpr LanguageId guildTitle = 21045;
constexpr LanguageId friendsTitle = 21046;
constexpr LanguageId counterTitle = 21065;
constexpr LanguageId noGuild = 21072;
constexpr LanguageId noMembers = 21083;
constexpr LanguageId noFriends = 21073;
constexpr LanguageId noneInvitable = 5724;

constexpr Color onlineColour{186, 255, 158};
constexpr Color offlineColour{211, 211, 211};
constexpr Color offlineChooseColour{255, 0, 140};
constexpr Color manageColour{255, 210, 0};
constexpr Color markedForRemovalColour{204, 0, 115};

enum class InviteTab { GuildMembers = 1, Friends = 2, Manage = 3 };
enum class InviteRowMode { GuildMember = 1, Friend = 2, ManagedFriend = 3 };

void setPicture(Sprite& sprite, const std::string& picture) {
    if (kivDocInfo->LoadSpritePlist(picture)) sprite.setPicture(picture);
}

// Any role other than warrior or mage gets the archer's picture, so a further role would need its
// own line.
std::string headOf(RoleId role) {
    if (role == RoleId::Warrior) return "ic_mj_head_warrior.png";
    if (role == RoleId::Mage) return "ic_mj_head_master.png";
    return "ic_mj_head_archer.png";
}

// True from the completion of flag 77 until that of flag 78. Meanwhile the invitation panel cannot
// be scrolled, and a successful press on a friend's row dispatches guideToBattle.
bool frozenByTutorial() {
    return kivDocInfo->GetIsTutorialComplete(listFrozenFrom) && !kivDocInfo->GetIsTutorialComplete(listFrozenUntil);
}

/// One player of a social list: to invite to the coming battle, or, in manage mode, to mark for removal.
class GuildInviteListInfo final : public Layout {
public:
    GuildInviteListInfo(InviteRowMode mode, FriendListKind kind, int row)
        : Layout("GuildInviteListInfo"), itemState_(mode), listID_(kind), listIndex_(row) {
        bind("pressedChooseState", [this] { pressedChooseState(); });
        if (mode == InviteRowMode::ManagedFriend) {
            listID_ = FriendListKind::Friends;
            managerFriendItem();
        } else {
            inviteFriend();
        }
    }

private:
    // Rows count from 1 and kivDocInfo from 0, so row 3 reads entry 2. The builders pass i + 1 to
    // match.
    int index() const { return listIndex_ - 1; }

    // Fills what both modes share and hides two nodes that the mode's own code shows again where
    // needed. It therefore has to run before showPresence's result or a mark is applied.
    void showPlayer() {
        setPicture(sprite("spIcon"), headOf(kivDocInfo->getFriendListJob(listID_, index())));
        label("LabelLevel").setText(kivDocInfo->getFriendListLevel(listID_, index()));
        label("LabelName").setText(kivDocInfo->getFriendListName(listID_, index()));
        label("LabelPower").setText(kivDocInfo->getFriendListCombat(listID_, index()));
        node("SpriteLight").hide();
        node("spNormalBg2").hide();
    }

    /// The presence, and whether it can be chosen at all.
    bool showPresence() {
        // Busy has its own picture and text but counts as available and shares the online colour.
        // Every other presence returns false: an invite row is then disabled, while a manage row
        // stays usable.
        const FriendPresence presence = kivDocInfo->getFriendListState(listID_, index());
        const bool online = presence == FriendPresence::Online;
        const bool available = online || presence == FriendPresence::Busy;
        setPicture(sprite("StateSprite"), online      ? "ic_invite_list_status_green.png"
                                          : available ? "ic_invite_list_status_yellow.png"
                                                      : "ic_invite_list_status_blk.png");
        Label& state = label("LabelState");
        state.setText(language(online ? 21062 : available ? 21063 : 21064));
        state.setColor(available ? onlineColour : offlineColour);
        return available;
    }

    void inviteFriend() {
        showPlayer();
        if (!showPresence()) {
            node("spNormalBg2").show();
            setPicture(sprite("spriteBottom"), "ic_invite_list_check_blue.png");
            label("LabelChoose").setText(language(21069));
            label("LabelChoose").setColor(offlineChooseColour);
            node("SpriteGou").hide();
            button("chooseButton").setEnabled(false);
            return;
        }
        // The mark is read from kivDocInfo, so a rebuilt row shows an invitation made before the
        // rebuild.
        showInviteMark(kivDocInfo->checkISInvitedFriend(listID_, index()));
        button("chooseButton").setEnabled(true);
    }

    void showInviteMark(bool marked) {
        setPicture(sprite("spriteBottom"), marked ? "ic_invite_list_check_green.png" : "ic_invite_list_check_blue.png");
        node("SpriteGou").setVisible(marked);
        label("LabelChoose").setText(language(marked ? 21068 : 21067));
        node("SpriteLight").setVisible(marked);
        if (marked) setPicture(sprite("SpriteLight"), "ic_invite_list_bg_lt_green.png");
    }

    // Unlike an invite row, a manage row can be chosen whatever the friend's presence, which here
    // changes only the look. Each newly built row starts unmarked.
    void managerFriendItem() {
        showPlayer();
        if (!showPresence()) node("spNormalBg2").show();
        showRemovalMark(false);
        button("chooseButton").setEnabled(true);
    }

    void showRemovalMark(bool marked) {
        setPicture(sprite("spriteBottom"), marked ? "ic_invite_list_check_red.png" : "ic_invite_list_check_blue.png");
        node("SpriteGou").setVisible(marked);
        label("LabelChoose").setText(language(marked ? 21071 : 21070));
        label("LabelChoose").setColor(marked ? markedForRemovalColour : manageColour);
        node("SpriteLight").setVisible(marked);
        if (marked) setPicture(sprite("SpriteLight"), "ic_invite_list_bg_lt_red.png");
    }

    void pressedChooseState() {
        // The guide layer goes on any press that arrives, before the enabled check. The handle is
        // emptied after the removal so that it no longer refers to the removed layer.
        globals.GuideIsValid = true;
        globals.guideLayer.remove();
        globals.guideLayer = {};
        if (!button("chooseButton").enabled()) return;
        if (itemState_ == InviteRowMode::ManagedFriend) {
            return showRemovalMark(kivDocInfo->getDeletedFriendsState(index()));
        }
        // A refusal returns before showInviteMark, so the row keeps the mark it had.
        if (!kivDocInfo->checkFriendCanInvited(listID_, index(), globals.DefaultCastleId)) {
            return showStageToast(StageNoCompletedCode::CannotInvite);
        }
        // Draws the state that kivDocInfo returns rather than inverting the picture, which keeps
        // row and data in step.
        showInviteMark(kivDocInfo->getInvitedFriendsState(listID_, index()));
        if (itemState_ == InviteRowMode::Friend && frozenByTutorial()) dispatch(event::guideToBattle);
    }

    InviteRowMode itemState_;
    FriendListKind listID_;
    int listIndex_;
};

/// Asks before the marked friends are removed. Its parent leaves manage mode, or closes, once they are.
class GuildInviteTips final : public Dialog {
public:
    explicit GuildInviteTips(std::function<void()> onClickCancel) : Dialog("GuildInviteTips") {
        label("DeleteTips").setText(language(21052));
        label("LabelWillDelete").setText(language(21050));
        label("LabelCannotFound").setText(language(21051));
        // The request takes no arguments, so what to remove comes from state held elsewhere. Both
        // list resets therefore follow the send and should stay after it. The callback comes
        // first: it closes the manager, or takes the panel back to its friends tab.
        bind("onClickRefreshYes", [this, onClickCancel = std::move(onClickCancel)] {
            onClickCancel();
            kivSocket->SendDeleteFriendsInfo();
            kivDocInfo->initFriendList(FriendListKind::GuildMembers);
            kivDocInfo->initFriendList(FriendListKind::Friends);
            dismissAtOnce();
        });
        bind("onClickRefreshNo", [this] { dismissAtOnce(); });
        bind("pressedRefreshClose", [this] { dismissAtOnce(); });
    }
};

/// Says that no more players can be invited; each control closes it.
class GuildInviteMaxTips final : public Dialog {
public:
    GuildInviteMaxTips() : Dialog("GuildInviteMaxTips") {
        for (const char* handler : {"pressedRefreshClose", "onClickRefreshYes", "onClickRefreshNo"}) {
            bind(handler, [this] { dismissAtOnce(); });
        }
    }
};

/// The co-op invitation panel, or, as a dialog of its own, the friend manager: its manage mode alone.
class GuildInviteList final : public Layout {
public:
    enum class Use { Invitations, Manager };

    explicit GuildInviteList(Use use)
        : Layout(use == Use::Manager ? "GuildInviteManager" : "GuildInviteList"), use_(use) {
        node("ClickAsk").hide();
        // Both layouts share these handler names; whenPanel makes the panel-only ones do nothing
        // in the manager.
        bind("onClickMenberList", [this] { whenPanel([this] { addGroupList(InviteTab::GuildMembers); }); });
        bind("onClickFriendList", [this] { whenPanel([this] { addGroupList(InviteTab::Friends); }); });
        bind("onClickManager", [this] { whenPanel([this] { onClickManager(); }); });
        bind("onClickCancel", [this] { onClickCancel(); });
        bind("onClickMove", [this] { onClickMove(); });
        bind("onClickStart", [this] { whenPanel([this] { onClickStart(); }); });
        bind("onClickInvite", [this] { whenPanel([] { kivDocInfo->inviteGameInfo(); }); });
        bind("onClickBack", [this] { onClickBack(); });
        bind("onClickAsk", [] {});
        onEnter([this] { entered(); });
        // Only the handle is dropped here; the layer itself is not removed, as it is in
        // pressedChooseState.
        onExit([] { globals.guideLayer = {}; });
    }

private:
    bool manager() const { return use_ == Use::Manager; }
    void whenPanel(const std::function<void()>& act) {
        if (!manager()) act();
    }

    void entered() {
        // Called for its effect; the result is dropped.
        if (!manager()) kivDocInfo->getInfoBySelector(InfoSelector::InvitationPanelOpens);
        TouchListener modal;
        // Swallowing each touch that begins keeps it from reaching what lies beneath.
        modal.began = [](const Touch&) { return Claim::Swallow; };
        onTouch(std::move(modal));
        // Rebuilds the rows when list data arrives. The panel picks its tab anew, because the
        // sizes that pickTab compares may have changed since the first build.
        listen(event::getFrientList, [this] {
            if (manager()) return addGroupList(InviteTab::Manage);
            addGroupList(pickTab());
        });
        listen(event::getInvitedNumber, [this] {
            if (!manager()) label("LabelInviteNumber").setText(inviteCount());
        });
        listen(event::getDeletedNumber,
               [this] { label("LabelInviteNumber").setText(kivDocInfo->getDeleteFriendListSize()); });

        Node& holder = node("nodeList");
        scroll_ = holder.add(makeNode<ScrollView>(holder.size()));
        scroll_->setAnchor({0, 0});
        scroll_->setBounce(true);
        // Read before the frame callback starts to move the point, since moveIndicator measures
        // every position from this one.
        indicatorTop_ = node("spPoint").position().y;
        everyFrame([this] { moveIndicator(); });
        if (!manager() && frozenByTutorial()) scroll_->setScrollEnabled(false);

        node("LightInfo").removeChildren();
        node("LightInfo").add(createGuildInfoLightTips(language(manager() ? manageHint : inviteHint)));

        // The manager ends here: it builds from the friends that kivDocInfo holds, sends no list
        // request and does not dispatch hide3D.
        if (manager()) {
            selectTabButtons(InviteTab::Manage);
            play("FriendList");
            addGroupList(InviteTab::Manage);
            return;
        }
        // The rows are built at once from what kivDocInfo holds after the reset, without waiting
        // for the answer; the getFrientList listener builds them again.
        kivSocket->SendGetFriendList(1, true);
        kivDocInfo->initFriendList(FriendListKind::GuildMembers);
        addGroupList(pickTab());
        dispatch(event::hide3D);
    }

    // Friends win whenever there are any, and guild members are chosen only when there are none.
    // With both lists empty the friends tab opens and shows its own empty message.
    static InviteTab pickTab() {
        if (kivDocInfo->getFriendListSize(FriendListKind::Friends) > 0) return InviteTab::Friends;
        if (kivDocInfo->getFriendListSize(FriendListKind::GuildMembers) > 0) return InviteTab::GuildMembers;
        return InviteTab::Friends;
    }

    static std::string inviteCount() {
        return format("%d/%d", kivDocInfo->getInvitedFriendListSize(), maxInvitedPlayers);
    }

    // The button of the current tab is disabled, selected and in front, and the other one can be
    // pressed. In manage mode neither can be pressed, and the friends button looks selected, as
    // the rows are friends.
    void selectTabButtons(InviteTab tab) {
        Button& members = button("btnMemberList");
        Button& friends = button("ClickFriendList");
        members.setEnabled(tab == InviteTab::Friends);
        members.setSelected(tab == InviteTab::GuildMembers);
        members.setZOrder(tab == InviteTab::GuildMembers ? frontZ : behindZ);
        friends.setEnabled(tab == InviteTab::GuildMembers);
        friends.setSelected(tab != InviteTab::GuildMembers);
        friends.setZOrder(tab == InviteTab::GuildMembers ? behindZ : frontZ);
    }

    // The common way to draw a tab. Button state is set first, then the rows are replaced; manage
    // mode also resets the friends list before reading it.
    void addGroupList(InviteTab tab) {
        tab_ = tab;
        selectTabButtons(tab);
        if (tab == InviteTab::Manage) {
            kivDocInfo->initFriendList(FriendListKind::Friends);
            buildManageList();
        } else {
            buildInviteList(tab);
        }
    }

    void clearRows(bool keepOffset) {
        scroll_->container().removeChildren();
        if (!keepOffset) scroll_->setOffset({0, 0});
    }

    void showEmpty(std::optional<LanguageId> message) {
        node("SpriteBgImage").setVisible(message.has_value());
        node("LabelNoMember").setVisible(message.has_value());
        if (message) label("LabelNoMember").setText(language(*message));
    }

    /// Gives the content its height for that many rows, and opens a long list at its top.
    float settleHeight(int rows) {
        const float view = node("nodeList").size().height;
        // Never shorter than the view, so that rows placed down from this height start at the
        // view's top. In a view of 300, four rows need 180 and get 300, while ten rows get 450.
        const float height = std::max(static_cast<float>(rows) * rowPitch, view);
        scroll_->setContentSize({node("nodeList").size().width, height});
        ScrollViewHeight_ = height;
        return height;
    }

    void showIndicator(int rows) {
        const bool shown = rows > rowsWithoutIndicator;
        // Offset 0 shows the bottom of the content, so its top needs minus the surplus: 450 of
        // content in a view of 300 gives -150. settleHeight must have stored the new height first.
        if (shown) scroll_->setOffset({0, -(ScrollViewHeight_ - node("nodeList").size().height)});
        node("spPoint").setVisible(shown);
        node("sprScroll").setVisible(shown);
    }

    void buildInviteList(InviteTab tab) {
        // Relies on both enums using the same numbers for these two tabs. Manage does not reach
        // this method, because addGroupList sends it to buildManageList.
        const auto kind = static_cast<FriendListKind>(tab);
        clearRows(false);
        const int count = kivDocInfo->getFriendListSize(kind);
        // Holds positions in the full list, not on the screen, because a row looks its player up
        // by that position. If entries 0, 2 and 5 qualify, they become rows 1, 3 and 6 but are
        // drawn in the first three places. Busy players are left out.
        std::vector<int> invitable;
        for (int i = 0; i < count; ++i) {
            if (kivDocInfo->getFriendListState(kind, i) == FriendPresence::Online &&
                kivDocInfo->checkFriendCanInvited(kind, i, globals.DefaultCastleId)) {
                invitable.push_back(i);
            }
        }
        // Tells four cases apart: no friends, no guild, a guild without listed members, and a list
        // in which nobody can be invited now. With at least one invitable player it stays empty,
        // and showEmpty hides the message.
        std::optional<LanguageId> empty;
        if (count == 0) {
            const bool inGuild = kivDocInfo->GetGuildInfo("myself_guild_id") != 0;
            empty = tab == InviteTab::Friends ? noFriends : inGuild ? noMembers : noGuild;
        } else if (invitable.empty()) {
            empty = noneInvitable;
        }
        showEmpty(empty);

        const float height = settleHeight(static_cast<int>(invitable.size()));
        const auto mode = tab == InviteTab::GuildMembers ? InviteRowMode::GuildMember : InviteRowMode::Friend;
        int shown = 0;
        for (const int i : invitable) {
            Node& row = scroll_->container().add(makeNode<GuildInviteListInfo>(mode, kind, i + 1));
            // Counts down from the top of the content: at a height of 450 the rows sit at 425, 380
            // and 335. It uses the number already shown, so skipped players leave no gaps.
            row.setPosition({rowX, height - static_cast<float>(shown++) * rowPitch - firstRowBelowTop});
        }
        showIndicator(shown);

        const bool guild = tab == InviteTab::GuildMembers;
        label("LabelMember").setText(language(guild ? guildTitle : friendsTitle));
        const int capacity = guild ? kivDocInfo->GetMyGuildMemMaxCount() : maxFriends;
        // `count` is the whole list, so it can be larger than the number of rows shown.
        label("lblMemberNum").setText(format("%d/%d", count, capacity));
        label("LabelInvite").setText(language(counterTitle));
        label("LabelInviteNumber").setText(inviteCount());
    }

    void buildManageList() {
        // The manager keeps where the player had scrolled to.
        clearRows(manager());
        const int count = kivDocInfo->getFriendListSize(FriendListKind::Friends);
        showEmpty(count == 0 ? std::optional(noFriends) : std::nullopt);
        const float height = settleHeight(count);
        // Each friend gets a row, whatever the presence, so position and list index are the same
        // here.
        for (int i = 0; i < count; ++i) {
            Node& row = scroll_->container().add(
                makeNode<GuildInviteListInfo>(InviteRowMode::ManagedFriend, FriendListKind::Friends, i + 1));
            row.setPosition({rowX, height - static_cast<float>(i) * rowPitch - firstRowBelowTop});
        }
        showIndicator(count);
        label("LabelMember").setText(language(friendsTitle));
        label("lblMemberNum").setText(format("%d/%d", count, maxFriends));
        label("LabelInvite").setText(language(counterTitle));
        label("LabelInviteNumber").setText(inviteCount());
    }

    void moveIndicator() {
        const float view = node("nodeList").size().height;
        // Content no taller than the view has no indicator, and no room to move it in.
        if (ScrollViewHeight_ <= view) return;
        const float bar = node("sprScroll").size().height;
        const float y = scroll_->offset().y;
        float at = indicatorTop_;
        // An offset of 0 or more means that the content's bottom is reached or pulled past, so the
        // point rests at its lowest place.
        if (y >= 0) {
            at = indicatorTop_ - bar + indicatorOffset;
        } else if (y > -ScrollViewHeight_) {
            // The early return above keeps the divisor positive. With content 450, view 300, bar
            // 200 and top 300, an offset of -75 gives ratio 0.5 and y 215, while -150 gives ratio
            // 0 and 315, clamped to 300. The clamp needs a bar at least indicatorOffset tall, or
            // its lower bound would exceed the upper one.
            const float ratio = 1 - (-y) / (ScrollViewHeight_ - view);
            at = std::clamp(indicatorTop_ - bar * ratio + indicatorOffset, indicatorTop_ - bar + indicatorOffset,
                            indicatorTop_);
        }
        node("spPoint").setY(at);
    }

    void setHint(LanguageId text) {
        node("LightInfo").removeChildren();
        node("LightInfo").add(createGuildInfoLightTips(language(text)));
    }

    void onClickManager() {
        play("FriendList");
        addGroupList(InviteTab::Manage);
        setHint(manageHint);
    }

    // Also reached from the removal dialog's Yes through the callback made in onClickMove. The
    // manager has no other tab to return to, so it closes.
    void onClickCancel() {
        if (manager()) return remove();
        play("GuildList");
        addGroupList(InviteTab::Friends);
        setHint(inviteHint);
    }

    void onClickMove() {
        // With nothing marked there is nothing to confirm, so no dialog opens.
        if (kivDocInfo->getDeleteFriendListSize() <= 0) return;
        // The callback keeps a handle and tests it, so a list that went away while the dialog was
        // open is not called.
        auto confirm = makeNode<GuildInviteTips>([handle = Handle<GuildInviteList>(*this)] {
            if (handle) handle->onClickCancel();
        });
        // The add-friend prompt shows the manager at DlgLayerZ + 1, so the confirmation must be at
        // least that high to appear over it.
        showDialog(std::move(confirm), manager() ? DlgLayerZ + 1 : DlgLayerZ);
    }

    void onClickStart() {
        removeChildByTag(startRemovesTag);
        playSound("UI_click_pop");
        director().replaceScene(CreateMapBattleMatchNetScene());
    }

    void onClickBack() {
        if (manager()) return remove();
        kivDocInfo->initFriendList(FriendListKind::GuildMembers);
        kivDocInfo->initFriendList(FriendListKind::Friends);
        // Answers the hide3D that entered dispatched for the panel. The manager dispatches
        // neither, which is why it returns earlier.
        dispatch(event::show3DInvite);
        remove();
    }

    Use use_;
    InviteTab tab_ = InviteTab::Friends;
    float ScrollViewHeight_ = noBuildYet;
    // Empty until entered creates the view, so the row builders must not run before that.
    Handle<ScrollView> scroll_;
    float indicatorTop_ = 0;
};

}  // namespace

NodePtr createGuildInviteList() { return makeNode<GuildInviteList>(GuildInviteList::Use::Invitations); }
NodePtr createGuildInviteManager() { return makeNode<GuildInviteList>(GuildInviteList::Use::Manager); }
NodePtr createGuildInviteMaxTips() { return makeNode<GuildInviteMaxTips>(); }

}  // namespace kiv
