#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/ids.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace kiv::standin {

namespace pinning {

template <class T>
struct IsId : std::false_type {};
template <class Tag>
struct IsId<Id<Tag>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class T>
struct IsPair<PairOf<T>> : std::true_type {};

/// What a script can write: numbers, ids, kinds, truths, pairs as "x,y" and texts.
template <class T>
constexpr bool writable = std::is_arithmetic_v<T> || std::is_enum_v<T> || IsId<T>::value || IsPair<T>::value ||
                          std::is_same_v<T, std::string>;

/// How an argument is kept to be matched: a text as a string, anything else as itself.
template <class P>
using Kept = std::conditional_t<std::is_convertible_v<std::decay_t<P>, std::string_view>, std::string, std::decay_t<P>>;

template <class T>
std::optional<T> fromWords(std::string_view words) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(words);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (words == "true" || words == "1") return true;
        if (words == "false" || words == "0") return false;
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = parseNumber(words);
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (IsPair<T>::value) {
        const auto parts = split(words, ",");
        if (parts.size() != 2) return std::nullopt;
        const auto x = fromWords<decltype(T::x)>(parts[0]), y = fromWords<decltype(T::y)>(parts[1]);
        return x && y ? std::optional<T>(T{*x, *y}) : std::nullopt;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || IsId<T>::value) {
        const auto number = parseWhole(words);
        if (!number) return std::nullopt;
        if constexpr (std::is_integral_v<T>) return static_cast<T>(*number);
        if constexpr (std::is_enum_v<T>) return static_cast<T>(*number);
        if constexpr (IsId<T>::value) return T(static_cast<int>(*number));
    }
    return std::nullopt;
}

}  // namespace pinning

/// Answers pinned on the getters of the data and player services, in place of the stand-in's, for the rest of the run.
/// The client sees them; the stand-in's own rules still read the real state. The newest pin that answers a call wins;
/// every other call goes on to the stand-in.
///
///     pins.pin<&ItemData::GetItemPrice>(500);
///     pins.pin<&ItemData::GetItemPrice>([](ItemId item) { return item * 10; });
///     pins.pin<&ItemData::GetItemPrice>([](ItemId item) -> std::optional<int> {
///         return item == 29 ? std::optional(500) : std::nullopt;  // nothing: the stand-in answers
///     });
///
/// An overloaded getter is named with its type: `static_cast<int (CampaignData::*)(CastleUid)>(&...)`.
class Pins {
public:
    template <auto method, class Answer>
    void pin(Answer answer) {
        add(method, "", answerOf(method, std::move(answer)));
    }
    template <auto method>
    void unpin() {
        std::erase_if(entries_, [](const Entry& entry) { return is(entry, method); });
    }

    /// A script's pin: "GetItemPrice 500" answers every call, "GetItemPrice(29) 500" one item's, and
    /// "GetCastleName(1001, 2) Fields of Fire" takes the rest of the line as a text. Throws `Error` for an unknown
    /// getter, or words that do not fit.
    void pin(std::string_view line);
    /// Every pin that a script made on the getters of that name; "all" takes away every pin.
    void unpin(std::string_view name);

    /// The pinned answer to a call, or nothing when the stand-in answers it.
    template <class R, class C, class... P, class... A>
    std::optional<R> answer(R (C::*method)(P...), A&&... args) const {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (!is(*entry, method)) continue;
            if (auto answered = std::any_cast<const Answer<R, P...>&>(entry->answer)(args...)) return answered;
        }
        return std::nullopt;
    }

    /// Reads a script's arguments and value for one getter. False if their count does not fit it.
    template <class R, class C, class... P>
    bool pinWords(R (C::*method)(P...), std::string_view name, const std::vector<std::string>& args,
                  const std::string& value) {
        if (!args.empty() && args.size() != sizeof...(P)) return false;
        std::optional<R> answered;
        if constexpr (pinning::writable<R>) answered = pinning::fromWords<R>(value);
        if (!answered) throw Error(format("%s cannot answer \"%s\"", name, value));
        if (args.empty()) {
            add(method, name, Answer<R, P...>([answered](P...) { return answered; }));
            return true;
        }
        if constexpr ((pinning::writable<pinning::Kept<P>> && ...)) {
            const auto wanted = keptArgs<P...>(name, args, std::index_sequence_for<P...>());
            add(method, name, Answer<R, P...>([answered, wanted](P... given) -> std::optional<R> {
                    return wanted == std::tuple<const P&...>(given...) ? answered : std::nullopt;
                }));
            return true;
        }
        throw Error(format("%s takes arguments that a script cannot write", name));
    }

private:
    template <class R, class... P>
    using Answer = std::function<std::optional<R>(P...)>;

    struct Entry {
        std::string name;
        std::any method;
        std::any answer;
    };

    template <class Method>
    static bool is(const Entry& entry, Method method) {
        const auto* own = std::any_cast<Method>(&entry.method);
        return own && *own == method;
    }

    template <class R, class C, class... P, class Given>
    static Answer<R, P...> answerOf(R (C::*)(P...), Given given) {
        if constexpr (std::is_invocable_v<Given&, P...>) {
            if constexpr (std::is_same_v<std::decay_t<std::invoke_result_t<Given&, P...>>, std::optional<R>>) {
                return given;
            } else {
                return [given = std::move(given)](P... args) mutable -> std::optional<R> { return given(args...); };
            }
        } else {
            return [value = R(std::move(given))](P...) -> std::optional<R> { return value; };
        }
    }

    template <class... P, std::size_t... i>
    static std::tuple<pinning::Kept<P>...> keptArgs(std::string_view name, const std::vector<std::string>& args,
                                                    std::index_sequence<i...>) {
        const auto one = [&]<class K>(std::type_identity<K>, const std::string& word) {
            std::optional<K> kept;
            if constexpr (pinning::writable<K>) kept = pinning::fromWords<K>(trimmed(word));
            if (!kept) throw Error(format("%s cannot take \"%s\"", name, word));
            return *kept;
        };
        return {one(std::type_identity<pinning::Kept<P>>(), args[i])...};
    }

    template <class Method, class A>
    void add(Method method, std::string_view name, A answer) {
        entries_.push_back({std::string(name), method, std::move(answer)});
    }

    std::vector<Entry> entries_;
};

}  // namespace kiv::standin
