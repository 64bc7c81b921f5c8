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
  InetHandle OpenRequest(const std::string& host = "example.test") {
    session_ = InetOpen("agent", kInetOpenTypeDirect, kNoProxy, kNoProxyBypass, kNoInetFlags);
    connection_ = InetConnect(session_, host, 80, kInetServiceHttp);
    return InetOpenRequest(connection_, "GET", "/config.txt", "HTTP/1.1", kNoReferrer, 0x80004010);
  }

  InetHandle session_ = 0;
  InetHandle connection_ = 0;
};

std::string ReadBody(InetHandle request, std::uint32_t chunk, int& reads) {
  std::string body;
  std::vector<char> buffer(chunk);
  std::uint32_t n = 0;
  reads = 0;
  while (InetReadFile(request, buffer.data(), chunk, n) && n > 0) {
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
  const InetHandle request = OpenRequest();
  ASSERT_NE(request, 0u);
  ASSERT_TRUE(InetSendRequest(request, "Accept: */*\r\n", kNoBody));
  int reads = 0;
  EXPECT_EQ(ReadBody(request, 2048, reads), std::string(5000, 'b'));
  EXPECT_EQ(reads, 3);
  std::string headers;
  EXPECT_TRUE(InetQueryInfo(request, kHttpQueryRawHeadersCrlf, 2048, headers));
  EXPECT_EQ(headers, "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\n\r\n");
  EXPECT_FALSE(
      InetQueryInfo(request, kHttpQueryRawHeadersCrlf, static_cast<std::uint32_t>(headers.size()), headers));

  ASSERT_EQ(sim::HttpRequests().size(), 1u);
  const sim::HttpRequestSeen seen = sim::HttpRequests()[0];
  EXPECT_EQ(seen.agent, "agent");
  EXPECT_EQ(seen.access_type, kInetOpenTypeDirect);
  EXPECT_EQ(seen.host, "example.test");
  EXPECT_EQ(seen.port, 80);
  EXPECT_EQ(seen.verb, "GET");
  EXPECT_EQ(seen.flags, 0x80004010u);
  EXPECT_EQ(seen.headers, "Accept: */*\r\n");
  EXPECT_TRUE(seen.sent);

  EXPECT_EQ(sim::OpenInetHandles(), 3);
  InetCloseHandle(request);
  InetCloseHandle(connection_);
  InetCloseHandle(session_);
  EXPECT_EQ(sim::OpenInetHandles(), 0);
}

TEST_F(SimInet, ClosingASessionClosesWhatWasOpenedUnderIt) {
  const InetHandle first = OpenRequest();
  const InetHandle first_session = session_;
  OpenRequest();
  InetCloseHandle(first_session);
  EXPECT_EQ(sim::OpenInetHandles(), 3);
  EXPECT_FALSE(InetSendRequest(first, kNoHeaders, kNoBody));
}

TEST_F(SimInet, WithoutAServerTheSendFails) {
  const InetHandle request = OpenRequest();
  EXPECT_FALSE(InetSendRequest(request, kNoHeaders, kNoBody));
  char buffer[16];
  std::uint32_t n = 99;
  EXPECT_FALSE(InetReadFile(request, buffer, sizeof buffer, n));
  EXPECT_EQ(n, 0u);
  std::string headers;
  EXPECT_FALSE(InetQueryInfo(request, kHttpQueryRawHeadersCrlf, 2048, headers));
}

class SimInetCallFailure : public SimInet, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(SimInetCallFailure, HandleCallCanBeMadeToFail) {
  const sim::InetCall call = GetParam().value;
  sim::SetInetCallFails(call);
  EXPECT_EQ(OpenRequest(), 0u);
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
  const InetHandle request = OpenRequest();
  bool sent = false;
  std::thread worker([&] { sent = InetSendRequest(request, kNoHeaders, kNoBody); });
  while (sim::HttpRequests().empty() || !sim::HttpRequests()[0].sent) std::this_thread::yield();
  sim::AdvanceClock(299);
  sim::AdvanceClock(1);
  worker.join();
  EXPECT_TRUE(sent);

  const InetHandle second = OpenRequest();
  std::thread waiting([&] { sent = InetSendRequest(second, kNoHeaders, kNoBody); });
  while (sim::HttpRequests().size() < 2 || !sim::HttpRequests()[1].sent) std::this_thread::yield();
  InetCloseHandle(second);
  waiting.join();
  EXPECT_FALSE(sent);
}

TEST_F(SimInet, CookiesAreStoredByAddressAndName) {
  EXPECT_TRUE(InetSetCookie("http://example.test", "a", "1; path=/"));
  EXPECT_TRUE(InetSetCookie("http://example.test", "", "c"));
  EXPECT_FALSE(InetSetCookie("example.test", "b", "2"));
  EXPECT_EQ(sim::CookiesSet(), (std::map<std::string, std::string>{{"http://example.test|a", "1; path=/"},
                                                                   {"http://example.test|", "c"}}));
}

TEST(SimPing, RepliesComeFromTheTable) {
  sim::ResetPc();
  sim::SetPingReply("www.Example.test", 35);
  sim::SetPingReply("slow.test", 2500);
  sim::SetPingReply("silent.test", -1);
  EXPECT_EQ(PingHost("WWW.example.test", 2000), 35);
  EXPECT_EQ(PingHost("slow.test", 2000), -1);
  EXPECT_EQ(PingHost("silent.test", 2000), -1);
  EXPECT_EQ(PingHost("unknown.test", 2000), -1);
}

}  // namespace
