/*
 * Builds the mail box page, its rows, the open letter and the reward view. updateView() sets the
 * counter and red points, empties the list and starts a filler that adds rows over several frames,
 * each read from the model when it is added. A row may therefore not exist yet when its letter is
 * marked read or deleted, so the model has to be changed before the row is touched. Taps leave
 * through two callbacks, which the page's owner sets.
 */
#include "client/mvc/modules/gift/gift_views.h"

#include "client/mvc/modules/gift/gift.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/markup.h"
#include "client/widgets/reward_slots.h"
#include "client/widgets/rich_text.h"

namespace kiv {
namespace {

constexpr int rowsPerFrame = 10;
/// The room of one row in the list; the row stands in it by this tag.
constexpr Size rowRoom{320, 77};
constexpr int rowTag = 9999;
/// The mail's icon lies under whatever else its holder shows.
constexpr int iconZ = -1;
constexpr int iconTag = 1;
/// The letter's text scrolls in a list of this size.
constexpr Size letterText{152, 230};

Node* rowIn(Node& room) { return room.childByTag(rowTag); }

// Gives null without attachments, a chest for several, and for a single one its own icon with the
// amount.
NodePtr createMailIcon(const RewardLines& attachments) {
    if (attachments.empty()) return nullptr;
    if (attachments.size() > 1) return makeNode<Sprite>("icon_chest.png");
    const RewardLine& only = attachments.front();
    return createRewardIcon(only, {.count = std::to_string(only.itemNum), .touchable = false});
}

std::unique_ptr<Layout> createGiftItemView(MailTab tab, const MailEntry& entry) {
    auto row = makeNode<Layout>("GiftGet");
    row->label("lblTitle").setText(entry.tile);
    if (NodePtr icon = createMailIcon(entry.rewardItems))
        row->node("nodePropItem").add(std::move(icon), iconZ, iconTag);
    row->node("btnGetAward").setVisible(!entry.rewardItems.empty());
    if (tab == MailTab::Gifts) {
        row->label("lblName").setText(entry.tile);
        row->label("lblDes").setText(entry.content);
        row->play("GiftJitter");
    } else {
        row->play(entry.isRead ? "MailRead" : "MailUnRead");
    }
    return row;
}

}  // namespace

GiftView::GiftView(const GiftModel& model) : baseView("GiftMain", Place::AsLaidOut), model_(model) {
    label("lblMailDes").setText(language(5336));
    label("lblGiftDes").setText(language(5337));
    if (Node* top = find("nodePartnerTop")) top->setChild(CreateTopAttribute());
    updateView(MailTab::Letters);
}

void GiftView::updateView(MailTab tab, bool playTimeline) {
    const bool letters = tab == MailTab::Letters;
    const int count = static_cast<int>(model_.getGiftItems(tab).size());
    if (playTimeline) play(letters ? "mail" : "gift");
    label("lblNumStr").setText(language(letters ? 5335 : 5334));
    label("lblNum").setText(format("%d/%d", count, GiftModel::listLimit));
    node("nodeNoGift").setVisible(count == 0);
    updateRedPoint();

    ListView& rows = list("nodeGiftList");
    // Set before the filler starts, because addRow() reads the tab from here.
    tab_ = tab;
    rows.clearItems();
    // With 10 of 25 rows built, deleting one of them leaves 9, so the next row added is position
    // 10 of the shortened list.
    const auto addNext = [this, &rows](int) {
        // Rows are counted as they stand, because one may be deleted while the list is still filling.
        addRow(rows.container().childCount() + 1);
    };
    filler_.start(rows, count, addNext, rowsPerFrame);
}

// A missing entry ends quietly. With 25 letters and 10 rows built, deleting a letter without a row
// leaves 15 calls for 14 letters; the last asks for position 25 and finds none.
void GiftView::addRow(int position) {
    const MailEntry* entry = model_.getItemData(tab_, position);
    if (!entry) return;
    auto room = makeNode<Node>();
    room->setSize(rowRoom);
    Layout& row = room->add(createGiftItemView(tab_, *entry), 0, rowTag);
    row.setPosition({rowRoom.width / 2, rowRoom.height / 2});
    list("nodeGiftList").append(std::move(room));
    // Both handlers reach the callbacks through the view at the tap, so callbacks set after the
    // row was made still work. A letter is named by its id, a gift by the position it had when the
    // row was made.
    row.bind("onClickDetail", [this, id = entry->id] { onClickDetail(id); });
    row.bind("onClickGetReward", [this, position] { onClickGetReward(position); });
}

void GiftView::updateItemView(int row) {
    const std::vector<Node*> rows = list("nodeGiftList").items();
    // A row not built yet needs nothing here: it takes its look from the model when it is added.
    if (row >= std::ssize(rows)) return;
    if (Node* shown = rowIn(*rows[row])) UiLayoutRunAnimate(*shown, "MailRead");
}

void GiftView::deleteItemView(int row) {
    const std::vector<Node*> rows = list("nodeGiftList").items();
    if (row >= std::ssize(rows)) return;
    rows[row]->remove();
    list("nodeGiftList").arrange();
}

void GiftView::updateRedPoint() {
    node("spRedPoint1").setVisible(model_.isNew(MailTab::Letters));
    node("spRedPoint2").setVisible(model_.isNew(MailTab::Gifts));
}

std::unique_ptr<Layout> createGiftTips(const MailEntry& entry) {
    auto tips = makeNode<Dialog>("GiftDetail");
    tips->label("lblTitle").setText(entry.tile);
    Node* holder = tips->find("nodeRichText");
    // A layout without the text holder still gives a letter, with its title only.
    if (!holder) return tips;
    auto paper = makeNode<ListView>(letterText);
    constexpr LiteralStyle plainLetter{.sizeIndex = 5};
    // A letter that only happens to hold the letters "con" is no markup: read as markup, its words would be lost.
    paper->append(isMarkup(entry.content) ? createRichText(entry.content, letterText.width)
                                          : createLiteralRichText(entry.content, letterText.width, false, plainLetter));
    paper->setAnchor({0.5f, 0});
    holder->add(std::move(paper));
    return tips;
}

NodePtr createGiftAwardView(const RewardLines& lines) {
    auto view = makeNode<Layout>("GiftIcon2");
    showRewardLines(*view, lines);
    return view;
}

NodePtr createGiftAwardView() { return createGiftAwardView({}); }

}  // namespace kiv
