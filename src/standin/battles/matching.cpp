/*
 * Takes the player from a request to the start of a battle, alone, with an invited friend or with
 * a matched player. A pairing goes through meet(), which stores the teammate and the entry in
 * matched_; IntoBattleLoadingScene later prefers that entry to its own argument. Searches carry a
 * number so that a stopped one cannot pair anyone when its timer fires. update() drops the match
 * and the search outside the two matching screens, so both depend on the current scene type.
 */
#include <algorithm>

#include "core/client_entries.h"
#include "core/events.h"
#include "engine/engine.h"
#include "standin/battles/stagehand.h"
#include "standin/campaign.h"
#include "standin/friends.h"
#include "standin/partners.h"
#include "standin/player.h"
#include "standin/system.h"

namespace kiv::standin {
namespace {

/// One of the few players nearest in power.
const OtherPlayer& findMatch(const std::vector<OtherPlayer>& players, int power, Random& random) {
    // Pointers are sorted instead of the players, since the caller keeps the chosen address as
    // teammate_ through meet(); a reference into a local copy would not last.
    std::vector<const OtherPlayer*> nearest;
    for (const OtherPlayer& other : players) nearest.push_back(&other);
    std::ranges::stable_sort(nearest, {}, [power](const OtherPlayer* other) { return std::abs(other->power - power); });
    nearest.resize(std::min<std::size_t>(nearest.size(), 5));
    return *random.pick(nearest);
}

}  // namespace

Battles::Battles(World& owner)
    : Topic(owner, "battles"), stage_(std::make_unique<Stagehand>()), report_(std::make_unique<BattleReport>()) {}

Battles::~Battles() = default;

void Battles::load() {
    declareKnobs();
    declareModeKnobs();
}

void Battles::declareKnobs() {
    world.knob("battle", "win [STAR-MASK] | lose | auto", [this](const KnobArgs& args) {
        if (args.word() == "win") {
            // Bits outside star::all are dropped and the cleared bit is forced, because a mask of
            // 0 means a loss: "win 0" still wins, with the cleared star alone.
            forcedOutcome_ = (args.numberOr(1, star::all) & star::all) | star::cleared;
        } else if (args.word() == "lose") {
            // A held 0 is a forced loss, which is not the same as the empty value that "auto"
            // leaves.
            forcedOutcome_ = 0;
        } else if (args.word() == "auto") {
            forcedOutcome_.reset();
        } else {
            throw Error("a battle is set to win, lose or auto");
        }
    });
    world.knob("fight", "STAGE [DIFFICULTY]", [this](const KnobArgs& args) {
        teammate_ = nullptr;
        const Entry entry{args.number(), args.numberOr(1, 0)};
        if (!begin(entry)) turnAway(entry);
    });
    world.knob("match", "SECONDS | never",
               [this](const KnobArgs& args) { matchSeconds_ = args.word() == "never" ? -1 : args.number(); });
    world.knob("endless", "WAVE SCORE", [this](const KnobArgs& args) {
        endlessWave_ = args.number();
        endlessScore_ = args.number(1);
    });
}

/// A match and a search lapse when the player is no longer on the screen that waits for them.
void Battles::update() {
    const SceneType scene = system().GetSceneType();
    if (scene == SceneType::NetMatch || scene == SceneType::CoopMatch) return;
    matched_.reset();
    searchNumber_ = 0;
}

void Battles::SetMapMatchIndex(MatchIndex index) { world.note(format("SetMapMatchIndex(%d)", index)); }

int Battles::GetFriendRole(int what) { return !teammate_ ? 0 : what == 1 ? teammate_->career : raw(teammate_->role); }

void Battles::SendGameFightStageInfo(CastleUid castle, int difficulty) {
    const Entry entry{castle, difficulty};
    const auto start = [this, entry] {
        // A repeated request counts as done once a battle runs or a match stands, so it cannot
        // replace either.
        if (inBattle() || matched_) return true;
        const OtherPlayer* invited =
            system().GetSceneType() == SceneType::NetMatch ? friends().invitedPlayer() : nullptr;
        if (!campaign().canEnter(entry.castle, entry.difficulty) || modeRefuses(entry.castle)) return false;
        teammate_ = nullptr;
        if (!invited) return begin(entry);
        // With an invited friend no battle begins here: the entry waits in matched_ for
        // IntoBattleLoadingScene.
        meet(*invited, entry);
        world.emit(event::netBattlePlay);
        return true;
    };
    world.request("SendGameFightStageInfo", {castle, difficulty}, start, [this, entry] { turnAway(entry); });
}

void Battles::SendNetBattleBegin(CastleUid castle, MatchOp op, int difficulty) {
    world.request("SendNetBattleBegin", {castle, op, difficulty}, [=, this] { return search(castle, op); });
}

void Battles::SendVSBattleBegin(CastleUid castle, MatchOp op) {
    world.request("SendVSBattleBegin", {castle, op}, [=, this] {
        // The arena has two windows a day, each with its own attempts.
        const bool second = castle == castle::versus && campaign().canEnter(castle::versusSecond, 0);
        return search(second ? castle::versusSecond : castle, op);
    });
}

bool Battles::search(CastleUid castle, MatchOp op) {
    if (op == MatchOp::Stop) searchNumber_ = 0;
    // Stopping succeeds even without a search, and a repeated start keeps the running search and
    // its timer.
    if (op == MatchOp::Stop || searchNumber_ != 0 || matched_) return true;
    // A search that arrives after the player has left would lead them away from wherever they are now.
    if (system().GetSceneType() != SceneType::NetMatch) return false;
    if (!campaign().canEnter(castle, 0)) {
        turnAway({castle, 0});
        return false;
    }
    searchNumber_ = ++searchesBegun_;
    // With "match never" the search stays open without a timer until it is stopped or update()
    // clears it.
    if (matchSeconds_ < 0) return true;
    world.later(matchSeconds_, [this, castle, number = searchNumber_] {
        // A stopped search leaves 0 here and a newer one its own number: if search 1 is stopped
        // and search 2 begun, the timer of search 1 finds 2 and does nothing.
        if (searchNumber_ != number) return;
        searchNumber_ = 0;
        meet(findMatch(friends().players(), player().power(), world.random("matches")), {castle, 0});
        world.emit(event::netBattlePlay);
    });
    return true;
}

void Battles::meet(const OtherPlayer& other, Entry entry) {
    teammate_ = &other;
    matched_ = entry;
    player().setOther(0, other);
}

bool Battles::joinInvitation(const OtherPlayer& host, CastleUid castle, CastleDifficulty difficulty, bool byLink) {
    if (inBattle()) return false;
    if (const std::string refusal = campaign().entryRefusal(castle, difficulty); !refusal.empty()) {
        world.client().showMessage(refusal);
        return false;
    }
    meet(host, {castle, difficulty});
    // By link to a Normal stage, only the preparation is announced and the entry stays in
    // matched_; the other cases begin at once.
    if (!byLink || campaign().stage(castle).catalog != CastleCatalog::Normal) return begin({castle, difficulty});
    world.emit(event::battlePrepare);
    return true;
}

void Battles::IntoBattleLoadingScene(CastleUid castle) {
    // Fixed at the time of the request, with difficulty 0 if there is no match. start tests
    // matched_ again, so a match that has lapsed by then loses its teammate but keeps its entry.
    const Entry entry = matched_.value_or(Entry{castle, 0});
    const auto start = [this, entry] {
        if (inBattle()) return true;
        if (!matched_) teammate_ = nullptr;
        return begin(entry);
    };
    world.request("IntoBattleLoadingScene", {castle}, start, [this, entry] { turnAway(entry); });
}

void Battles::IntoBattleLoadingScene() {
    IntoBattleLoadingScene(matched_ ? matched_->castle : campaign().GetCastleLastSelectUid());
}

std::unique_ptr<Scene> Battles::loadingScene(CastleUid castle) {
    auto scene = makeNode<Scene>();
    scene->onEnter([this, castle] { IntoBattleLoadingScene(castle); });
    return scene;
}

void Battles::IntoPartnerShowScene(CastleUid castle) {
    const auto show = [this, castle] {
        if (inBattle()) return true;
        shownStage_ = castle;
        const auto goOn = [this] { world.later(0, [this] { world.client().ToMapBattleMatchNet(); }); };
        // Stage ids from 1 map to partner types from 0, so stage 3 asks for type 2. Without a card
        // there, the introduction is skipped and goOn runs at once.
        const CardKeyUid card = partners().GetCardKeyUid(partners().confirmedSlot(PartnerType(castle - 1)));
        if (!card) {
            goOn();
            return true;
        }
        auto scene = makeNode<Scene>();
        scene->add(createPartnerShow(
            {partners().GetCardName(card), partners().GetCardModel(card), partners().GetCardSkillName(card)}, goOn));
        system().SetSceneType(SceneType::Battle);
        director().replaceScene(std::move(scene));
        return true;
    };
    world.request("IntoPartnerShowScene", {castle}, show, [this, castle] { turnAway({castle, 0}); });
}

}  // namespace kiv::standin
