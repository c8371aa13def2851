#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/layout/blueprint.h"
#include "engine/layout/markup.h"

namespace kiv {

/// The layouts of `assets/layouts/`, each parsed on first use.
class LayoutLibrary {
public:
    std::shared_ptr<const Blueprint> blueprint(std::string_view name);
    void purge();

    /// Every layout that has a file, and those of them that were asked for.
    std::set<std::string> names();
    std::set<std::string> namesUsed() const { return used_; }

private:
    void index();
    /// The theme of these files, each adding the first of its copies that loads whole.
    std::shared_ptr<const Theme> themeOf(const std::vector<std::string>& themeFiles);
    /// What a blueprint of the file may be kept by across clients, if anything.
    std::optional<std::string> keptStamp(const std::string& file) const;
    /// Throws `Error` for a layout that cannot be built, or that includes itself.
    std::shared_ptr<const Blueprint> build(const std::string& name, const Markup& written);

    std::shared_ptr<const Theme> theme_;
    /// The stamps of the theme's files, where they are all shipped and it may be kept.
    std::optional<std::string> themeStamp_;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> blueprints_;
    std::set<std::string> used_;  ///< It outlasts a purge.
    /// The layouts being built, each including the next.
    std::vector<std::string> building_;
};

Element parseElement(const Markup& markup, const Theme& theme);
/// The timelines among the root's children; `targets` are the outlets and names that they may use.
std::vector<Timeline> parseTimelines(const Markup& root, const Theme& theme, const std::set<std::string>& targets);

}  // namespace kiv
