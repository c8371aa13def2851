#pragma once

#include "engine/scene/node.h"

namespace kiv {

/// The choice between WeChat and QQ, for the login screen. It appears with the server list and goes on success.
NodePtr createTencentLogin();

}  // namespace kiv
