/*
 * Takes a battle from admission to the way out. The outcome is decided in begin, before anything
 * is shown; the arena plays it, showResult books the rewards and puts up the panel, and leave
 * passes on to the client's next scene. Two things are shared along the way: stage_->floor, which
 * marks a battle as under way, and report_, which keeps the partners' earlier figures and the
 * gains for the panel and the summary. Steps triggered from within a screen go through
 * world.later, since they may remove that very screen.
 */
#include <bit>

#include "core/client_entries.h"
#include "core/events.h"
#include "engine/engine.h"
#include "standin/battles/stagehand.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/friends.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/player.h"
#include "standin/system.h"

namespace kiv::standin {
namespace {

// The order also fixes each partner's index in the report.
constexpr std::array fightingPartners{PartnerType::Attack, PartnerType::Enhance, PartnerType::Disturb};
constexpr int sceneries = 6;
constexpr int firstWaveScore = 100;
constexpr double fadeSeconds = 0.4;

std::string heroFigure(RoleId role) {
    return role == RoleId::Mage ? "hero_mage" : role == RoleId::Archer ? "hero_archer" : "hero_warrior";
}

// In a duel the matched player is the foe; in other stages they are a companion who lends power.
bool isDuel(const Stage& stage) {
    return stage.catalog == CastleCatalog::Versus || stage.catalog == CastleCatalog::VersusSecond;
}

int gradeOfNewPiece(EquipmentData& tables, EquipId id, RoleId role) {
    return tables.GetEquipColour(role, tables.GetEquipSuitId(id) > 0, tables.GetEquipPart(id),
                                 tables.GetLocalEquipStar(id), 0);
}

// A stage of level 10 gives each fighting partner 80.
int partnerExpFor(const Stage& stage) { return 20 + 6 * stage.level; }

// A lost normal stage offers Map, Home, the four ways to grow stronger and Again; a won one offers
// Map, Home, Again, Summary and, if it is open, Next. Other catalogs get neither Again nor
// Summary.
std::vector<BattleExit> exitsAfter(const Stage& stage, bool won, bool nextIsOpen) {
    using enum BattleExit;
    if (stage.id == castle::opening) return {Continue};
    std::vector exits{Map, Home};
    if (!won) exits.insert(exits.end(), {Strengthen, Skills, Partners, Summon});
    if (stage.catalog != CastleCatalog::Normal) return exits;
    exits.push_back(Again);
    if (won) exits.push_back(Summary);
    if (won && nextIsOpen) exits.push_back(Next);
    return exits;
}

}  // namespace

bool Battles::inBattle() const { return static_cast<bool>(stage_->floor); }

/// The match scene has no way back, so a refusal must lead somewhere.
void Battles::turnAway(Entry entry) {
    // A refusal that comes while a battle is running must not pull the player out of it.
    if (inBattle()) return;
    matched_.reset();
    const std::string refusal = campaign().entryRefusal(entry.castle, entry.difficulty);
    if (entry.castle == castle::opening) {
        world.client().ToMainScene();
    } else {
        // An id of 0 means that the campaign has no such stage, so it is not remembered as the
        // last selection.
        if (campaign().stage(entry.castle).id != 0) campaign().SetCastleLastSelect(entry.castle, entry.difficulty);
        world.client().ToMapScene();
    }
    world.client().showMessage(refusal.empty() ? caption("standin.noBattle") : refusal);
}

bool Battles::begin(Entry entry) {
    // The entry was passed by value, so it outlasts this reset. A refused match is dropped too and
    // cannot start later.
    matched_.reset();
    player().setPlayerRole(characters().currentRole());
    // The attempt is opened only after this check, so a refusal leaves the campaign, the scene
    // type and the endless checkpoint as they were.
    if (!campaign().canEnter(entry.castle, entry.difficulty)) return false;
    system().dropPooled(event::level);  // An earlier battle's level is no news in this one's summary.
    campaign().beginAttempt(entry.castle, entry.difficulty);
    friends().clearInviteMarks();
    system().SetSceneType(SceneType::Battle);
    // Resuming needs both the player's choice and a checkpoint: with wave 5 stored it goes on from
    // there, while a stored wave of 0 starts afresh even if resuming was asked for.
    if (entry.castle == castle::endless && (!resumeEndless_ || endlessWave_ == 0)) {
        endlessWave_ = 1;  // The checkpoint of a run that is cut short.
        endlessScore_ = firstWaveScore;
    }

    // The outcome is rolled here, once. The callbacks below hold copies of this fight, so what the
    // arena plays and what is settled agree.
    const Fight fight = stageFight(entry);
    auto scene = makeNode<Scene>();
    // From here on inBattle() is true. Loading screen, arena and result panel replace one another
    // as children of this node, so it stays true until the floor is reset.
    stage_->floor = scene->emplace<Node>();
    const auto finish = [=, this] {
        world.later(0, [=, this] {
            // The battle may have ended before the postponed call runs; without this test it would
            // be settled all the same.
            if (inBattle()) showResult(entry, fight);
        });
    };
    // Only an endless run can be left before its end.
    std::function<void()> breakOff;
    // For other stages the function stays empty, which makes the arena hide its button.
    if (entry.castle == castle::endless) breakOff = [this] { world.later(0, [this] { breakOffEndless(); }); };
    stage_->floor->add(createLoadingScreen(
        fight.place, fight.scenery, [=, this] { stage_->floor->setChild(createArena(fight, finish, breakOff)); }));
    director().replaceScene(std::move(scene), {.seconds = fadeSeconds});
    return true;
}

Fight Battles::stageFight(Entry entry) {
    const Stage& stage = campaign().stage(entry.castle);
    Fight fight;
    fight.place = stage.name;
    // Without a map of its own, a stage takes a scenery from 1 to 6 by its id: stage 8 gets 8 % 6
    // + 1 = 3.
    fight.scenery = stage.map > 0 ? stage.map : stage.id % sceneries + 1;
    fight.hero = {characters().playerName(), heroFigure(characters().currentRole()), player().power()};
    fight.foe = {stage.boss.empty() ? caption("standin.namelessFoe") : stage.boss, format("boss_%d", stage.model),
                 campaign().powerNeeded(entry.castle, entry.difficulty)};

    // This power counts for the roll only; the hero still shows their own. A hero of 1000 with a
    // companion of 600 fights at 1300, while a duel adds nothing.
    int power = fight.hero.power;
    if (teammate_ && isDuel(stage)) {
        fight.foe = {teammate_->name, heroFigure(teammate_->role), teammate_->power};
    } else if (teammate_) {
        fight.companions.push_back(heroFigure(teammate_->role));
        power += teammate_->power / 2;
    }
    for (const PartnerType type : fightingPartners) {
        const CardKeyUid card = partners().GetCardKeyUid(partners().confirmedSlot(type));
        if (card) fight.companions.push_back(partners().GetCardModel(card));
    }

    // A forced outcome wins even over the opening, which otherwise always ends with all stars.
    if (forcedOutcome_ || entry.castle == castle::opening) {
        fight.outcome = outcomeWith(stage, forcedOutcome_.value_or(star::all));
    } else {
        fight.outcome = rollOutcome(stage, power, fight.foe.power, world.random("battles"));
    }
    return fight;
}

void Battles::settle(Entry entry, const Fight& fight) {
    // The assignment replaces the whole report, so no gains of an earlier battle survive into a
    // defeat. Stars are bits in a mask: binary 101 counts as 2.
    BattleReport& report = *report_ = {.stars = std::popcount(static_cast<unsigned>(fight.outcome.stars))};
    for (std::size_t i = 0; i < fightingPartners.size(); ++i) {
        const PartnerDbid partner = partners().confirmedSlot(fightingPartners[i]);
        // These figures must be taken before addExp below changes them, because the summary starts
        // from them.
        report.partners[i] = {partner, partners().GetCardLevel(partner), partners().GetCardExp(partner)};
    }
    // A run that reaches its end, won or lost, leaves no checkpoint to resume.
    if (entry.castle == castle::endless) endlessWave_ = endlessScore_ = 0;
    settleMode(entry, fight);
    world.changed();
    // Defeats stop here, after the mode's own changes have been made and the world marked as
    // changed.
    if (!fight.outcome.won()) return;

    const Spoils spoils =
        campaign().recordWin(entry.castle, entry.difficulty, fight.outcome.stars, fight.outcome.score);
    report.exp = spoils.exp;
    report.gold = spoils.gold;
    for (const EquipDbid piece : spoils.pieces) {
        // A piece of equipment carries its own dbid, while items leave it empty; showResult tells
        // the two apart by that when it picks the grade.
        report.drops.push_back({piece, raw(equipment().GetEquipIdByDbid(piece)), 1});
    }
    for (const auto& [id, amount] : spoils.items) report.drops.push_back({{}, id, amount});
    for (BattleReport::Partner& partner : report.partners) {
        if (!partner.dbid) continue;
        partner.gain = partnerExpFor(campaign().stage(entry.castle));
        partners().addExp(partner.dbid, partner.gain);
    }
    items().flushCurrencyEvents();
}

void Battles::showResult(Entry entry, const Fight& fight) {
    // Must be read before settle, which credits the experience that may raise the level.
    const int levelBefore = characters().level();
    settle(entry, fight);

    ResultSheet sheet{fight.place, fight.outcome, report_->exp, report_->gold};
    if (characters().level() > levelBefore) {
        sheet.newLevel = characters().level();
        system().pool(event::level);
    }
    ItemId partnerCard = 0;
    for (const BattleReport::Drop& drop : report_->drops) {
        const int grade = drop.piece ? gradeOfNewPiece(equipment(), EquipId(drop.id), characters().currentRole())
                                     : items().GetItemColour(drop.id);
        sheet.prizes.push_back({items().GetItemIcon(drop.id), grade, drop.amount});
        // If several partner cards drop, the last one is presented.
        if (Partners::cardItems.contains(drop.id)) partnerCard = drop.id;
    }
    const Stage& stage = campaign().stage(entry.castle);
    const CastleUid next = campaign().GetNextCastleUid(entry.castle, entry.difficulty);
    // Asked after settle, so that a stage opened by this very win already counts.
    sheet.exits = exitsAfter(stage, fight.outcome.won(), next != 0 && campaign().GetCastleUnLockInfo(next) > 0);

    // Leaving resets the floor, and with it the panel whose button is still being handled, so it
    // has to wait.
    const auto onExit = [this](BattleExit exit) { world.later(0, [this, exit] { leave(exit); }); };
    stage_->result = stage_->floor->setChild(makeNode<ResultPanel>(sheet, onExit));
    system().SoundEnginePlayEffect(fight.outcome.won() ? "battle_win" : "battle_lose");
    world.client().addResultBgMovie();
    if (partnerCard != 0) {
        world.client().addWholePetNode(partnerCard);
        stage_->result->presentPartner(items().GetItemName(partnerCard));
    }
    if (teammate_ && !isDuel(stage)) {
        friends().setTeammate(teammate_->accId);
        world.client().AddMatchFriendTips();
    }
}

void Battles::leave(BattleExit exit) {
    // Ends inBattle() before the client is asked for another scene.
    stage_->floor.reset();
    if (exit != BattleExit::Map) doubleElite_ = 0;  // The map's own entry reads the flag, and clears it.
    ClientEntries& client = world.client();
    switch (exit) {
        case BattleExit::Map: return client.ToMapScene();
        case BattleExit::Home:
        case BattleExit::Continue: return client.ToMainScene();
        case BattleExit::Again: return client.ToMapPopReplayScene();
        case BattleExit::Next: return client.ToMapPopReplayNextScene();
        case BattleExit::Summary: return showSummary();
        case BattleExit::Strengthen: return client.ToEquipEnhance();
        case BattleExit::Skills: return client.ToSkillUp();
        case BattleExit::Partners: return client.ToPartnerUp();
        case BattleExit::Summon: return client.ToSummerPartner();
    }
}

/// The summary adds the partners' gains itself, so it is built on their figures from before the battle.
void Battles::showSummary() {
    // Each call trades the report's figures for the partners' own, so a second call undoes the
    // first. For a partner raised from level 10 to 11, the first sets 10 and keeps 11 in the
    // report; the second puts 11 back.
    const auto swapPartners = [this] {
        for (BattleReport::Partner& partner : report_->partners) {
            if (!partner.dbid) continue;
            partners().SetCardLevel(partner.dbid, std::exchange(partner.level, partners().GetCardLevel(partner.dbid)));
            partners().SetCardExp(partner.dbid, std::exchange(partner.exp, partners().GetCardExp(partner.dbid)));
        }
    };
    swapPartners();
    // The scene must be created between the two swaps: earlier it would count the gains twice, and
    // without the second swap the partners would lose them.
    director().replaceScene(world.client().CreateBattleSettlementScene());
    swapPartners();
}

}  // namespace kiv::standin
