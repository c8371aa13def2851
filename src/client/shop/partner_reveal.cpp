/*
 * Builds the scene that presents a won partner with its model, name, stars and effects, and with
 * the pieces of a card that was broken up. The layout gives its nodes the masks of two cameras,
 * which the scene then adds by the same constants, so both places must change together. The first
 * finished tap leaves the scene.
 */
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int effectCamera = 2;
constexpr int modelCamera = 1;
constexpr int mostStars = 5;
constexpr float modelTilt = 80;
/// The stars spread from the middle, so an even number of them is half a step off centre.
constexpr float halfStarStep = 9.5f;
constexpr double pieceDelay = 1.8;

NodePtr CreateSummonPartnerLight() {
    auto light = makeNode<Layout>("SummonPartnerLight");
    light->play("open");
    return light;
}

/// Presents a partner that the player has just won, until the first tap.
class PartnerReveal final : public Layout {
public:
    PartnerReveal(ItemId item, bool fromPieces, bool decomposed) : Layout("SummonPartner") {
        playSound("UI_huobanzhengka");
        // The item is not itself the card: the `y` of its effect pair is the card's key, and the
        // name, stars and partner are all looked up by that key.
        const CardKeyUid card(kivDocInfo->GetItemEffectTypeandValue(item).y);

        node("sprBall").setCameraMask(userCameraMask(effectCamera));
        Sprite& effect = sprite("nodeEffect");
        effect.setScale(3);
        effect.setCameraMask(userCameraMask(effectCamera));
        loopCacheAnimation(effect, "duang_ui_a_chouka_1_", 29, 0.1);
        LoadCardModel(node("nodeModel"), card);
        node("nodeModel").setCameraMask(userCameraMask(modelCamera));
        node("nodeModel").setRotation3D({modelTilt, 0, 0});

        showStars(std::min(mostStars, kivDocInfo->GetCardStar(card)));
        label("cardName").setText(kivDocInfo->GetCardName(card));
        // An item made from pieces keeps the normal timeline even when `decomposed` is set.
        if (decomposed && !fromPieces) {
            showPieces(kivDocInfo->GetPartnerId(card));
        } else {
            play("normal");
        }
        node("nodeLight").add(CreateSummonPartnerLight());

        tap_ = onTouch({.ended = [this, fromPieces](const Touch&) {
            // Cancelled before leaving, so that a second tap cannot pop a further scene.
            tap_.cancel();
            if (fromPieces) {
                goToPage(PageId::PartnerTeam);
            } else {
                director().popScene();
            }
        }});
    }

private:
    void showStars(int count) {
        for (int number = 1; number <= count; ++number) {
            Node& star = node(format("star%d", number));
            star.show();
            // With 4 stars each one shown moves 9.5 to the right; with 3 none moves. The step is
            // added to the present position, so a second call on the same layout would shift them
            // again.
            if (count % 2 == 0) star.setX(star.position().x + halfStarStep);
        }
    }

    void showPieces(PartnerId partner) {
        // The icon and the number are filled in at once, ahead of the timeline that starts 1.8
        // seconds later.
        after(pieceDelay, [this] { play("piece"); });
        node("pieceIcon").add(CreateDropIcon(descriptorOf(kivDocInfo->GetPartnerPieceId(partner)))).setScale(0.6f);
        label("pieceNum").setText(kivDocInfo->GetPartnerPieceNum(partner));
    }

    Ticket tap_;
};

}  // namespace

ScenePtr createSummonPartnerScene(ItemId item, bool fromPieces, bool decomposed) {
    ScenePtr scene = makeNode<Scene>();
    scene->add(makeNode<PartnerReveal>(item, fromPieces, decomposed));
    addCamera(*scene, effectCamera, 10);
    addCamera(*scene, modelCamera, 100);
    return scene;
}

}  // namespace kiv
