// Sizes and places the nodes of a layout, by the rules of docs/layouts.md.

#include "engine/layout/blueprint.h"
#include "engine/render/art.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"

namespace kiv {
namespace {

using Body = Element::Body;
using Flow = Element::Flow;
using Side = Element::Side;
using Extent = std::optional<float>;

// Declared ahead because settling is recursive: rows, grids and scrollers settle their children
// through it.
void settle(Placed& box, Extent width, Extent height);

/// What a length comes to, if the parent's is known or does not matter.
Extent resolve(const std::optional<Length>& length, Extent parent) {
    // Empty means "not known", and the caller falls back on a natural size. A share of an unknown
    // parent is unknown, while plain points need no parent. The result is never negative: "-20" in
    // a parent of 10 gives 0.
    if (!length || (length->share != 0 && !parent)) return std::nullopt;
    return std::max(length->of(parent.value_or(0)), 0.0f);
}

float shareOf(Side side) { return side == Side::Center ? 0.5f : side == Side::End ? 1 : 0; }

// A child with `at` is placed freely even inside a row. A hidden child keeps its room unless it
// collapses.
bool inFlow(const Placed& box) {
    return box.node && !box.element->at && (box.node->visible() || !box.element->collapses);
}

/// Puts the point `within` of the box, given as shares, on a point of the parent.
void place(Placed& box, Vec2 within, Vec2 point) {
    const Vec2 anchor = box.element->body == Body::Point ? Vec2(0.5, 0.5) : box.node->anchor();
    // Worked through: a box of 100 by 40 with a centred anchor, its upper left {0, 1} put on (10,
    // 90), gets the position (10 + 50, 90 - 20) = (60, 70).
    box.home = point + Vec2((anchor.x - within.x) * box.size.width, (anchor.y - within.y) * box.size.height);
    box.node->setPosition(box.home);
}

// For a child that already has a place in a flow or at a side, x and y only shift it from there.
Vec2 offsetOf(const Element& element, Size parent) {
    return {element.x ? element.x->of(parent.width) : 0, element.y ? element.y->of(parent.height) : 0};
}

void placeFreely(Placed& box, Size parent) {
    const Element& element = *box.element;
    // Settling comes first, as place() needs the size, and settleLabel() may choose an anchor that
    // `at` has to replace below.
    settle(box, resolve(element.width, parent.width), resolve(element.height, parent.height));
    if (const auto& at = element.at) {
        // The inset points away from the side: 10 at the top right (1, 1) gives (-10, -10), and on
        // a centred axis it vanishes.
        const Vec2 inward{element.inset * (1 - 2 * at->x), element.inset * (1 - 2 * at->y)};
        // Whatever changes its size later grows away from that side.
        if (element.body == Body::Text && !element.anchor) box.node->setAnchor(*at);
        return place(box, *at, Vec2(parent.width * at->x, parent.height * at->y) + inward + offsetOf(element, parent));
    }
    const Vec2 anchor = element.body == Body::Point ? Vec2(0.5, 0.5) : box.node->anchor();
    // Each axis is decided by itself. A given x puts the node's anchor there; without one, the
    // middle of the box goes to the middle of the parent.
    place(box, {element.x ? anchor.x : 0.5f, element.y ? anchor.y : 0.5f},
          {element.x ? element.x->of(parent.width) : parent.width / 2,
           element.y ? element.y->of(parent.height) : parent.height / 2});
}

// Takes the padding off both ends. An unknown extent stays unknown, and padding wider than the box
// leaves 0.
Extent within(Extent outer, float before, float after) {
    return outer ? Extent(std::max(*outer - before - after, 0.0f)) : std::nullopt;
}

/// A row or a column; "main" is the direction in which it runs.
Size settleLine(Placed& box, Extent width, Extent height) {
    const Element& line = *box.element;
    const Padding& pad = line.padding;
    const bool row = line.flow == Flow::Row;
    const Extent innerWidth = within(width, pad.left, pad.right), innerHeight = within(height, pad.top, pad.bottom);
    const Extent main = row ? innerWidth : innerHeight;
    Extent cross = row ? innerHeight : innerWidth;
    const auto mainOf = [row](const Placed& child) { return row ? child.size.width : child.size.height; };
    const auto crossOf = [row](const Placed& child) { return row ? child.size.height : child.size.width; };
    // Nothing can grow while the main extent is unknown, so fitAll() may read it unchecked for
    // growing children. A written length decides by `fills`; without one, a child grows only in a
    // row and only if its kind fills rows.
    const auto grows = [&](const Element& child) {
        const auto& length = row ? child.width : child.height;
        return main && (length ? length->fills : row && child.fillsRow);
    };
    const auto fit = [&](Placed& child, Extent along) {
        const Element& element = *child.element;
        if (!along) along = resolve(row ? element.width : element.height, main);
        Extent across = resolve(row ? element.height : element.width, cross);
        // In a column that has no width yet this is still empty, so the child first shows its
        // natural width.
        if (!row && !element.width && element.fillsColumn) across = cross;
        settle(child, row ? along : across, row ? across : along);
    };

    std::vector<Placed*> children;
    for (Placed& child : box.children) {
        if (inFlow(child)) children.push_back(&child);
    }
    // The signed count matters: with no children it is -1, which the maximum turns into 0.
    const float gaps = line.gap * std::max<float>(std::ssize(children) - 1, 0);
    // Fixed children are fitted first, then the growing ones share the rest equally. With 300 to
    // fill, gaps of 20 in all, one child of 100 and two growing ones, each of these gets (300 -
    // 120) / 2 = 90.
    const auto fitAll = [&] {
        float used = gaps;
        int growing = 0;
        for (Placed* child : children) {
            if (grows(*child->element)) {
                ++growing;
            } else {
                fit(*child, std::nullopt);
                used += mainOf(*child);
            }
        }
        for (Placed* child : children) {
            if (grows(*child->element)) fit(*child, std::max(*main - used, 0.0f) / growing);
        }
        // Growing children use up the spare room, so nothing is left for `justify` to share out.
        return growing ? std::max(*main, used) : used;
    };
    float used = fitAll();
    if (!cross) {
        // Now that the widest is known, those that depend on it are fitted again.
        cross = 0;
        // A column is always fitted twice here, since its children may take its full width. A row
        // needs it only if some child's height is a share. The second pass uses the cross extent
        // just found and does not measure it again.
        bool dependent = !row;
        for (const Placed* child : children) {
            cross = std::max(*cross, crossOf(*child));
            dependent |= child->element->height && child->element->height->share != 0;
        }
        if (dependent) used = fitAll();
    }

    const float length = main.value_or(used);
    const Size size = row ? Size(length + pad.left + pad.right, *cross + pad.top + pad.bottom)
                          : Size(*cross + pad.left + pad.right, length + pad.top + pad.bottom);
    const bool spread = line.justify == Side::Between && children.size() > 1;
    // "Between" adds the spare room to the gaps: a length of 300 with 220 used and three children
    // makes a gap of 10 into 10 + 80 / 2 = 50. A single child stays at the start.
    const float gap = line.gap + (spread ? (length - used) / (children.size() - 1) : 0);
    float at = (length - used) * shareOf(line.justify);
    for (Placed* child : children) {
        const float side = (*cross - crossOf(*child)) * shareOf(line.align);
        // Heights count upwards while a column runs downwards, so the way along is taken off the
        // top.
        const Vec2 corner{pad.left + (row ? at : side), size.height - pad.top - (row ? side : at)};
        place(*child, {0, 1}, corner + offsetOf(*child->element, size));
        at += mainOf(*child) + gap;
    }
    return size;
}

Size settleGrid(Placed& box, Extent width, Extent height) {
    const Element& grid = *box.element;
    const Padding& pad = grid.padding;
    const Extent inner = within(width, pad.left, pad.right);
    // The gaps come off before dividing: 320 wide with four columns and a gap of 10 gives (320 -
    // 30) / 4 = 72.5 for each.
    const Extent shared = inner ? Extent((*inner - grid.gap * (grid.columns - 1)) / grid.columns) : std::nullopt;
    std::vector<Placed*> children;
    Size cell{shared.value_or(0), 0};
    for (Placed& child : box.children) {
        if (!inFlow(child)) continue;
        const Element& element = *child.element;
        // Rows have no height yet, so a height given as a share cannot be resolved and counts as
        // unset.
        settle(child, !element.width && element.fillsColumn ? shared : resolve(element.width, shared),
               resolve(element.height, {}));
        // All cells are alike: the tallest child sets the height of every row and, if the grid has
        // no width, the widest child sets the columns.
        cell = {shared.value_or(std::max(cell.width, child.size.width)), std::max(cell.height, child.size.height)};
        children.push_back(&child);
    }
    // Rounds up: seven children in three columns need (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(children.size()) + grid.columns - 1) / grid.columns;
    const Size size{width.value_or((cell.width + grid.gap) * grid.columns - grid.gap + pad.left + pad.right),
                    height.value_or(std::max((cell.height + grid.gap) * rows - grid.gap, 0.0f) + pad.top + pad.bottom)};
    for (int index = 0; Placed * child : children) {
        const int row = index / grid.columns, column = index++ % grid.columns;
        const Vec2 center{pad.left + column * (cell.width + grid.gap) + cell.width / 2,
                          size.height - pad.top - row * (cell.height + grid.gap) - cell.height / 2};
        place(*child, {0.5, 0.5}, center + offsetOf(*child->element, size));
    }
    return size;
}

void settleLabel(Placed& box, Extent width, Extent height) {
    auto& label = static_cast<Label&>(*box.node);
    const Element& element = *box.element;
    // Without a set width the anchor follows the text's alignment, so words that change later grow
    // away from that side.
    if (!element.anchor) label.setAnchor({width ? 0.5f : raw(label.align()) / 2.0f, 0.5f});
    // With no width the label measures itself, and the result is read back below. With a width,
    // the height comes from the number of lines unless one is given.
    label.setSize(width ? Size(*width, height.value_or(element.lines * lineHeight(label.style().size))) : Size());
    box.size = label.size();
}

/// The content is as large as the children, and at least as large as the view.
void settleScroller(Placed& box) {
    auto& view = static_cast<ScrollView&>(*box.node);
    // Only a vertical view hands its width to its children; one that scrolls sideways lets them be
    // as wide as they like.
    const Extent width = view.direction() == Direction::Vertical ? Extent(box.size.width) : std::nullopt;
    Size content = box.size;
    for (Placed& child : box.children) {
        if (!child.node) continue;
        const Element& element = *child.element;
        settle(child, !element.width && element.fillsColumn ? width : resolve(element.width, box.size.width),
               resolve(element.height, box.size.height));
        content = {std::max(content.width, child.size.width), std::max(content.height, child.size.height)};
    }
    // A list places its own children, but they had to be settled first so that it finds their
    // sizes.
    if (auto* list = dynamic_cast<ListView*>(&view)) return list->arrange();
    if (box.children.empty()) return;
    view.setContentSize(content);
    for (Placed& child : box.children) {
        if (!child.node) continue;
        const Element& element = *child.element;
        // Placing freely settles the child again, now against the whole content and not the view.
        // A child without any place goes to the upper left, where reading starts.
        element.at || element.x || element.y ? placeFreely(child, content) : place(child, {0, 1}, {0, content.height});
    }
}

Size naturalSize(const Placed& box, Extent width, Extent height) {
    const auto* sprite = dynamic_cast<const Sprite*>(box.node.get());
    const bool keepsOwn = box.element->body == Body::Own || (box.element->body == Body::Box && !sprite);
    // A sprite goes by its picture and not by its node, which may still hold a size from an
    // earlier pass.
    const Size own = keepsOwn ? box.node->size() : sprite && sprite->picture() ? sprite->picture()->size : Size();
    return {width.value_or(own.width), height.value_or(own.height)};
}

// Settles a box before the children that depend on its size. It may run more than once on the same
// box, as fitAll() repeats its pass, so the last call must overwrite what earlier ones set.
void settle(Placed& box, Extent width, Extent height) {
    const Element& element = *box.element;
    if (element.body == Body::Text) {
        settleLabel(box, width, height);
    } else {
        box.size = element.flow == Flow::Free   ? naturalSize(box, width, height)
                   : element.flow == Flow::Grid ? settleGrid(box, width, height)
                                                : settleLine(box, width, height);
        // A sprite that is given no size keeps following its picture.
        const bool sized = width || height || element.flow != Flow::Free;
        // Points and included layouts are left out: their nodes keep the size they have.
        if (sized && (element.body == Body::Box || element.body == Body::Scroller)) box.node->setSize(box.size);
    }
    if (element.body == Body::Scroller) return settleScroller(box);

    for (Placed& child : box.children) {
        // Rows and grids have placed their flowing children by now. What remains are those with
        // `at` and the hidden ones that collapse.
        if (!child.node || (element.flow != Flow::Free && inFlow(child))) continue;
        placeFreely(child, box.size);
        // A slot is a point at the centre of its room.
        if (element.body == Body::Point) child.node->setPosition(child.home = child.home - box.size.center());
    }
}

}  // namespace

// The canvas stands in for the parent. A root without a width or height is as large as its content
// or its node makes it.
void settleLayout(Placed& root) {
    settle(root, resolve(root.element->width, canvasSize.width), resolve(root.element->height, canvasSize.height));
}

}  // namespace kiv
