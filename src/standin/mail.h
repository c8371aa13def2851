#pragma once

#include "core/mail.h"
#include "standin/topic.h"

namespace kiv::standin {

class Mail : public Topic, public virtual MailData, public virtual MailRequests {
public:
    explicit Mail(World& world) : Topic(world, "mail") {}
};

}  // namespace kiv::standin
