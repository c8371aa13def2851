#pragma once

#include <initializer_list>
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

}  // namespace kiv
