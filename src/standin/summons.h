#pragma once

#include "core/summons.h"
#include "standin/topic.h"

namespace kiv::standin {

/// One outcome of a chest: `summon_prizes.json`. Exactly one of the last four fields is set.
struct SummonPrize {
    SummonTimer chest = SummonTimer::Gold;
    int weight = 0;
    Pair item;              ///< {id, amount}
    int equipmentStar = 0;  ///< A piece for the class being played.
    int pieces = 0;         ///< That many pieces of some partner.
    Pair partnerStars;      ///< The card of a partner whose stars lie in this range.

    void serialize(Archive& a);
    void check() const;
};

/// The two chests, their free draws and the last draw's results.
class Summons : public Topic, public virtual SummonData, public virtual SummonRequests {
public:
    explicit Summons(World& owner) : Topic(owner, "summons") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void newDay() override;

    /// Whether some chest can give the item or equipment template.
    bool mayGive(ItemId id);

    int GetSummonResetTime(SummonTimer timer) override;
    /// A granted free draw has restarted its timer already.
    void SetSummonResetTime(SummonTimer timer) override { world.note(format("SetSummonResetTime(%d)", timer)); }
    int GetSummonLeftTimes(SummonTimer timer) override { return timer == SummonTimer::Gold ? freeGoldDraws_ : 0; }
    Pair GetSummonReward(int entry) override { return result(entry).reward; }
    int GetSummonCardNeedDecompose(int entry) override { return result(entry).duplicate; }

    void SendSummonReward(SummonKind kind) override;

private:
    struct Result {
        Pair reward;
        bool duplicate = false;
    };

    Result result(int entry) const;
    bool isFree(SummonKind kind, SummonTimer chest);
    bool summon(SummonKind kind);
    std::vector<Pair> draw(SummonTimer chest, int count);
    Pair roll(SummonTimer chest, bool partnerOnly);
    PartnerId somePartner(Pair stars);

    std::vector<SummonPrize> prizes_;

    /// When each chest's next free draw opens.
    std::map<SummonTimer, std::int64_t> freeAt_;
    int freeGoldDraws_ = 0;
    bool diamondChestOpened_ = false;

    std::vector<Result> results_;
    /// What a tester wants the next draws to give.
    std::vector<Pair> rigged_;
};

}  // namespace kiv::standin
