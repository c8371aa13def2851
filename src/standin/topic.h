#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ids.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "standin/archive.h"
#include "standin/world.h"

namespace kiv::standin {

class Account;
class Battles;
class Campaign;
class Characters;
class Chat;
class Enhancement;
class Equipment;
class Friends;
class Guilds;
class Items;
class Mail;
class Partners;
class Player;
class Ranks;
class Shops;
class Skills;
class Summons;
class System;
class Tasks;
class Tutorial;
class Vip;

/// One subject of the stand-in core: its tables, its share of the save, its getters and its requests.
///
/// At start every topic runs `load`; then either `serialize` reads the save, or `seed` makes the profile; then
/// `start`. Each step runs over all topics in the order of `Core`'s bases before the next begins.
class Topic {
public:
    Topic(const Topic&) = delete;
    Topic& operator=(const Topic&) = delete;

    const std::string& name() const { return name_; }

    /// Reads the tables and declares the knobs.
    virtual void load() {}
    /// Names the confirmed state, for saving and loading alike.
    virtual void serialize(Archive&) {}
    virtual void seed(Profile) {}
    virtual void start() {}
    /// The clock has passed midnight, perhaps while the client was closed.
    virtual void newDay() {}
    /// Once a frame, after the replies.
    virtual void update() {}

protected:
    Topic(World& owner, std::string name) : world(owner), name_(std::move(name)) {}
    ~Topic() = default;

    Account& account() const;
    Battles& battles() const;
    Campaign& campaign() const;
    Characters& characters() const;
    Chat& chat() const;
    Enhancement& enhancement() const;
    Equipment& equipment() const;
    Friends& friends() const;
    Guilds& guilds() const;
    Items& items() const;
    Mail& mail() const;
    Partners& partners() const;
    Player& player() const;
    Ranks& ranks() const;
    Shops& shops() const;
    Skills& skills() const;
    Summons& summons() const;
    System& system() const;
    Tasks& tasks() const;
    Tutorial& tutorial() const;
    Vip& vip() const;

    World& world;

private:
    std::string name_;
};

/// The local copy of some confirmed values: what local setters wrote, until a reply overwrites it.
template <class Key, class Value = int>
class LocalCopy {
public:
    Value get(const Key& key, Value confirmed) const {
        const auto found = values_.find(key);
        return found == values_.end() ? confirmed : found->second;
    }
    void set(const Key& key, Value value) { values_[key] = value; }
    void forget(const Key& key) { values_.erase(key); }
    void forgetAll() { values_.clear(); }

private:
    std::map<Key, Value> values_;
};

}  // namespace kiv::standin
