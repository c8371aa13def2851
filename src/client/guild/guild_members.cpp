/*
 * Builds the two pages behind the guild's member tab, the member list and the applicant list, and
 * the strip that switches between them. Both pages copy their records from the model and let
 * filler_ add the rows; each row binds its buttons with its own account id, so a press says whom
 * it concerns. Member rows can later be refreshed in place through updateItems(), while applicant
 * rows are only built anew. The model's manage flag decides which buttons and which look the
 * member page shows.
 */
#include <array>

#include "client/guild/guild_views.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int rowsWithoutThumb = 7;
constexpr double effectSeconds = 2;
/// The list's area lies over the list, so that what it holds is drawn over the rows.
constexpr int listAreaZ = 2;

// The texts are looked up once, on the first call, so the language data has to be loaded by then.
// A position outside 1 to 4 gives an empty name.
std::string positionName(GuildPosition position) {
    static const std::array<std::string, 4> names{language(5345), language(5346), language(5347), language(5348)};
    const int at = raw(position);
    return at >= 1 && at <= 4 ? names[at - 1] : "";
}

NodePtr inCell(NodePtr row, Size cell) {
    auto holder = makeNode<Node>();
    holder->setSize(cell);
    row->setPosition(cell.center());
    holder->add(std::move(row));
    return holder;
}

NodePtr fleetingLine(NodePtr line) {
    line->run(act::sequence({act::delay(effectSeconds), act::removeSelf()}));
    return line;
}

}  // namespace

GuildMemberPage::GuildMemberPage(const GuildModel& model, bool fill) : Layout("GuildMemberList") {
    if (Node* caption = find("lblStrMember")) static_cast<Label&>(*caption).setText(language(5363));
    add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    label("lblMemberNum").setText(format("%d/%d", model.myGuildMemCout, model.myGuildMaxCount));
    showButtons(model);
    list_ = &list("nodeList");
    list_->setBounce(true);
    list_->setZOrder(listAreaZ);
    bindGuildHandlers(
        *this, "GuildMemberList",
        {"onClickOutGuild", "onClickManageGuild", "onClickConfirmManageGuild", "onClickCancelManageGuild"});
    if (fill) pushItems(model);
    showGuildScrollThumb(*list_, node("sprScroll"), node("spPoint"), static_cast<int>(model.memberList.size()),
                         rowsWithoutThumb);
}

// The cases are tried in order, manage mode first. A master can quit only as the last member, a
// vice master can manage or quit, and others can only quit.
void GuildMemberPage::showButtons(const GuildModel& model) {
    for (const char* group : {"nodeQuitGuild", "nodeManage", "nodeConfirmBtn"}) node(group).hide();
    if (model.bManageStatus) {
        node("nodeConfirmBtn").show();
    } else if (model.isGuildMaster) {
        node("nodeManage").show();
        node("nodeQuitGuild").setVisible(model.memberList.size() == 1);
    } else if (model.isGuildViceMaster) {
        node("nodeManage").show();
        node("nodeQuitGuild").show();
    } else {
        node("nodeQuitGuild").show();
    }
}

void GuildMemberPage::pushItems(const GuildModel& model) {
    filler_.stop();
    list_->clearItems();
    list_->setGap(0);
    const std::vector<GuildMemberRecord> members = model.getGuildMembersData();
    const bool manage = model.bManageStatus;
    // Rows may be added over time, so the members and the flag are captured as copies; the model
    // may change before the last row is made.
    filler_.start(*list_, static_cast<int>(members.size()), [this, members, manage](int n) {
        // A row added in manage mode takes the manage look at once: nothing else would play it.
        auto row = makeNode<GuildMemberRow>(manage, members[n], n + 1, manage);
        row->setTag(guildTag::memberRow);
        list_->append(inCell(std::move(row), cell));
    });
}

// Rows and records are paired by place, so memberList has to be in the order the rows were built
// in. The loop stops at the shorter of the two, which covers a list still being filled.
void GuildMemberPage::updateItems(const GuildModel& model, bool playTimeline) {
    showButtons(model);
    const std::vector<Node*> cells = list_->items();
    for (int n = 0; n < std::ssize(model.memberList) && n < std::ssize(cells); ++n) {
        // The list item is the holder made by inCell(), so the row is found inside it by its tag.
        if (auto* row = dynamic_cast<GuildMemberRow*>(cells[n]->childByTag(guildTag::memberRow))) {
            row->updateView(model.bManageStatus, model.memberList[n], playTimeline);
        }
    }
}

void GuildMemberPage::showEffect() {
    node("nodeEffect1").setChild(fleetingLine(CreateGeneralTipsLineOn()));
    node("nodeEffect2").setChild(fleetingLine(CreateGeneralTipsLineUnder()));
}

GuildMemberRow::GuildMemberRow(bool manage, const GuildMemberRecord& member, int row, bool playTimeline)
    : Layout("GuildMemberListInfo") {
    setName(format("member%d", row));
    updateView(manage, member, playTimeline);
}

void GuildMemberRow::updateView(bool manage, const GuildMemberRecord& member, bool playTimeline) {
    for (int n = 1; n <= 3; ++n) {
        if (Node* caption = find(format("lblPos%d", n))) {
            static_cast<Label&>(*caption).setText(positionName(GuildPosition(n)));
        }
    }
    const GuildPress press{nullptr, 0, this, member.acc_id};
    // Bound anew at each update because the press carries the account id, and another member may
    // now stand in this row.
    bindGuildHandlers(*this, "GuildMemberListInfo",
                      {"onClickChangePos1", "onClickChangePos2", "onClickChangePos3", "onClickRemoveMember"}, press);
    label("lblValue").setText(member.stamina);
    label("lblPower").setText(member.power);
    label("lblName").setText(member.name);
    node("spMasterBg").setVisible(member.position == GuildPosition::Master);
    node("spViceMasterBg").setVisible(member.position == GuildPosition::ViceMaster);
    node("spNormalBg")
        .setVisible(member.position != GuildPosition::Master && member.position != GuildPosition::ViceMaster);
    if (!manage) {
        // Without playTimeline the texts change but the look stays as the last animation left it.
        if (playTimeline) play("Normal");
        label("lblPos").setText(positionName(member.position));
        return;
    }
    if (playTimeline) play("ManageApp");
    for (int n = 1; n <= 3; ++n) {
        // Ticks the position held: raw position 2 shows spHook2 and spHookBg2 and hides those of 1
        // and 3.
        const bool held = raw(member.position) == n;
        node(format("spHook%d", n)).setVisible(held);
        node(format("spHookBg%d", n)).setVisible(held);
    }
    // Neither the master nor the player's own entry can be removed.
    node("btnRemove").setVisible(!member.isMyself && member.position != GuildPosition::Master);
}

NodePtr createGuildMemberBtn(int subTab, int applicantCount) {
    auto tabs = makeNode<Layout>("GuildMemberBtn");
    tabs->node("spRedPoint").setVisible(applicantCount > 0);
    Button& members = tabs->button("btnMemberList");
    Button& applicants = tabs->button("btnApplyMemList");
    applicants.show();
    for (Button* each : {&members, &applicants}) {
        each->setSelected(false);
        each->setEnabled(true);
        each->setZOrder(1);
    }
    // Any value other than 1 chooses the applicants.
    Button& chosen = subTab == 1 ? members : applicants;
    chosen.setSelected(true);
    chosen.setEnabled(false);
    chosen.setZOrder(2);
    bindGuildHandlers(*tabs, "GuildMemberBtn", {"onClickMenberList", "onClickApplyList"});
    return tabs;
}

GuildApplyPage::GuildApplyPage(const GuildModel& model, bool fill) : Layout("GuildApplyList") {
    // Lower raw values rank higher, so plain members and those below them do not get the buttons
    // that answer all applicants at once.
    if (raw(model.myPosition) >= raw(GuildPosition::Member)) {
        if (Node* all = find("btnRejectAll")) all->hide();
        if (Node* all = find("btnAcceptAll")) all->hide();
    }
    list_ = &list("nodeList");
    list_->setBounce(true);
    list_->setZOrder(listAreaZ);
    bindGuildHandlers(*this, "GuildApplyList", {"onClickAllRefuse", "onClickAllAgree"});
    if (fill) pushItems(model);
    // Without fill the count is 0 and the thumb is hidden, unlike on the member page.
    showGuildScrollThumb(*list_, node("sprScroll"), node("spPoint"),
                         fill ? static_cast<int>(model.applyList.size()) : 0, rowsWithoutThumb);
}

void GuildApplyPage::pushItems(const GuildModel& model) {
    filler_.stop();
    list_->clearItems();
    list_->setGap(0);
    const std::vector<GuildApplicant> applicants = model.getMyGuildApplyList();
    const GuildPosition position = model.myPosition;
    filler_.start(*list_, static_cast<int>(applicants.size()), [this, applicants, position](int n) {
        auto row = makeNode<Layout>("GuildApplyListInfo");
        row->setName(format("applicant%d", n + 1));
        row->label("lblApplyId").setText(applicants[n].name);
        row->label("lblPower").setText(applicants[n].power);
        if (Node* reject = row->find("btnReject")) {
            bindGuildHandlers(*row, "GuildApplyListInfo", {"onClickReject", "onClickArgee"},
                              {nullptr, 0, row.get(), applicants[n].acc_id});
            // A position of None also gets the two buttons, whatever its raw value; otherwise only
            // positions ranking above Member do.
            const bool decides = position == GuildPosition::None || raw(position) < raw(GuildPosition::Member);
            reject->setVisible(decides);
            row->node("btnAccept").setVisible(decides);
        }
        list_->append(inCell(std::move(row), cell));
    });
}

}  // namespace kiv
