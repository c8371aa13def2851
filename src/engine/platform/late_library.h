#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace kiv {

/// A shared library opened when it is first needed rather than at the start, which most runs never reach. It stays
/// loaded to the end.
class LateLibrary {
public:
    /// The first of these names that opens. `purpose` says in the log what goes without it.
    LateLibrary(std::initializer_list<const char*> names, const std::string& purpose);

    /// Sets `call` to the library's function of that name. Once one is missing, the library counts as unusable.
    template <class Call>
    void find(Call& call, const char* name) {
        call = reinterpret_cast<Call>(address(name));
    }

    /// Whether it opened and held every function asked for.
    bool usable() const { return handle_ && complete_; }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    bool complete_ = true;
    std::string purpose_;
};

/// A set of a late library's calls, which `find` fills in from it when they are first asked for. Null when the library
/// is missing or lacks one of them, and then for good.
template <class Calls, class Find>
const Calls* lateCalls(std::initializer_list<const char*> names, const std::string& purpose, Find find) {
    static const std::optional<Calls> calls = [&]() -> std::optional<Calls> {
        LateLibrary library(names, purpose);
        Calls found{};
        find(library, found);
        return library.usable() ? std::optional(found) : std::nullopt;
    }();
    return calls ? &*calls : nullptr;
}

}  // namespace kiv
