#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Mailboxes.
class MailData {
public:
protected:
    ~MailData() = default;
};

class MailRequests {
public:
protected:
    ~MailRequests() = default;
};

}  // namespace kiv
