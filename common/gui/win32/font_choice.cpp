/*
 * Turns font choices into a "<size>,<bold>,<face>" text and back, and into GDI fonts. FontFor
 * keeps every font it makes in a map keyed by face, size and weight. On a miss, CreateFontFor
 * fills a LOGFONTA and resolves the face through InstalledFace. InstalledFace probes the screen DC
 * by font enumeration and then tries a fixed list of fallback names converted with Gbk.
 */
#include "common/gui/win32/font_choice.h"

#include <charconv>
#include <map>
#include <tuple>

#include "common/text/encoding.h"

namespace {

// Sets the bool passed through lparam and returns 0, so enumeration stops at the first match.
int CALLBACK NoteFaceFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::string& face) {
  // A name of LF_FACESIZE bytes or more cannot fit lfFaceName with its NUL, so it counts as not
  // installed, as does the empty name.
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTA query = {};
  query.lfCharSet = DEFAULT_CHARSET;
  face.copy(query.lfFaceName, face.size());
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &query, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

std::string InstalledFace(const std::string& wanted) {
  if (FaceInstalled(wanted)) return wanted;
  for (const char* fallback : {"微软雅黑", "宋体", "新宋体"}) {
    std::string face = Gbk(fallback);
    if (FaceInstalled(face)) return face;
  }
  // An empty face leaves lfFaceName empty, so GDI matches on the other LOGFONT fields,
  // GB2312_CHARSET among them.
  return "";
}

HFONT CreateFontFor(const FontChoice& choice) {
  LOGFONTA font = {};
  // Points to pixels at 96 per inch, negative to ask for character height: size 12 gives -16; a
  // size of 0 or less uses 9, giving -12.
  font.lfHeight = -MulDiv(choice.size > 0 ? choice.size : 9, 96, 72);
  font.lfWeight = choice.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = GB2312_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  const std::string face = InstalledFace(choice.face);
  // At most LF_FACESIZE - 1 bytes are copied, so the zeroed struct keeps the name NUL-terminated.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&font);
}

}  // namespace

std::string EncodeFontChoice(const FontChoice& choice) {
  // {face "Arial", size 12, bold} gives "12,1,Arial"; the face comes last, so it may itself
  // contain commas.
  return std::to_string(choice.size) + (choice.bold ? ",1," : ",0,") + choice.face;
}

FontChoice DecodeFontChoice(std::string_view blob) {
  FontChoice choice;
  const std::size_t first = blob.find(',');
  const std::size_t second = first == std::string_view::npos ? first : blob.find(',', first + 1);
  // Both commas are required; without them the default choice is returned unchanged.
  if (second == std::string_view::npos) return choice;
  int size = 0;
  // The size is parsed from the start of the text before the first comma; an empty or non-numeric
  // start gives the default choice.
  if (std::from_chars(blob.data(), blob.data() + first, size).ec != std::errc{}) return choice;
  choice.size = size;
  choice.bold = blob.substr(first + 1, second - first - 1) == "1";
  choice.face = std::string(blob.substr(second + 1));
  return choice;
}

HFONT FontFor(const FontChoice& choice) {
  // The map is never destroyed, so cached handles are never deleted and stay usable until the
  // process ends.
  static auto& fonts = *new std::map<std::tuple<std::string, int, bool>, HFONT>;
  // The key holds the requested face, not the resolved one, so two missing faces that fall back
  // alike still get separate fonts.
  auto key = std::make_tuple(choice.face, choice.size, choice.bold);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  HFONT font = CreateFontFor(choice);
  fonts.emplace(std::move(key), font);
  return font;
}
