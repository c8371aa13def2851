#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/guild/guild_model.h"
#include "client/mvc/modules/base/base.h"
#include "client/widgets/lists.h"

// The guild scene's views. They show the model and send nothing: every button calls an entry of the handler table
// named after its layout, which the controller fills.
namespace kiv {

class EditBox;
class ListView;
class RichText;

/// What a press hands to its handler: the button and the fields that its row gave it.
struct GuildPress {
    Node* sender = nullptr;
    int index = 0;
    Layout* item = nullptr;
    int acc_id = 0;
};
using GuildHandler = std::function<void(const GuildPress&)>;
using GuildHandlerTable = std::map<std::string, GuildHandler, std::less<>>;

/// The tables by layout name. A missing table or entry makes a press do nothing.
std::map<std::string, GuildHandlerTable, std::less<>>& guildHandlers();
void callGuildHandler(std::string_view table, std::string_view handler, const GuildPress& press = {});
/// Binds each callback of a layout to the entry of the same name in a table, with the press's fields; its sender is
/// the button pressed.
void bindGuildHandlers(Layout& layout, std::string_view table, std::initializer_list<std::string_view> callbacks,
                       GuildPress press = {});

namespace guildTag {
inline constexpr int bossHelp = 123456;
inline constexpr int hurtRank = 1234567;
inline constexpr int infoTips = 1234568;
inline constexpr int rankChest = 112233;
inline constexpr int memberRow = 9999999;
}  // namespace guildTag
inline constexpr int guildPopupZ = 9999;

/// The thumb of a list that shows more than `threshold` rows: it slides over the track's height less 20 as the list
/// scrolls from its top to its end. Track and thumb hide for a shorter list.
void showGuildScrollThumb(ScrollView& list, Node& track, Node& thumb, int rows, int threshold);

class GuildListPage;
class GuildInfoPage;
class GuildMemberPage;
class GuildApplyPage;

/// The root view: tabs, the page area, the currency bar, the chat strip and a marquee strip.
class GuildMain final : public Layout {
public:
    GuildMain(std::shared_ptr<GuildModel> model, Node& scene);

    void updateView(GuildModel& model, bool fillRows = false);
    void updateGuildInfoView(GuildModel& model);
    void updateGuildInfoSwitchView(GuildJoinMode mode, GuildPosition position);
    GuildListPage* GuildListView() const { return listView_.get(); }
    GuildInfoPage* GuildInfoView() const { return infoView_.get(); }
    GuildMemberPage* getMemberView() const { return memberView_.get(); }
    GuildApplyPage* getApplyView() const { return applyView_.get(); }
    void setAllViewToNil();

private:
    std::shared_ptr<GuildModel> model_;
    Handle<Node> inScene_;
    Handle<GuildListPage> listView_;
    Handle<GuildInfoPage> infoView_;
    Handle<GuildMemberPage> memberView_;
    Handle<GuildApplyPage> applyView_;
    Handle<Layout> memberBtn_;
};

class GuildListPage final : public Layout {
public:
    static constexpr Size cell{295, 48};
    explicit GuildListPage(const GuildModel& model);

    void pushItems(const GuildModel& model);
    std::string getNewGuildName() const;
    std::string getGuildNameOrId() const;
    /// The rows scrolled past the top edge since the last fill ended; -1 after a fill.
    int index = -1;

private:
    ListView* list_ = nullptr;
    ListFiller filler_;
    float origin_ = 0;
    float thumbTop_ = 0;
};

/// A row of the guild list.
class GuildMainList1 final : public Layout {
public:
    GuildMainList1(int row, const GuildRecord& record);
    void updateButtonState(bool applied);
};

class GuildInfoRank;

class GuildInfoPage final : public Layout {
public:
    GuildInfoPage(GuildModel& model, Node& scene);

    void updateBattleGod();
    void updateView(GuildModel& model);
    void updateSwitchView(GuildJoinMode mode, GuildPosition position, bool initial = false);
    void updateEditbox(const std::string& text);
    GuildInfoRank* getRankView() const { return rankView_.get(); }
    EditBox* editBox() const { return editBox_.get(); }

private:
    Handle<EditBox> editBox_;
    Handle<Layout> switchView_;
    Handle<GuildInfoRank> rankView_;
};

class GuildInfoRank final : public Layout {
public:
    explicit GuildInfoRank(const GuildModel& model);
    void updateView(const GuildModel& model, bool initial = false);
    void updateButtonState(int mailId, const std::vector<GuildRewardItem>& items);
    void pushItems(const GuildModel& model);
    std::string_view btnTag() const { return btnTag_; }

private:
    ListView* list_ = nullptr;
    std::string btnTag_ = "world";
};

/// A striped row with a medal for places 1 to 3 and the number beyond; nothing for a place of 0 or less.
NodePtr createGuildMedalRow(std::string_view layout, int stripe, int place, const std::string& name, int score);

class GuildMemberPage final : public Layout {
public:
    static constexpr Size cell{295, 50};
    GuildMemberPage(const GuildModel& model, bool fill);

    void pushItems(const GuildModel& model);
    void updateItems(const GuildModel& model, bool playTimeline = true);
    void showEffect();

private:
    void showButtons(const GuildModel& model);

    ListView* list_ = nullptr;
    ListFiller filler_;
};

class GuildMemberRow final : public Layout {
public:
    GuildMemberRow(bool manage, const GuildMemberRecord& member, int row, bool playTimeline);
    void updateView(bool manage, const GuildMemberRecord& member, bool playTimeline);
};

class GuildApplyPage final : public Layout {
public:
    static constexpr Size cell{295, 50};
    GuildApplyPage(const GuildModel& model, bool fill);
    void pushItems(const GuildModel& model);

private:
    ListView* list_ = nullptr;
    ListFiller filler_;
};

/// The sub-tab buttons of the members tab.
NodePtr createGuildMemberBtn(int subTab, int applicantCount);

NodePtr createGuildBossPage(const GuildModel& model);
NodePtr createGuildHurtRank(const std::vector<GuildDamageRow>& rows);
NodePtr createGuildInfoTips();
NodePtr createGuildBossQuestionTips();
/// The rank chest; `items` empty stands for no list.
NodePtr createGuildBox(std::optional<std::vector<GuildRewardItem>> items, int rank);

/// The lineup's handler table; `openRoleWheel` adds the class choice where the controller keeps it.
GuildHandlerTable guildLineupHandlers(std::function<Node&(NodePtr)> openRoleWheel);

/// The chest model of a place: 3 for the top five, 2 for places 6 to 10, 1 beyond; none below 1.
std::optional<std::string> guildChestModel(int rank);

}  // namespace kiv
