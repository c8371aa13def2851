/*
 * Builds a stage's dot on the map together with the hero, light and badge that belong to it.
 * createDot reads the stage's stars and unlock state, and lookOf turns them into a timeline plus
 * an optional hero and light. The hero is created at once but animates on its own delay, separate
 * from the dot's. Pressing the hero opens the stage through openCampaignStage.
 */
#include "client/map/dialogs.h"
#include "client/map/lessons.h"
#include "client/map/map_sheet.h"
#include "client/screen.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr double heroArrivalDelay = 1;
constexpr double openingDelay = 0.5;
/// The hero stands this far above a main stage's dot and as far below a sub-stage's.
constexpr float heroLift = 10;
/// A sub-stage's light is smaller, but its badge keeps the size of the others.
constexpr float subLightScale = 0.45f;
constexpr float subLightDrop = 5;
constexpr float subBadgeScale = 2.2f;

// The hero carries a hint while the frontier lies in this stretch of the first map.
constexpr CastleUid firstHintedStage = 4;
constexpr CastleUid lastHintedStage = 28;

struct DotLook {
    /// Empty: the dot is not drawn.
    std::string timeline;
    std::optional<HeroMotion> hero;
    std::optional<StageLightKind> light;
};

// Chooses by state first, then by lock and stars. Parts left out of a result stay unset, meaning
// no hero or no light. An unlocked stage with an empty mask is the one still to be beaten, so it
// carries the hero.
DotLook lookOf(DotState state, bool main, bool unlocked, CastleStarMask mask) {
    // At least 1, because a passed stage may have no star to show and the timelines named here
    // start at one star.
    const int stars = std::max(shownStars(mask), 1);
    switch (state) {
        case DotState::Settled:
            if (!unlocked) return {main ? "Dot1" : "Dot3"};
            if (mask == 0) return {main ? "Dot2Light" : "Dot3Light", HeroMotion::Stand, StageLightKind::Steady};
            // A passed sub-stage gets an empty timeline, which makes createDot hide it.
            return {main ? format("Dot2Star%d", stars) : ""};
        case DotState::Appearing:
            if (!unlocked) return {main ? "Dot1App" : "Dot3App"};
            if (mask == 0) return {main ? "Dot2App" : "Dot4App", HeroMotion::Appear};
            return {main ? format("Dot2App%d", stars) : ""};
        case DotState::JustPassed: return {main ? format("Dot2Star%d", stars) : "Dot4Disapp", HeroMotion::Leave};
        case DotState::NewlyReached:
            return {main ? "Dot1To2" : "Dot3To4", HeroMotion::Appear, StageLightKind::Appearing};
    }
    return {};
}

// Without a delay the work runs inside the call, so a settled dot has its final look before it is
// returned.
void afterDelay(Node& owner, double delay, std::function<void()> work) {
    if (delay > 0) {
        owner.after(delay, std::move(work));
    } else {
        work();
    }
}

void addLight(Node& dot, StageLightKind kind, bool main) {
    // Depth -1 puts the light behind the dot.
    Node& light = dot.add(CreateStageLight(kind, main ? StageLightSize::Main : StageLightSize::Sub), -1);
    if (main) return;
    // Scaling the light also shrinks its badge, which CreateStageLight has enlarged to compensate:
    // 0.45 * 2.2 = 0.99, almost full size.
    light.setScale(subLightScale);
    light.setY(light.position().y - subLightDrop);
}

/// Empty for a class without a figure of its own.
std::string heroTimeline(RoleId role, HeroMotion motion) {
    const char* figure = role == RoleId::Warrior  ? "Warrior"
                         : role == RoleId::Mage   ? "Master"
                         : role == RoleId::Archer ? "Archer"
                                                  : nullptr;
    if (!figure) return {};
    // Standing adds no suffix: a mage gives "Master" when standing, "MasterApp" when appearing and
    // "MasterDisapp" when leaving.
    return format("%s%s", figure, motion == HeroMotion::Appear ? "App" : motion == HeroMotion::Leave ? "Disapp" : "");
}

bool heroNeedsHint() {
    const CastleUid frontier = kivDocInfo->GetCastleLastUid(CastleCatalog::Normal);
    return frontier >= firstHintedStage && frontier <= lastHintedStage && globals.DefaultMapId == 1 &&
           !globals.IsInGuide;
}

}  // namespace

NodePtr createDot(CastleUid castle, CastleCatalog catalog, int number, CastleDotDetail detail, DotState state,
                  double delay) {
    const bool main = detail == CastleDotDetail::Main;
    const bool elite = catalog == CastleCatalog::Elite;
    // Elite stars are those of difficulty 0, whichever difficulty is currently chosen.
    const CastleStarMask mask =
        elite ? kivDocInfo->GetCastleCompleteEliteStar(castle, 0) : kivDocInfo->GetCastleCompleteStar(castle);
    const DotLook look = lookOf(state, main, kivDocInfo->GetCastleUnLockInfo(castle) > 0, mask);

    auto dot = makeNode<Layout>("MapOutAreaDot");
    dot->label("stageTxt").setText(number);
    dot->node("EliteDot").setVisible(main && elite);
    // Returns before the hero and light are added, so a hidden dot has neither.
    if (look.timeline.empty()) {
        dot->hide();
        return dot;
    }
    if (look.hero) {
        const double heroDelay = look.hero == HeroMotion::Appear ? heroArrivalDelay : 0;
        Node& hero =
            dot->add(CreateMapOutAreaOne(kivPlayerInfo->getCurrentPlayerRole(), heroDelay, *look.hero, castle), 1);
        hero.setY(hero.position().y + (main ? heroLift : -heroLift));
    }
    // Shows the locked look until the opening starts. For a new main stage, Dot1 plays at 0 s,
    // Dot1To2 and the light start at 0.5 s, and the hero appears at 1 s.
    if (state == DotState::NewlyReached) dot->play(main ? "Dot1" : "Dot3");

    const double wait = state == DotState::NewlyReached ? openingDelay : state == DotState::Appearing ? delay : 0;
    // The look is copied because the locals are gone when a delayed call runs. The dot is held by
    // bare reference, so the timer is started on the dot itself.
    afterDelay(*dot, wait, [&self = *dot, look, main] {
        self.play(look.timeline);
        if (look.light) addLight(self, *look.light, main);
    });
    return dot;
}

NodePtr CreateMapOutAreaOne(RoleId role, double delay, HeroMotion motion, CastleUid castle) {
    auto hero = makeNode<Layout>("MapOutAreaOne");
    hero->button("btn").setTag(castle);
    // A leaving hero can't be pressed, so its stage isn't opened from a figure that is fading out.
    hero->button("btn").setEnabled(motion != HeroMotion::Leave);
    hero->bind("pressedBtn", [castle] {
        guidedPress(mapMaskTag);
        openCampaignStage(castle, TappedFrom::Hero);
    });
    // The hint is decided after the delay, by the guide state and frontier of that moment. A role
    // without a figure plays no timeline but can still show the hint.
    afterDelay(*hero, delay, [&self = *hero, role, motion] {
        if (const std::string timeline = heroTimeline(role, motion); !timeline.empty()) self.play(timeline);
        // A hint on the hero that leaves a passed stage would stay behind on that stage.
        const bool hint = motion != HeroMotion::Leave && heroNeedsHint();
        self.node("nodeGuide").setVisible(hint);
        if (hint) self.node("nodeGuide").setChild(CreateUnForcedGuideLayer(), UnderControlLayerZ);
    });
    return hero;
}

NodePtr CreateStageLight(StageLightKind kind, StageLightSize size) {
    auto light = makeNode<Layout>("MapOutAreaOne2");
    light->play(kind == StageLightKind::Appearing ? "App" : "Normal");
    // The badge is optional: a layout without this node simply gets none.
    if (Node* holder = light->find("nodeNew")) {
        Node& badge = holder->setChild(CreateMapOutNew());
        if (size == StageLightSize::Sub) badge.setScale(subBadgeScale);
    }
    return light;
}

NodePtr CreateMapOutNew() {
    auto badge = makeNode<Layout>("MapOutNew");
    badge->play("normal");
    return badge;
}

}  // namespace kiv
