#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

std::atomic<std::chrono::milliseconds> longestDelay{0ms};

/// A time of up to `longestDelay`, from a source that no seed reaches.
std::chrono::milliseconds drawDelay() {
    const std::chrono::milliseconds most = longestDelay;
    if (most <= 0ms) return 0ms;
    static std::mutex mutex;
    static std::random_device machine;
    const std::scoped_lock lock(mutex);
    return std::chrono::milliseconds(std::uniform_int_distribution<std::int64_t>(0, most.count())(machine));
}

/// How often `awaitReplies` looks again: far below a frame's time, far above the cost of a look.
constexpr auto replyPollInterval = 100us;

/// Enough for every request that a test or a life of the monkey leaves unanswered at once, each of which holds one.
constexpr int serverThreads = 32;

/// The connections, by both ports, that the servers of this process keep unanswered.
class SilentConnections {
public:
    using Ports = std::pair<int, int>;  ///< the server's and the client's

    static SilentConnections& get() {
        static SilentConnections connections;
        return connections;
    }

    /// Answers whether every connection is one that a server keeps unanswered.
    bool holdAll(const std::vector<HttpClient::Connection>& connections) {
        const std::scoped_lock lock(mutex_);
        return std::ranges::all_of(connections, [this](const HttpClient::Connection& connection) {
            return held_.contains({connection.serverPort, connection.localPort});
        });
    }

    /// Holds a connection while it lives.
    class Hold {
    public:
        explicit Hold(Ports ports) : ports_(ports) {
            const std::scoped_lock lock(get().mutex_);
            get().held_.insert(ports_);
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            const std::scoped_lock lock(get().mutex_);
            get().held_.erase(get().held_.find(ports_));
        }

    private:
        Ports ports_;
    };

private:
    std::mutex mutex_;
    std::multiset<Ports> held_;
};

}  // namespace

struct LoopbackServer::State {
    /// What a page that stays silent finally answers, when its server closes.
    static constexpr int closingStatus = 503;

    struct Page {
        std::string body;
        Fault fault = Fault::notFound;
    };

    Page lookUp(const std::string& path) {
        const std::scoped_lock lock(mutex);
        asked.push_back(path);
        return pages[path];
    }

    void answer(const Page& page, const httplib::Request& request, httplib::Response& response) const {
        constexpr const char* type = "application/octet-stream";
        std::this_thread::sleep_for(drawDelay());
        if (page.fault == Fault::silence) {
            {
                // Let go before the answer leaves, so that whoever waits for the replies waits for this one.
                const SilentConnections::Hold held({port, request.remote_port});
                closed.wait();
            }
            response.status = closingStatus;
            return;
        }
        if (page.fault == Fault::halfABody) {
            // All that the client needs arrives, so only the announced length shows that the reply was cut off.
            const auto provide = [page](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(page.body.data(), page.body.size());
                return false;
            };
            return response.set_content_provider(page.body.size() * 2, type, provide);
        }
        response.status = page.fault == Fault::notFound ? 404 : 200;
        response.set_content(page.fault == Fault::garbage ? "\xFF\x01<html>{[" : page.body, type);
    }

    httplib::Server server;
    int listening = -1;  ///< the server's socket
    int port = 0;
    std::thread listener;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<std::string> asked;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", true);
    State& state = *state_;
    state.server.set_keep_alive_max_count(1);
    state.server.new_task_queue = [] { return new httplib::ThreadPool(serverThreads); };
    state.server.set_socket_options([&state](int socket) {
        httplib::default_socket_options(socket);
        state.listening = socket;
    });
    state.server.Get(".*", [&state](const auto& request, auto& response) {
        state.answer(state.lookUp(request.path), request, response);
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    // The game asks for a catalogue's pictures all at once. With the short queue that the server library keeps, the
    // kernel would turn most of them away, and they would come again a second later.
    listen(state.listening, SOMAXCONN);
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    state_->closing.set_value();
    state_->server.stop();
    state_->listener.join();
}

void LoopbackServer::delayAnswers(std::chrono::milliseconds most) {
    longestDelay = most;
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, Fault fault) {
    const std::scoped_lock lock(state_->mutex);
    state_->pages[path] = {std::move(body), fault};
}

int LoopbackServer::hits(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    return static_cast<int>(std::ranges::count(state_->asked, path));
}

int LoopbackServer::hits() const {
    const std::scoped_lock lock(state_->mutex);
    return static_cast<int>(state_->asked.size());
}

std::string stallFault() {
    return "the servers left a request unanswered for over " + std::to_string(replyLimit.count()) + " s";
}

bool awaitReplies(std::chrono::milliseconds limit) {
    HttpClient& client = *HttpClient::getInstance();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!SilentConnections::get().holdAll(client.advanceWithoutAnswers())) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(replyPollInterval);
    }
    return true;
}

void finishRequests() {
    constexpr double step = 0.001;
    HttpClient& client = *HttpClient::getInstance();
    for (;;) {
        if (!awaitReplies()) {
            ADD_FAILURE() << stallFault();
            return;
        }
        client.poll();
        if (client.isIdle()) return;
        clocks::advance(step);
    }
}

}  // namespace dusk
