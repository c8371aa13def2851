/*
 * Builds two dialogs and one animated arrow for the older equipment screens. Each dialog fills its
 * layout once, in its constructor, and afterwards only answers touches, which it swallows. The
 * star-up dialog reads the piece from kivDocInfo as it now stands, so it must be created after the
 * new grade has been stored there, and it announces its closing with an event. The reward dialog
 * works from the lines handed to it.
 */
#include "client/equipment/older_parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr double closeDelay = 0.1;
constexpr double effectFrameSeconds = 0.05;
constexpr int effectLastFrame = 17;
/// The level figure of the popup stands this far below the new cap.
constexpr int levelFigureOffset = 5;
constexpr int rewardPlaces = 3;

struct StarRows {
    int star;
    int estar;
    int Estar;
};

/// The stars of each row for a new grade of 0 to 7.
constexpr std::array<StarRows, 8> starRows{
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {4, 1, 1}, {4, 1, 1}}};

/// A piece just after its star-up: what it was, what it is, and the attribute gained.
class StarUpSuccess final : public Dialog {
public:
    explicit StarUpSuccess(EquipDbid dbid) : Dialog("EquipStarSucce") {
        play("StarSuccess");
        const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
        const int star = kivDocInfo->GetLocalEquipStar(id);
        // Without a remembered earlier id this half keeps what the layout holds. An empty name or
        // a picture that fails to load leaves just that part untouched.
        if (const EquipId before = kivDocInfo->GetBeforeStarEquipId()) {
            if (const std::string name = kivDocInfo->GetEquipName(before); !name.empty())
                label("labelName1").setText(name);
            if (const std::string icon = kivDocInfo->GetEquipIcon(before); kivDocInfo->LoadSpritePlist(icon))
                node("nodeEquip1").setChild(makeNode<Sprite>(icon));
        }
        // A cap of 30 is written as 25.
        label("labelLevel").setText(kivDocInfo->GetEquipSumLevel(id) - levelFigureOffset);
        node("nodeEquip2").setChild(CreateMainEquipment(id, dbid));
        label("labelName2").setText(kivDocInfo->GetEquipName(id));
        drawStars(star);
        drawGain(dbid, star);
        runEffect();

        onTouch({.began = [this](const Touch& touch) {
            // A touch outside the outlet is swallowed without closing. The closing() test keeps a
            // second touch during the closing delay from dispatching the event again.
            if (!closing() && node("Reck").sceneBox().contains(touch.position)) close();
            return Claim::Swallow;
        }});
    }

private:
    void drawStars(int star) {
        // The grade serves as an index, so it is held within 0 to 7: a grade of 9 would read the
        // row of 7.
        const StarRows rows = starRows[std::clamp(star, 0, static_cast<int>(starRows.size()) - 1)];
        showFirst(*this, "star", olderTopStar, rows.star);
        showFirst(*this, "estar", olderTopStar, rows.estar);
        showFirst(*this, "Estar", olderTopStar, rows.Estar);
    }

    /// A star grade brings its random attribute at the place two below it.
    void drawGain(EquipDbid dbid, int star) {
        constexpr int firstGainedStar = 2;
        // Grade 2 reads attribute 0 and grade 5 reads attribute 3; a lower grade would ask for a
        // negative place.
        if (star < firstGainedStar) return;
        const AttrValue gained =
            kivDocInfo->GetRandomAttributeDetails(kivDocInfo->GetEquipRandomAttribute(dbid, star - firstGainedStar));
        label("labelAdd").setText(gained.value);
        // The kind is part of the picture's name. Outside this range the value above still shows,
        // but without a name.
        if (raw(gained.kind) < 1 || raw(gained.kind) > raw(AttrKind::Excellent)) return;
        const std::string picture = format("ic_strengthen_attrib_text%d.png", gained.kind);
        if (kivDocInfo->LoadSpritePlist(picture)) setAttributeName(node("nodeAtt"), picture);
    }

    void runEffect() {
        const FrameAnimationPtr light = GetCacheAnimation("duang_ui_t_lb_1.plist", "duang_ui_t_lb_", effectLastFrame);
        light->delay = effectFrameSeconds;
        sprite("spriteEffect").run(act::animate(*light));
    }

    void close() {
        dismiss(closeDelay, {});
        dispatch(event::closeEquipStrUpStar);
    }
};

/// What was received, a line for each item.
class RewardList final : public Dialog {
public:
    explicit RewardList(const std::vector<RewardLine>& lines) : Dialog("EquipBackReward") {
        const int count = static_cast<int>(lines.size());
        // Two lines play get2 and three play get3; every other count, zero included, plays get1.
        play(count >= 2 && count <= rewardPlaces ? format("get%d", count) : "get1");
        for (int i = 1; i <= std::min(count, rewardPlaces); ++i) {
            const RewardLine& line = lines[i - 1];
            const std::string icon = kivDocInfo->GetItemIcon(line.itemId);
            if (kivDocInfo->LoadSpritePlist(icon)) {
                Node& place = node(format("spIcon%d", i));
                // The hidden outlet still lends its size and position. The picture goes to its
                // parent, since a child of a hidden node would not show.
                place.hide();
                place.parent()->add(makeNode<Sprite>(icon, place.size())).setPosition(place.position());
            }
            label(format("lblDetail%d", i)).setText(format("%sx%d", line.itemName, line.itemNum));
        }
        onTouch({.began = [this](const Touch&) {
            dismiss(closeDelay, {});
            return Claim::Swallow;
        }});
    }
};

}  // namespace

NodePtr CreateEquipStarSucce(EquipDbid dbid) { return makeNode<StarUpSuccess>(dbid); }
NodePtr CreateEquipBackReward(const std::vector<RewardLine>& lines) { return makeNode<RewardList>(lines); }
NodePtr CreatEquipArrow() { return playing("EquipArrow", "normal"); }

}  // namespace kiv
