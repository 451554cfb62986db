#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dusk {

struct HttpResponse {
    bool complete = false;  ///< The whole reply arrived, whatever its status.
    int status = 0;
    std::string body;

    bool isOk() const { return complete && status == 200; }
};

/// Fetches over HTTP and HTTPS without ever making a frame wait. Certificates are checked; other schemes, a slow
/// server and an oversized reply fail the request. The whole request's time limit runs on the monotonic clock, as
/// the frames do: where that clock is frozen, an unanswered request ends after the frames that pass, however fast the
/// machine plays them.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Keeps a request wanted. Letting it go cancels the request, and its callback is never called.
    using Request = std::shared_ptr<Callback>;

    struct Limits {
        /// For the connection to be made, by the machine's clock.
        int connectMilliseconds = 10'000;
        /// For the whole request, by the monotonic clock, checked at each `poll`.
        int totalMilliseconds = 60'000;
        std::size_t bodyBytes = 8 << 20;
    };

    static HttpClient* getInstance();
    HttpClient();
    ~HttpClient();

    /// Applies to later requests.
    void setLimits(Limits limits) { limits_ = limits; }

    /// The callback runs once, from a later `poll`, also when the request fails.
    [[nodiscard]] Request get(const std::string& url, Callback callback);

    /// Moves the transfers on and calls back for those that have ended. The director does this every frame.
    void poll();
    /// The two ends of a request's connection; 0 for both while it has none.
    struct Connection {
        int localPort = 0;
        int serverPort = 0;
    };
    /// Moves the transfers on as `poll` does, but ends none by its time limit and calls nobody back: what has come
    /// waits for the next `poll`. Answers the connection of each request that is still wanted and has not ended, so
    /// that a test can wait until every reply that its servers will give has come before it plays the next frame.
    std::vector<Connection> advanceWithoutAnswers();
    bool isIdle() const;

private:
    class Transfers;

    Limits limits_;
    std::unique_ptr<Transfers> transfers_;  ///< Made by the first request; most runs have none.
};

}  // namespace dusk
