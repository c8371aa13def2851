/*
 * Runs the screen on which one piece of equipment is fed with others to gain levels, and builds
 * the rows that offer those others. A row's buttons change the choose list in kivDocInfo and then
 * send an event; the feeding screen answers by reading the list again, predicting the level
 * reached and moving its bars. Pressing the level-up button checks cap, material and gold, sends
 * the request and empties the list. The success event then replays the gain from GTheLevel and
 * GSumExp, two globals filled before the reply, because the piece itself already has its new level
 * by then.
 */
#include "client/equipment/older_parts.h"
#include "client/screen.h"
#include "client/widgets/experience_bar.h"
#include "client/widgets/icons.h"
#include "client/widgets/toasts.h"
#include "core/levels.h"

namespace kiv {
namespace {

constexpr double fillSeconds = 0.5;
/// A whole list, and the reply, fill the bar a level at a time more slowly.
constexpr double slowFillSeconds = 1;
constexpr int randomLines = 4;
constexpr int unknownCapShown = 5;

/// The piece being fed, read afresh whenever the screen draws.
struct FedPiece {
    // The cap is read through the member id, so id must stay declared before cap: members are
    // initialised in the order of their declaration.
    explicit FedPiece(EquipDbid piece)
        : dbid(piece),
          id(kivDocInfo->GetEquipIdByDbid(piece)),
          level(kivDocInfo->GetEquipLevel(piece)),
          star(kivDocInfo->GetEquipStar(piece)),
          cap(kivDocInfo->GetEquipSumLevel(id)),
          base(kivDocInfo->GetTheEquipExp(piece)),
          kind(kivDocInfo->GetEquipMainAttribute(piece).kind) {}

    /// The experience that leads to level `reached`; 0 where there is none.
    int need(int reached) const { return kivDocInfo->GetEquipLevelUpNeedExp(reached, star); }
    /// Where that much experience from the present level leads. The walk stops at the first level it cannot pay, as
    /// the core's does: walking on past it would promise a cheaper later level that the core never gives.
    LevelProgress predict(int exp) const {
        // The experience counts from the start of the present level and so includes what the piece
        // already holds. Level 3 with 250, where level 4 costs 100, level 5 costs 120 and level 6
        // costs 150, ends at level 5 with 30 left, if the cap allows it.
        return carryLevels({level, exp}, cap, [this](int at) { return need(at + 1); });
    }
    // The bar is measured against the step after the level reached, not after the piece's present
    // level.
    BarPoint point(LevelProgress progress) const { return barPoint(progress, need(progress.level + 1)); }

    EquipDbid dbid;
    EquipId id;
    int level;
    int star;
    int cap;
    int base;
    AttrKind kind;
};

// The worth comes from the equipment id alone, so two pieces with the same id feed the same amount
// whatever their own levels.
int fedExp(EquipDbid piece) { return kivDocInfo->GetEquipExp(kivDocInfo->GetEquipIdByDbid(piece)); }

std::vector<EquipDbid> chosenPieces() {
    std::vector<EquipDbid> chosen(kivDocInfo->GetEquipChooseListAmount());
    // The list's order is kept, because chosen() takes the last entry as the piece just added.
    for (int i = 0; EquipDbid & piece : chosen) piece = kivDocInfo->GetEquipChooseListDbid(i++);
    return chosen;
}

int fedTotal(const std::vector<EquipDbid>& chosen) {
    int total = 0;
    for (const EquipDbid piece : chosen) total += fedExp(piece);
    return total;
}

void toast(NoCompletedCode code) { showCentred(createGeneralNoCompleted(code), DlgLayerZ); }

// Every handler builds a new FedPiece, so between events the screen keeps just the dbid, a few bar
// values and pointers to the two bars, which their holder nodes own. The yellow bar stands for the
// present level and the green one for the prediction.
class FeedingScreen final : public Layout {
public:
    explicit FeedingScreen(EquipDbid dbid) : Layout("EquipmentStrUp"), dbid_(dbid) {
        const FedPiece piece(dbid);
        base_ = piece.base;
        button("btnUpAdd").setTag(raw(dbid));
        play("NoUp");
        yellow_ = &placeBar(node("nodeExpYellow"), "ic_strengthen_expbar.png", 0);
        green_ = &placeBar(node("nodeExpBlue"), "ic_strengthen_expbar_green.png", 0);
        green_->hide();
        builtPercent_ = piece.point({piece.level, piece.base}).percent;
        yellow_->run(act::fillFromTo(fillSeconds, 0, builtPercent_));
        if (isMainAttribute(piece.kind))
            setAttributeName(node("nodeMainAtt"), format("ic_strengthen_attrib_text%d.png", piece.kind));
        label("labelNowLevel").setText(piece.level);
        label("labelNextLevel").setText("+??");
        showExp(piece, {piece.level, piece.base});

        bind("pressedUpAdd", [](Button& sender) { levelUp(EquipDbid(sender.tag())); });
        listen(event::chooseEquipUp, [this] { chosen(); });
        listen(event::cancelChooseEquipUp, [this] { unchosen(); });
        listen(event::buttonAllEquip, [this] { allChosen(); });
        listen(event::equipLevelupAddSuccess, [this] { levelled(); });
    }

private:
    void showExp(const FedPiece& piece, LevelProgress progress) {
        const int need = piece.need(progress.level + 1);
        // A need of 0 means there is no next level, so the label is emptied instead of showing a
        // fraction over 0.
        label("labelExp").setText(need == 0 ? std::string() : format("%d/%d", progress.exp, need));
    }

    /// Draws the prediction for the list as it stands, and returns where it leads.
    LevelProgress showPrediction(const FedPiece& piece, int total) {
        // Kept for levelled(), which replays the gain from this sum. It includes the experience
        // the piece held before feeding.
        globals.GSumExp = total;
        const LevelProgress reached = piece.predict(total);
        label("labelNextLevel").setText(reached.level);
        showExp(piece, reached);
        const bool any = kivDocInfo->GetEquipChooseListAmount() > 0;
        // Gold is paid for the fed part only: a total of 250 on a piece that holds 40 costs 210
        // times the rate. levelUp() asks for the same amount.
        label("labelUpGold").setText(any ? format("%d", goldPerEquipExp * (total - piece.base)) : std::string());
        const bool rises = reached.level > piece.level;
        // The gain is the growth per level times the levels won: 2.5 over 2 levels reads +5.
        // Without a new level the label keeps its question marks.
        label("labelLevelAdd")
            .setText(rises ? format("+%d",
                                    floored(mainAttributeGrowth(piece.id, piece.kind) * (reached.level - piece.level)))
                           : std::string("+??"));
        play(rises ? "Up" : "NoUp");
        // The yellow bar shows progress within the present level, so it is hidden once the
        // prediction leaves that level.
        yellow_->setVisible(reached.level == piece.level);
        return reached;
    }

    void chosen() {
        const std::vector<EquipDbid> list = chosenPieces();
        // An empty list has no last piece to sweep from; allChosen() draws that state.
        if (list.empty()) return allChosen();
        const FedPiece piece(dbid_);
        base_ = piece.base;
        const int total = piece.base + fedTotal(list);
        const LevelProgress now = showPrediction(piece, total);
        // Taking the last piece off again gives the point where the green bar stood before it.
        // With 40 held and pieces of 60 and 150, the sweep runs from the prediction for 100 to the
        // one for 250.
        const LevelProgress before = piece.predict(total - fedExp(list.back()));
        green_->show();
        sweepBar(*green_, piece.point(before), piece.point(now), fillSeconds);
    }

    void unchosen() {
        const FedPiece piece(dbid_);
        base_ = piece.base;
        const int total = piece.base + fedTotal(chosenPieces());
        const LevelProgress now = showPrediction(piece, total);
        // The cancelled piece has already left the list, so its worth is added back to find where
        // the sweep starts. This relies on the row storing the cancelled dbid before it sends the
        // event.
        const LevelProgress before = piece.predict(total + fedExp(kivDocInfo->GetCancelEquipUpDbid()));
        BarPoint from = piece.point(before);
        // A prediction that ends exactly on a level has 0 experience left and would start the
        // sweep from an empty bar; it starts from a full one instead, so that the bar runs down.
        if (before.exp == 0) from.percent = 100;
        green_->show();
        sweepBar(*green_, from, piece.point(now), fillSeconds);
    }

    void allChosen() {
        const FedPiece piece(dbid_);
        base_ = piece.base;
        const std::vector<EquipDbid> list = chosenPieces();
        const LevelProgress now = showPrediction(piece, piece.base + fedTotal(list));
        if (list.empty()) {
            green_->hide();
            yellow_->stopActions();
            yellow_->run(act::fillFromTo(fillSeconds, 0, builtPercent_));
        } else {
            green_->show();
            sweepBar(*green_, piece.point({piece.level, piece.base}), piece.point(now), slowFillSeconds);
        }
        // This comes last because showPrediction() has already played its own timeline and the
        // green bar may have been shown; at the cap both are overruled.
        if (piece.level >= piece.cap) {
            play("UpMax");
            green_->hide();
        }
    }

    static void levelUp(EquipDbid dbid) {
        // The checks run in order and the first that fails shows its toast and ends the call. Gold
        // equal to the price is enough.
        const FedPiece piece(dbid);
        if (piece.level >= piece.cap) return toast(NoCompletedCode::EquipLevelAtCap);
        const std::vector<EquipDbid> list = chosenPieces();
        if (list.empty()) return toast(NoCompletedCode::EquipLevelNoMaterial);
        if (kivDocInfo->GetAccountGold() < goldPerEquipExp * fedTotal(list))
            return toast(NoCompletedCode::EquipLevelNoGold);
        // The level before feeding is stored ahead of the request, since levelled() needs it as
        // the start of the replay.
        globals.GTheLevel = piece.level;
        // The request is given only the fed piece, not the list, so the list is cleared after the
        // call and not before it.
        kivSocket->SendEquipLevelUpInfo(dbid);
        kivDocInfo->SetEquipChooseList(dbid, ExpListOp::Clear);
    }

    void levelled() {
        const FedPiece piece(dbid_);
        label("labelNowLevel").setText(piece.level);
        if (piece.level >= piece.cap) {
            play("UpMax");
            green_->hide();
        } else {
            play("NoUp");
            green_->stopActions();
            green_->hide();
            label("labelLevelAdd").setText("+??");
            label("labelNextLevel").setText(piece.level);
            label("labelUpGold").setText("");
            const int star = kivDocInfo->GetLocalEquipStar(piece.id);
            const auto need = [star](int reached) { return kivDocInfo->GetEquipLevelUpNeedExp(reached, star); };
            // The replay starts from the stored level and sum, not from the piece, whose level has
            // already risen. Starting from the new level would count the fed experience a second
            // time.
            const LevelProgress reached =
                carryLevels({globals.GTheLevel, globals.GSumExp}, piece.cap, [&](int at) { return need(at + 1); });
            label("labelExp").setText(format("%d/%d", reached.exp, need(reached.level + 1)));
            yellow_->show();
            // With 40 held at level 3 and a stored sum of 250, the bar runs from 40 at level 3 to
            // the remainder at the level reached.
            sweepBar(*yellow_, barPoint({globals.GTheLevel, base_}, need(globals.GTheLevel + 1)),
                     barPoint(reached, need(reached.level + 1)), slowFillSeconds);
        }
        // The sweep above still needs the experience from before the feeding, so base_ takes the
        // new value only here.
        base_ = piece.base;
        kivDocInfo->SetEquipChooseList(dbid_, ExpListOp::Clear);
    }

    EquipDbid dbid_;
    // What the piece held at the last draw; levelled() starts its sweep from it.
    int base_ = 0;
    float builtPercent_ = 0;
    ProgressBar* yellow_ = nullptr;
    ProgressBar* green_ = nullptr;
};

/// A piece offered for feeding. It keeps nothing: its buttons carry the piece.
class FodderRow final : public Layout {
public:
    FodderRow(EquipDbid dbid, FodderLook look) : Layout("EquipmentUp") {
        const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
        drawAttributes(dbid);
        static constexpr std::array looks{"EquipChose", "EquipChose3", "EquipChose5"};
        // Look 1 plays the first timeline and look 3 the last; another value leaves the row as
        // laid out.
        if (raw(look) >= 1 && raw(look) <= 3) play(looks[raw(look) - 1]);
        button("btnChoose").setTag(raw(dbid));
        button("btnCancel").setTag(raw(dbid));
        label("EquipedName").setText(kivDocInfo->GetEquipName(id));
        const RoleId role = kivDocInfo->GetEquipRole(dbid);
        node("Warrior").setVisible(role == RoleId::Warrior);
        node("Master").setVisible(role == RoleId::Mage);
        node("Archer").setVisible(role == RoleId::Archer);
        label("EquipedLevel").setText(std::max(kivDocInfo->GetEquipLevel(dbid), 1));
        const int cap = kivDocInfo->GetEquipSumLevel(id);
        // A cap of 0 is shown as /5.
        label("EquipedSumLevel").setText(format("/%d", cap == 0 ? unknownCapShown : cap));
        label("AttackValue").setText(floored(kivDocInfo->GetEquipAbility(dbid)));
        const AttrValue main = kivDocInfo->GetEquipMainAttribute(dbid);
        if (isMainAttribute(main.kind))
            setAttributeName(node("nodeMainAtt"), format("ic_equip_main_attrib_text%d.png", main.kind));
        label("labelMainValue").setText(floored(main.value));
        setPicture(node("EquipPicture"), kivDocInfo->GetEquipIcon(id));
        const int star = kivDocInfo->GetEquipStar(dbid);
        showFirst(*this, "star", olderTopStar, star >= 1 && star <= olderTopStar ? star : olderTopStar);
        const int strengthen = kivDocInfo->GetEquipIntensify(dbid);
        node("spriteIntensify").setVisible(strengthen != 0);
        if (strengthen != 0) label("labelIntensify").setText(strengthen);

        bind("pressedChoose", [](Button& sender) {
            // The list must change before the event goes out, because the feeding screen reads it
            // while answering.
            kivDocInfo->SetEquipChooseList(EquipDbid(sender.tag()), ExpListOp::Append);
            dispatch(event::chooseEquipUp);
        });
        bind("pressedCancel", [](Button& sender) {
            // Both steps come before the event: unchosen() reads the cancelled piece's worth and
            // expects the list without it.
            kivDocInfo->SetCancelEquipUpDbid(EquipDbid(sender.tag()));
            kivDocInfo->SetEquipChooseList(EquipDbid(sender.tag()), ExpListOp::Remove);
            dispatch(event::cancelChooseEquipUp);
        });
    }

private:
    /// The piece's random attributes, and after fewer than four one line that is still to be identified.
    void drawAttributes(EquipDbid dbid) {
        // Two attributes fill places 1 and 2 and put the unidentified line in place 3. Four leave
        // no room for that line, and a count outside 0 to 4 draws nothing.
        const int count = kivDocInfo->GetRandomAttributeAmount(dbid);
        if (count < 0 || count > randomLines) return;
        for (int index = 0; index < count; ++index) {
            node(format("nodeAtt%d", index + 1))
                .setChild(CreateEquipAttribute(raw(dbid), index, AttributeLine::Random));
        }
        if (count < randomLines)
            node(format("nodeAtt%d", count + 1))
                .setChild(CreateEquipAttribute(raw(dbid), count, AttributeLine::Unidentified));
    }
};

}  // namespace

NodePtr CreateEquipmentStrUp(EquipDbid dbid) { return makeNode<FeedingScreen>(dbid); }

FodderEntry CreateEquipmentUp(EquipDbid dbid, FodderLook look) {
    auto row = makeNode<FodderRow>(dbid, look);
    // The handle is taken while row still owns the layout; after the move below, row no longer
    // points to it.
    Handle<Layout> entry(*row);
    return {std::move(row), entry};
}

void SetEquipmentUpStage(const Handle<Layout>& entry, int stage) {
    static constexpr std::array stages{"EquipChose3", "EquipChose4", "EquipChose5", "EquipChose", "EquipChose2"};
    // The handle is tested first, so a stage that arrives for a row no longer there is ignored, as
    // is one outside 1 to 5. Stage 1 plays EquipChose3 and stage 4 EquipChose.
    if (!entry || stage < 1 || stage > static_cast<int>(stages.size())) return;
    entry.get()->play(stages[stage - 1]);
}

}  // namespace kiv
