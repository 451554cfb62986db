#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>

#include "engine/net/HttpClient.h"

namespace dusk {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    struct Page {
        std::string body;
        Fault fault = Fault::notFound;
    };

    Page lookUp(const std::string& path) {
        const std::scoped_lock lock(mutex);
        asked.push_back(path);
        return pages[path];
    }

    void answer(const Page& page, httplib::Response& response) const {
        constexpr const char* type = "application/octet-stream";
        if (page.fault == Fault::silence) return closed.wait();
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
    state.server.Get(
        ".*", [&state](const auto& request, auto& response) { state.answer(state.lookUp(request.path), response); });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    state_->closing.set_value();
    state_->server.stop();
    state_->listener.join();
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

void finishRequests() {
    HttpClient& client = *HttpClient::getInstance();
    for (client.poll(); !client.isIdle(); client.poll()) std::this_thread::sleep_for(1ms);
}

}  // namespace dusk
