#pragma once

#include <memory>
#include <vector>

#include "core/game_core.h"
#include "core/services.h"
#include "standin/account.h"
#include "standin/battles.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/chat.h"
#include "standin/enhancement.h"
#include "standin/equipment.h"
#include "standin/friends.h"
#include "standin/guilds.h"
#include "standin/items.h"
#include "standin/mail.h"
#include "standin/partners.h"
#include "standin/pinned.h"
#include "standin/pins.h"
#include "standin/player.h"
#include "standin/ranks.h"
#include "standin/shops.h"
#include "standin/skills.h"
#include "standin/summons.h"
#include "standin/system.h"
#include "standin/tasks.h"
#include "standin/tutorial.h"
#include "standin/unbuilt.h"
#include "standin/vip.h"

namespace kiv::standin {

/// The first base of `Core`: its world must exist before the topics do, and `GameCore`'s `start` and `update` must
/// not override theirs.
class CoreBase : public GameCore {
public:
    void start() final;
    void update(double seconds) final;

protected:
    CoreBase(Core& core, std::uint64_t seed) : world_(core, seed) {}
    virtual void runFrame() = 0;

    World world_;
};

/// The stand-in game core: all topics in one object, which is each of the three services.
class Core final : public CoreBase,
                   public DocInfo,
                   public KivSocket,
                   public Unbuilt,
                   public System,
                   public Account,
                   public Vip,
                   public Items,
                   public Characters,
                   public Skills,
                   public Equipment,
                   public Partners,
                   public Enhancement,
                   public Player,
                   public Campaign,
                   public Battles,
                   public Tutorial,
                   public Friends,
                   public Guilds,
                   public Ranks,
                   public Shops,
                   public Summons,
                   public Tasks,
                   public Chat,
                   public Mail {
public:
    /// Loads the tables. One of `restore` and `seedProfile` must follow, and then `open`. The client sees the data and
    /// player services through `pins`, which may outlive the core.
    Core(std::uint64_t seed, std::shared_ptr<Pins> pins);
    ~Core() override;

    /// Throws `Error` if the state is malformed; the core is then of no further use.
    void restore(const Json& state);
    void seedProfile(Profile profile);
    void open();

    /// The confirmed state.
    Json snapshot();
    /// Whether the confirmed state has changed since the last call.
    bool takeUnsaved();
    /// Runs at the end of every frame.
    std::function<void()> afterFrame;

    void tellPlayer(const std::string& message);
    /// In a box that stays until the player closes it.
    void warnPlayer(const std::string& message);

    void turnKnob(std::string_view line);
    std::vector<std::string> describeKnobs() const;
    std::vector<std::string>& worldJournal();

    std::uint64_t requestsSent() override;
    std::uint64_t requestsSettled() override;

    DocInfo& doc() override { return pinned_; }
    PlayerInfo& player() override { return pinned_; }
    KivSocket& socket() override { return *this; }
    ThirdHelper& thirdHelper() override { return *this; }
    void attach(ClientEntries& client) override;

private:
    void runFrame() override;
    void answerRequests();
    void runDueWork();
    void followCalendar();

    std::vector<Topic*> topics_;
    std::shared_ptr<Pins> pins_;
    PinnedServices pinned_;
};

}  // namespace kiv::standin
