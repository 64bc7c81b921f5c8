#include "common/text/simplified_table.h"

#include <algorithm>
#include <map>

#include "common/text/encoding.h"

// The table as OpenCC's dictionary tool writes it: one line per character, the traditional
// character, a tab, then the simplified candidates separated by blanks (UTF-8).
__asm__(".pushsection .rodata\n.balign 16\nlanshi_ts_characters:\n.incbin \"" LANSHI_TS_TABLE
        "\"\nlanshi_ts_characters_end:\n.byte 0\n.popsection\n");
extern "C" const char lanshi_ts_characters[] __asm__("lanshi_ts_characters");
extern "C" const char lanshi_ts_characters_end[] __asm__("lanshi_ts_characters_end");

namespace {

std::u16string Utf16Of(std::string_view utf8) {
  return GbkToUtf16(ConvertEncoding(utf8, "UTF-8", "GBK"));
}

// Only characters that GBK can hold matter here; the rest of the table is left out.
std::map<std::u16string, std::u16string> LoadTable() {
  std::map<std::u16string, std::u16string> table;
  std::string_view text(lanshi_ts_characters,
                        static_cast<std::size_t>(lanshi_ts_characters_end - lanshi_ts_characters));
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view candidates = line.substr(tab + 1);
    const std::u16string from = Utf16Of(line.substr(0, tab));
    const std::u16string to = Utf16Of(candidates.substr(0, candidates.find(' ')));
    if (!from.empty() && !to.empty()) table.emplace(from, to);
  }
  return table;
}

}  // namespace

std::u16string SimplifiedCharacter(std::u16string_view character) {
  static const std::map<std::u16string, std::u16string> table = LoadTable();
  const auto found = table.find(std::u16string(character));
  return found == table.end() ? std::u16string(character) : found->second;
}
