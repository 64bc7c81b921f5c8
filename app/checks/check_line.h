// One line of a check page: a caption label, a progress bar (0 to 100) and a 24 x 24 status
// picture, all MainWindow's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct CheckLine {
  const char* caption;
  const char* progress;
  const char* picture;
};

enum class CheckStatus { kPending, kRunning, kFailed, kPassed };

// Caption colours (0x00BBGGRR).
inline constexpr std::uint32_t kCheckGrey = 0x808080;
inline constexpr std::uint32_t kCheckRed = 255;

// The embedded picture a status picture box shows for the status.
std::string_view StatusPicture(CheckStatus status);

void ShowStatus(const CheckLine& line, CheckStatus status);
// The caption text (GBK).
void SetCaption(const CheckLine& line, const std::string& text);
void SetCaptionColor(const CheckLine& line, std::uint32_t color);
void SetProgress(const CheckLine& line, int position);
// The failed picture, red caption colour, then the failure text (GBK) as the caption.
void ShowFailure(const CheckLine& line, const std::string& text);
// The passed picture, then the passed text (GBK) as the caption.
void ShowPassed(const CheckLine& line, const std::string& text);
