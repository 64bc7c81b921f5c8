// The HTTP request routine as a Windows program, for its Wine test (wine_http_request.sh):
//   http_request_probe ADDRESS OUT_FOLDER [--headers TEXT] [--cookies TEXT] [--no-redirect]
//                      [--timeout SECONDS]
// Writes the result to OUT_FOLDER\body.bin, the raw response headers to headers.txt and the
// received cookies to cookies.txt. In TEXT, "\n" stands for CR LF.
#include <optional>
#include <string>

#include "catalogue/http_request.h"
#include "common/platform/files.h"
#include "common/text/gbk_text.h"

namespace {

struct Options {
  std::string headers, cookies;
  bool allow_redirect = true;
  std::optional<double> timeout_seconds;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 3; i < argc; ++i) {
    const std::string name = argv[i];
    const std::string value = i + 1 < argc ? argv[i + 1] : "";
    if (name == "--no-redirect") {
      options.allow_redirect = false;
      continue;
    }
    if (name == "--headers") options.headers = ReplaceSubText(value, "\\n", "\r\n");
    if (name == "--cookies") options.cookies = value;
    if (name == "--timeout") options.timeout_seconds = ToNumber(value);
    ++i;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string address = argv[1];
  const std::string out = argv[2];
  const Options options = ReadOptions(argc, argv);
  std::string headers, cookies;
  const std::string body =
      HttpRequest(address, 0, "", options.headers, "", options.cookies, options.timeout_seconds, &headers, 0,
                  &cookies, options.allow_redirect);
  platform::FileWriteBytes(out + "\\body.bin", body);
  platform::FileWriteBytes(out + "\\headers.txt", headers);
  platform::FileWriteBytes(out + "\\cookies.txt", cookies);
  return 0;
}
