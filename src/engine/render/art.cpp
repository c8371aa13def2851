/*
 * Turns JSON entries of a catalogue into pictures made of layers: boxes, SVG files, emoji and
 * lettering. A request goes from `picture` to `find`, which answers from `pictures_` or has
 * `entryOf` fetch the entry and `build` assemble it. `build` and `buildContent` call each other
 * for nested parts and for entries modelled on others, and an `Error` thrown on the way is caught
 * in `find`. Images are kept apart in `images_`, so that pictures showing the same source share
 * one.
 */
#include "engine/render/art.h"

#include <pugixml.hpp>

#include <tuple>
#include <utility>

#include "engine/base/log.h"
#include "engine/layout/text_library.h"
#include "engine/platform/files.h"
#include "engine/render/text_flow.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

constexpr std::string_view emojiPrefix = "emoji:";
// Stands for an emoji, which brings no size; an SVG file's width and height replace it.
constexpr Size emojiSize{32, 32};

// Equal content gives equal ids, but only within one run of the program: the standard promises no
// more of `std::hash`.
std::uint64_t idOf(std::string_view content) { return std::hash<std::string_view>()(content); }

Color colorOf(const Json& value) {
    const auto color = parseColor(value.asString());
    if (!color) throw Error(format("%s is not a colour", value.dump()));
    return *color;
}

// 24 gives 24 by 24, [24, 16] gives 24 by 16.
Size sizeOf(const Json& value) {
    if (value.isNumber()) return {value.asFloat(), value.asFloat()};
    return {value.at(0).asFloat(), value.at(1).asFloat()};
}

// What the entry leaves out stays as it was in the box, so an entry that is like another changes
// only what it names. A single fill colour serves for both top and bottom.
void restyle(BoxStyle& box, const Json& entry) {
    if (const Json& fill = entry["fill"]; !fill.isNull()) {
        box.top = colorOf(fill.isArray() ? fill.at(0) : fill);
        box.bottom = fill.isArray() ? colorOf(fill.at(1)) : box.top;
    }
    if (entry.has("edge")) box.edge = colorOf(entry["edge"]);
    box.edgeWidth = entry["edgeWidth"].asFloat(box.edgeWidth);
    box.radius = entry["radius"].asFloat(box.radius);
}

std::shared_ptr<const TextFlow> lettering(const Json& entry) {
    auto flow = std::make_shared<TextFlow>();
    const Json& outline = entry["outline"];
    // An outline is a width or a colour: without one the width is 0, and a colour falls back on
    // width 1.
    TextStyle style{
        .size = entry["font"].asFloat(11), .bold = true, .outline = outline.asFloat(outline.isNull() ? 0 : 1)};
    if (outline.isString()) style.outlineColor = colorOf(outline);
    flow->runs.push_back({resolveText(entry["text"].asString()), style});
    flow->typeset(0, Align::Center);
    return flow;
}

Picture::Emitter emitterOf(const Json& emit) {
    return {.rate = emit["rate"].asFloat(),
            .burst = emit["burst"].asInt(),
            .seconds = emit["seconds"].asFloat(emit.has("rate") ? -1 : 0),
            .life = emit["life"].asFloat(1),
            .speed = numbersOf(emit["speed"]),
            .angle = emit["angle"].asFloat(90),
            .spread = emit["spread"].asFloat(),
            .gravity = emit["gravity"].asFloat(),
            .area = sizeOf(emit["area"]),
            .scale = emit.has("scale") ? numbersOf(emit["scale"]) : std::vector{1.0f},
            .additive = emit["additive"].asBool()};
}

}  // namespace

PicturePtr boxPicture(const BoxStyle& style) { return std::make_shared<Picture>(Picture{.layers = {{.box = style}}}); }

PicturePtr bitmapPicture(std::string name, Bitmap bitmap) {
    // The size and the id are taken before the bitmap is moved into the image.
    const Size size{bitmap.width, bitmap.height};
    const auto id = idOf({reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Color)});
    auto image = std::make_shared<Image>(Image{Image::Kind::Pixels, {}, std::move(bitmap), size, id});
    return std::make_shared<Picture>(Picture{std::move(name), size, {{.image = std::move(image)}}});
}

std::shared_ptr<const Image> Art::image(Image::Kind kind, const std::string& source) {
    if (const auto known = images_.find(source); known != images_.end()) return known->second;
    Image image{kind, source, {}, emojiSize};
    if (kind == Image::Kind::Svg) {
        std::tie(image.source, image.size) = files().load("art/" + source, [&source](const std::string& content) {
            pugi::xml_document document;
            document.load_buffer(content.data(), content.size());
            const pugi::xml_node root = document.child("svg");
            const Size size{root.attribute("width").as_float(), root.attribute("height").as_float()};
            // A document without an svg root ends here too, as pugixml reads the attributes of a
            // missing node as 0.
            if (size.empty())
                throw Error(format("art/%s is missing, or is no SVG file with a width and height", source));
            return std::pair(content, size);
        });
    } else if (!runtime().fonts().hasEmoji(source)) {
        throw Error(format("the font has no emoji %s", source));
    }
    // An SVG's source is by now the text of the file, while `images_` goes by its path.
    image.id = idOf(image.source);
    return images_[source] = std::make_shared<Image>(std::move(image));
}

std::optional<Json> Art::entryOf(std::string_view name) {
    if (name.ends_with(".png")) name.remove_suffix(4);
    // An emoji needs no catalogue entry: one is made up here, so "emoji:" names also work in
    // "like".
    if (name.starts_with(emojiPrefix)) return Json().set("emoji", std::string(name.substr(emojiPrefix.size())));
    return catalogue_.find(name);
}

Picture Art::buildContent(const Json& entry, int depth) {
    Picture picture;
    if (entry.has("like")) {
        const auto other = entryOf(entry["like"].asString());
        // Entries reach one another only through "like", so this check ends a ring of them. The
        // depth counts nested layers as well.
        if (!other || depth > 16)
            throw Error(format("it is like \"%s\", which is no picture", entry["like"].asString()));
        picture = build(*other, depth + 1);
        for (Picture::Layer& layer : picture.layers) {
            if (layer.box) restyle(*layer.box, entry);
        }
    } else if (entry.has("fill") || entry.has("edge")) {
        restyle(picture.layers.emplace_back().box.emplace(), entry);
    }
    if (const bool emoji = entry.has("emoji"); emoji || entry.has("svg")) {
        auto drawn = image(emoji ? Image::Kind::Emoji : Image::Kind::Svg, entry[emoji ? "emoji" : "svg"].asString());
        picture.size = drawn->size;
        picture.layers.push_back({.image = std::move(drawn), .slice = entry["slice"].asFloat()});
    }
    if (entry.has("text")) {
        picture.layers.push_back({.lettering = lettering(entry)});
        // Lettering sets the size only where nothing has yet, whereas an image above replaces even
        // an inherited one.
        if (picture.size.empty()) picture.size = picture.layers.back().lettering->size();
    }
    return picture;
}

Picture Art::build(const Json& entry, int depth) {
    Picture picture = buildContent(entry, depth);
    // Must come before the parts, whose extents are shares of this size.
    if (entry.has("size")) picture.size = sizeOf(entry["size"]);
    for (const Json& partEntry : entry["layers"].items()) {
        Picture part = build(partEntry, depth + 1);
        if (picture.size.empty()) picture.size = part.size;
        for (Picture::Layer& layer : part.layers) {
            // A part 16 wide in a picture 64 wide has its extents multiplied by 0.25. A part that
            // states no size keeps its extents, and so spans the same share of the whole picture.
            if (partEntry.has("size") && !picture.size.empty()) {
                layer.extent = {layer.extent.x * part.size.width / picture.size.width,
                                layer.extent.y * part.size.height / picture.size.height};
            }
            picture.layers.push_back(std::move(layer));
        }
    }

    Color tint = entry.has("color") ? colorOf(entry["color"]) : Color{};
    // Worked out before the loop, which reuses `tint.a` for each layer. Opacity multiplies down
    // the nesting: 128 with an opaque colour turns a layer's alpha of 200 into 100.
    const float opacity = std::clamp(entry["opacity"].asFloat(255), 0.0f, 255.0f) / 255 * tint.a / 255;
    const float scale = entry["scale"].asFloat(1);
    const float rotation = entry["rotation"].asFloat();
    for (Picture::Layer& layer : picture.layers) {
        tint.a = static_cast<std::uint8_t>(layer.tint.a * opacity);
        // A colour replaces the layer's own, except for the alpha, which is always the product.
        layer.tint = entry.has("color") ? tint : Color{layer.tint.r, layer.tint.g, layer.tint.b, tint.a};
        layer.grey |= entry["grey"].asBool();
        layer.scale *= scale;
        layer.rotation += rotation;
        // The layer's offset is scaled and turned about the picture's origin, then moved by x and
        // y, which are not scaled themselves: 10 across at scale 2 with x 5 and no rotation gives
        // 25.
        layer.offset = Transform::turned({0, 0, rotation}).flat(layer.offset * scale) +
                       Vec2(entry["x"].asFloat(), entry["y"].asFloat());
    }
    if (entry.has("emit")) picture.emitter = emitterOf(entry["emit"]);
    return picture;
}

PicturePtr Art::find(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    const auto entry = entryOf(name);
    if (!entry) return nullptr;
    try {
        auto picture = std::make_shared<Picture>(build(*entry, 0));
        // The name is kept as asked for, so "a" and "a.png" are two pictures, though they share
        // their images.
        picture->name = name;
        return pictures_[picture->name] = picture;
    } catch (const Error& error) {
        logWarning("The picture \"%s\" is bad: %s", name, error.what());
        return nullptr;
    }
}

PicturePtr Art::picture(std::string_view name) {
    if (name.empty()) return nullptr;
    if (PicturePtr found = find(name)) return found;
    // Each node that shows it asks again.
    if (missing_.emplace(name).second) logWarning("There is no picture \"%s\"", name);
    const Color magenta = rgb(0xff00ff);
    return std::make_shared<Picture>(Picture{std::string(name), {16, 16}, {{.box = BoxStyle{magenta, magenta}}}});
}

// Pictures already handed out live on through their shared pointers. Names found missing are
// warned of afresh.
void Art::purge() {
    catalogue_.purge();
    pictures_.clear();
    images_.clear();
    missing_.clear();
}

}  // namespace kiv
