#include "common/text/url_parts.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
  const char* address;
  const char* host;
  const char* path;
  int port;
};

// Each address with what the HTTP worker connects to and asks for.
constexpr UrlCase kUrlCases[] = {
    {"http://Files.Host.Example:8080/a/b?c=1", "files.host.example", "/a/b?c=1", 8080},
    {"host.example:81/x", "host.example", "/x", 81},
    {"host.example:82", "host.example", "/", 82},
    {"http://host.example", "host.example", "/", 80},
    {"http://host.example/", "host.example", "/", 80},
    {"HTTP://Host/x", "http", "//Host/x", 80},
    {"HTTP://host:81", "http", "//host:81", 81},
    {"https://secure.example:8443/p", "secure.example", "/p", 0},
    {"http://host.example:/p", "host.example", "/p", 0},
    {"http://t/x", "t", "//t/x", 80},
    {"", "", "/", 80},
    {"http://host.example:\xA3\xB8\xA3\xB1/p", "host.example", "/p", 81},  // full-width 81 in GBK
    {"http://host.example:abc/p", "host.example", "/p", 0},
    {"http://host.example:99999999999/p", "host.example", "/p", 65535},
    {"http://host.example:65536/p", "host.example", "/p", 65535},
    {"http://host.example:-8080/p", "host.example", "/p", 0},
    {"http://host.example:1e400/p", "host.example", "/p", 65535},
    {"http://a.example/?u=https://b.example/", "a.example", "/?u=https://b.example/", 80},
};

TEST(UrlPartsTest, TakesAddressesApart) {
  for (const UrlCase& c : kUrlCases) {
    EXPECT_EQ(UrlHost(c.address), c.host) << c.address;
    EXPECT_EQ(UrlPath(c.address), c.path) << c.address;
    EXPECT_EQ(UrlPort(c.address), c.port) << c.address;
  }
}

}  // namespace
