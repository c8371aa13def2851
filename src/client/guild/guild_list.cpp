/*
 * Shows the guilds a player can find or apply to, as a scrolling list with its own thumb.
 * GuildListPage fills the list through filler_, each row a GuildMainList1, and pushItems() can
 * replace the rows with those of a new search. While the list scrolls, the page keeps in index how
 * many rows have been passed, and moves the thumb by the list's progress.
 */
#include <cmath>

#include "client/guild/guild_views.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int rowsWithoutThumb = 6;

}  // namespace

GuildListPage::GuildListPage(const GuildModel& model) : Layout("GuildList") {
    add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    bindGuildHandlers(*this, "GuildList", {"onClickCreateGuild", "onClickFind", "onClickAddEasy"});
    list_ = &list("nodeList");
    list_->setBounce(true);
    // Read before pushItems(), which puts the thumb back to this height.
    thumbTop_ = node("spPoint").position().y;
    constexpr float thumbLength = 20;
    const float travel = node("sprScroll").size().height - thumbLength;
    pushItems(model);
    index = -1;
    // Only a first list long enough to show the thumb is followed; a later search adds no listener.
    if (!node("spPoint").visible()) return;
    list_->onScroll([this, travel] {
        // While rows are still being added, origin_ is not yet measured and an index worked out
        // from it would be wrong.
        if (filler_.running()) return;
        const float scrolled = list_->offset().y - list_->minOffset().y;
        // Counts the rows passed since the top, rounded up: 250 travelled with rows 100 high gives
        // 3.
        index = static_cast<int>(std::ceil((scrolled - origin_) / cell.height));
        node("spPoint").setY(thumbTop_ - travel * list_->progress());
    });
}

void GuildListPage::pushItems(const GuildModel& model) {
    // A fill still running from the former list would mix its rows with the new ones.
    filler_.stop();
    const std::vector<GuildRecord>& records = model.getGuildListData();
    const bool thumb = std::ssize(records) > rowsWithoutThumb;
    node("sprScroll").setVisible(thumb);
    node("spPoint").setVisible(thumb);
    list_->clearItems();
    list_->setGap(0);
    list_->scrollTo(Edge::Top);
    // A new list starts at its top: an index left from the old one would ignore the first rows' applications.
    index = -1;
    origin_ = 0;
    node("spPoint").setY(thumbTop_);
    // The records are captured by value, since rows may still be made after the model has changed.
    filler_.start(
        *list_, static_cast<int>(records.size()),
        [this, records](int n) {
            auto holder = makeNode<Node>();
            holder->setSize(cell);
            auto row = makeNode<GuildMainList1>(n + 1, records[n]);
            row->setPosition(cell.center());
            holder->add(std::move(row));
            list_->append(std::move(holder));
        },
        1,
        [this] {
            // The starting offset is known only once all rows are in and arranged.
            list_->arrange();
            origin_ = list_->offset().y - list_->minOffset().y;
        });
}

std::string GuildListPage::getNewGuildName() const { return editBox("nodeInputNewGuild").text(); }
std::string GuildListPage::getGuildNameOrId() const { return editBox("nodeInputGuild").text(); }

GuildMainList1::GuildMainList1(int row, const GuildRecord& record) : Layout("GuildMainList1") {
    for (const char* hidden : {"spBg1", "spBg2", "spBg3", "spBgOther", "spRank1", "spRank2", "spRank3", "lblRank"}) {
        node(hidden).hide();
    }
    label("lblName").setText(record.name);
    label("lblLevel").setText("(" + language(5342) + std::to_string(record.level));
    label("lblID").setText("ID:" + std::to_string(record.id) + ")");
    label("lblPower").setText(record.power);
    label("lblMemberNum").setText(record.memCout);
    // Ranks 1 to 3 have a background and badge of their own; every other value, zero included, is
    // shown as a number.
    if (record.rank >= 1 && record.rank <= 3) {
        node(format("spBg%d", record.rank)).show();
        node(format("spRank%d", record.rank)).show();
    } else {
        node("spBgOther").show();
        label("lblRank").setText(record.rank);
        node("lblRank").show();
    }
    updateButtonState(record.isApply);
    bindGuildHandlers(*this, "GuildMainList1", {"onClickAdd", "onClickCancel"}, {nullptr, row, this, 0});
}

void GuildMainList1::updateButtonState(bool applied) {
    node("btnCancel").setVisible(applied);
    node("btnAdd").setVisible(!applied);
}

}  // namespace kiv
