/*
 * Feeds raw response header lines to HttpHeadLines one at a time and checks the status, length,
 * ETag and Content-Range it keeps for the last response head.
 */
#include "download_engine/core/http_head_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/tests/test_rows.h"

namespace transfer {
namespace {

struct HeadCase {
  const char* name;
  std::vector<const char*> lines;
  int status;
  std::int64_t content_length;
  const char* etag;
  const char* content_range;
};

// The rows show that a lowercase header name is still read and an ETag is trimmed of surrounding
// spaces. After a redirect, a new status line drops the earlier response's ETag, and HTTP/2 works
// with no reason text. A length with trailing junk gives -1, as an absent one does, even with no
// blank line after it.
const HeadCase kHeads[] = {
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

class HttpHeadLinesTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(HttpHeadLinesTest, KeepsTheHeadOfTheLastResponse) {
  const HeadCase& test = GetParam();
  HttpHeadLines lines;
  for (const char* line : test.lines) lines.AddLine(line);
  EXPECT_EQ(lines.head().status, test.status);
  EXPECT_EQ(lines.head().content_length, test.content_length);
  EXPECT_EQ(lines.head().etag, test.etag);
  EXPECT_EQ(lines.head().content_range, test.content_range);
}

INSTANTIATE_TEST_SUITE_P(Responses, HttpHeadLinesTest, ::testing::ValuesIn(kHeads), RowName());

}  // namespace
}  // namespace transfer
