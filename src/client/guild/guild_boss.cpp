/*
 * Builds the guild's boss list, its damage ranking, two help popups and a hint strip, each as a
 * node handed to the caller. The two lists share one row filler: a page gives it a row builder,
 * which is called over later frames and so must own the records it reads. Button names go to
 * bindGuildHandlers with a table name, so the presses are answered outside these classes.
 */
#include "client/guild/guild.h"
#include "client/guild/guild_views.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int rowsWithoutThumb = 6;
constexpr Size bossCell{295, 135};
constexpr Size damageCell{130, 16};
constexpr int shownDrops = 3;
constexpr float dropScale = 0.5f;

/// Fills a list one row a frame, with its thumb. The fill stops with its page. Each list keeps a fill of its own: one
/// shared by every ranking would leave the first of two open rankings half filled.
class RowsWithThumb {
public:
    // The page must have a list nodeList and the nodes sprScroll and spPoint. Positions passed to
    // make start at 1, so it reads record position - 1.
    void fill(Layout& page, int count, Size cell, std::function<NodePtr(int position)> make) {
        ListView& rows = page.list("nodeList");
        // Stopped before the list is emptied, since a fill still under way would go on adding its
        // old rows among the new ones.
        filler_.stop();
        rows.clearItems();
        rows.setGap(0);
        showGuildScrollThumb(rows, page.node("sprScroll"), page.node("spPoint"), count, rowsWithoutThumb);
        filler_.start(
            rows, count,
            [&rows, cell, make](int n) {
                // The list holds plain nodes of the cell's size with the row at their centre, so
                // the spacing doesn't depend on the size of the row's own layout.
                auto holder = makeNode<Node>();
                holder->setSize(cell);
                NodePtr row = make(n + 1);
                row->setPosition(cell.center());
                holder->add(std::move(row));
                rows.append(std::move(holder));
            },
            1, [&rows] { rows.arrange(); });
    }

private:
    ListFiller filler_;
};

class GuildBossPage final : public baseView {
public:
    explicit GuildBossPage(const GuildModel& model) : baseView("GuildBoss", Place::AsLaidOut) {
        bindGuildHandlers(*this, "GuildBoss", {"onClicktips"});
        const std::vector<GuildBossRecord> bosses = model.getGuildBossInfo();
        // The builder keeps its own copy of the records, because rows are still being made after
        // this constructor has returned and the local is gone.
        rows_.fill(*this, static_cast<int>(bosses.size()), bossCell,
                   [bosses](int position) { return bossCell_(position, bosses[position - 1]); });
    }

private:
    static NodePtr bossCell_(int position, const GuildBossRecord& boss) {
        auto row = makeNode<baseView>("GuildBossChallenge");
        row->setName(format("boss%d", position));
        bindGuildHandlers(*row, "GuildBossChallenge",
                          {"onClickRank", "onClickEnter", "onClickReset", "onClickGetBossReward"},
                          {nullptr, position, row.get(), 0});
        row->label("lblName").setText(boss.name);
        const std::string number = format("ic_boss_nubmer_%d.png", position);
        // The picture changes only if its sheet loads; otherwise the row keeps the one from its
        // layout.
        if (kivDocInfo->LoadSpritePlist(number)) row->sprite("spIndex").setPicture(number);
        const std::string backdrop = format("ic_boss20_bg0%d.png", position);
        if (kivDocInfo->LoadSpritePlist(backdrop)) row->sprite("spBg").setPicture(backdrop);
        row->label("lblStrLockTips").setText(language(5378));
        row->label("lblStrRank").setText(language(5378));
        // Drops after the third are left out, and a boss with fewer leaves the remaining holders
        // as laid out.
        for (int n = 0; n < std::ssize(boss.drops_items) && n < shownDrops; ++n) {
            Node* holder = row->find(format("nodeAward%d", n + 1));
            if (!holder) continue;
            const Pair drop = boss.drops_items[n];
            holder->show();
            // In a drop, x is the item's id and y its count: {501, 3} becomes {0, 501} if 501 is
            // equipment and {1, 501} otherwise, with 3 as the count.
            const ItemDescriptor what = kivDocInfo->GetItemType(drop.x) == ItemType::Equipment
                                            ? ItemDescriptor{0, drop.x}
                                            : ItemDescriptor{1, drop.x};
            holder->setChild(CreateDropIcon(what, {.count = std::to_string(drop.y), .touchable = true}));
            holder->setScale(dropScale);
        }
        row->play("normal");
        return row;
    }

    RowsWithThumb rows_;
};

class GuildHurtRank final : public baseView {
public:
    explicit GuildHurtRank(const std::vector<GuildDamageRow>& entries) : baseView("GuildHurtRank", Place::AsLaidOut) {
        bindGuildHandlers(*this, "GuildHurtRank", {"onClickHurtRankClose"});
        rows_.fill(*this, static_cast<int>(entries.size()), damageCell, [entries](int position) {
            const GuildDamageRow& entry = entries[position - 1];
            return createGuildMedalRow("GuildHurtRankCell1", position, entry.rank, entry.name, entry.score);
        });
    }

private:
    RowsWithThumb rows_;
};

/// A modal popup that scrolls a page of help from its top.
class HelpPopup final : public baseView {
public:
    HelpPopup(std::string_view layout, std::string_view table, std::string_view close, NodePtr content)
        : baseView(layout, Place::AsLaidOut) {
        swallowTouches();
        bindGuildHandlers(*this, table, {close});
        // The cast is unchecked, so the content must be a Layout; the height of its nodeContent
        // becomes the scroll range.
        auto& page = static_cast<Layout&>(*content);
        const float height = page.node("nodeContent").size().height;
        ScrollView& view = scroll("svContent");
        view.container().removeChildren();
        content->setAnchor({0, 0});
        content->setPosition({0, 0});
        view.container().add(std::move(content));
        view.setContentSize({0, height});
        // A page 700 high in a view of 300 gives an offset of -400, which lowers the page until
        // the top edges meet.
        view.setOffset({0, view.size().height - height});
    }
};

}  // namespace

NodePtr createGuildBossPage(const GuildModel& model) { return makeNode<GuildBossPage>(model); }
NodePtr createGuildHurtRank(const std::vector<GuildDamageRow>& rows) { return makeNode<GuildHurtRank>(rows); }

NodePtr createGuildInfoTips() {
    auto rules = makeNode<baseView>("GuildInfoTips2", baseView::Place::AsLaidOut);
    // The text ids run from 21200 for the first label to 21208 for the ninth.
    for (int n = 1; n <= 9; ++n) rules->label(format("lblTxt%d", n)).setText(language(21199 + n));
    return makeNode<HelpPopup>("GuildInfoTips", "GuildInfoTips", "pressedInfoTipsClose", std::move(rules));
}

NodePtr createGuildBossQuestionTips() {
    return makeNode<HelpPopup>("GuildBossQuestionTips", "GuildBossQuestionTips", "pressedHintTipsClose",
                               makeNode<Layout>("GuildBossQuestionTips2"));
}

NodePtr createGuildInfoLightTips(const std::string& text) {
    auto strip = makeNode<Layout>("GuildInfoLightTips");
    setGuildInfoLightTips(*strip, text);
    return strip;
}

void setGuildInfoLightTips(Node& strip, const std::string& text) {
    // A node that is no Layout is left as it is.
    if (auto* layout = dynamic_cast<Layout*>(&strip)) layout->label("lblGuildInfoDes").setText(text);
}

}  // namespace kiv
