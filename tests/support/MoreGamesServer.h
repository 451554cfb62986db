#pragma once

#include <json/value.h>

#include "support/FakeJava.h"
#include "support/LoopbackServer.h"

namespace dusk {

/// A content-delivery endpoint with a more-games catalogue of twelve games, "game0" to "game11", and its pictures.
class MoreGamesServer : public LoopbackServer {
public:
    MoreGamesServer();

    /// Adds a game to the list, with an icon of the same name.
    Json::Value& addGame(const std::string& id);
    /// Publishes the list as it now stands, and starts the service as the Java side does.
    void startService(FakeJava& java, int screen = 0, Fault listFault = Fault::none);

    Json::Value list;
};

}  // namespace dusk
