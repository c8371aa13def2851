#pragma once

#include <cstdint>

#include "core/account.h"
#include "core/battles.h"
#include "core/campaign.h"
#include "core/characters.h"
#include "core/chat.h"
#include "core/enhancement.h"
#include "core/equipment.h"
#include "core/friends.h"
#include "core/guilds.h"
#include "core/items.h"
#include "core/mail.h"
#include "core/partners.h"
#include "core/player_info.h"
#include "core/ranks.h"
#include "core/shops.h"
#include "core/skills.h"
#include "core/summons.h"
#include "core/system.h"
#include "core/tasks.h"
#include "core/tutorial.h"
#include "core/vip.h"

namespace kiv {

/// The game's tables and the player's state. Getters answer at once and never fail: an unknown id gives 0, an
/// empty text or a zero pair. Local setters change only what the getters read, and send nothing.
class DocInfo : public virtual SystemData,
                public virtual TutorialData,
                public virtual AccountData,
                public virtual ItemData,
                public virtual CharacterData,
                public virtual SkillData,
                public virtual EquipmentData,
                public virtual EnhancementData,
                public virtual PartnerData,
                public virtual CampaignData,
                public virtual BattleData,
                public virtual RankData,
                public virtual VipData,
                public virtual ShopData,
                public virtual SummonData,
                public virtual TaskData,
                public virtual ChatData,
                public virtual MailData,
                public virtual FriendData,
                public virtual GuildData {
protected:
    ~DocInfo() = default;
};

/// The server connection. Requests are answered in order, on a later frame, by the events of `core/events.h`.
class KivSocket : public virtual SystemRequests,
                  public virtual AccountRequests,
                  public virtual ItemRequests,
                  public virtual CharacterRequests,
                  public virtual SkillRequests,
                  public virtual EquipmentRequests,
                  public virtual EnhancementRequests,
                  public virtual PartnerRequests,
                  public virtual CampaignRequests,
                  public virtual BattleRequests,
                  public virtual RankRequests,
                  public virtual ShopRequests,
                  public virtual SummonRequests,
                  public virtual TaskRequests,
                  public virtual ChatRequests,
                  public virtual MailRequests,
                  public virtual FriendRequests,
                  public virtual GuildRequests {
public:
    /// How many requests of any service, a store purchase too, have been sent since the start, and how many of them
    /// have had their reply or their refusal, silent ones included. A press that pays waits on these.
    virtual std::uint64_t requestsSent() = 0;
    virtual std::uint64_t requestsSettled() = 0;

protected:
    ~KivSocket() = default;
};

}  // namespace kiv
