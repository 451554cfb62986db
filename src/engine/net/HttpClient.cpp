#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

namespace dusk {
namespace {

constexpr const char* allowedSchemes = "http,https";
constexpr long maxRedirects = 5;
constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;

/// One request on its way.
class Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, const HttpClient::Limits& limits, const HttpClient::Request& request)
        : multi_(multi),
          easy_(curl_easy_init()),
          bodyLimit_(limits.bodyBytes),
          deadline_(clocks::monotonicNanoseconds() + limits.totalMilliseconds * nanosecondsPerMillisecond),
          request_(request) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, allowedSchemes);
        // A redirect may not give up the encryption that was asked for.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? allowedSchemes : "https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectMilliseconds));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);    // The signals are the Java VM's.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup to end.
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        ended_ = curl_multi_add_handle(multi_, easy_) != CURLM_OK;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    static Transfer& of(CURL* easy) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *transfer;
    }

    /// Settles the response once: what a transfer's first end says stays, whatever the connection does later.
    void end(CURLcode result) {
        if (std::exchange(ended_, true)) return;
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.complete = result == CURLE_OK;
        response_.status = static_cast<int>(status);
    }

    /// A request that outlives its time limit on the game's own clock fails, as one whose connection broke.
    void endIfLate(std::int64_t now) {
        if (now >= deadline_) end(CURLE_OPERATION_TIMEDOUT);
    }

    bool isOver() const { return ended_ || request_.expired(); }

    HttpClient::Connection connection() const {
        long local = 0, server = 0;
        curl_easy_getinfo(easy_, CURLINFO_LOCAL_PORT, &local);
        curl_easy_getinfo(easy_, CURLINFO_PRIMARY_PORT, &server);
        return {.localPort = static_cast<int>(local), .serverPort = static_cast<int>(server)};
    }

    void answer() const {
        if (const HttpClient::Request callback = request_.lock()) (*callback)(response_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        std::string& body = transfer->response_.body;
        if (transfer->ended_ || body.size() + count > transfer->bodyLimit_) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_;
    std::size_t bodyLimit_;
    std::int64_t deadline_;  ///< nanoseconds of the monotonic clock
    std::weak_ptr<HttpClient::Callback> request_;
    HttpResponse response_;
    bool ended_ = false;
};

}  // namespace

class HttpClient::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~Transfers() {
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    bool empty() const { return running_.empty(); }

    void start(const std::string& url, const Limits& limits, const Request& request) {
        running_.emplace_back(multi_, url, limits, request);
    }

    /// Fails the transfers whose time is up. This comes before they read what has come, as the time limit of the
    /// transfer library itself does.
    void endLateOnes() {
        const std::int64_t now = clocks::monotonicNanoseconds();
        for (Transfer& transfer : running_) transfer.endIfLate(now);
    }

    /// Does what can be done without waiting, and ends the transfers whose replies have come.
    void advance() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).end(message->data.result);
        }
    }

    /// Hands out the transfers that have ended or were cancelled.
    std::list<Transfer> takeOver() {
        std::list<Transfer> over;
        for (auto next = running_.begin(); next != running_.end();) {
            const auto transfer = next++;
            if (transfer->isOver()) over.splice(over.end(), running_, transfer);
        }
        return over;
    }

    std::vector<Connection> awaited() const {
        std::vector<Connection> connections;
        for (const Transfer& transfer : running_) {
            if (!transfer.isOver()) connections.push_back(transfer.connection());
        }
        return connections;
    }

private:
    CURLM* multi_;
    std::list<Transfer> running_;
};

HttpClient* HttpClient::getInstance() {
    static Immortal<HttpClient> instance;
    return instance.get();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient::Request HttpClient::get(const std::string& url, Callback callback) {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    Request request = std::make_shared<Callback>(std::move(callback));
    transfers_->start(url, limits_, request);
    return request;
}

void HttpClient::poll() {
    if (isIdle()) return;
    transfers_->endLateOnes();
    transfers_->advance();
    for (const Transfer& transfer : transfers_->takeOver()) transfer.answer();
}

std::vector<HttpClient::Connection> HttpClient::advanceWithoutAnswers() {
    if (isIdle()) return {};
    transfers_->advance();
    return transfers_->awaited();
}

bool HttpClient::isIdle() const {
    return !transfers_ || transfers_->empty();
}

}  // namespace dusk
