#pragma once

#include <string>
#include <string_view>

#include "client/mvc/modules/login/login.h"
#include "engine/scene/node.h"

namespace kiv {

struct ServerEndpoint {
    std::string host;
    int port = defaultServerPort;
};

/// Reads "host-port", as the file "ip.txt" holds it. What is missing or malformed keeps its default.
ServerEndpoint parseIpTxt(std::string_view text);

/// The older scene's server list: ten fixed entries that choose nothing.
NodePtr CreateGameLogChange();

}  // namespace kiv
