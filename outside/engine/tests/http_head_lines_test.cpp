/*
 * Feeds header lines one by one to HttpHeadLines and checks that head() holds the status,
 * Content-Length, ETag and Content-Range of the last response only.
 */
#include "outside/engine/core/http_head_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace transfer {
namespace {

TEST(HttpHeadLinesTest, KeepsTheHeadOfTheLastResponse) {
  const struct {
    const char* name;
    std::vector<const char*> lines;
    int status;
    std::int64_t content_length;
    const char* etag;
    const char* content_range;
  } cases[] = {
      {"plain",
       {"HTTP/1.1 200 OK\r\n", "content-length: 1234\r\n", "ETag:  \"abc\" \r\n", "\r\n"},
       200,
       1234,
       "\"abc\"",
       ""},
      {"after a redirect",
       {"HTTP/1.1 302 Found\r\n", "Location: /b\r\n", "ETag: \"old\"\r\n", "\r\n", "HTTP/2 206\r\n",
        "Content-Range: bytes 5-9/10\r\n", "\r\n"},
       206,
       -1,
       "",
       "bytes 5-9/10"},
      {"unreadable length", {"HTTP/1.0 200 OK\r\n", "Content-Length: 12x\r\n"}, 200, -1, "", ""},
  };
  // In "after a redirect" the 302's ETag is gone once the 206 status line starts a new head, and
  // the length is -1 because the 206 sends none. Names match in any letter case, and the ETag is
  // trimmed of surrounding spaces. An unreadable "12x" length gives -1, and the head is read
  // without a closing blank line.
  for (const auto& test : cases) {
    HttpHeadLines lines;
    for (const char* line : test.lines) lines.AddLine(line);
    EXPECT_EQ(lines.head().status, test.status) << test.name;
    EXPECT_EQ(lines.head().content_length, test.content_length) << test.name;
    EXPECT_EQ(lines.head().etag, test.etag) << test.name;
    EXPECT_EQ(lines.head().content_range, test.content_range) << test.name;
  }
}

}  // namespace
}  // namespace transfer
