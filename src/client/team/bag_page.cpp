#include "client/enhance/enhance.h"
#include "client/home/home.h"
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/team/rules.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr int bagMask = 9;
constexpr int columns = 5;
constexpr float cellSize = 60;
/// Where the scroll thumb stands at the start and at the end of each grid, on its track.
constexpr float equipmentThumbTop = 100;
constexpr float goodsThumbTop = 130;
constexpr float thumbBottom = -190;
constexpr int overPageZ = 500;
constexpr int lastFrameForIcons = 5;
constexpr double secondsPerIcon = 0.025;
/// What the counters name. The bag refuses nothing itself.
constexpr int pieceCapacity = 125;
constexpr int stackCapacity = 200;

NodePtr CreateTeamReturnButtonItem() { return playing("TeamReturnButtonItem", "newc"); }

/// The equipment and goods tabs, with a notice while the goods hold something to cash in.
class BagTabs final : public Layout {
public:
    explicit BagTabs(BagTab current) : Layout("TeamReturnItem") {
        play("Extend1");
        node("nodeequip1").hide();
        node("nodeequip").show();
        const bool goods = current != BagTab::Equipment;
        button("btnEquip").setEnabled(goods);
        button("btnGoods").setEnabled(!goods);
        node("EquipLightOrange").setVisible(!goods);
        // Built on the goods tab, its lights stand as the layout has them.
        if (!goods) showGoodsLights(false);
        showNotice();
        bind("pressedReturnItemEquip", [this] { choose(BagTab::Equipment); });
        bind("pressedReturnItemGoods", [this] { choose(BagTab::Goods); });
    }

private:
    void showGoodsLights(bool shown) {
        for (const char* light : {"GoodLightOrange", "GoodLightOrange1"}) node(light).setVisible(shown);
    }

    void showNotice() {
        const bool notice = !CheckAllBadgeInfo().empty() || !CheckAllItemVipExp().empty();
        node("nodegood1").setVisible(notice);
        node("nodegood").setVisible(!notice);
        node("nodecn").setVisible(notice);
        if (notice) node("nodecn").setChild(CreateTeamReturnButtonItem());
        setStreamer(sprite("spriteGood"), notice, "duang_TYLG_", 9, 1.0 / 12);
    }

    void choose(BagTab tab) {
        playSound("UI_zhucaidanqiehuan");
        const bool goods = tab == BagTab::Goods;
        button("btnEquip").setEnabled(goods);
        button("btnGoods").setEnabled(!goods);
        node("EquipLightOrange").setVisible(!goods);
        showGoodsLights(goods);
        if (goods) showNotice();
        globals.IsEquiporGoods = goods;
        dispatch(event::returnItemEquipGoods);
    }
};

NodePtr CreateTeamReturnItemLayer(BagTab current) { return makeNode<BagTabs>(current); }

class SalePopup final : public Dialog {
public:
    SalePopup() : Dialog("SaleSuccess") {
        playSound("UI_reward_appear");
        play("normal");
        onTapAnywhere([this] { dismissAtOnce(); });
    }
};

NodePtr CreateSaleSuccessLayer() { return makeNode<SalePopup>(); }

NodePtr pieceIcon(const OwnedPiece& piece) {
    const bool locked = !piece.worn && kivDocInfo->GetEquipLock(piece.dbid);
    return CreateMainEquipment(piece.id, piece.dbid,
                               {.tappable = true, .arrow = !piece.worn, .worn = piece.worn, .locked = locked});
}

/// Everything that the player owns: the pieces on one tab, the item stacks on the other.
class BagPage final : public Page {
public:
    explicit BagPage(BagTab tab) : Page("TeamItem"), listed_(tab) {
        showTab(tab);
        removeGuideMask(bagMask);
        node("nodeTopChat").setChild(CreateMainHomeChat(2), DlgLayerZ);
        watchEquipFastMove(*this);
        everyFrame([this] { moveThumb(); });
        bindButtons();
        listenToEvents();
        buildOverFrames(showsGoods() ? BagTab::Goods : BagTab::Equipment);

        // A bag that replaces a bag is built before the other has left and reset these.
        onEnter([this] {
            publishTab();
            if (showsGoods()) after(0, [this] { offerGoods(OfferOn::Scene); });
        });
        onExit([] {
            globals.EquipGoodIndex = bagFilter::classClosed;
            globals.IsEquiporGoods = 0;
        });
        announce(MainTab::Bag, SceneType::Bag);
        kivSocket->ProcessPoolMessage();
        presentInvitations(SceneType::Bag);
    }

private:
    void bindButtons() {
        bind("pressedReturnItemEquip", [this] { switchTo(BagTab::Equipment, OfferOn::Scene); });
        bind("pressedReturnItemGoods", [this] { switchTo(BagTab::Goods, OfferOn::Scene); });
        bind("pressedTeamItemStrengthen", [] {
            if (!isStrengthenOpen()) return refuse(NoCompletedCode::StrengthenLocked);
            openEnhancementPage(CreateTeamEquipStrScene, EquipPart::Weapon);
        });
        bind("pressedAKeyDecompose", [] {
            playSound("UI_click_pop");
            showDialog(CreateAKeyDecomposeLayer());
        });
        bind("pressedTeamItemEquipQuestion", [] {
            playSound("UI_error");
            showDialog(createIconDetails());
        });
        bind("pressedTeamItemClosed", [] {
            removeGuideMask(bagMask);
            playSound("UI_close");
            ShowMainUiButtonControls(MainTab::Home, false);
            mountPage(CreateMainHomeScene());
        });
    }

    void listenToEvents() {
        listen(event::returnItemEquipGoods,
               [this] { switchTo(globals.IsEquiporGoods ? BagTab::Goods : BagTab::Equipment, OfferOn::Page); });
        listen(event::chooseEquipType, [this] {
            if (isClassFilter(globals.EquipGoodIndex)) showGrid(BagTab::Equipment);
        });
        listen(event::chooseItemType, [this] {
            if (isKindFilter(globals.EquipGoodIndex)) showGrid(BagTab::Goods);
        });
        // A sale or a use lists the goods, whichever tab is shown.
        listen(event::itemUseSuccess, [this] { showGrid(BagTab::Goods); });
        listen(event::itemSellSuccess, [this] {
            showGrid(BagTab::Goods);
            showTabBar(BagTab::Goods);
            add(CreateSaleSuccessLayer(), DlgLayerZ);
        });
        listen(event::closeVipLevel, [this] {
            offerBadgeSale(OfferOn::Page);
            showTabBar(BagTab::Goods);
        });
    }

    /// The tab bar and the first grid are those of the tab that the page was built with, whatever was shown since.
    void buildOverFrames(BagTab built) {
        onFrame(*this, 3, [this] { node("nodeEquipTop").setChild(CreateTopAttribute(), overPageZ); });
        onFrame(*this, 12, [this, built] { showTabBar(built); });
        awaitIcons(
            *this, lastFrameForIcons, [] { return kivDocInfo->AsyncLoadAllEquipIcon(); },
            [this, built] {
                staggering_ = true;
                showGrid(built);
                staggering_ = false;
            });
    }

    bool showsGoods() const { return tab_ == BagTab::Goods; }
    static float thumbTop(BagTab tab) { return tab == BagTab::Goods ? goodsThumbTop : equipmentThumbTop; }

    /// Sets the globals that the tab bar and the filters read.
    void publishTab() const {
        globals.IsEquiporGoods = showsGoods();
        globals.EquipGoodIndex = showsGoods() ? bagFilter::kindClosed : bagFilter::classClosed;
    }

    void showTab(BagTab tab) {
        tab_ = tab;
        publishTab();
        play(showsGoods() ? "Stuff" : "Equip");
        node(showsGoods() ? "nodeChooseGood" : "nodeChooseEquip")
            .setChild(showsGoods() ? CreateTeamItemScreen() : CreateTeamItemEquipScreen());
    }

    /// Where an offer goes: the running scene, or this page, under the main tab bar.
    enum class OfferOn { Scene, Page };

    void offer(NodePtr dialog, OfferOn on) {
        if (on == OfferOn::Scene) {
            showDialog(std::move(dialog));
        } else {
            add(std::move(dialog), DlgLayerZ);
        }
    }

    void switchTo(BagTab tab, OfferOn on) {
        showTab(tab);
        showGrid(tab_);
        if (showsGoods()) offerGoods(on);
    }

    void showTabBar(BagTab current) {
        node("nodeButtonChange").setChild(CreateTeamReturnItemLayer(current), overPageZ);
    }

    void offerGoods(OfferOn on) {
        if (CheckAllItemVipExp().empty()) return offerBadgeSale(on);
        offer(CreateItemVipUse(), on);
    }

    void offerBadgeSale(OfferOn on) {
        if (!CheckAllBadgeInfo().empty()) offer(CreateEquipSellTips(), on);
    }

    static bool isClassFilter(int filter) { return filter > bagFilter::classClosed && filter <= bagFilter::allClasses; }
    static bool isKindFilter(int filter) { return filter >= bagFilter::soul && filter <= bagFilter::allKinds; }

    /// Lists the pieces or the goods under the filter in force; any other value lists everything.
    void showGrid(BagTab listed) {
        const bool goods = listed == BagTab::Goods;
        node("nodeEquipList").setVisible(!goods);
        node("nodeGoodsList").setVisible(goods);
        goods ? listGoods() : listPieces();
        listed_ = listed;
        moveThumb();
    }

    /// The thumb runs down its track as the grid shown scrolls from its top to its end.
    void moveThumb() {
        const TableView& grid = table(listed_ == BagTab::Goods ? "nodeGoodsList" : "nodeEquipList");
        const float top = thumbTop(listed_);
        node("scrollThumb").setY(top + grid.progress() * (thumbBottom - top));
    }

    void listGoods() {
        stacks_ = bagStacks(isKindFilter(globals.EquipGoodIndex) ? globals.EquipGoodIndex : bagFilter::allKinds);
        fillGrid(table("nodeGoodsList"), std::ssize(stacks_),
                 [this](int index) { return CreatePackIcon(stacks_[index].dbid, stacks_[index].item); });
        label("labelGoodsNum").setText(format("%d/%d", kivDocInfo->GetKnapsackItemAmount(), stackCapacity));
    }

    void listPieces() {
        pieces_ = bagPieces(isClassFilter(globals.EquipGoodIndex) ? globals.EquipGoodIndex : bagFilter::allClasses);
        fillGrid(table("nodeEquipList"), std::ssize(pieces_), [this](int index) { return pieceCell(index); });
        label("labelEquipNum")
            .setText(format("%d/%d", kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0), pieceCapacity));
    }

    /// The icons of the first grid come one after the other.
    NodePtr pieceCell(int index) const {
        if (!staggering_ || index == 0) return pieceIcon(pieces_[index]);
        auto cell = makeNode<Node>();
        cell->after(secondsPerIcon * (index == 1 ? 1 : index + 1),
                    [&holder = *cell, piece = pieces_[index]] { holder.add(pieceIcon(piece)); });
        return cell;
    }

    static void fillGrid(TableView& grid, std::ptrdiff_t count, std::function<NodePtr(int)> make) {
        grid.setSource({.count = static_cast<int>(count),
                        .cell = {cellSize, cellSize},
                        .columns = columns,
                        .make = std::move(make)});
    }

    BagTab tab_ = BagTab::Equipment;
    /// The grid shown, which a sale or a use may make another than the tab's.
    BagTab listed_;
    std::vector<OwnedPiece> pieces_;
    std::vector<BagStack> stacks_;
    bool staggering_ = false;
};

}  // namespace

NodePtr CreateTeamItemScene(BagTab tab) { return makeNode<BagPage>(tab); }

}  // namespace kiv
