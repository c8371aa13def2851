/*
 * Gives a topic access to the others by returning the one object behind `world.core()` as the type
 * asked for. The conversion is implicit and needs the full definition from `standin/core.h`, so it
 * is done here.
 */
#include "standin/topic.h"

#include "standin/core.h"

namespace kiv::standin {

// The references are to the shared core, not to copies, so a change made through one is seen by
// every topic, even though these methods are const.
Account& Topic::account() const { return world.core(); }
Battles& Topic::battles() const { return world.core(); }
Campaign& Topic::campaign() const { return world.core(); }
Characters& Topic::characters() const { return world.core(); }
Chat& Topic::chat() const { return world.core(); }
Enhancement& Topic::enhancement() const { return world.core(); }
Equipment& Topic::equipment() const { return world.core(); }
Friends& Topic::friends() const { return world.core(); }
Guilds& Topic::guilds() const { return world.core(); }
Items& Topic::items() const { return world.core(); }
Mail& Topic::mail() const { return world.core(); }
Partners& Topic::partners() const { return world.core(); }
Player& Topic::player() const { return world.core(); }
Ranks& Topic::ranks() const { return world.core(); }
Shops& Topic::shops() const { return world.core(); }
Skills& Topic::skills() const { return world.core(); }
Summons& Topic::summons() const { return world.core(); }
System& Topic::system() const { return world.core(); }
Tasks& Topic::tasks() const { return world.core(); }
Tutorial& Topic::tutorial() const { return world.core(); }
Vip& Topic::vip() const { return world.core(); }

}  // namespace kiv::standin
