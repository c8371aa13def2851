/*
 * Shows the models of heroes, partners, bosses, chests and emblems, one widget for each model.
 * showFigure puts a single model on a stand of fixed size, and showFamily repeats that for the
 * numbered members of a family. The samples only choose names, room and scale, and leave the
 * Driver unused because models are created directly by name.
 */
#include "driver/registry.h"

namespace kiv {
namespace {

void showFigure(const std::string& name, Size room, float scale) {
    auto stand = makeNode<Node>();
    stand->setSize(room);
    // The stand takes the model over and hands back a reference. The reference is used only before
    // the stand is moved into showWidget.
    Model& model = stand->add(Model::create(name));
    // Emblems are placed at half the height, the others at the bottom edge. A hero in a room of 92
    // by 150 lands at (46, 0), an emblem in 52 by 64 at (26, 32).
    model.setPosition({room.width / 2, name.starts_with("emblem") ? room.height / 2 : 0});
    model.setScale(scale);
    model.setRotation3D({10, -22, 0});
    showWidget(std::move(stand));
}

// Members count from 1 up to and including count, so "boss" with 12 asks for boss_1 to boss_12.
void showFamily(std::string_view family, int count, Size room, float scale) {
    for (int member = 1; member <= count; ++member) showFigure(format("%s_%d", family, member), room, scale);
}

const ScreenSamples samples("figures", {
                                           {"Heroes",
                                            [](Driver&) {
                                                for (const char* hero : {"hero_warrior", "hero_mage", "hero_archer"})
                                                    showFigure(hero, {92, 150}, 6);
                                                // Builds names such as hero_mage_weapon_1, so three
                                                // weapons follow the three heroes.
                                                for (const char* hero : {"warrior", "mage", "archer"})
                                                    showFigure(format("hero_%s_weapon_1", hero), {92, 150}, 6);
                                            }},
                                           {"Partners",
                                            [](Driver&) {
                                                showFamily("partner", 28, {66, 68}, 3.5f);
                                            }},
                                           {"Bosses",
                                            [](Driver&) {
                                                showFamily("boss", 12, {92, 110}, 4.4f);
                                            }},
                                           {"ChestsAndEmblems",
                                            [](Driver&) {
                                                showFamily("chest", 7, {66, 70}, 4.4f);
                                                showFamily("emblem", 15, {52, 64}, 4.4f);
                                            }},
                                       });

}  // namespace
}  // namespace kiv
