/*
 * Tests the simulated internet layer. The SimInet fixture opens a session, a connection and a
 * request in that order, each built from the handle before it. The sim records every request it
 * sees, so tests can compare what was sent. A handler set with sim::SetHttpHandler answers each
 * send, and without one the send fails. Further tests cover injected call failures, sends that
 * wait on virtual time, cookies keyed by address and name, and ping replies taken from a table.
 */
#include <gtest/gtest.h>

#include <thread>

#include "common/platform/network.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/sim/tests/failing_inet_calls.h"
#include "common/tests/test_rows.h"

namespace {

class SimInet : public testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }

  // Opens a session, a connection and a GET request of /config.txt on host:80.
  platform::InetHandle OpenRequest(const std::string& host = "example.test") {
    session_ = platform::InetOpen("agent", platform::kInetOpenTypeDirect, platform::kNoProxy,
                                  platform::kNoProxyBypass, platform::kNoInetFlags);
    connection_ = platform::InetConnect(session_, host, 80, platform::kInetServiceHttp);
    // The flag value is passed through as given, and AnExchangeIsRecordedAndAnswered checks that
    // the recorded request carries exactly this number.
    return platform::InetOpenRequest(connection_, "GET", "/config.txt", "HTTP/1.1", platform::kNoReferrer,
                                     0x80004010);
  }

  // Kept as members so that tests can close the session or connection themselves, or check which
  // of them failed to open.
  platform::InetHandle session_ = 0;
  platform::InetHandle connection_ = 0;
};

// Reads until a call fails or returns zero bytes. Only reads that delivered data are counted, so
// the final empty read leaves reads unchanged.
std::string ReadBody(platform::InetHandle request, std::uint32_t chunk, int& reads) {
  std::string body;
  std::vector<char> buffer(chunk);
  std::uint32_t n = 0;
  reads = 0;
  while (platform::InetReadFile(request, buffer.data(), chunk, n) && n > 0) {
    body.append(buffer.data(), n);
    ++reads;
  }
  return body;
}

TEST_F(SimInet, AnExchangeIsRecordedAndAnswered) {
  sim::SetHttpHandler([](const sim::HttpRequestSeen& request) {
    sim::HttpResponse response;
    response.raw_headers = "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\n\r\n";
    response.body = request.object == "/config.txt" ? std::string(5000, 'b') : "";
    return response;
  });
  const platform::InetHandle request = OpenRequest();
  ASSERT_NE(request, 0u);
  ASSERT_TRUE(platform::InetSendRequest(request, "Accept: */*\r\n", platform::kNoBody));
  int reads = 0;
  EXPECT_EQ(ReadBody(request, 2048, reads), std::string(5000, 'b'));
  // 5000 bytes read in chunks of 2048 arrive as 2048, 2048 and 904 bytes, which makes three
  // counted reads; the fourth read returns 0 and ends the loop.
  EXPECT_EQ(reads, 3);
  std::string headers;
  EXPECT_TRUE(platform::InetQueryInfo(request, platform::kHttpQueryRawHeadersCrlf, 2048, headers));
  EXPECT_EQ(headers, "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\n\r\n");
  // The same query succeeds with a 2048 buffer but fails when the buffer is exactly the headers'
  // length, so the size given must exceed the text's length.
  EXPECT_FALSE(platform::InetQueryInfo(request, platform::kHttpQueryRawHeadersCrlf,
                                       static_cast<std::uint32_t>(headers.size()), headers));

  ASSERT_EQ(sim::HttpRequests().size(), 1u);
  const sim::HttpRequestSeen seen = sim::HttpRequests()[0];
  EXPECT_EQ(seen.agent, "agent");
  EXPECT_EQ(seen.access_type, platform::kInetOpenTypeDirect);
  EXPECT_EQ(seen.host, "example.test");
  EXPECT_EQ(seen.port, 80);
  EXPECT_EQ(seen.verb, "GET");
  EXPECT_EQ(seen.flags, 0x80004010u);
  EXPECT_EQ(seen.headers, "Accept: */*\r\n");
  EXPECT_TRUE(seen.sent);

  // Three handles are open: the session, the connection and the request. They are then closed
  // innermost first.
  EXPECT_EQ(sim::OpenInetHandles(), 3);
  platform::InetCloseHandle(request);
  platform::InetCloseHandle(connection_);
  platform::InetCloseHandle(session_);
  EXPECT_EQ(sim::OpenInetHandles(), 0);
}

TEST_F(SimInet, ClosingASessionClosesWhatWasOpenedUnderIt) {
  const platform::InetHandle first = OpenRequest();
  const platform::InetHandle first_session = session_;
  OpenRequest();
  // Closing the first session also closes its connection and request. The three handles of the
  // second chain stay open, and a send on the first request now fails.
  platform::InetCloseHandle(first_session);
  EXPECT_EQ(sim::OpenInetHandles(), 3);
  EXPECT_FALSE(platform::InetSendRequest(first, platform::kNoHeaders, platform::kNoBody));
}

TEST_F(SimInet, WithoutAServerTheSendFails) {
  const platform::InetHandle request = OpenRequest();
  EXPECT_FALSE(platform::InetSendRequest(request, platform::kNoHeaders, platform::kNoBody));
  char buffer[16];
  std::uint32_t n = 99;
  EXPECT_FALSE(platform::InetReadFile(request, buffer, sizeof buffer, n));
  EXPECT_EQ(n, 0u);
  std::string headers;
  EXPECT_FALSE(platform::InetQueryInfo(request, platform::kHttpQueryRawHeadersCrlf, 2048, headers));
}

class SimInetCallFailure : public SimInet, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(SimInetCallFailure, HandleCallCanBeMadeToFail) {
  const sim::InetCall call = GetParam().value;
  sim::SetInetCallFails(call);
  EXPECT_EQ(OpenRequest(), 0u);
  // Traced per row: when kOpen fails, the session and connection are both 0. When the connect call
  // fails, the session is set but the connection is 0. When kOpenRequest fails, both are set and
  // only the request is 0.
  EXPECT_EQ(session_ == 0, call == sim::InetCall::kOpen);
  EXPECT_EQ(connection_ == 0, call != sim::InetCall::kOpenRequest);
}

INSTANTIATE_TEST_SUITE_P(Calls, SimInetCallFailure, ::testing::ValuesIn(kFailingInetCalls), RowName());

TEST_F(SimInet, AnExchangeTakesItsVirtualTimeAndEndsWhenItsHandleCloses) {
  sim::SetHttpHandler([](const sim::HttpRequestSeen&) {
    sim::HttpResponse response;
    response.body = "late";
    response.delay_ms = 300;
    return response;
  });
  const platform::InetHandle request = OpenRequest();
  bool sent = false;
  std::thread worker(
      [&] { sent = platform::InetSendRequest(request, platform::kNoHeaders, platform::kNoBody); });
  while (sim::HttpRequests().empty() || !sim::HttpRequests()[0].sent) std::this_thread::yield();
  // The two steps add up to exactly the handler's 300 ms delay. After them the send completes and
  // the worker can be joined.
  sim::AdvanceClock(299);
  sim::AdvanceClock(1);
  worker.join();
  EXPECT_TRUE(sent);

  const platform::InetHandle second = OpenRequest();
  std::thread waiting(
      [&] { sent = platform::InetSendRequest(second, platform::kNoHeaders, platform::kNoBody); });
  while (sim::HttpRequests().size() < 2 || !sim::HttpRequests()[1].sent) std::this_thread::yield();
  // Closing the request's handle while the send waits on its delay makes that send return false.
  platform::InetCloseHandle(second);
  waiting.join();
  EXPECT_FALSE(sent);
}

TEST_F(SimInet, CookiesAreStoredByAddressAndName) {
  // Cookies are stored under the address, a bar and the name. An empty name is accepted, while an
  // address without a scheme is refused and stores nothing.
  EXPECT_TRUE(platform::InetSetCookie("http://example.test", "a", "1; path=/"));
  EXPECT_TRUE(platform::InetSetCookie("http://example.test", "", "c"));
  EXPECT_FALSE(platform::InetSetCookie("example.test", "b", "2"));
  EXPECT_EQ(sim::CookiesSet(), (std::map<std::string, std::string>{{"http://example.test|a", "1; path=/"},
                                                                   {"http://example.test|", "c"}}));
}

TEST(SimPing, RepliesComeFromTheTable) {
  sim::ResetPc();
  sim::SetPingReply("www.Example.test", 35);
  sim::SetPingReply("slow.test", 2500);
  sim::SetPingReply("silent.test", -1);
  // The lookup ignores case. A reply slower than the 2000 ms timeout, a table entry of -1 and a
  // host not in the table all give -1.
  EXPECT_EQ(platform::PingHost("WWW.example.test", 2000), 35);
  EXPECT_EQ(platform::PingHost("slow.test", 2000), -1);
  EXPECT_EQ(platform::PingHost("silent.test", 2000), -1);
  EXPECT_EQ(platform::PingHost("unknown.test", 2000), -1);
}

}  // namespace
