#include "catalogue/http_request.h"

#include <gtest/gtest.h>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

using namespace std::string_literals;

class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    sim::ResetPc();
    sim::SetHttpHandler([this](const sim::HttpRequestSeen&) { return response_; });
    response_.raw_headers = "HTTP/1.1 200 OK\r\nSet-Cookie: s=1; path=/\r\n\r\n";
    response_.body = "catalogue";
  }
  // Reset waits for a worker that outlived its caller, once its server has answered.
  void TearDown() override { headless::Reset(); }

  sim::HttpResponse response_;
};

TEST_F(HttpRequestTest, BlankAddressMakesNoRequest) {
  std::string address = "   ";
  std::string headers = "untouched";
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", std::nullopt, &headers), "");
  EXPECT_EQ(headers, "untouched");
  EXPECT_TRUE(sim::HttpRequests().empty());
}

struct AddressCase {
  const char* name;
  std::string given, normalised, host, object;
  int port;
};

class HttpRequestAddressTest : public HttpRequestTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(HttpRequestAddressTest, WithoutTheExactSchemeGetsHttpInFront) {
  const AddressCase& c = GetParam();
  std::string address = c.given;
  EXPECT_EQ(HttpRequest(address), "catalogue");
  EXPECT_EQ(address, c.normalised);
  EXPECT_EQ(sim::HttpRequests().back().host, c.host);
  EXPECT_EQ(sim::HttpRequests().back().object, c.object);
  EXPECT_EQ(sim::HttpRequests().back().port, c.port);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HttpRequestAddressTest,
    ::testing::Values(AddressCase{"NoScheme", "Files.Example/a/config.txt",
                                  "http://Files.Example/a/config.txt", "files.example", "/a/config.txt", 80},
                      AddressCase{"SchemeInCapitals", "HTTP://h.example/x", "http://HTTP://h.example/x",
                                  "http", "//HTTP://h.example/x", 0},
                      AddressCase{"NoPath", "http://h.example", "http://h.example", "h.example", "/", 80}),
    RowName());

TEST_F(HttpRequestTest, OutputsAndMethods) {
  std::string address = "http://h.example/x";
  std::string headers, cookies;
  EXPECT_EQ(HttpRequest(address, 1, "", "", "d=1", "", std::nullopt, &headers, 0, &cookies), "catalogue");
  EXPECT_EQ(sim::HttpRequests().back().verb, "POST");
  EXPECT_EQ(headers, response_.raw_headers);
  EXPECT_EQ(cookies, "s=1;");
  HttpRequest(address, 2);
  EXPECT_EQ(sim::HttpRequests().back().verb, "GET");
}

TEST_F(HttpRequestTest, ResultModes) {
  std::string address = "http://h.example/x";
  response_.body = "系统\0tail"s;
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", std::nullopt, nullptr, 0), response_.body);
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", std::nullopt, nullptr, 3), response_.body);
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", std::nullopt, nullptr, 1), Gbk("系统"));
  response_.body = "\xA8\x74\xB2\xCE";  // 系統 in Big5
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", std::nullopt, nullptr, 2), Gbk("系统"));
}

using ResultMode = NamedValue<int>;

class FailedHttpRequestTest : public HttpRequestTest, public ::testing::WithParamInterface<ResultMode> {};

TEST_P(FailedHttpRequestTest, GivesEmptyResults) {
  sim::SetInetCallFails(sim::InetCall::kConnect);
  std::string address = "http://h.example/x";
  std::string headers = "old", cookies = "old";
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", std::nullopt, &headers, GetParam().value, &cookies), "");
  EXPECT_EQ(headers, "");
  EXPECT_EQ(cookies, "");
}

INSTANTIATE_TEST_SUITE_P(Modes, FailedHttpRequestTest,
                         ::testing::Values(ResultMode{"Bytes", 0}, ResultMode{"FromUtf8", 1},
                                           ResultMode{"FromBig5", 2}),
                         RowName());

TEST_F(HttpRequestTest, TimeOutTextIs94BytesOfGbk) {
  EXPECT_EQ(HttpTimeOutText().size(), 94u);
}

// The server answers after 70 s; the caller gives up at 60 s, having dispatched what fell due
// meanwhile, and the worker's late answer lands in the exchange it still shares. Should the
// worker's share not keep the exchange alive, its late write is into freed memory, which the
// linux-asan build reports here as a use after free.
TEST_F(HttpRequestTest, LateWorkerAnswersAfterTheCallerReturned) {
  response_.delay_ms = 70000;
  bool dispatched = false;
  headless::At(1000, [&dispatched] { dispatched = true; });
  std::string address = "http://h.example/x";
  std::string headers = "old", cookies = "old";
  {
    const std::string result = HttpRequest(address, 0, "", "", "", "", std::nullopt, &headers, 1, &cookies);
    EXPECT_EQ(result, HttpTimeOutText());
  }
  EXPECT_EQ(headless::Now(), 60000);
  EXPECT_TRUE(dispatched);
  EXPECT_EQ(headers, "old");
  EXPECT_EQ(cookies, "old");
  // The caller closed the worker's handles as it gave up: the held send fails at once, and the
  // answer that comes later is never read.
  EXPECT_EQ(sim::OpenInetHandles(), 0);
  headless::RunFor(20000);
  headless::WaitForWorkers();
  EXPECT_EQ(sim::OpenInetHandles(), 0);
  EXPECT_TRUE(sim::CookiesSet().empty());
}

TEST_F(HttpRequestTest, ShortTimeOuts) {
  std::string address = "http://h.example/x";
  response_.delay_ms = 1500;
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", 1.2), HttpTimeOutText());
  EXPECT_EQ(headless::Now(), 1200);
  headless::RunFor(1000);
  headless::WaitForWorkers();
  response_.delay_ms = 0;
  EXPECT_EQ(HttpRequest(address, 0, "", "", "", "", 0.0), HttpTimeOutText());
}

// A worker of the program (the pre-install backup hands over to the catalogue on its own thread)
// waits for a delayed answer in virtual time, as the window thread does, and gets it once the
// delay has passed.
std::string worker_result;
std::int64_t worker_done_ms = -1;

void RequestOnAWorker() {
  std::string address = "http://h.example/x";
  worker_result = HttpRequest(address, 0, "", "", "", "", std::nullopt);
  worker_done_ms = headless::Now();
}

TEST_F(HttpRequestTest, DelayedAnswerReachesAWorkerInVirtualTime) {
  response_.delay_ms = 1500;
  worker_result.clear();
  worker_done_ms = -1;
  gui::StartThread(RequestOnAWorker);
  headless::RunFor(3000);
  EXPECT_EQ(worker_result, "catalogue");
  EXPECT_GE(worker_done_ms, 1500);
  EXPECT_LT(worker_done_ms, 1600);
}

}  // namespace
