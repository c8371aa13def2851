/*
 * Turns a script's text line into a pin by cutting it into getter name, optional bracketed
 * arguments and value, then leaves the choice of getter to pinByName. Unpinning by name compares
 * the name stored with each entry.
 */
#include "standin/pins.h"

#include "standin/pinned.h"

namespace kiv::standin {

void Pins::pin(std::string_view line) {
    line = trimmed(line);
    // Without a bracket or space, find_first_of gives npos, and min() makes the whole line the
    // name.
    const std::size_t nameEnd = std::min(line.find_first_of("( "), line.size());
    const std::string_view name = line.substr(0, nameEnd);
    std::vector<std::string> args;
    std::string_view value = line.substr(nameEnd);
    if (value.starts_with('(')) {
        const std::size_t close = value.find(')');
        if (close == std::string_view::npos) throw Error(format("the arguments of %s are not closed", name));
        if (const std::string_view inside = trimmed(value.substr(1, close - 1)); !inside.empty())
            args = split(inside, ",");
        value.remove_prefix(close + 1);
    }
    // Just one separating space goes; further blanks stay part of a text value.
    if (value.starts_with(' ')) value.remove_prefix(1);
    if (name.empty()) throw Error("no getter is named");
    if (!pinByName(*this, name, args, std::string(value)))
        throw Error(format("there is no getter %s of %d arguments", name, static_cast<int>(args.size())));
}

void Pins::unpin(std::string_view name) {
    if (name == "all") {
        entries_.clear();
        return;
    }
    std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
}

}  // namespace kiv::standin
