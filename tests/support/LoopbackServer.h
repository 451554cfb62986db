#pragma once

#include <memory>
#include <string>

namespace dusk {

/// A real HTTP server on the loopback interface. A path that it was not told about answers 404.
class LoopbackServer {
public:
    enum class Fault {
        none,
        notFound,   ///< status 404, with the body
        garbage,    ///< status 200, with other bytes
        halfABody,  ///< the connection closes before the announced length
        silence,    ///< no answer for as long as the server lives
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path = {}) const;
    void serve(const std::string& path, std::string body, Fault fault = Fault::none);
    /// How often a path was asked for, and all paths together.
    int hits(const std::string& path) const;
    int hits() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Polls the HTTP client until every request has ended.
void finishRequests();

}  // namespace dusk
