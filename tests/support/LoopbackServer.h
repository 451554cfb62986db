#pragma once

#include <chrono>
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
        silence,    ///< no answer for as long as the server lives, then status 503; up to 32 at once
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Makes every server of this process wait up to `most` before each answer, for a time drawn from the machine's
    /// own randomness rather than from any seed: the game must play the same whatever the delays.
    static void delayAnswers(std::chrono::milliseconds most);

    std::string url(const std::string& path = {}) const;
    void serve(const std::string& path, std::string body, Fault fault = Fault::none);
    /// How often a path was asked for, and all paths together.
    int hits(const std::string& path) const;
    int hits() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// How long `awaitReplies` may take before something is wrong: far longer than a loopback server takes on the
/// busiest machine.
inline constexpr std::chrono::seconds replyLimit{30};

/// Waits, in the machine's time, until every request of the game has its reply, except those that a loopback server
/// keeps unanswered on purpose. Called before every frame, it makes each reply reach the game in the frame after the
/// request, however fast the machine and the servers are, and a request that stays unanswered ends by the time limit
/// on the frozen clock. False when that takes longer than `limit`, as for a request to a host that is not a loopback
/// server of this process.
[[nodiscard]] bool awaitReplies(std::chrono::milliseconds limit = replyLimit);
/// What to report when `awaitReplies` gives up.
std::string stallFault();

/// Plays no frame, but polls the HTTP client until every request has ended: the replies first, and then, with the
/// frozen clocks moving on in steps of a millisecond, the requests that the servers keep unanswered.
void finishRequests();

}  // namespace dusk
