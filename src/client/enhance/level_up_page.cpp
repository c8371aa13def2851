#include "client/enhance/enhance.h"
#include "client/enhance/enhance_page.h"
#include "client/enhance/result_popups.h"
#include "client/enhance/stone_queue.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/experience_bar.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

constexpr int stoneCount = item::expStones.last - item::expStones.first + 1;
constexpr double sweepSeconds = 0.1;
constexpr float fullBar = 100;

/// A held stone feeds faster as time passes.
struct FeedPace {
    double afterSeconds;
    double interval;
};
constexpr double firstFeedInterval = 0.1;
constexpr std::array fasterPaces{FeedPace{3, 0.01}, FeedPace{6, 0.0001}};

/// Stones are numbered from 1.
constexpr ItemId stoneItem(int number) { return item::expStones.first + number - 1; }

enum class PanelLook { Levelling, QueueAtCap, PieceAtCap };

/// Raises the level of a worn piece with experience stones, which the player queues first.
class LevelUpPage final : public EnhancePage {
public:
    explicit LevelUpPage(EquipPart slot) : EnhancePage("TeamEquipUp", SceneType::EquipLevelUp, slot) {
        label("labelLv").setText(language(5499));
        for (const char* outlet : {"labelMax", "labelMaxDown"}) label(outlet).setText(language(5501));
        for (const char* holder : {"LevelUpArrow", "LevelAttArrow"}) node(holder).setChild(CreatEquipArrow3());
        node("nodepaomadeng").setChild(CreateUpEquipMarquee2());
        globals.IsKeySkillUp = false;
        startOver(SlotColumnMode::LevelUp);

        for (int stone = 1; stone <= stoneCount; ++stone) wireStone(stone);
        bind("pressedEquipmentLevelUp", [this] { levelUp(); });
        bind("pressedTeamEquipUpDecompose", goToBag);
        bind("pressedTeamEquipUpQuestion", [] {
            playSound("UI_error");
            showDialog(CreateTeamEquipUpTips());
        });
        bind("pressedTeamEquipUpBack", [] {
            playSound("UI_close");
            returnFromEnhancement();
        });

        for (auto name : {event::chooseUpEquipment, event::equipExpaddSuccess}) {
            listen(name, [this] { startOver(SlotColumnMode::LevelUp); });
        }
        listen(event::cancelUpItem, [this] { takeBack(stoneItem(globals.EquipUpIndex)); });
        listen(event::equipLevelupSuccess, [this] { showResult(); });
        listen(event::closeEquipStrUp, [this] {
            showPowerChange();
            kivPlayerInfo->setPlayerAttribute();
            startOver(SlotColumnMode::LevelUp);
        });
        listen(event::money, [this] {
            drawGold();
            drawLight();
        });
    }

private:
    void turnPage(Side side) override { side == Side::Left ? goToPolishPage() : goToStrengthenPage(); }

    /// The button stays live while the request is out: the game core spends a queued stone only once.
    void levelUp() {
        const auto piece = selectedPiece();
        const bool atCap = !piece || piece->atLevelCap();
        if (atCap || kivDocInfo->GetItemExpListAmount() == 0) {
            playSound("UI_close");
            return ShowNoCompleted(atCap ? NoCompletedCode::EquipLevelAtCap : NoCompletedCode::EquipLevelNoMaterial);
        }
        if (kivDocInfo->GetAccountGold() < queuedGold()) return offerGold();

        playSound("UI_shengjijineng");
        kivPlayerInfo->setPlayerAttribute();
        globals.GTheLevel = piece->progress.level;
        // The button stays enabled, but its press gate holds a second press until the reply: the queued stones would
        // be fed, and paid for, twice.
        kivSocket->SendEquipLevelUpInfo(piece->dbid);
        awaitReplyFor(piece->dbid);
    }

    void showResult() {
        if (globals.IsKeySkillUp) return;
        if (const EquipDbid piece = takeAnsweredPiece()) {
            showDialog(CreateEquipStrUpSucce(EnhanceKind::LevelUp, piece, globals.GTheLevel));
        }
        startOver(SlotColumnMode::None);
    }

    // Feeding.

    void wireStone(int stone) {
        // The source button lies over the stone, and is enabled only while none is held.
        bind(format("pressedTeamEquipUpCostButton%d", stone), [this, stone] {
            if (kivDocInfo->GetItemAmountByType(stoneItem(stone)) > 0) return drawStones();
            playSound("UI_click_pop");
            showDialog(CreateTeamPartnerGetWay(stoneItem(stone)));
        });

        Node& area = node(format("nodeCostRange%d", stone));
        TouchListener listener;
        listener.began = [this, stone, &area](const Touch& touch) {
            if (!area.hit(touch.position)) return Claim::Pass;
            globals.EquipUpIndex = stone;
            startFeeding();
            return Claim::Watch;
        };
        listener.ended = [this](const Touch&) {
            stopFeeding();
            FeedExpStone();
        };
        listener.cancelled = [this](const Touch&) { stopFeeding(); };
        area.onTouch(std::move(listener));
    }

    void startFeeding() {
        const auto feedEvery = [this](double interval) { feeding_ = every(interval, [this] { FeedExpStone(); }); };
        feedEvery(firstFeedInterval);
        for (const FeedPace& pace : fasterPaces) {
            speedUps_.emplace_back(after(pace.afterSeconds, [=] { feedEvery(pace.interval); }));
        }
    }

    void stopFeeding() {
        feeding_.cancel();
        speedUps_.clear();
    }

    void FeedExpStone() {
        const ItemId stone = stoneItem(globals.EquipUpIndex);
        if (const auto piece = selectedPiece(); piece && canQueueStone(*piece, stone)) {
            changeQueue(*piece, stone, ExpListOp::Append);
        }
    }

    void takeBack(ItemId stone) {
        if (const auto piece = selectedPiece(); piece && queuedCount(stone) > 0) {
            changeQueue(*piece, stone, ExpListOp::Remove);
        }
    }

    void changeQueue(const EnhancedPiece& piece, ItemId stone, ExpListOp op) {
        const LevelProgress before = piece.PredictEquipLevel(queuedExp());
        kivDocInfo->SetItemExpList(stone, op);
        drawPanel(piece, before, piece.PredictEquipLevel(queuedExp()));
        drawStones();
    }

    // Drawing.

    /// Empties the queue and draws the piece as it is.
    void startOver(SlotColumnMode mode) {
        clearStoneQueue();
        drawSlotColumn(mode);
        const auto piece = selectedPiece();
        showPanels(piece.has_value());
        if (piece) drawPanel(*piece, {piece->progress.level, 0}, piece->progress);
        drawStones();
    }

    void drawStones() {
        const auto piece = selectedPiece();
        for (int stone = 1; stone <= stoneCount; ++stone) {
            const int owned = kivDocInfo->GetItemAmountByType(stoneItem(stone));
            const int queued = queuedCount(stoneItem(stone));
            button(format("btnCost%d", stone)).setEnabled(owned == 0);
            if (!piece) continue;

            const CostIconLook look = owned == 0 || piece->atLevelCap() ? CostIconLook::Dark
                                      : queued > 0                      ? CostIconLook::Minus
                                                                        : CostIconLook::Normal;
            node(format("nodeEquipCost%d", stone)).setChild(CreateEquipUpCostIcon(stoneItem(stone), look));
            label(format("lableCostNum%d", stone))
                .setText(look == CostIconLook::Minus ? format("%d/%d", queued, owned) : format("%d", owned));
        }

        drawLight();
    }

    void drawLight() {
        Node& light = node("nodeLight");
        light.setVisible(kivDocInfo->GetItemExpListAmount() > 0);
        if (light.childCount() == 0) light.add(CreateTeamEquipStrCircle(CircleColour::Green));
    }

    /// A piece at its cap costs nothing more and shows a blank in the place of the cost.
    void drawGold() {
        Label& gold = label("labelGoldNum");
        gold.show();
        const auto piece = selectedPiece();
        if (piece && piece->atLevelCap()) return gold.setText(" ");
        showGoldCost(gold, queuedGold());
    }

    /// Shows the piece at `now`, and moves the bar there from `before`.
    void drawPanel(const EnhancedPiece& piece, LevelProgress before, LevelProgress now) {
        const PanelLook look = piece.atLevelCap()            ? PanelLook::PieceAtCap
                               : now.level >= piece.levelCap ? PanelLook::QueueAtCap
                                                             : PanelLook::Levelling;
        const bool levelling = look == PanelLook::Levelling;
        setLook(look);
        showAttributeName(node("nodeAttPic"), piece.attribute);
        // The cost is always what the level-up charges and tests: the sum of the steps to the cap alone would promise
        // a level-up that the gold then refuses. Its colour follows the balance, so that an empty queue is never red.
        showGoldCost(label("labelGoldNum"), queuedGold());
        label("labelNowLevel").setText(now.level);
        label("labelNextLevel").setText(now.level + 1);
        label("labelNowAtt").setText(piece.valueAtLevel(now.level));
        label("labelNextAtt").setText(piece.valueAtLevel(levelling ? now.level + 1 : now.level));

        const int need = piece.needAfter(levelling ? now.level : piece.levelCap - 1);
        label("labelExp").setText(need == 0 ? " " : format("%d/%d", levelling ? now.exp : need, need));
        if (!levelling) return;
        BarPoint from = barPoint(before, piece.needAfter(before.level));
        // A level reached exactly is the full bar of the level below, from which a removal runs back.
        if (now.level < before.level && before.exp == 0) from = {before.level - 1, fullBar};
        sweepBar(bar("nodeExpYellow"), from, barPoint(now, need), sweepSeconds);
    }

    void setLook(PanelLook look) {
        for (const char* outlet : {"labelLv", "labelNowLevel", "labelNextLevel", "LevelUpArrow"}) {
            node(outlet).setVisible(look == PanelLook::Levelling);
        }
        for (const char* outlet : {"labelMax", "spriteYellowBar"})
            node(outlet).setVisible(look != PanelLook::Levelling);
        for (const char* outlet : {"spriteIcon", "labelGoldNum"})
            node(outlet).setVisible(look != PanelLook::PieceAtCap);
        node("labelMaxDown").setVisible(look == PanelLook::PieceAtCap);
    }

    ScopedTicket feeding_;
    std::vector<ScopedTicket> speedUps_;
};

}  // namespace

NodePtr CreateTeamEquipUpScene(EquipPart part) { return makeNode<LevelUpPage>(part); }

}  // namespace kiv
