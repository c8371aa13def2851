#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/format.h"

namespace kiv::brik {

/// Remembers the present time under a label.
void bm_start(const std::string& label = "global");
/// Logs and returns the milliseconds since the label's mark, 0 if it has none, and sets the mark anew.
double bm_end(const std::string& label = "global");

/// A function that can be called off.
template <class Result, class... Args>
class Callback {
public:
    explicit Callback(std::function<Result(Args...)> function) : callback_(std::move(function)) {}

    void cancel() { cancelled_ = true; }

    /// Once cancelled it does nothing, and gives no result.
    auto operator()(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            if (!cancelled_) callback_(args...);
        } else {
            return cancelled_ ? std::nullopt : std::optional(callback_(args...));
        }
    }

private:
    std::function<Result(Args...)> callback_;
    bool cancelled_ = false;
};

template <class Function>
auto callback(Function function) {
    return Callback(std::function(std::move(function)));
}

/// Texts by key, in namespaces: one is current, and one serves for the keys that it lacks.
class Translations {
public:
    using Texts = std::map<std::string, std::string>;

    void setnamespace(std::string name) { current_ = std::move(name); }
    void setfallback(std::string name) { fallback_ = std::move(name); }
    void set(const std::string& key, std::string text) { namespaces_[current_][key] = std::move(text); }
    const Texts& operator[](const std::string& name) { return namespaces_[name]; }

    /// The key's text, or else the key itself, with the arguments filled in.
    template <class... Args>
    std::string operator()(const std::string& key, const Args&... args) const {
        return sizeof...(args) == 0 ? lookUp(key) : format(lookUp(key), args...);
    }

private:
    std::string lookUp(const std::string& key) const;

    std::map<std::string, Texts> namespaces_;
    std::string current_ = "zh";
    std::string fallback_ = "zh";
};

/// The framework's own translation table.
Translations& text();

}  // namespace kiv::brik
