/*
 * Drives HttpWorker directly against the simulated network. Run writes a Request into a fresh
 * HttpExchange as seven slots: address, method, proxy, headers, data, cookies and the redirect
 * choice. It runs the worker on the test thread and reads back slot 0 (body), slot 1 (received
 * cookies) and slot 5 (raw response headers). The fixture's handler returns response_, which each
 * test sets before Run. Seen reports the last request the network recorded. Several suites are
 * parameterised over flag, header, failing-call and body cases.
 */
#include "catalogue/http_worker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/sim/sim_pc.h"
#include "common/platform/sim/tests/failing_inet_calls.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

using namespace std::string_literals;

// The default Accept line. It comes right after the caller's headers unless those already hold an
// Accept line.
constexpr char kAccept[] =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";
// The agent the session opens with when the caller's headers carry no User-Agent line.
constexpr char kDefaultAgent[] =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
    ".NET "
    "CLR 3.5.21022)";

// The defaults give a GET to a fixed address, with redirects on and everything else empty.
struct Request {
  std::string address = "http://files.example/config.txt";
  std::string method = "GET";
  std::string proxy, headers, data, cookies;
  bool redirects = true;
};

class HttpWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    sim::SetHttpHandler([this](const sim::HttpRequestSeen&) { return response_; });
    response_.raw_headers = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";
    response_.body = "body";
  }

  // Runs the worker on the request; the slots it writes back.
  HttpRequestSlots Run(const Request& request) {
    HttpExchange exchange;
    WriteSlots(exchange, {request.address, request.method, request.proxy, request.headers, request.data,
                          request.cookies, Gbk(request.redirects ? "真" : "假")});
    HttpWorker(exchange);
    return ReadSlots(exchange);
  }

  sim::HttpRequestSeen Seen() {
    const auto requests = sim::HttpRequests();
    // An empty HttpRequestSeen when nothing was sent, so a test's checks fail instead of indexing
    // an empty vector.
    return requests.empty() ? sim::HttpRequestSeen{} : requests.back();
  }

  sim::HttpResponse response_;
};

struct FlagCase {
  const char* name;
  std::string address, cookies;
  bool redirects;
  std::uint32_t flags;
  int port;
};

class HttpWorkerFlagsTest : public HttpWorkerTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(HttpWorkerFlagsTest, RequestFlagsAndPort) {
  const FlagCase& c = GetParam();
  Request request;
  request.address = c.address;
  request.cookies = c.cookies;
  request.redirects = c.redirects;
  Run(request);
  EXPECT_EQ(Seen().flags, c.flags);
  EXPECT_EQ(Seen().port, c.port);
  EXPECT_EQ(Seen().host, "h.example");
}

// Relative to Plain's 0x80004010, cookies add 0x80000, turning redirects off adds 0x200000, and
// both together add 0x280000. Cookies of blanks only count as none. A port written in the address,
// such as 8080, is used.
INSTANTIATE_TEST_SUITE_P(
    Requests, HttpWorkerFlagsTest,
    ::testing::Values(
        FlagCase{"Plain", "http://h.example/x", "", true, 0x80004010, 80},
        FlagCase{"Cookies", "http://h.example/x", "a=1", true, 0x80084010, 80},
        FlagCase{"BlankCookies", "http://h.example/x", "   ", true, 0x80004010, 80},
        FlagCase{"NoRedirects", "http://h.example/x", "", false, 0x80204010, 80},
        FlagCase{"CookiesNoRedirects", "http://h.example/x", "a=1", false, 0x80284010, 80},
        FlagCase{"Https", "https://h.example:8443/x", "", true, 0x80800000, 443},
        FlagCase{"HttpsCookiesNoRedirects", "https://h.example:8443/x", "a=1", false, 0x80800000, 443},
        FlagCase{"HttpsInTheQuery", "http://h.example:8080/x?u=https://other/", "", true, 0x80800000, 443},
        FlagCase{"OtherPort", "http://h.example:8080/a?c=1", "", true, 0x80004010, 8080}),
    RowName());

// The Referer defaults to the request address. The three default lines go in the order Accept,
// Referer, Accept-Language. With no Set-Cookie, slot 1 stays empty. Every handle is closed
// afterwards.
TEST_F(HttpWorkerTest, PlainGetSendsTheDefaultHeadersInOrder) {
  const HttpRequestSlots answer = Run(Request{});
  const sim::HttpRequestSeen seen = Seen();
  EXPECT_EQ(seen.verb, "GET");
  EXPECT_EQ(seen.object, "/config.txt");
  EXPECT_EQ(seen.version, "HTTP/1.1");
  EXPECT_EQ(seen.referrer, "");
  EXPECT_EQ(seen.agent, kDefaultAgent);
  EXPECT_EQ(seen.access_type, 1u);
  EXPECT_EQ(seen.service, 3u);
  EXPECT_EQ(seen.headers,
            std::string(kAccept) + "Referer: http://files.example/config.txt\r\nAccept-Language: zh-cn\r\n");
  EXPECT_EQ(seen.body, "");
  EXPECT_EQ(answer[0], "body");
  EXPECT_EQ(answer[5], response_.raw_headers);
  EXPECT_EQ(answer[1], "");
  EXPECT_EQ(sim::OpenInetHandles(), 0);
}

struct HeaderCase {
  const char* name;
  std::string given, sent, agent;
};

// The caller's headers come first. Each default line is left out when the caller already names it:
// Accept-Language removes both Accept lines, Referer removes the default Referer, and a User-Agent
// line also sets the session agent.
std::vector<HeaderCase> HeaderCases() {
  const std::string referer = "Referer: http://files.example/config.txt\r\n";
  return {
      {"AcceptLanguage", "Accept-Language: en\r\n", "Accept-Language: en\r\n" + referer, kDefaultAgent},
      {"ValueNamingReferer", "X: RefererNo\r\n", "X: \r\n"s + kAccept + "Accept-Language: zh-cn\r\n",
       kDefaultAgent},
      {"Referer", "Referer: mine\r\n", "Referer: mine\r\n"s + kAccept + "Accept-Language: zh-cn\r\n",
       kDefaultAgent},
      {"UserAgent", "user-agent: Tool/2\r\n",
       "user-agent: Tool/2\r\n"s + kAccept + referer + "Accept-Language: zh-cn\r\n", "Tool/2"},
      {"UserAgentWithoutLineEnd", "User-Agent: Tool/2",
       "User-Agent: Tool/2"s + kAccept + referer + "Accept-Language: zh-cn\r\n", ""},
  };
}

class HttpWorkerCallerHeadersTest : public HttpWorkerTest,
                                    public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HttpWorkerCallerHeadersTest, DecideTheDefaults) {
  const HeaderCase& c = GetParam();
  Request request;
  request.headers = c.given;
  Run(request);
  EXPECT_EQ(Seen().headers, c.sent);
  EXPECT_EQ(Seen().agent, c.agent);
}

INSTANTIATE_TEST_SUITE_P(Headers, HttpWorkerCallerHeadersTest, ::testing::ValuesIn(HeaderCases()), RowName());

// The Cookie line comes after every default and is followed by the blank line. Cookies of blanks
// still get a Cookie line, but they leave the flags as with no cookies.
TEST_F(HttpWorkerTest, CookieLineIsLastAndEndsInAnEmptyLine) {
  Request request;
  request.cookies = "sid=42";
  Run(request);
  EXPECT_TRUE(Seen().headers.ends_with("Accept-Language: zh-cn\r\nCookie: sid=42\r\n\r\n"));
  request.cookies = "  ";
  Run(request);
  EXPECT_TRUE(Seen().headers.ends_with("Cookie:   \r\n\r\n"));
  EXPECT_EQ(Seen().flags, 0x80004010u);
}

// POST alone adds no Content lines. Only data adds them.
TEST_F(HttpWorkerTest, PostAddsContentLinesOnlyForData) {
  Request request;
  request.method = "POST";
  Run(request);
  EXPECT_EQ(Seen().verb, "POST");
  EXPECT_EQ(Seen().headers.find("Content-"), std::string::npos);

  // The data is 11 bytes, so Content-Length is 11. Both Content lines come before the Cookie line.
  request.data = "a=1&b=22&c3";
  request.cookies = "k=v";
  Run(request);
  EXPECT_TRUE(Seen().headers.ends_with(
      "Accept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 11\r\n"
      "Cookie: k=v\r\n\r\n"));
  EXPECT_EQ(Seen().body, "a=1&b=22&c3");

  // Content lines from the caller keep the worker from adding its own.
  request.headers = "Content-Length: 99\r\nContent-Type: text/plain\r\n";
  request.cookies = "";
  Run(request);
  EXPECT_EQ(Seen().headers.find("Content-Length: 11"), std::string::npos);
  EXPECT_EQ(Seen().headers.find("x-www-form-urlencoded"), std::string::npos);
}

// A proxy makes the session open with access type 3 and the proxy text prefixed by "http=".
TEST_F(HttpWorkerTest, ProxySession) {
  Request request;
  request.proxy = "10.0.0.1:3128";
  Run(request);
  EXPECT_EQ(Seen().access_type, 3u);
  EXPECT_EQ(Seen().access_type_proxy, "http=10.0.0.1:3128");
}

// Each of the three Set-Cookie headers is stored under the lower-cased host and the cookie name.
// The stored value is the rest of the header after its first '='.
TEST_F(HttpWorkerTest, ReceivedCookiesAreStoredAndReturned) {
  response_.raw_headers =
      "HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\nX: y\r\nSet-Cookie: b=2; HttpOnly\r\nSet-Cookie: "
      "c=3\r\n\r\n";
  Request request;
  request.address = "https://Shop.Example/x";
  const HttpRequestSlots answer = Run(request);
  EXPECT_EQ(answer[1], "a=1;b=2;;");
  const auto cookies = sim::CookiesSet();
  EXPECT_EQ(cookies.size(), 3u);
  EXPECT_EQ(cookies.at("http://shop.example|a"), "1; path=/");
  EXPECT_EQ(cookies.at("http://shop.example|b"), "2; HttpOnly");
  EXPECT_EQ(cookies.at("http://shop.example|c"), "3");
}

// A 404 body comes back like any other body.
TEST_F(HttpWorkerTest, ErrorPagesAreBodiesAndOversizedHeadersAreDropped) {
  response_.raw_headers = "HTTP/1.1 404 Not Found\r\n\r\n";
  response_.body = std::string(5000, 'n');
  HttpRequestSlots answer = Run(Request{});
  EXPECT_EQ(answer[0], response_.body);
  EXPECT_EQ(answer[5], response_.raw_headers);

  // With more than 2100 bytes of headers, slots 5 and 1 are empty and no cookie is stored, yet the
  // body still comes back.
  response_.raw_headers = "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nX: " + std::string(2100, 'x') + "\r\n\r\n";
  answer = Run(Request{});
  EXPECT_EQ(answer[5], "");
  EXPECT_EQ(answer[1], "");
  EXPECT_TRUE(sim::CookiesSet().empty());
  EXPECT_EQ(answer[0], response_.body);
}

class HttpWorkerCallFailureTest : public HttpWorkerTest, public ::testing::WithParamInterface<FailingCall> {};

// For each call in kFailingInetCalls, the body, cookie and header slots come back empty. Slot 3
// keeps the caller's headers, slot 2 is empty, and no handle is left open.
TEST_P(HttpWorkerCallFailureTest, WritesEmptySlotsAndClosesEverything) {
  sim::SetInetCallFails(GetParam().value);
  Request request;
  request.headers = "X: 1\r\n";
  request.cookies = "s=1";
  const HttpRequestSlots answer = Run(request);
  EXPECT_EQ(answer[0], "");
  EXPECT_EQ(answer[1], "");
  EXPECT_EQ(answer[5], "");
  EXPECT_EQ(answer[3], "X: 1\r\n");
  EXPECT_EQ(answer[2], "");
  EXPECT_EQ(sim::OpenInetHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, HttpWorkerCallFailureTest, ::testing::ValuesIn(kFailingInetCalls), RowName());

// The server side refusing the connection ends the same way: empty slots and no open handle.
TEST_F(HttpWorkerTest, FailedConnectionWritesEmptySlotsAndClosesEverything) {
  response_.connect_fails = true;
  const HttpRequestSlots answer = Run(Request{});
  EXPECT_EQ(answer[0], "");
  EXPECT_EQ(answer[5], "");
  EXPECT_EQ(sim::OpenInetHandles(), 0);
}

struct BodyCase {
  const char* name;
  std::string raw_headers;
  std::string body;
  bool kept;  // the body comes back; otherwise it comes back empty
};

class HttpWorkerBodyTest : public HttpWorkerTest, public ::testing::WithParamInterface<BodyCase> {};

// Only a whole body within the cap is an answer: a body that ran past the cap, or that ended
// before (or went beyond) the length its server announced, comes back empty, as a failed read.
TEST_P(HttpWorkerBodyTest, KeepsOnlyWholeBodiesWithinTheCap) {
  response_.raw_headers = GetParam().raw_headers;
  response_.body = GetParam().body;
  const HttpRequestSlots answer = Run(Request{});
  EXPECT_EQ(answer[0], GetParam().kept ? GetParam().body : "");
  // The response headers come back even when the body is dropped.
  EXPECT_EQ(answer[5], GetParam().raw_headers);
  EXPECT_EQ(sim::OpenInetHandles(), 0);
}

// The header with no Content-Length, so the body is checked against the cap only.
const std::string kNoLength = "HTTP/1.1 200 OK\r\n\r\n";

std::string WithLength(std::size_t length) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// The header name matches in any case, and a body of length 0 is kept. kMaxBodyBytes bytes are
// kept and one byte more is dropped, announced or not. A body 3 bytes long against an announced
// 10000 is dropped, and so is one that is longer than announced.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HttpWorkerBodyTest,
    ::testing::Values(BodyCase{"length_matches", WithLength(5), "whole", true},
                      BodyCase{"no_length", kNoLength, "whole", true},
                      BodyCase{"empty_with_length_zero", WithLength(0), "", true},
                      BodyCase{"length_in_lower_case", "HTTP/1.1 200 OK\r\ncontent-length: 5\r\n\r\n",
                               "whole", true},
                      BodyCase{"cut_short", WithLength(10000), std::string(30, 'c'), false},
                      BodyCase{"longer_than_announced", WithLength(3), "whole", false},
                      BodyCase{"at_the_cap", kNoLength, std::string(kMaxBodyBytes, 'x'), true},
                      BodyCase{"over_the_cap", kNoLength, std::string(kMaxBodyBytes + 1, 'x'), false},
                      BodyCase{"over_the_cap_with_length", WithLength(kMaxBodyBytes + 1),
                               std::string(kMaxBodyBytes + 1, 'x'), false}),
    RowName());

// The method text PUT sends no request at all, and slot 0 comes back empty.
TEST_F(HttpWorkerTest, OtherMethodTextsSendNothing) {
  Request request;
  request.method = "PUT";
  const HttpRequestSlots answer = Run(request);
  EXPECT_FALSE(Seen().sent);
  EXPECT_EQ(answer[0], "");
}

}  // namespace
