#pragma once

#include "core/ids.h"

namespace kiv {

/// Which chest is opened, how many times, and what pays for it.
enum class SummonKind {
    None = 0,
    GoldOne = 1,
    DiamondOne = 2,
    GoldTen = 3,
    DiamondTen = 4,
    TicketOne = 8,
    TicketTen = 9,
};

/// Each chest has a timer for its free draw.
enum class SummonTimer { Gold = 0, Diamond = 1 };

/// Summoning.
class SummonData {
public:
    /// Whole seconds until the timer's next free draw; 0 or less while one is open.
    virtual int GetSummonResetTime(SummonTimer timer) = 0;
    /// Marks the timer's free draw as used, so that it counts down again.
    virtual void SetSummonResetTime(SummonTimer timer) = 0;
    /// Free draws left today. Only the gold chest has such an allowance.
    virtual int GetSummonLeftTimes(SummonTimer timer) = 0;
    /// An entry of the last draw, from 1: x the item or equipment template, y the count.
    virtual Pair GetSummonReward(int entry) = 0;
    /// 1 when the entry is the card of a partner already owned, and so turned into pieces.
    virtual int GetSummonCardNeedDecompose(int entry) = 0;

protected:
    ~SummonData() = default;
};

class SummonRequests {
public:
    /// Answered by "summon_success_event"; a refusal is silent.
    virtual void SendSummonReward(SummonKind kind) = 0;

protected:
    ~SummonRequests() = default;
};

}  // namespace kiv
