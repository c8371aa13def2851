/*
 * Finds layout files by name and turns each into a blueprint on first request. The blueprint
 * method indexes the files, which also reads the theme, then parses, expands and builds the file,
 * calling itself for the layouts it includes. Results are held by the library until purge, and
 * also in process-wide stores keyed by file stamps. A parse that logged a line stays out of those
 * stores, so its warning is not silenced for later libraries.
 */
#include "engine/layout/layout_library.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv {
namespace {

// Gathers the names a timeline may use, at any depth. Layout::State::build enters the same three
// kinds of name, so the two must stay in step.
void collectTargets(const Element& element, std::set<std::string>& targets) {
    targets.insert(element.outlets.begin(), element.outlets.end());
    targets.insert({element.name, element.titleOutlet});
    for (const Element& child : element.children) collectTargets(child, targets);
}

template <class Visit>
void forEachInclude(const Element& element, const Visit& visit) {
    if (!element.included.empty()) visit(element.included);
    for (const Element& child : element.children) forEachInclude(child, visit);
}

// Created on first use and shared by all libraries in the process, as is the store of blueprints
// below.
ShippedKeeping<Theme>& themesKept() {
    static ShippedKeeping<Theme> kept;
    return kept;
}

ShippedKeeping<Blueprint>& blueprintsKept() {
    static ShippedKeeping<Blueprint> kept;
    return kept;
}

// Without a slash, rfind gives npos and the start wraps to 0. The 4 is the length of ".xml":
// "layouts/menu/shop.xml" has 21 characters and starts at 13, which leaves 4, "shop".
std::string nameOf(const std::string& file) {
    const std::size_t start = file.rfind('/') + 1;
    return file.substr(start, file.size() - start - 4);
}

}  // namespace

void LayoutLibrary::index() {
    // A filled map marks the index as done. purge empties it, so the next request lists the files
    // and reads the theme anew.
    if (!files_.empty()) return;
    const std::vector<std::string> listed = files().list("layouts", ".xml");
    // Goes first because Theme::add keeps the first definition of a name, so this file wins over
    // themes found among the layouts.
    std::vector<std::string> themeFiles{"theme.xml"};
    std::ranges::copy_if(listed, std::back_inserter(themeFiles),
                         [](const std::string& file) { return nameOf(file) == "theme"; });
    // Read before the map is filled: if it throws, the map stays empty and the next request tries
    // again.
    theme_ = themeOf(themeFiles);
    for (const std::string& file : listed) {
        const std::string name = nameOf(file);
        if (name == "theme") continue;
        if (const auto [other, fresh] = files_.emplace(name, file); !fresh)
            logWarning("%s and %s have the same name", file, other->second);
    }
}

std::shared_ptr<const Theme> LayoutLibrary::themeOf(const std::vector<std::string>& themeFiles) {
    themeStamp_.reset();
    if (shippedParsesKept()) {
        std::string stamps;
        for (const std::string& file : themeFiles) {
            const std::optional<std::string> stamp = files().shippedStamp(file);
            // One file without a stamp leaves the whole theme without one, since it is set only at
            // the last file.
            if (!stamp) break;
            stamps += *stamp + '\n';
            if (&file == &themeFiles.back()) themeStamp_ = stamps;
        }
    }
    if (themeStamp_) {
        if (auto kept = themesKept().find(*themeStamp_)) return kept;
    }
    const std::uint64_t linesBefore = linesLogged();
    auto theme = std::make_shared<Theme>();
    for (const std::string& file : themeFiles) {
        files().load(file, [&](const std::string& content) {
            theme->add(Markup::parse(file, content));
            return true;
        });
    }
    if (linesLogged() != linesBefore) {
        // Without this stamp keptStamp gives nothing, so blueprints made with this theme are not
        // kept across libraries either.
        themeStamp_.reset();
    } else if (themeStamp_) {
        themesKept().keep(*themeStamp_, theme);
    }
    return theme;
}

std::optional<std::string> LayoutLibrary::keptStamp(const std::string& file) const {
    if (!themeStamp_) return std::nullopt;
    const std::optional<std::string> stamp = files().shippedStamp(file);
    // A blueprint depends on its own file and on the theme that expanded it, so the key joins both
    // stamps.
    return stamp ? std::optional(*stamp + '\n' + *themeStamp_) : std::nullopt;
}

std::shared_ptr<const Blueprint> LayoutLibrary::blueprint(std::string_view name) {
    if (const auto known = blueprints_.find(name); known != blueprints_.end()) return known->second;
    index();
    const auto file = files_.find(name);
    if (file == files_.end()) throw Error(format("There is no layout \"%s\"", name));
    // If a includes b and b includes a, the third request finds a still in this list.
    if (std::ranges::find(building_, name) != building_.end())
        throw Error(format("The layout \"%s\" includes itself", name));
    if (building_.size() == deepestMarkup) throw Error(format("Layouts include each other too deeply at \"%s\"", name));

    building_.push_back(file->first);
    // Pops the name on a throw too; one left behind would make a later request look like a loop.
    struct Built {
        std::vector<std::string>& building;
        ~Built() { building.pop_back(); }
    } built{building_};
    const std::optional<std::string> stamp = keptStamp(file->second);
    std::shared_ptr<const Blueprint> parsed = stamp ? blueprintsKept().find(*stamp) : nullptr;
    if (parsed) {
        // As a build would, it reads what it includes.
        forEachInclude(parsed->root, [this](const std::string& included) { blueprint(included); });
    } else {
        const std::uint64_t linesBefore = linesLogged();
        // A copy that fails in any way, such as a download damaged where no digest could tell, gives way to the next.
        parsed = files().load(file->second, [&](const std::string& content) {
            return build(file->first, Markup::parse(file->second, content));
        });
        // The count also covers included layouts read meanwhile, so a line logged for one of them
        // keeps this blueprint out as well.
        if (stamp && linesLogged() == linesBefore) blueprintsKept().keep(*stamp, parsed);
    }
    used_.insert(file->first);
    return blueprints_[file->first] = parsed;
}

std::shared_ptr<const Blueprint> LayoutLibrary::build(const std::string& name, const Markup& written) {
    const Theme& theme = *theme_;
    const std::vector<Markup> roots = theme.expand(written);
    // Checked after expansion, because a component may turn into no element or into several.
    if (roots.size() != 1) written.fail("a layout has one root");
    const Markup& root = roots.front();
    // The root is the layout's own node, so a root that draws something becomes the only child of a plain one.
    Element element = parseElement(root, theme);
    // The holder takes over position and anchor, while names, outlets and settings stay with the
    // child that draws.
    if (element.make) {
        Element holder{.flow = Element::Flow::Column};
        holder.anchor = element.anchor.value_or(Vec2(0.5, 0.5));
        holder.x = std::exchange(element.x, {});
        holder.y = std::exchange(element.y, {});
        element.at.reset();
        // A size with a share moves to the holder, which now stands where the root stood; one
        // without a share stays on the child.
        if (element.width && element.width->share != 0) holder.width = std::exchange(element.width, Length{1, 0, true});
        if (element.height && element.height->share != 0)
            holder.height = std::exchange(element.height, Length{1, 0, true});
        holder.children.push_back(std::move(element));
        element = std::move(holder);
    }
    std::set<std::string> targets{"root"};
    collectTargets(element, targets);
    // Read now rather than when a node is made, so that a layout that includes itself fails here, as a whole.
    forEachInclude(element, [this](const std::string& included) { blueprint(included); });
    return std::make_shared<Blueprint>(Blueprint{name, std::move(element), parseTimelines(root, theme, targets)});
}

// Layouts already built share ownership of their blueprints and are not affected.
void LayoutLibrary::purge() {
    files_.clear();
    blueprints_.clear();
}

std::set<std::string> LayoutLibrary::names() {
    index();
    std::set<std::string> all;
    for (const auto& [name, file] : files_) all.insert(name);
    return all;
}

}  // namespace kiv
