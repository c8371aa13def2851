/*
 * Shows the popup in which a reward chest opens and picks a chest's model file from a guild rank.
 * The constructor chooses what to show from the item list and the rank, and add3DModel then runs a
 * timed sequence on the model, which calls burst and addItem in turn. The paths share one flag,
 * animated_: the popup takes touches from the start, but a touch closes it only once the flag is
 * set. Paths that run no animation therefore set it at once, or the popup could not be closed by
 * touch.
 */
#include "client/guild/guild_views.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/request_guard.h"

namespace kiv {
namespace {

constexpr int backCamera = 8;
constexpr int chestCamera = 6;
constexpr int effectCamera = 7;
constexpr float chestScale = 4.5f;
constexpr float chestY = -40;
constexpr float lightY = -25;
constexpr Pair openingFrames{0, 28};
constexpr int burstTag = 101;
constexpr int burstLastFrame = 18;
constexpr double burstFrameSeconds = 1.0 / 15;
constexpr float burstScale = 2;
constexpr int iconZ = 99;
constexpr Pair standInReward{91, 90};  ///< What a chest without an item list holds.

/// A chest for the battle god's place opens and shows the reward; a touch once it shows closes it.
class GuildBox final : public baseView {
public:
    GuildBox(std::optional<std::vector<GuildRewardItem>> items, int rank) : baseView("GuildBox", Place::AsLaidOut) {
        if (Node* back = find("layerBg")) back->setCameraMask(userCameraMask(backCamera));
        guardPopup(*this);
        onTouch({.began = [](const Touch&) { return Claim::Swallow; },
                 .ended =
                     [this](const Touch&) {
                         if (animated_) remove();
                     },
                 .wheel = [](Vec2, Vec2) { return true; }});
        // A missing list and an empty one differ: without a list the fixed reward appears in a
        // dj001 chest whatever the rank, while an empty list shows no chest and the next touch
        // closes the popup.
        if (!items) {
            add3DModel(node("nodeCenter"), "dj001.model", {standInReward.x, standInReward.y, ""});
            return;
        }
        const std::optional<std::string> model = guildChestModel(rank);
        if (!model || items->empty()) {
            animated_ = true;
            return;
        }
        // Rank 1 with two or more items opens two chests, for items 0 and 1. Otherwise one chest
        // opens for the first item, and further items are not shown.
        if (rank == 1 && items->size() >= 2) {
            add3DModel(node("node1"), *model, (*items)[0]);
            add3DModel(node("node2"), *model, (*items)[1]);
        } else {
            add3DModel(node("nodeCenter"), *model, items->front());
        }
    }

private:
    void add3DModel(Node& place, const std::string& file, GuildRewardItem item) {
        place.removeChildren();
        std::unique_ptr<Model> chest = Model::create(file);
        if (!chest) {
            animated_ = true;
            return;
        }
        chest->setRotation3D({0, 0, 0});
        chest->setY(chestY);
        chest->setScale(chestScale);
        chest->setCameraMask(userCameraMask(chestCamera));
        Model& added = place.add(std::move(chest));
        if (!added.animated()) {
            animated_ = true;
            return;
        }
        // The steps below run long after this call returns, so they keep a handle they can test
        // instead of the reference.
        Handle<Node> holder = place;
        // The steps run one after another: the burst 0.1 s after the last frame, the light 1 s
        // later, the icon 0.1 s after that. Only then can a touch close the popup.
        added.run(act::sequence({
            act::playFrames(openingFrames.x, openingFrames.y),
            act::delay(0.1),
            act::call([this, holder] {
                if (holder) burst(*holder);
            }),
            act::delay(1),
            act::call([holder] {
                if (!holder) return;
                NodePtr light = CreateShowBoxLightNode();
                light->setY(lightY);
                light->setCameraMask(userCameraMask(effectCamera));
                holder->add(std::move(light));
            }),
            act::delay(0.1),
            act::call([this, holder, item] {
                if (holder) addItem(item, *holder);
                animated_ = true;
            }),
        }));
    }

    void burst(Node& place) {
        // Removing by tag first means a repeated burst replaces the old flash instead of adding a
        // second one.
        place.removeChildByTag(burstTag);
        const FrameAnimationPtr frames = GetCacheAnimation("duang_uibox_01.plist", "duang_uibox_01_", burstLastFrame);
        if (frames) {
            frames->delay = burstFrameSeconds;
            Sprite& flash = place.add(makeNode<Sprite>(frames->frames.front()), 0, burstTag);
            flash.setAdditive(true);
            flash.setScale(burstScale);
            flash.setCameraMask(userCameraMask(effectCamera));
            flash.run(act::animate(*frames));
        }
        playSound("UI_viplevelup");
    }

    void addItem(const GuildRewardItem& item, Node& place) {
        // The tier table deals in items, so the descriptor is always an item's.
        NodePtr icon = CreateDropIcon(
            itemDescriptor(item.itemId),
            {.count = std::to_string(item.itemNum), .touchable = true, .compareOnTap = true, .glow = true});
        icon->setName("rewardIcon");
        // The icon is added to the popup and not to the holder, so the holder's origin is
        // expressed relative to the popup's. A holder at scene (300, 200) in a popup at (100, 50)
        // gives (200, 150).
        icon->setPosition(place.toScene({}) - toScene({}));
        icon->setCameraMask(userCameraMask(effectCamera));
        add(std::move(icon), iconZ);
    }

    bool animated_ = false;
};

}  // namespace

std::optional<std::string> guildChestModel(int rank) {
    // Ranks 1 to 5 give dj003, 6 to 10 dj002 and 11 upwards dj001; zero and negative ranks have no
    // chest.
    if (rank < 1) return std::nullopt;
    if (rank <= 5) return "dj003.model";
    if (rank <= 10) return "dj002.model";
    return "dj001.model";
}

NodePtr createGuildBox(std::optional<std::vector<GuildRewardItem>> items, int rank) {
    return makeNode<GuildBox>(std::move(items), rank);
}

}  // namespace kiv
