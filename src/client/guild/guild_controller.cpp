/*
 * Runs the guild screen between the player's presses, the server and the views. Opening it builds
 * a new model and scene and sends the first request; replies arrive as events on the view, change
 * the model and redraw from it. Presses come in through the named tables of guildHandlers(), whose
 * entries call back into the controller. Many actions change the model and the view first and send
 * their request without waiting for the answer, while others only send and leave the redraw to the
 * reply. The entries use model_ and root_, which the open action sets, so it has to run before a
 * press is handled.
 */
#include "client/guild/guild.h"
#include "client/guild/guild_rules.h"
#include "client/guild/guild_views.h"
#include "client/mvc/config/maskword.h"
#include "client/mvc/modules/modules.h"
#include "client/screen.h"
#include "client/widgets/toasts.h"
#include "client/widgets/yes_no_box.h"

namespace kiv {
namespace {

// Presses on rows before the page's index are dropped only in lists longer than this; see apply().
constexpr int guildRowsBeforeIgnoring = 8;
// Scene height below which a press on a member's remove button is ignored; see expel().
constexpr float listBottom = 53;

class GuildController final : public brik::Controller {
public:
    GuildController() {
        action(g_Event.guild.open, &GuildController::action_guild_open_);
        action(g_Event.guild.atk_close_chooseRole, &GuildController::action_guild_atk_close_chooseRole_);
    }

    /// The tables' entries act on this controller, so they go with it.
    ~GuildController() override {
        // Only names that this controller inserted are in filled_, so a table that was already
        // there when it tried to fill it stays.
        for (const std::string& table : filled_) guildHandlers().erase(table);
    }

    void onRegister() override { fillTables(); }

private:
    GuildModel& model() { return *model_; }

    void action_guild_open_(const brik::ModuleNote&) {
        // The tables are normally filled at registration. GuildMain stands for the whole set here,
        // and filling again adds just the names that are absent.
        if (!guildHandlers().contains("GuildMain")) fillTables();
        model_ = std::make_shared<GuildModel>();
        model_->editBoxTextEventHandle_notice = [this](std::string_view event, EditBox& box) {
            // The edit box also reports "began", "changed" and "ended"; the notice is checked and
            // sent on "return" alone, not on each keystroke.
            if (event == "return") changeNotice(box);
        };

        ScenePtr scene = makeNode<Scene>();
        auto view = makeNode<GuildMain>(model_, *scene);
        // The handle, the listeners and the exit callbacks must be set up before scene->add below,
        // because that call moves the view away and leaves the local pointer empty.
        root_ = *view;
        listenReplies(*view);
        view->onEnter([] {});
        view->onExit([this, self = view.get()] { leave(*self); });
        // Whatever scene is built next, from Back or a chat link, shows the player's own character.
        beforeRootScene(*view, [] { kivPlayerInfo->setPlayerRole(kivPlayerInfo->getCurrentPlayerRole()); });
        scene->add(std::move(view));
        addSceneOverlays(*scene);
        director().replaceScene(std::move(scene));
        // The listeners are already in place, so the reply to either request can be handled. A
        // member starts with the guild's own data, anyone else with the list of guilds.
        if (model_->bInGuild) {
            kivSocket->sendGetMyGuildInfo();
        } else {
            kivSocket->sendGetGuildList();
        }
    }

    void action_guild_atk_close_chooseRole_(const brik::ModuleNote&) { closeRoleWheel(); }

    void leave(GuildMain& view) {
        if (GuildInfoPage* info = view.GuildInfoView()) info->remove();
        view.setAllViewToNil();
        // The battle god page reads the player it draws from kivPlayerInfo, so the current role is
        // put back when the screen is left.
        kivPlayerInfo->setPlayerRole(kivPlayerInfo->getCurrentPlayerRole());
    }

    void listenReplies(GuildMain& view) {
        // Founding a guild, like expelling a member below, only asks for the guild's data again;
        // the redraw comes with the getGuildnfoSucc reply.
        view.listen(event::createGuildSucc, [] { kivSocket->sendGetMyGuildInfo(); });
        view.listen(event::getGuildnfoSucc, [this] { guildInfoArrived(); });
        // A full list switches to tab 1 and redraws the whole view, whereas a search result below
        // only refills the list page if it is showing.
        view.listen(event::getGuildListSucc, [this] {
            model().setGuildList();
            model().tabType = 1;
            root_->updateView(model());
        });
        view.listen(event::searchGuildSucc, [this] {
            model().setGuildList();
            if (GuildListPage* page = root_->GuildListView()) page->pushItems(model());
        });
        view.listen(event::joinGuildSucc, [] {});
        view.listen(event::getGuildBossInfoSucc, [] {});
        // Nothing is redrawn yet after leaving: the model is marked as being without a guild, and
        // the list reply then does the redraw.
        view.listen(event::quitGuildSucc, [this] {
            model().tabType = 1;
            model().bInGuild = false;
            kivSocket->sendGetGuildList();
        });
        view.listen(event::kickGuildSucc, [] { kivSocket->sendGetMyGuildInfo(); });
        // Unlike after quitting, tabType is left alone here; the list reply sets it to 1 before it
        // redraws.
        view.listen(event::kickedSucc, [this] {
            model().bInGuild = false;
            kivSocket->sendGetGuildList();
        });
        view.listen(event::rankEventWorld, [this] { rankArrived(RankListType::GuildWorld); });
        view.listen(event::rankEventGuild, [this] { rankArrived(RankListType::GuildMembers); });
        view.listen(event::otherPlayerDetail, [this] {
            if (GuildInfoPage* info = root_->GuildInfoView()) info->updateBattleGod();
        });
        view.listen(event::getGiftAwardSucc, [this] { showRankChest(); });
    }

    // The reply is taken into the model first, because bInGuild is read from there afterwards. If
    // the player turns out to have no guild, the method falls back to requesting the guild list
    // and asks for no rankings.
    void guildInfoArrived() {
        model().setMyGuildInfo();
        if (!model().bInGuild) {
            model().tabType = 1;
            kivSocket->sendGetGuildList();
            return;
        }
        model().deleteApplyListGuild(0);
        root_->updateView(model(), true);
        // The two rankings are separate requests, and rankArrived() holds back the redraw of the
        // info view until both have come in.
        kivSocket->SendGetRankList(RankListType::GuildWorld);
        kivSocket->SendGetRankList(RankListType::GuildMembers);
    }

    // The two replies may come in either order. Each marks its own type, and the method goes on
    // only when the model reports that all are there: if the world ranking comes first, that call
    // stops at the test and the members' ranking completes the work.
    void rankArrived(RankListType type) {
        model().setGotRankState(type);
        if (!model().isAllRankGot()) return;
        // An absent id or -1 means there is no top player to ask about. Otherwise the details come
        // back as otherPlayerDetail, which draws the battle god.
        if (model().topPlayerAcc_id && *model().topPlayerAcc_id != -1) {
            kivSocket->SendGetRankPlayerInfo(RankDetail::Player, *model().topPlayerAcc_id, 0);
        }
        root_->updateGuildInfoView(model());
    }

    // The handler tables

    void fillTables() {
        auto& tables = guildHandlers();
        // Inserts a table only if its name is free and records it in filled_. A name already
        // present keeps its entries and is not recorded, so the destructor will not erase a table
        // that was added elsewhere.
        const auto fill = [this, &tables](const std::string& name, GuildHandlerTable table) {
            if (tables.contains(name)) return;
            tables[name] = std::move(table);
            filled_.push_back(name);
        };
        // The outer name is the table's key and the inner names are the handlers looked up in it,
        // so both must match the strings given when a view binds its buttons. GuildInfoRank, for
        // instance, binds "onClickWorldOnRank" under its own name.
        fill("GuildMain", {
                              {"onClickBack", [](const GuildPress&) { goToPage(PageId::HomeAgain); }},
                              {"onClickList", [](const GuildPress&) {}},
                              {"onClickInfo", [this](const GuildPress&) { onClickInfo(); }},
                              {"onClickMember", [this](const GuildPress&) { showMembers(); }},
                              {"onClickBoss",
                               [this](const GuildPress&) {
                                   model().tabType = 3;
                                   root_->updateView(model());
                               }},
                          });
        fill("GuildList", {
                              {"onClickCreateGuild", [this](const GuildPress&) { createGuild(); }},
                              {"onClickFind",
                               [this](const GuildPress&) {
                                   if (GuildListPage* page = root_->GuildListView()) {
                                       kivSocket->sendSearchGuild2(page->getGuildNameOrId());
                                   }
                               }},
                              {"onClickAdd", [this](const GuildPress& press) { apply(press); }},
                              {"onClickCancel", [this](const GuildPress& press) { withdraw(press); }},
                              {"onClickAddEasy", [this](const GuildPress&) { quickJoin(); }},
                          });
        fill("GuildMainList1", {
                                   {"onClickAdd", [this](const GuildPress& press) { apply(press); }},
                                   {"onClickCancel", [this](const GuildPress& press) { withdraw(press); }},
                               });
        fill("GuildInfo", {{"onClickModify2", [](const GuildPress&) { printH("onClickModify2"); }}});
        fill("GuildInfoSwitch", {{"onClickSwitch", [this](const GuildPress&) { switchJoinMode(); }}});
        fill("GuildInfoRank",
             {
                 {"onClickWorldOnRank", [this](const GuildPress&) { showRankList(RankListType::GuildWorld); }},
                 {"onClickGuildOnRank", [this](const GuildPress&) { showRankList(RankListType::GuildMembers); }},
                 {"onClickHurtRankTips",
                  [this](const GuildPress&) { root_->add(createGuildInfoTips(), guildPopupZ, guildTag::infoTips); }},
                 {"onClickGetBattleAward", [this](const GuildPress&) { claimRankAward(); }},
             });
        fill("GuildInfoTips",
             {{"pressedInfoTipsClose", [this](const GuildPress&) { closePopup(guildTag::infoTips); }}});
        fill("GuildMemberBtn", {
                                   {"onClickMenberList", [this](const GuildPress&) { showMembers(); }},
                                   {"onClickApplyList",
                                    [this](const GuildPress&) {
                                        // Tab 2 serves two lists: tagTypeMember 1 stands for the
                                        // members, as in showMembers(), and 2 for the applicants.
                                        // The view changes when the requested guild data arrives.
                                        model().tabType = 2;
                                        model().tagTypeMember = 2;
                                        kivSocket->sendGetMyGuildInfo();
                                    }},
                               });
        fill("GuildMemberList", {
                                    {"onClickOutGuild", [this](const GuildPress&) { leaveGuild(); }},
                                    {"onClickManageGuild", [this](const GuildPress&) { manage(true); }},
                                    {"onClickCancelManageGuild", [this](const GuildPress&) { manage(false); }},
                                    {"onClickConfirmManageGuild", [this](const GuildPress&) { confirmPositions(); }},
                                });
        fill("GuildMemberListInfo",
             {
                 {"onClickRemoveMember", [this](const GuildPress& press) { expel(press); }},
                 {"onClickChangePos1", [this](const GuildPress& press) { toggle(press, PositionToggle::Master); }},
                 {"onClickChangePos2", [this](const GuildPress& press) { toggle(press, PositionToggle::ViceMaster); }},
                 {"onClickChangePos3", [this](const GuildPress& press) { toggle(press, PositionToggle::Senior); }},
             });
        fill("GuildApplyList", {
                                   {"onClickAllRefuse", [this](const GuildPress&) { decideAll(false); }},
                                   {"onClickAllAgree", [this](const GuildPress&) { decideAll(true); }},
                               });
        fill("GuildApplyListInfo", {
                                       {"onClickReject", [this](const GuildPress& press) { decide(press, false); }},
                                       {"onClickArgee", [this](const GuildPress& press) { decide(press, true); }},
                                   });
        fill("GuildBoss", {{"onClicktips", [this](const GuildPress&) {
                                root_->add(createGuildBossQuestionTips(), guildPopupZ, guildTag::bossHelp);
                            }}});
        fill("GuildBossQuestionTips",
             {{"pressedHintTipsClose", [this](const GuildPress&) { closePopup(guildTag::bossHelp); }}});
        fill("GuildBossChallenge", {
                                       {"onClickRank",
                                        [this](const GuildPress& press) {
                                            // The index in the press selects which ranking the
                                            // popup gets; the tag is what closePopup() later uses
                                            // to find it.
                                            root_->add(createGuildHurtRank(model().getRankList(press.index)),
                                                       guildPopupZ, guildTag::hurtRank);
                                        }},
                                       {"onClickEnter", [](const GuildPress&) {}},
                                       {"onClickReset", [](const GuildPress&) {}},
                                       {"onClickGetBossReward", [](const GuildPress&) {}},
                                   });
        fill("GuildHurtRank",
             {{"onClickHurtRankClose", [this](const GuildPress&) { closePopup(guildTag::hurtRank); }}});
        // The lineup's handlers receive only a function that opens the wheel. The controller keeps
        // the handle, so the close action can remove the wheel without knowing who opened it.
        fill("GuildBattleATK",
             guildLineupHandlers([this](NodePtr wheel) -> Node& { return openRoleWheel(std::move(wheel)); }));
        // These names get tables without entries. They go through fill() too, so they are recorded
        // and erased like the others.
        for (const char* empty : {"GuildBox", "GuildInfoTips2", "GuildInfoList1", "GuildInfoMarquee", "GuildMarquee",
                                  "GuildListMarquee", "GuildBossQuestionTips2", "GuildHurtRankCell1"}) {
            fill(empty, {});
        }
    }

    void closePopup(int tag) {
        if (root_) root_->removeChildByTag(tag);
    }

    // Pages

    void onClickInfo() {
        model().tabType = 1;
        model().tagTypeMember = 1;
        // The ranking type has to be set before the info page is updated, because a new
        // GuildInfoRank takes both its rows and its marked button from it.
        model().setRankType(RankListType::GuildWorld);
        root_->updateView(model());
        if (GuildInfoPage* info = root_->GuildInfoView()) {
            info->updateBattleGod();
            info->updateView(model());
        }
    }

    // Goes back to the plain member list and drops the managing mode. It does not redraw; that
    // happens when the requested guild data arrives.
    void showMembers() {
        model().tabType = 2;
        model().tagTypeMember = 1;
        model().bManageStatus = false;
        kivSocket->sendGetMyGuildInfo();
    }

    void showRankList(RankListType type) {
        // The type comes first because the panel fetches its rows by the model's rankType when it
        // updates.
        model().setRankType(type);
        if (GuildInfoPage* info = root_->GuildInfoView()) {
            if (GuildInfoRank* panel = info->getRankView()) panel->updateView(model());
        }
    }

    // Without a guild

    void createGuild() {
        GuildListPage* page = root_->GuildListView();
        if (!page) return;
        const std::string name = page->getNewGuildName();
        // Each refusal shows its own message and sends nothing; only a name that passes the check
        // reaches the server.
        switch (checkGuildName(name)) {
            case GuildNameCheck::Empty: return createGeneralTextTips(language(5495));
            case GuildNameCheck::Blank: return createGeneralTextTips(language(5349));
            case GuildNameCheck::Length: return createGeneralNoCompleted2(NoCompletedCode::GuildNameLength);
            case GuildNameCheck::Banned: return createGeneralNoCompleted2(NoCompletedCode::NameRefused);
            // A second press before the answer would found the guild twice: the common guard holds it.
            case GuildNameCheck::Fine: return kivSocket->sendCreateGuild(name);
        }
    }

    void apply(const GuildPress& press) {
        GuildListPage* page = root_->GuildListView();
        // With 9 rows and a page index of 3, a press on row 2 is dropped and one on row 3 counts.
        // With 8 rows or fewer no press is dropped here.
        if (page && std::ssize(model().listData) > guildRowsBeforeIgnoring && press.index < page->index) return;
        // This is a copy, so setting isApply on it has no effect on the model until
        // updateGuildListsData writes it back.
        GuildRecord record = model().getItemData(press.index);
        // The call both checks the application and records it as pending, so the request goes out
        // only for Added. A guild already applied to is passed over without a message.
        switch (model().addApplyListGuild(record.id, record.memCout, record.maxCount)) {
            case ApplyResult::Added:
                record.isApply = true;
                model().updateGuildListsData(press.index, record);
                kivSocket->sendJoinGuild(record.id);
                // The cast gives null if the press carries no item or another kind of row; the
                // model and the request are then still handled, and only the button stays as it
                // was.
                if (auto* row = dynamic_cast<GuildMainList1*>(press.item)) row->updateButtonState(true);
                createGeneralTextTips(language(5352) + record.name);
                return;
            case ApplyResult::AlreadyPending: return;
            case ApplyResult::TooMany: return createGeneralNoCompleted2(NoCompletedCode::GuildTooManyApplications);
            case ApplyResult::Full: return createGeneralNoCompleted2(NoCompletedCode::GuildFull);
        }
    }

    // The reverse of apply(): the pending entry and the row's mark are removed at once, before the
    // server has answered the cancellation.
    void withdraw(const GuildPress& press) {
        GuildRecord record = model().getItemData(press.index);
        model().deleteApplyListGuild(record.id);
        record.isApply = false;
        model().updateGuildListsData(press.index, record);
        createGeneralTextTips(language(5351) + record.name);
        kivSocket->sendCancelJoinGuild(record.id);
        if (auto* row = dynamic_cast<GuildMainList1*>(press.item)) row->updateButtonState(false);
    }

    // Applies to the first guild in list order that takes members at once and whose application
    // the model accepts. If the first guild needs approval, the second is full and the third has
    // room, the third gets the request and the loop ends. The message at the end appears only when
    // no guild qualified.
    void quickJoin() {
        for (const GuildRecord& record : model().listData) {
            if (record.join != GuildJoinMode::AtOnce) continue;
            if (model().addApplyListGuild(record.id, record.memCout, record.maxCount) != ApplyResult::Added) continue;
            // A second press would apply to the next guild too: the common guard holds it until the answer.
            kivSocket->sendJoinGuild(record.id);
            createGeneralTextTips(language(5353) + record.name);
            return;
        }
        createGeneralNoCompleted2(NoCompletedCode::GuildNoneToJoin);
    }

    // In a guild

    void switchJoinMode() {
        // Only the master and a vice master may change the mode; a press by anyone else has no
        // effect.
        if (!model().isGuildMaster && !model().isGuildViceMaster) return;
        model().myGuildJoin =
            model().myGuildJoin == GuildJoinMode::AtOnce ? GuildJoinMode::OnApproval : GuildJoinMode::AtOnce;
        root_->updateGuildInfoSwitchView(model().myGuildJoin, model().myPosition);
        // A bounce would flip the setting back at once: the common guard holds the switch until the core has it.
        kivSocket->sendChangeCheckGuild(model().myGuildJoin);
    }

    // Handles three outcomes. A banned text is replaced in the box by the checked one and not
    // sent; a text that was too long is shown shortened and sent; any other is sent as typed. The
    // model takes the checked text in each case, so it agrees with what the box shows.
    void changeNotice(EditBox& box) {
        const NoticeCheck check = checkNotice(box.text());
        if (check.banned) {
            createGeneralNoCompleted2(NoCompletedCode::NameRefused);
            box.setText(check.text);
        }
        if (check.cut) box.setText(check.text);
        model().myGuildIntro = check.text;
        if (check.banned) return;
        kivSocket->sendChangeNoticeGuild(check.text);
        if (GuildInfoPage* info = root_->GuildInfoView()) info->updateEditbox(model().myGuildIntro);
    }

    void claimRankAward() {
        // A second press before the answer would claim the award twice: the common guard holds it.
        if (model().mailId != GuildModel::noMail) kivSocket->sendGetGiftAward(model().mailId);
    }

    void showRankChest() {
        // This test precedes setRankAward, so in that scene the model's award data stays untouched
        // as well.
        if (kivDocInfo->GetSceneType() == SceneType::SevenStage) return;
        model().setRankAward();
        if (model().itemArr.empty()) return;
        Node& running = director().currentScene();
        // The tag on the running scene allows one rank chest at a time; a second reply while it is
        // open adds none.
        if (running.childByTag(guildTag::rankChest)) return;
        running.add(createGuildBox(model().itemArr, model().battleGodRank.value_or(GuildModel::unrankedPlace)),
                    DlgLayerZ, guildTag::rankChest);
        // With the mail id cleared, claimRankAward() sends nothing more, and the panel below swaps
        // its claim button for the grey award picture.
        model().mailId = GuildModel::noMail;
        if (GuildInfoPage* info = root_->GuildInfoView()) {
            if (GuildInfoRank* panel = info->getRankView())
                panel->updateButtonState(GuildModel::noMail, model().itemArr);
        }
    }

    // Applicants

    bool mayDecide() {
        if (model().myPosition != GuildPosition::Member) return true;
        createGeneralNoCompleted2(NoCompletedCode::GuildNoRight);
        return false;
    }

    // Refusing sends first and then removes the applicant. Accepting removes first and sends only
    // if the removal succeeded, so an applicant who is no longer in the list is not accepted
    // again.
    void decide(const GuildPress& press, bool accept) {
        if (!mayDecide()) return;
        if (!accept) {
            kivSocket->rejectJoinGuild(model().myGuildId, press.acc_id);
            model().deleteApplyPlayer(press.acc_id);
            root_->updateView(model(), true);
            return;
        }
        if (!model().deleteApplyPlayer(press.acc_id)) return;
        root_->updateView(model(), true);
        kivSocket->acceptJoinGuild(model().myGuildId, press.acc_id);
    }

    void decideAll(bool accept) {
        // The empty list is tested first, so a plain member sees the refusal message only when
        // there are applicants to decide on.
        if (model().applyList.empty() || !mayDecide()) return;
        for (const GuildApplicant& applicant : model().applyList) {
            accept ? kivSocket->acceptJoinGuild(model().myGuildId, applicant.acc_id)
                   : kivSocket->rejectJoinGuild(model().myGuildId, applicant.acc_id);
        }
        // The list is changed only after the loop, since removing entries while iterating over it
        // would invalidate the iteration.
        model().deleteApplyPlayer(0);
        root_->updateView(model());
    }

    // Members

    void manage(bool on) {
        model().bManageStatus = on;
        // This has to come before the page is updated, because the page draws its rows from the
        // model.
        if (!on) model().setGuildMemberList(false);
        GuildMemberPage* page = root_->getMemberView();
        if (!page) return;
        page->updateItems(model(), true);
        if (on) page->showEffect();
    }

    // Positions change only in the model's member list here; the server learns of them in
    // confirmPositions().
    void toggle(const GuildPress& press, PositionToggle which) {
        const bool changed =
            togglePosition(model().memberList, press.acc_id, which, {model().isGuildMaster, model().isGuildViceMaster});
        const bool anyRight = model().isGuildMaster || model().isGuildViceMaster;
        // Only the Senior toggle can skip the redraw: for a player without rights, and for a vice
        // master whose press changed nothing. The master gets a redraw in any case.
        if (which == PositionToggle::Senior && (!anyRight || (!model().isGuildMaster && !changed))) return;
        if (GuildMemberPage* page = root_->getMemberView()) page->updateItems(model(), false);
    }

    void confirmPositions() {
        // Without a master in the list nothing is sent and the managing mode stays on, so the
        // player can correct the choice.
        if (!model().hasMaster()) return createGeneralNoCompleted2(NoCompletedCode::GuildNeedsMaster);
        model().bManageStatus = false;
        root_->updateView(model(), true);
        // The player's own rights are worked out again from the list. Both flags are cleared
        // first, so a master who has made himself a senior ends with both false and myPosition set
        // to Senior.
        model().isGuildMaster = false;
        model().isGuildViceMaster = false;
        for (const GuildMemberRecord& member : model().memberList) {
            if (member.isMyself) {
                model().isGuildMaster = member.position == GuildPosition::Master;
                model().isGuildViceMaster = member.position == GuildPosition::ViceMaster;
                model().myPosition = member.position;
            }
        }
        // One message goes out for each member, whether or not the position changed.
        for (const GuildMemberRecord& member : model().memberList) {
            kivSocket->sendChangePosGuild(member.acc_id, member.position);
        }
    }

    void expel(const GuildPress& press) {
        // The button's origin in the scene decides: at height 52 the press is ignored, at 53 it
        // counts. A press without a sender is not tested.
        if (press.sender && press.sender->toScene({}).y < listBottom) return;
        // The id is copied because the answer comes later, when the press that was passed by
        // reference may no longer exist.
        const int accId = press.acc_id;
        createGeneralTipsYesNo(language(5580), [this, accId] {
            // The question may be answered after the guild view has gone, so the handle is tested
            // before anything is changed or sent.
            if (!root_) return;
            model().deleteGuildMember(accId);
            root_->updateView(model(), true);
            kivSocket->sendMoveOutGuild(model().myGuildId, accId);
        });
    }

    void leaveGuild() {
        // A master can leave only as the last member. The model is not touched here; the
        // quitGuildSucc reply marks the player as having no guild.
        if (model().isGuildMaster && model().memberList.size() != 1) return;
        createGeneralTipsYesNo(language(5183), [this] {
            if (root_) kivSocket->sendLeaveGuild(model().myGuildId);
        });
    }

    // The lineup's class choice

    Node& openRoleWheel(NodePtr wheel) {
        closeRoleWheel();
        Node& opened = director().currentScene().add(std::move(wheel), DlgLayerZ);
        roleWheel_ = opened;
        return opened;
    }

    void closeRoleWheel() { roleWheel_.remove(); }

    std::shared_ptr<GuildModel> model_;
    // Empty before the first opening and once the view is gone, so callbacks that can run late
    // test it before use.
    Handle<GuildMain> root_;
    std::vector<std::string> filled_;
    Handle<Node> roleWheel_;
};

}  // namespace

brik::ModuleParts guildModule() { return brik::partsOf<GuildController>(); }

}  // namespace kiv
