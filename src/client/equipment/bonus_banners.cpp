/*
 * Plays a timed sequence of one banner per outfit bonus opened or lost, followed by a closing
 * animation, a save of the equipment info and the power change popup. The BonusBanners constructor
 * schedules all of it up front from the number of changes. Each banner is built by
 * CreateAttAddOpen when its moment comes and carries its own leaving action, while takeLook
 * switches the shared sprites and sparks between gain and loss.
 */
#include <algorithm>
#include <cmath>

#include "client/equipment/parts.h"
#include "client/screen.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

// The one bonus whose banner shows two gains, read at indexes 0 and 1; the others show index 0
// alone.
constexpr OutfitBonusId twoAttributeBonus = 6;
constexpr double firstBannerAt = 0.5;
constexpr double secondsPerBanner = 1.25;
constexpr double closingSeconds = 0.6;
constexpr int particlesZ = 10;
constexpr double leaveEaseRate = 3;

/// Runs an action on the curve t^rate of its own time.
Action easedIn(double rate, Action action) {
    const double seconds = action.seconds();
    return {seconds, [=](Node& node) -> Action::Run {
                return [=, run = action.start(node)](double at) {
                    // The action keeps its length but its clock is bent: at rate 3, half of the
                    // time gives a share of 0.5 and only 0.125 of the action. A length of zero
                    // counts as finished, which avoids a division by zero.
                    const double share = seconds > 0 ? std::clamp(at / seconds, 0.0, 1.0) : 1;
                    run(std::pow(share, rate) * seconds);
                };
            }};
}

NodePtr CreateAttAddOpen(SetBonusChange change) {
    const bool opened = change.Type == SetBonusChange::Kind::Opened;
    // Ids up to starBonusCount count as star bonuses and take the yellow sprite; higher ids take
    // the blue one. A lost bonus shows neither.
    const bool byStars = change.Id <= starBonusCount;
    const bool twoLines = change.Id == twoAttributeBonus;

    auto banner = makeNode<Layout>("AttAddOpen");
    banner->play("open");
    banner->node("spriteYellow").setVisible(opened && byStars);
    banner->node("spriteBlue").setVisible(opened && !byStars);
    banner->label("labelInfoS").setText(language(byStars ? 5458 : 5008));
    banner->label("labelInfoValue").setText(kivDocInfo->GetStarStrAddValue(change.Id));
    banner->node("nodeOne").setVisible(!twoLines);
    banner->node("nodeTwoAtt").setVisible(twoLines);
    banner->node(twoLines ? "spriteFrame2" : "spriteFrame1").setVisible(opened);

    const auto showGain = [&](const char* holder, const char* value, int index) {
        showOutfitGain(banner->node(holder), banner->label(value), change.Id, index,
                       opened ? GainLook::Active : GainLook::Lost);
    };
    if (twoLines) {
        showGain("nodeAtt21", "labelAtt21", 0);
        showGain("nodeAtt22", "labelAtt22", 1);
    } else {
        showGain("nodeAtt1", "labelAtt1", 0);
    }
    return banner;
}

/// One banner after the other for the outfit bonuses opened or lost, and then the change of power.
class BonusBanners final : public Layout {
public:
    explicit BonusBanners(const std::vector<SetBonusChange>& changes) : Layout("AttAddOpenTips") {
        // The cap also bounds the holder names that showBanner asks for, which run from nodeAtt1
        // up to this count. Changes past it get no banner.
        const int count = std::min(static_cast<int>(changes.size()), outfitBonusCount);
        play("open");
        gainSparks_ = addSparks("duang_uishengxing_01.plist", count + firstBannerAt);
        lossSparks_ = addSparks("duang_uishengxing_02.plist", count + firstBannerAt);
        // The look is set before the first banner is due, so the opening half second already
        // matches the first change.
        if (count > 0) takeLook(changes.front().Type);
        for (int i = 0; i < count; ++i) {
            // The change is captured by value, since the callback runs long after the constructor,
            // when the caller's list may be gone.
            after(firstBannerAt + secondsPerBanner * i, [this, i, change = changes[i]] { showBanner(i, change); });
        }

        // With three changes the banners come at 0.5, 1.75 and 3 seconds, the sparks stop at 3.5,
        // the closing starts at 4.25 and the popup follows at 4.85. With no changes the closing
        // starts at 0.5.
        const double end = firstBannerAt + secondsPerBanner * count;
        after(end, [this] {
            play("close");
            SaveAllEquipInfo();
        });
        after(end + closingSeconds, [this] {
            showPowerChangePopup();
            remove();
        });
    }

private:
    Particles& addSparks(const char* picture, double seconds) {
        Particles& sparks = add(makeNode<Particles>(picture), particlesZ);
        sparks.after(seconds, [&sparks] { sparks.stopEmitting(); });
        return sparks;
    }

    void takeLook(SetBonusChange::Kind kind) {
        const bool opened = kind == SetBonusChange::Kind::Opened;
        node("SpriteAct").setVisible(opened);
        node("spriteInAct").setVisible(!opened);
        if (gainSparks_) gainSparks_->setVisible(opened);
        if (lossSparks_) lossSparks_->setVisible(!opened);
    }

    void showBanner(int index, SetBonusChange change) {
        takeLook(change.Type);
        Node& holder = node(format("nodeAtt%d", index + 1));
        holder.show();
        // The steps last 1.125 seconds together, less than the 1.25 between banners, so one is
        // gone before the next appears. Under the easing the 0.75 delay stretches to about 0.98
        // seconds, and the rise and collapse share the short rest.
        const Action leave = act::sequence({act::delay(0.75), act::moveBy(0.25, {0, 60}), act::scaleTo(0.125, 1, 0),
                                            act::call([&holder] { holder.hide(); })});
        holder.add(CreateAttAddOpen(change)).run(easedIn(leaveEaseRate, leave));
    }

    Handle<Particles> gainSparks_;
    Handle<Particles> lossSparks_;
};

}  // namespace

NodePtr CreateAttAddOpenTips(const std::vector<SetBonusChange>& changes) { return makeNode<BonusBanners>(changes); }

}  // namespace kiv
