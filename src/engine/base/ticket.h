#pragma once

#include <memory>
#include <utility>

namespace kiv {

/// What a listener or timer has in common: it can be ended from anywhere, its own callback included.
struct Registration {
    Registration();
    virtual ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    /// How many exist, for finding leaks.
    static int alive();

    bool active = true;
};

/// A way to end a listener, timer or action early. Dropping the ticket ends nothing.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(const std::shared_ptr<Registration>& registration) : registration_(registration) {}

    void cancel() const {
        if (const auto registration = registration_.lock()) registration->active = false;
    }
    bool active() const {
        const auto registration = registration_.lock();
        return registration && registration->active;
    }

private:
    std::weak_ptr<Registration> registration_;
};

/// A ticket that cancels when it is dropped or replaced: for listeners and timers that belong to no node.
class ScopedTicket {
public:
    ScopedTicket() = default;
    ScopedTicket(Ticket ticket) : ticket_(std::move(ticket)) {}
    ScopedTicket(ScopedTicket&& other) noexcept : ticket_(std::exchange(other.ticket_, {})) {}
    ScopedTicket& operator=(ScopedTicket&& other) noexcept {
        std::exchange(ticket_, std::exchange(other.ticket_, {})).cancel();
        return *this;
    }
    ~ScopedTicket() { cancel(); }

    void cancel() const { ticket_.cancel(); }
    bool active() const { return ticket_.active(); }

private:
    Ticket ticket_;
};

}  // namespace kiv
