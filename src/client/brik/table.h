#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

/// Shorthands over lists and maps. Records are values, so a copy is always deep.
namespace kiv::brik::table {

template <class T>
T clone(const T& value) {
    return value;
}

/// `base` with every entry of `over` written over it.
template <class Map>
Map merge(const Map& base, Map over) {
    over.insert(base.begin(), base.end());
    return over;
}

/// Copies the entries of `from` into `target`, but for the listed keys.
template <class Map>
Map shallowCopy(const Map& from, Map target = {}, const std::set<typename Map::key_type>& except = {}) {
    for (const auto& [key, value] : from) {
        if (!except.contains(key)) target.insert_or_assign(key, value);
    }
    return target;
}

/// Copies one entry, if `from` has it.
template <class Map>
void checkCopy(const typename Map::key_type& key, const Map& from, Map& to) {
    if (const auto found = from.find(key); found != from.end()) to.insert_or_assign(key, found->second);
}

template <class List, class Function>
auto map(const List& list, Function function) {
    std::vector<std::decay_t<std::invoke_result_t<Function, const typename List::value_type&>>> results;
    for (const auto& element : list) results.push_back(std::invoke(function, element));
    return results;
}

template <class Map>
auto keys(const Map& entries) {
    return map(entries, &Map::value_type::first);
}

template <class Map>
auto values(const Map& entries) {
    return map(entries, &Map::value_type::second);
}

template <class Map>
bool haskey(const Map& entries, const typename Map::key_type& key) {
    return entries.contains(key);
}

template <class Map, class Function>
void each(const Map& entries, Function function) {
    for (const auto& [key, value] : entries) function(key, value);
}

template <class Container>
int len(const Container& container) {
    return static_cast<int>(container.size());
}

/// The place, from 0, of the first element that equals `wanted` or, if that is a test, passes it.
template <class T, class Wanted>
std::optional<int> indexOf(const std::vector<T>& list, const Wanted& wanted) {
    const auto found = std::ranges::find_if(list, [&wanted](const T& element) {
        if constexpr (std::is_invocable_v<Wanted, T>) {
            return wanted(element);
        } else {
            return element == wanted;
        }
    });
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

template <class T, class Wanted>
bool includes(const std::vector<T>& list, const Wanted& wanted) {
    return indexOf(list, wanted).has_value();
}

template <class T, class Test>
std::optional<T> find(const std::vector<T>& list, Test test) {
    const auto index = indexOf(list, test);
    return index ? std::optional(list[*index]) : std::nullopt;
}

template <class T, class Test>
std::vector<T> filter(std::vector<T> list, Test test) {
    std::erase_if(list, std::not_fn(test));
    return list;
}

/// In order, without repeats.
template <class T>
std::vector<T> unique(const std::vector<T>& list) {
    std::vector<T> firsts;
    for (const T& element : list) {
        if (!includes(firsts, element)) firsts.push_back(element);
    }
    return firsts;
}

template <class T>
std::optional<T> last(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list.back());
}

template <class T>
std::vector<T>& append(std::vector<T>& list, std::vector<T> more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

/// Removes the first element that equals the value.
template <class T>
std::vector<T>& removeValue(std::vector<T>& list, const T& value) {
    if (const auto index = indexOf(list, value)) list.erase(list.begin() + *index);
    return list;
}

template <class T, class Function>
auto groupBy(const std::vector<T>& list, Function function) {
    std::map<std::decay_t<std::invoke_result_t<Function, const T&>>, std::vector<T>> groups;
    for (const T& element : list) groups[std::invoke(function, element)].push_back(element);
    return groups;
}

}  // namespace kiv::brik::table
