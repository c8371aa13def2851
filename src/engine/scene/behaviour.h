#pragma once

// What nodes and the director keep of listeners, timers and actions.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kiv {

template <class T>
using Registrations = std::vector<std::shared_ptr<T>>;

template <class T>
void dropEnded(Registrations<T>& list) {
    std::erase_if(list, [](const auto& entry) { return !entry->active; });
}

template <class T>
T& enrol(Registrations<T>& list, Ticket& ticket) {
    const auto& entry = list.emplace_back(std::make_shared<T>());
    ticket = Ticket(entry);
    return *entry;
}

struct EventEntry : Registration {
    std::string event;
    std::function<void(const Event&)> handler;
    int priority = 0;
};

struct TouchEntry : Registration {
    TouchListener listener;
    int priority = 0;
};

/// A timer or a running action.
struct TimedEntry : Registration {
    /// Moves on by a frame; false when it is over.
    std::function<bool(double seconds)> advance;
    /// It first runs in the frame after the one that started it.
    std::int64_t startFrame = 0;
    bool isAction = false;
};

Ticket startTimer(Registrations<TimedEntry>& list, double interval, bool repeats, std::function<void()> work);

/// Runs the entries in the order started, for as long as `mayRun` holds.
void advanceAll(Registrations<TimedEntry>& list, const bool& mayRun);

struct Node::Behaviour {
    Registrations<TimedEntry> timed;
    Registrations<EventEntry> events;
    Registrations<TouchEntry> touches;
    std::vector<std::function<void()>> onEnter;
    std::vector<std::function<void()>> onExit;
    /// It is on the director's list of nodes to advance.
    bool awake = false;
};

}  // namespace kiv
