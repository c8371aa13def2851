#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/shop/summon_rules.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr double secondsPerResult = 0.23;
constexpr double effectDelay = 0.21;
constexpr double revealDelay = 2.1;
constexpr Fade throughWhite{1.5, rgb(0xffffff)};
constexpr std::size_t longNameBytes = 24;
constexpr int vipTokensPerTen = 15;

bool isNewPartner(int entry) {
    const ItemId reward = kivDocInfo->GetSummonReward(entry).x;
    return kivDocInfo->GetItemEffectTypeandValue(reward).x == itemEffect::partnerCard &&
           kivDocInfo->GetSummonCardNeedDecompose(entry) == 0;
}

/// Marks a new partner among the results, and soon presents it.
NodePtr createSummonEffect(ItemId card, bool decomposed) {
    auto effect = makeNode<Layout>("SummonIconEffect");
    effect->run(act::sequence(
        {act::delay(revealDelay),
         act::call([=] { director().pushScene(createSummonPartnerScene(card, false, decomposed), throughWhite); }),
         act::removeSelf()}));
    return effect;
}

/// Lays out what the chest gave, one result after another, and offers the same draw again.
class SummonResults final : public Layout {
public:
    explicit SummonResults(SummonKind kind)
        : Layout("SummonCard"),
          drawn_(listedOffer(kind)),
          again_(againOffer(kind)),
          swallow_(add(createTouchSwallowLayer())) {
        node("nodeZBB").setVisible(drawn_.chest == SummonTimer::Diamond);
        label("labelZBBNum").setText(single() ? 1 : vipTokensPerTen);
        showAgainPanel();
        for (int entry = 1; entry <= drawn_.count; ++entry) showReward(entry, kivDocInfo->GetSummonReward(entry));

        if (single()) {
            showSingle();
        } else {
            onEnter([this] { tick_ = every(secondsPerResult, [this] { showNext(); }); });
        }
        onExit([this] { passEntry(); });

        for (const char* paid : {"pressedGold", "pressedDiamond"}) bind(paid, [this] { drawAgain("UI_click"); });
        bind("pressedCardOne", [this] { drawAgain("UI_xunbao1"); });
        bind("pressedCardTen", [this] { drawAgain("UI_xunbao10"); });
        bind("pressedReturn", [] {
            playSound("UI_close");
            goToPage(PageId::Summon);
        });
        listen(event::summonSuccess, [this] { director().replaceScene(createSummonCardScene(again_.kind)); });
    }

private:
    bool single() const { return drawn_.count == 1; }
    /// The single result has outlets of its own, without a number.
    std::string outletOf(std::string_view stem, int entry) const {
        return single() ? std::string(stem) : format("%s%d", stem, entry);
    }

    void showAgainPanel() {
        if (again_.ticket != 0) {
            const bool one = again_.count == 1;
            node(one ? "cardAgain" : "cardAgainTen").show();
            label(one ? "cardOneAmount" : "cardTenAmount").setText(kivDocInfo->GetItemAmountByType(again_.ticket));
        } else {
            const bool gold = again_.chest == SummonTimer::Gold;
            node(gold ? "goldAgain" : "diamondAgain").show();
            // The price and its shadow label show the same text.
            const std::string price = priceText(again_);
            const std::string_view stem = gold ? "goldLabel" : "diamondLabel";
            label(stem).setText(price);
            label(format("%sShadow", stem)).setText(price);
        }
    }

    void showReward(int entry, Pair reward) {
        const DropIconOptions options{.count = format("%d", reward.y), .compareOnTap = true, .glow = true};
        node(outletOf("nodeIcon", entry)).setChild(CreateDropIcon(descriptorOf(reward.x), options)).setScale(0.9f);
        Label& name = label(outletOf("nameLabel", entry));
        name.setText(itemOrEquipName(reward.x));
        name.setScale(name.text().size() > longNameBytes ? 0.8f : 1, 1);
    }

    void showSingle() {
        play("once");
        const bool inSummonLesson = isTutorialStep(summonStep::diamondDraw) || isTutorialStep(summonStep::afterDraws);
        if (!isNewPartner(1) || inSummonLesson) return swallow_.remove();
        after(effectDelay, [this] {
            markPartner();
            swallow_.remove();
        });
    }

    void showNext() {
        if (position_ > drawn_.count) {
            tick_.cancel();
            play("TenApp");
            swallow_.remove();
            return;
        }
        play(format("Ten%d", position_));
        if (isNewPartner(position_)) {
            tick_.cancel();
            after(effectDelay, [this] { markPartner(); });
        } else {
            ++position_;
        }
    }

    void markPartner() {
        Node& effects = node("nodeSceneBg");
        Node& effect = effects.add(createSummonEffect(kivDocInfo->GetSummonReward(position_).x,
                                                      kivDocInfo->GetSummonCardNeedDecompose(position_) == 1));
        effect.setPosition(effects.fromScene(node(outletOf("node", position_)).toScene({})));
    }

    /// A reveal covers the results, which go on with the next entry when it is gone.
    void passEntry() {
        tick_.cancel();
        if (position_ <= drawn_.count && kivDocInfo->GetSummonCardNeedDecompose(position_) == 1) {
            const Pair effect = kivDocInfo->GetItemEffectTypeandValue(kivDocInfo->GetSummonReward(position_).x);
            const PartnerId partner = kivDocInfo->GetPartnerId(CardKeyUid(effect.y));
            showReward(position_, {kivDocInfo->GetPartnerPieceId(partner), kivDocInfo->GetPartnerPieceNum(partner)});
        }
        if (!single()) ++position_;
    }

    void drawAgain(const std::string& sound) {
        // The buttons stay enabled, but the press gate holds a second tap until the reply: it would draw, and pay,
        // twice.
        if (!passesSummonCheck(again_, *this)) return;
        // A reveal pushed over this scene now would make it miss the reply.
        node("nodeSceneBg").removeChildren();
        playSound(sound);
        sendSummon(again_);
    }

    SummonOffer drawn_;
    SummonOffer again_;
    /// Keeps touches from the buttons until every result is laid out.
    Handle<Node> swallow_;
    Ticket tick_;
    int position_ = 1;
};

}  // namespace

NodePtr createSummonResults(SummonKind kind) { return makeNode<SummonResults>(kind); }

}  // namespace kiv
