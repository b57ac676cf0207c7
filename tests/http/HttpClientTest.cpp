/*
 * Checks the HTTP client against a server on the loopback interface: which bytes travel, what
 * counts as success, and what a reset or a lost connection leaves behind. The client answers
 * through tasks posted to the main thread, so post() sends a request and runs those tasks until
 * the answer is there. The client is one instance shared by the cases, while each case has its own
 * server. The last case drives an HttpTransfer directly, without that queue.
 */
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/http/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

namespace {

using namespace std::string_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using support::LoopbackServer;
using support::runPostedTasksUntil;

// When no answer comes, the expectation records the failure and a default response is returned, so
// callers need not deal with an empty optional.
HttpResponse post(const std::string& url, const std::string& body = "") {
    std::optional<HttpResponse> result;
    const auto mainThread = std::this_thread::get_id();
    HttpClient::getInstance()->send({HttpRequest::Method::Post, url, body, "tag"}, [&](const HttpResponse& response) {
        // The callback must run on the thread that pumps the tasks, because callers touch their
        // state without a lock.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        result = response;
    });
    EXPECT_TRUE(runPostedTasksUntil([&] { return result.has_value(); }));
    return result.value_or(HttpResponse{});
}

TEST(HttpClient, CarriesRawBytesBothWaysOverOneConnection) {
    LoopbackServer server;
    server.setHandler([](const auto& request) { return LoopbackServer::Reply{200, request.body + "!"}; });

    // The s suffix keeps the zero byte: "a\0\xff"s has three bytes, while a plain literal would
    // end after the a. The last body is 2 MiB.
    for (const std::string& body : {"a\0\xff"s, ""s, std::string(2 << 20, 'x')}) {
        const HttpResponse response = post(server.url(), body);
        EXPECT_TRUE(response.succeeded);
        EXPECT_EQ(response.tag, "tag");
        // EXPECT_EQ would print both bodies on a mismatch, two megabytes each.
        EXPECT_TRUE(response.body == body + "!");
    }
    // The same client port at both ends of the list means that the connection was reused.
    EXPECT_EQ(server.requests().front().clientPort, server.requests().back().clientPort);
}

TEST(HttpClient, SucceedsOnlyWithAWhole2xxReply) {
    LoopbackServer server;
    for (const int status : {200, 299, 302, 404, 500}) {
        server.enqueue({status, "body"});
        const HttpResponse response = post(server.url());
        EXPECT_EQ(response.status, status);
        // 302 arrives as it is and counts as a failure, so a redirect is not followed.
        EXPECT_EQ(response.succeeded, status < 300) << status;
    }
    server.enqueue({.body = "cut", .missingBytes = 5});
    EXPECT_FALSE(post(server.url()).succeeded);

    const HttpResponse refused = post(LoopbackServer::refusingUrl());
    EXPECT_FALSE(refused.succeeded);
    // Status 0 stands for an exchange that brought no reply at all.
    EXPECT_EQ(refused.status, 0);
}

TEST(HttpClient, NeverRepeatsAPostByItself) {
    LoopbackServer server;
    server.serve("/", "bought");
    // Leaves a used connection behind, so that the next post can lose it in mid-exchange.
    ASSERT_TRUE(post(server.url()).succeeded);

    server.enqueue({.body = "bought", .dropped = true});
    const HttpResponse dropped = post(server.url());
    EXPECT_FALSE(dropped.succeeded);
    EXPECT_EQ(dropped.status, 0);
    // One purchase and one dropped attempt; a silent repeat would make it three.
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(post(server.url()).body, "bought");
}

TEST(HttpClient, ResetDropsTheExchangeInFlight) {
    LoopbackServer server;
    server.serve("/", "answer");
    server.hold();
    HttpClient& client = *HttpClient::getInstance();
    const auto ticket = client.send({HttpRequest::Method::Get, server.url(), "", ""}, [](auto&) { ADD_FAILURE(); });
    // Without this wait the reset could come before the request had reached the server.
    ASSERT_TRUE(runPostedTasksUntil([&] { return server.requests().size() == 1; }));
    EXPECT_TRUE(client.isInFlight(ticket));

    client.reset();
    EXPECT_FALSE(client.isInFlight(ticket));
    // The late answer can arrive only now, and the callback above fails the test if it is
    // delivered. The next post also shows that the client still works.
    server.release();
    EXPECT_EQ(post(server.url()).body, "answer");
}

TEST(HttpTransfer, DownloadsWithProgressAndReadsNoLocalFile) {
    const support::Sandbox sandbox;
    sandbox.write("secret", "secret");
    LoopbackServer server;
    server.serve("/file", "content");

    std::string body;
    int64_t lastTotal = 0;
    const auto transfer = engine::HttpTransfer::create();
    // The comma expression appends first and then returns true, which lets the transfer go on.
    transfer->setBodySink([&](std::string_view bytes) { return body += bytes, true; });
    transfer->setProgressListener([&](int64_t, int64_t total) { return lastTotal = total, true; });
    transfer->setUrl(server.url("/file"));
    EXPECT_TRUE(transfer->perform().succeeded);
    EXPECT_EQ(lastTotal, 7);

    // The file exists, so the failure comes from the scheme; the unchanged body shows that none of
    // it was read.
    transfer->setUrl("file://" + sandbox.resources() + "secret");
    EXPECT_FALSE(transfer->perform().succeeded);
    EXPECT_EQ(body, "content");
}

}  // namespace
