/*
 * Drives the HTTP client against a server on the same machine. A request makes progress while the
 * client is polled, and its answer is delivered from such a poll. The request object returned by
 * get() must be kept for as long as the answer is wanted, since dropping it cancels the request.
 * Time limits follow the engine's clock, which the tests advance by hand, not the time that really
 * passes.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "support/LoopbackServer.h"

namespace dusk {
namespace {

using Fault = LoopbackServer::Fault;

class Http : public testing::Test {
protected:
    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> answer;
        // Held until the function returns; as a discarded temporary it would cancel the request at
        // once.
        const auto request = client.get(url, [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "Answers come from a later poll";
        finishRequests();
        return answer.value();
    }

    LoopbackServer server;
    HttpClient& client = *HttpClient::getInstance();
};

TEST_F(Http, DeliversBodyAndStatus) {
    // The zeros show that the body is handled by length and not as a C string.
    const std::string binary = std::string(100'000, '\0') + "end";
    server.serve("/file", binary);

    const HttpResponse found = fetch(server.url("/file"));
    EXPECT_TRUE(found.isOk());
    // Compared outside EXPECT_EQ, so that a failure does not print 100,000 bytes.
    EXPECT_TRUE(found.body == binary);
    EXPECT_EQ(fetch(server.url("/absent")).status, 404);
}

TEST_F(Http, FailsWhatIsCutOffTooLargeTooSlowOrNotHttp) {
    server.serve("/half", "text", Fault::halfABody);
    server.serve("/large", std::string(1001, 'x'));
    server.serve("/silent", "", Fault::silence);
    // The file exists, so the file URL below fails for its scheme and not for want of a file.
    files::writeSafely(files::writablePath("secret"), "text");

    client.setLimits({.bodyBytes = 1000});
    for (const std::string& url :
         {server.url("/half"), server.url("/large"), "file://" + files::writablePath("secret"), std::string()}) {
        EXPECT_FALSE(fetch(url).complete) << url;
    }
    // The limits are replaced as a whole: the body limit goes back to its default here.
    client.setLimits({.totalMilliseconds = 50});
    EXPECT_FALSE(fetch(server.url("/silent")).complete);
}

TEST_F(Http, NeverWaitsForASilentServerAndForgetsACancelledRequest) {
    server.serve("/silent", "", Fault::silence);
    auto request = client.get(server.url("/silent"), [](auto&) { FAIL() << "The request was cancelled"; });
    while (server.hits() == 0) client.poll();
    EXPECT_FALSE(client.isIdle());

    request.reset();
    client.poll();
    EXPECT_TRUE(client.isIdle());
}

// However long the machine takes, only the frozen clock ends a request that its server leaves unanswered.
TEST_F(Http, EndsAnUnansweredRequestByTheMonotonicClockAlone) {
    server.serve("/silent", "", Fault::silence);
    client.setLimits({.totalMilliseconds = 50});
    std::optional<HttpResponse> answer;
    const auto request = client.get(server.url("/silent"), [&](const HttpResponse& response) { answer = response; });
    while (server.hits() == 0) client.poll();
    // Four times the limit in real time, while the engine's clock stands still.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    client.poll();
    EXPECT_FALSE(answer) << "The machine's time passed the limit";

    clocks::advance(0.049);
    client.poll();
    EXPECT_FALSE(answer);
    // Brings the total to 50 milliseconds: reaching the limit is enough, it need not be exceeded.
    clocks::advance(0.001);
    client.poll();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->complete);
}

// Waiting for the replies before a frame, a test sees the time limit end only what the server leaves unanswered,
// also when the frozen clock has passed the limit while a reply was on its way.
TEST_F(Http, TheTimeLimitEndsOnlyWhatTheServerLeavesUnanswered) {
    server.serve("/late", "text");
    server.serve("/silent", "", Fault::silence);
    LoopbackServer::delayAnswers(std::chrono::milliseconds(20));
    std::map<std::string, HttpResponse> answers;
    std::vector<HttpClient::Request> requests;
    for (const std::string path : {"/late", "/silent"}) {
        // The path is captured by value because the handler runs after the loop variable is gone.
        // The vector keeps both requests from being cancelled.
        requests.push_back(client.get(server.url(path), [&, path](const HttpResponse& got) { answers[path] = got; }));
    }
    constexpr double pastTheLimit = HttpClient::Limits{}.totalMilliseconds / 1000.0 + 1;
    // Both requests are past the limit before either is polled, so the late reply counts only if
    // replies are taken in before the limit is applied.
    clocks::advance(pastTheLimit);

    ASSERT_TRUE(awaitReplies());
    client.poll();
    EXPECT_TRUE(answers["/late"].isOk());
    EXPECT_FALSE(answers["/silent"].complete);
    EXPECT_TRUE(client.isIdle());
}

}  // namespace
}  // namespace dusk
