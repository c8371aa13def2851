/*
 * Builds the two dialogs from which a chat window picks something: the bag, with unworn equipment
 * and goods, and the list of online guild members and friends. Both rest on Picker, which shows a
 * grid made by a factory function and turns a tap into one callback with a kind and a number.
 * Choosing a tab or a filter fills the grid again from kivDocInfo or the bag helpers. In the bag,
 * the filter and the view share their state through globals.EquipGoodIndex.
 */
#include "client/mvc/modules/chat/chat_pickers.h"

#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/controls.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

/// The current tab of a picker is drawn over the other.
constexpr int currentTabZ = 10, otherTabZ = 9;
/// Icons stand five to a row, 60 apart; players two to a row, 150 apart.
constexpr Size iconCell{60, 60};
constexpr Size playerCell{150, 60};
constexpr float iconScale = 0.8f;
/// The filter's drop-down opens over the grid.
constexpr int filterZ = 999;
/// Over an entry lies an unseen tap area, which lets the list scroll.
constexpr Size playerTapArea{140, 40};
constexpr int playerTapAreaZ = 999;

void selectPickerTab(const Layout& picker, const std::vector<std::string_view>& tabs, int tab) {
    selectTab(picker, tabs, tab, currentTabZ, otherTabZ);
}

/// A picker that hands a choice of two numbers on, unless the finger was dragging its list.
template <class Kind>
class Picker : public Dialog {
protected:
    Picker(std::string_view layout, std::function<void(Kind, int)> onPick)
        : Dialog(layout), onPick_(std::move(onPick)) {
        // A layout may lack this label and is then left alone. If the label is there it must be a
        // Label, as the cast does not check.
        if (Node* hint = find("lblStrHint")) static_cast<Label&>(*hint).setText(language(5558));
    }

    void pick(Kind kind, int number) {
        // A finger that scrolled the list has chosen nothing, and a picker already on its way out
        // takes no further choice.
        if (drag_.moved() || closing()) return;
        // The picker is dismissed before the callback runs, so the receiver acts with the choice
        // already closed.
        dismissAtOnce();
        onPick_(kind, number);
    }

    void fill(std::size_t count, Size cell, int columns, std::function<NodePtr(int)> make) {
        const TableView::Source source{
            .count = static_cast<int>(count), .cell = cell, .columns = columns, .make = std::move(make)};
        table("nodeItem").setSource(source);
    }

private:
    std::function<void(Kind, int)> onPick_;
    DragWatch drag_{*this};
};

class ChatBagView final : public Picker<ChatItemType> {
public:
    explicit ChatBagView(std::function<void(ChatItemType, int)> onPick)
        : Picker("MainHomeChatBackpack", std::move(onPick)) {
        globals.IsEquipFastMove = false;
        // The bag may lie under the chat, and its own filter answers only to its own values.
        onExit([underneath = globals.EquipGoodIndex] { globals.EquipGoodIndex = underneath; });
        // The exit handler must be registered before this call, because it captures the index of
        // the bag underneath, and showing the tab overwrites that index.
        showEquipmentTab();
        bind("pressedClose", [this] { dismissAtOnce(); });
        bind("pressedBtnEquip", [this] { showEquipmentTab(); });
        bind("pressedBtnProp", [this] { showGoodsTab(); });
        // Both filter listeners stay active on either tab, so each checks the range. The closed
        // mark itself lies outside it, so a filter closed without a choice leaves the grid as it
        // is.
        listen(event::chooseEquipType, [this] {
            const int filter = globals.EquipGoodIndex;
            if (filter > bagFilter::classClosed && filter <= bagFilter::allClasses) listEquipment(filter);
        });
        listen(event::chooseItemType, [this] {
            const int filter = globals.EquipGoodIndex;
            if (filter > bagFilter::kindClosed && filter <= bagFilter::allKinds) listGoods(filter);
        });
    }

private:
    void showEquipmentTab() {
        selectPickerTab(*this, {"btnEquip", "btnProp"}, 1);
        node("nodeFilter").setChild(CreateTeamItemEquipScreen());
        node("nodeFilter").setZOrder(filterZ);
        // The index is set to the closed mark while the grid is filled with all classes directly.
        // The listener would ignore the closed mark, so the first list cannot be left to it.
        globals.EquipGoodIndex = bagFilter::classClosed;
        listEquipment(bagFilter::allClasses);
    }

    void showGoodsTab() {
        selectPickerTab(*this, {"btnEquip", "btnProp"}, 2);
        node("nodeFilter").setChild(CreateTeamItemScreen());
        node("nodeFilter").setZOrder(filterZ);
        globals.EquipGoodIndex = bagFilter::kindClosed;
        listGoods(bagFilter::allKinds);
    }

    void listEquipment(int filter) {
        // A filter value is also the number of a role, except the one for all classes, which is
        // turned into RoleId::None.
        std::vector<OwnedPiece> pieces = ownedPieces(filter == bagFilter::allClasses ? RoleId::None : RoleId(filter));
        // Worn pieces go before the list is counted, so the grid has no empty cells for them.
        std::erase_if(pieces, [](const OwnedPiece& piece) { return piece.worn; });
        // The sort is stable, so pieces that bagOrder ranks as equal keep the order in which
        // ownedPieces gave them.
        std::ranges::stable_sort(pieces, bagOrder);
        // The factory holds its own copy of the list, because the table's source outlasts this
        // call. An index counts within that filtered and sorted copy.
        fillIcons(pieces.size(), [this, pieces](int index) {
            // The choice is passed on as the dbid, which names this very piece; its place in the
            // grid would mean nothing outside.
            const auto onTap = [this](EquipDbid dbid) { pick(ChatItemType::Equipment, raw(dbid)); };
            return CreateMainEquipment(pieces[index].id, pieces[index].dbid, {.tappable = true, .onTap = onTap});
        });
    }

    void listGoods(int filter) {
        const std::vector<BagStack> stacks = bagStacks(filter);
        fillIcons(stacks.size(), [this, stacks](int index) {
            // Goods are passed on by item id, and the dbid of the stack is dropped, because
            // describeLink looks an item up by that id.
            const auto onTap = [this](ItemId item, ItemDbid) { pick(ChatItemType::Item, item); };
            return CreatePackIcon(stacks[index].dbid, stacks[index].item, 0, onTap);
        });
    }

    // Both tabs go through here, so an icon is shrunk to fit its cell whichever factory made it.
    void fillIcons(std::size_t count, std::function<NodePtr(int)> make) {
        fill(count, iconCell, 5, [make = std::move(make)](int index) {
            NodePtr icon = make(index);
            icon->setScale(iconScale);
            return icon;
        });
    }
};

class ChatFriendView final : public Picker<FriendListKind> {
public:
    explicit ChatFriendView(std::function<void(FriendListKind, int)> onPick)
        : Picker("MainHomeChatFreind", std::move(onPick)) {
        updateView(FriendListKind::GuildMembers);
        bind("pressedFriendClose", [this] { dismissAtOnce(); });
        bind("pressedBtnGuild", [this] { updateView(FriendListKind::GuildMembers); });
        bind("pressedBtnFriend", [this] { updateView(FriendListKind::Friends); });
    }

private:
    void updateView(FriendListKind kind) {
        // The raw value of the kind doubles as the tab's number, so the enum and the order of
        // these buttons must stay in step.
        selectPickerTab(*this, {"btnGuild", "btnFriend"}, raw(kind));
        std::vector<int> online;
        for (int index = 0; index < kivDocInfo->getFriendListSize(kind); ++index) {
            // The original index is kept, not the place among those online. If friends 0, 2 and 5
            // are online, the second entry shown stands for index 2.
            if (kivDocInfo->getFriendListState(kind, index) == FriendPresence::Online) online.push_back(index);
        }
        fill(online.size(), playerCell, 2,
             [this, kind, online](int place) { return createChatFriendItem(kind, online[place]); });
    }

    NodePtr createChatFriendItem(FriendListKind kind, int index) {
        auto entry = makeNode<Layout>("ChatFriendItem");
        entry->label("lblName").setText(kivDocInfo->getFriendListName(kind, index));
        entry->label("lblLevel").setText(format("Lv. %d", kivDocInfo->getFriendListLevel(kind, index)));
        Button& choose = entry->button("btnChoose");
        // The button serves only to mark the spot: it is hidden and disabled, and the tap area is
        // put at its position.
        choose.hide();
        choose.setEnabled(false);
        auto area = makeNode<TapArea>(playerTapArea);
        if (kivDocInfo->LoadSpritePlist("icon_transparent.png")) area->setPicture("icon_transparent.png");
        // The number handed on counts from 1, so the friend at index 2 is reported as 3. A
        // receiver must take one off before asking the friend list calls used here.
        area->ended = [this, kind, index](const Touch&) { pick(kind, index + 1); };
        // The area goes to the button's own parent, since the position copied from the button is
        // relative to that node.
        choose.parent()->add(std::move(area), playerTapAreaZ).setPosition(choose.position());
        return entry;
    }
};

}  // namespace

// The callback gets Equipment with a dbid, or Item with an item id. It is not called when the
// player closes the bag without choosing.
NodePtr createChatBagView(std::function<void(ChatItemType, int)> onPick) {
    return makeNode<ChatBagView>(std::move(onPick));
}

// The kind tells the receiver which list the number belongs to, as the same number can stand for a
// guild member or a friend.
NodePtr createChatFriendView(std::function<void(FriendListKind, int)> onPick) {
    return makeNode<ChatFriendView>(std::move(onPick));
}

}  // namespace kiv
