/*
 * Builds jointed figures from catalogue text and works out where their bones stand at a moment of
 * an animation. A lookup first tries the figures already at hand; failing that, it merges the
 * named entry with those it builds on, then turns the merged text into bones, faces and motions.
 * Bones are read first, because boxes and motion tracks find theirs by name. Posing then reads
 * only the finished figure: it picks the motion in force, samples its tracks and chains the bones
 * from parent to child.
 */
#include "engine/render/figure.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv {
namespace {

Vec3 vec3Of(const Json& list) { return {list.at(0).asFloat(), list.at(1).asFloat(), list.at(2).asFloat()}; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A wrong count of numbers throws, but a part that does not parse as a number counts as 0.
Vec3 vec3Of(const std::string& text) {
    const auto numbers = split(text, ",");
    if (numbers.size() != 3) throw Error(format("\"%s\" is not x,y,z", text));
    const auto at = [&](int i) { return static_cast<float>(parseNumber(numbers[i]).value_or(0)); };
    return {at(0), at(1), at(2)};
}

/// Lists are joined, objects laid over one another, scales multiplied, and anything else replaced.
void layOver(Json& base, const Json& entry) {
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const std::string& key = entry.keys()[i];
        Json value = entry.at(i);
        if (key == "scale") value = value.asNumber(1) * base[key].asNumber(1);
        // Objects are joined one level deep: a value under a key that both hold is replaced, not
        // merged further. "motions" is replaced as a whole, so an entry that names its own keeps
        // none of the base's.
        if (key == "boxes" || (value.isObject() && key != "motions")) {
            Json joined = base[key];
            for (std::size_t j = 0; j < value.size(); ++j)
                value.isArray() ? joined.push(value.at(j)) : joined.set(value.keys()[j], value.at(j));
            value = std::move(joined);
        }
        base.set(key, std::move(value));
    }
}

/// "bone x,y,z width,height,depth colour", then any of "pair", "glow", "taper=0.5" and "turn=x,y,z".
void addBox(Figure& figure, const std::string& line, const Json& colors) {
    const std::vector<std::string> words = split(line, " ");
    if (words.size() < 4) throw Error(format("the box \"%s\" is incomplete", line));
    // What follows the name in the first extra word that starts with it: "0.5" for "taper=0.5",
    // and an empty but present string for "pair". Nothing if there is no such word.
    const auto option = [&](std::string_view name) -> std::optional<std::string> {
        const auto found =
            std::find_if(words.begin() + 4, words.end(), [&](const auto& word) { return word.starts_with(name); });
        return found == words.end() ? std::nullopt : std::optional(found->substr(name.size()));
    };
    // The figure's own colour names come first; a word not among them must be a colour itself.
    const auto color = parseColor(colors.has(words[3]) ? colors[words[3]].asString() : words[3]);
    if (!color) throw Error(format("\"%s\" is not a colour", words[3]));
    const Vec3 half = vec3Of(words[2]) * 0.5f;
    const auto taper = static_cast<float>(parseNumber(option("taper=").value_or("")).value_or(1));
    Transform place = Transform::turned(vec3Of(option("turn=").value_or("0,0,0")));
    place.origin = vec3Of(words[1]);

    // Corner i is at +x if bit 0 is set, +y for bit 1 and +z for bit 2.
    constexpr std::array<std::array<int, 4>, 6> sides{
        {{4, 5, 7, 6}, {1, 0, 2, 3}, {5, 1, 3, 7}, {0, 4, 6, 2}, {6, 7, 3, 2}, {0, 1, 5, 4}}};
    // The second pass makes the other half of a pair: the same box with x negated, on the bone
    // whose name has "Right" for "Left". A bone without "Left" in its name carries both boxes.
    for (const bool mirrored : {false, true}) {
        if (mirrored && !option("pair")) break;
        const int bone = figure.boneIndex(mirrored ? replaceAll(words[0], "Left", "Right") : words[0]);
        if (bone < 0) throw Error(format("there is no bone \"%s\"", words[0]));
        for (const auto& side : sides) {
            Figure::Face face{.bone = bone, .color = *color, .glows = option("glow").has_value()};
            for (int i = 0; i < 4; ++i) {
                // Negating x turns a face inside out, so the mirrored box takes its corners in
                // reverse, which keeps the normal computed below pointing outwards.
                const int corner = side[mirrored ? 3 - i : i];
                // Narrows the +y end alone, in x and z: with taper=0.5 a box 4 wide at the bottom
                // is 2 wide at the top.
                const float girth = corner & 2 ? taper : 1;
                face.corners[i] = place.point({(corner & 1 ? half.x : -half.x) * girth, corner & 2 ? half.y : -half.y,
                                               (corner & 4 ? half.z : -half.z) * girth});
                if (mirrored) face.corners[i].x *= -1;
            }
            // The diagonals serve rather than two edges, since an upright side that taper=0
            // narrows to a triangle has an edge of no length but still two diagonals.
            face.normal = cross(face.corners[2] - face.corners[0], face.corners[3] - face.corners[1]).unit();
            figure.faces.push_back(face);
        }
    }
}

/// Tracks are named like "head.x" for a turn and "root.dy" for a shift. One for a bone that is missing is skipped.
Figure::Motion motionOf(const Figure& figure, const Json& tracks) {
    constexpr std::array<std::string_view, 6> channels{"x", "y", "z", "dx", "dy", "dz"};
    Figure::Motion motion{.repeats = tracks["repeats"].asBool()};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto name = split(tracks.keys()[i], ".");
        const auto channel = std::ranges::find(channels, name.back());
        const int bone = figure.boneIndex(name.front());
        // The "repeats" entry comes through this loop as well and is dropped here, as it names no
        // channel.
        if (bone < 0 || channel == channels.end()) continue;
        motion.tracks.push_back({bone, static_cast<int>(channel - channels.begin()), numbersOf(tracks.at(i))});
    }
    return motion;
}

Figure figureOf(std::string_view name, const Json& entry) {
    Figure figure{.name = std::string(name),
                  .scale = entry["scale"].asFloat(1),
                  .turn = vec3Of(entry["turn"]),
                  .lift = vec3Of(entry["lift"])};
    const Json& bones = entry["bones"];
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // "parent x,y,z", and perhaps a resting turn.
        const auto words = split(bones.at(i).asString(), " ");
        if (words.size() < 2) throw Error(format("the bone \"%s\" has no place", bones.keys()[i]));
        // The parent is sought among the bones read so far, so its index is always lower than the
        // child's, as pose() needs. An unknown name, or one that comes later, gives -1 and hangs
        // the bone from the root.
        figure.bones.push_back({bones.keys()[i], figure.boneIndex(words[0]), vec3Of(words[1]),
                                words.size() > 2 ? vec3Of(words[2]) : Vec3{}});
    }
    for (const Json& box : entry["boxes"].items()) addBox(figure, box.asString(), entry["colors"]);
    const Json& motions = entry["motions"];
    for (std::size_t i = 0; i < motions.size(); ++i) {
        // The key is the motion's first frame and the value its name in "moves". A key that is no
        // whole number counts as frame 0.
        const auto first = static_cast<int>(parseWhole(motions.keys()[i]).value_or(0));
        figure.motions[first] = motionOf(figure, entry["moves"][motions.at(i).asString()]);
    }
    return figure;
}

/// The length of a repeating motion's cycle, and of the last motion of a figure.
constexpr float cycleFrames = 60;

/// Slows into each key at which the direction changes, and runs evenly through the others.
float smoothlyAlong(const std::vector<float>& keys, float share) {
    if (keys.size() < 3) return alongKeys(keys, share);
    const float place = share * (keys.size() - 1);
    // With 5 keys a share of 0.6 is place 2.4: interval 2, 0.4 of the way along. The upper bound
    // keeps a share of 1 in the last interval, at its end, instead of reading past the keys.
    const int i = std::clamp(static_cast<int>(place), 0, static_cast<int>(keys.size()) - 2);
    const auto slope = [&](int k) {
        if (k == 0 || k + 1 == std::ssize(keys)) return 0.0f;
        const float before = keys[k] - keys[k - 1], after = keys[k + 1] - keys[k];
        // The harmonic mean of the rises on either side: 1 and 3 give 1.5, equal rises give that
        // same rise. It is at most twice the smaller one, which keeps the curve from swinging past
        // its keys.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const float t = place - i, rise = keys[i + 1] - keys[i];
    // A cubic that meets both keys exactly. Neighbouring intervals use the same slope at the key
    // they share, so the speed does not jump there.
    return keys[i] + rise * t * t * (3 - 2 * t) + slope(i) * t * (1 - t) * (1 - t) - slope(i + 1) * t * t * (1 - t);
}

}  // namespace

int Figure::boneIndex(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<Transform> Figure::pose(int firstFrame, int lastFrame, float share) const {
    std::vector<std::array<float, 6>> joints(bones.size());
    const float frame = firstFrame + share * static_cast<float>(lastFrame - firstFrame);
    // The motion in force is the last that starts at or before the frame, rounded down. Before the
    // first motion the joints stay at zero, which is the resting pose.
    if (auto after = motions.upper_bound(static_cast<int>(std::floor(frame))); after != motions.begin()) {
        const auto& [start, motion] = *std::prev(after);
        // A motion lasts until the next one begins; the last lasts one cycle.
        const float span = after == motions.end() ? cycleFrames : static_cast<float>(after->first - start);
        const float into = frame - static_cast<float>(start);
        float along = 0;
        if (motion.repeats) {
            // The cycle is stretched or squeezed to fit the span a whole number of times: 130
            // frames hold two cycles of 65, and 20 frames hold one of 20.
            const float cycle = span / std::max(1.0f, std::round(span / cycleFrames));
            along = std::fmod(into / cycle, 1.0f);
        } else {
            // The last key falls on the motion's last frame: one of 40 frames reaches it at 39 and
            // holds it until the next begins. The lower bound of 1 avoids dividing by zero for a
            // motion of a single frame.
            along = std::clamp(into / std::max(span - 1, 1.0f), 0.0f, 1.0f);
        }
        for (const Track& track : motion.tracks) joints[track.bone][track.channel] = smoothlyAlong(track.keys, along);
    }
    Transform root = Transform::turned(turn);
    root.origin = lift;
    std::vector<Transform> places;
    places.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& joint = joints[i];
        Transform local = Transform::turned(bones[i].turn + Vec3{joint[0], joint[1], joint[2]});
        local.origin = bones[i].at + Vec3{joint[3], joint[4], joint[5]};
        // The parent's place is already in the list because parents have lower indices.
        places.push_back((bones[i].parent < 0 ? root : places[bones[i].parent]) * local);
    }
    return places;
}

Json Figures::merged(std::string_view name, int depth) {
    const auto entry = catalogue_.find(name);
    // The depth ends entries that refer to each other in a circle, with the same error as an
    // unknown name.
    if (!entry || depth > 16) throw Error(format("there is no figure \"%s\"", name));
    // The order decides who wins: "like" lies at the bottom, the "with" parts go over it in turn,
    // and the entry itself comes last.
    Json result = entry->has("like") ? merged((*entry)["like"].asString(), depth + 1) : Json::object();
    for (const Json& part : (*entry)["with"].items()) layOver(result, merged(part.asString(), depth + 1));
    layOver(result, *entry);
    return result;
}

std::shared_ptr<const Figure> Figures::find(std::string_view name) {
    if (const auto known = figures_.find(name); known != figures_.end()) return known->second;
    if (!catalogue_.find(name)) return nullptr;
    // Shared by all Figures objects, unlike figures_. The catalogue's stamp is part of the key, so
    // a figure kept under another stamp is not found; without a stamp this is neither asked nor
    // filled.
    static ShippedKeeping<Figure> kept;
    const std::optional<std::string>& stamps = catalogue_.stamp();
    const auto stamp = stamps ? std::optional(*stamps + std::string(name)) : std::nullopt;
    if (stamp) {
        if (auto figure = kept.find(*stamp)) return figures_[std::string(name)] = std::move(figure);
    }
    try {
        const std::uint64_t linesBefore = linesLogged();
        auto figure = std::make_shared<const Figure>(figureOf(name, merged(name, 0)));
        // A figure whose building logged something is not kept here, since taking it from here
        // later would skip the building and so the message.
        if (stamp && linesLogged() == linesBefore) kept.keep(*stamp, figure);
        return figures_[std::string(name)] = figure;
    } catch (const Error& error) {
        logWarning("The figure \"%s\" is bad: %s", name, error.what());
        // The failure is not remembered, so the next request builds and logs again.
        return nullptr;
    }
}

void Figures::purge() {
    catalogue_.purge();
    // Figures already handed out live on through their shared pointers.
    figures_.clear();
}

}  // namespace kiv
