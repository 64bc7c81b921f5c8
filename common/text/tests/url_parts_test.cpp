#include "common/text/url_parts.h"

#include <gtest/gtest.h>

#include "common/tests/test_rows.h"

namespace {

struct UrlCase {
  const char* name;
  const char* address;
  const char* host;
  const char* path;
  int port;
};

// Each address with what the HTTP worker connects to and asks for.
constexpr UrlCase kUrlCases[] = {
    {"mixed-case host with port and query", "http://Files.Host.Example:8080/a/b?c=1", "files.host.example",
     "/a/b?c=1", 8080},
    {"no scheme with port", "host.example:81/x", "host.example", "/x", 81},
    {"no scheme and no path", "host.example:82", "host.example", "/", 82},
    {"no path", "http://host.example", "host.example", "/", 80},
    {"root path", "http://host.example/", "host.example", "/", 80},
    {"upper-case scheme", "HTTP://Host/x", "http", "//Host/x", 80},
    {"upper-case scheme with port", "HTTP://host:81", "http", "//host:81", 81},
    {"secure scheme", "https://secure.example:8443/p", "secure.example", "/p", 0},
    {"empty port", "http://host.example:/p", "host.example", "/p", 0},
    {"one-letter host", "http://t/x", "t", "//t/x", 80},
    {"empty", "", "", "/", 80},
    {"full-width port", "http://host.example:\xA3\xB8\xA3\xB1/p", "host.example", "/p",
     81},  // full-width 81 in GBK
    {"letters as port", "http://host.example:abc/p", "host.example", "/p", 0},
    {"port beyond 32 bits", "http://host.example:99999999999/p", "host.example", "/p", 65535},
    {"port beyond 16 bits", "http://host.example:65536/p", "host.example", "/p", 65535},
    {"negative port", "http://host.example:-8080/p", "host.example", "/p", 0},
    {"port with an exponent", "http://host.example:1e400/p", "host.example", "/p", 65535},
    {"address in the query", "http://a.example/?u=https://b.example/", "a.example", "/?u=https://b.example/",
     80},
};

class UrlPartsTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPartsTest, TakesAddressesApart) {
  const UrlCase& c = GetParam();
  EXPECT_EQ(UrlHost(c.address), c.host) << c.address;
  EXPECT_EQ(UrlPath(c.address), c.path) << c.address;
  EXPECT_EQ(UrlPort(c.address), c.port) << c.address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlPartsTest, ::testing::ValuesIn(kUrlCases), RowName());

}  // namespace
