/*
 * Tests the headless run time's dialogs. Message boxes and file dialogs take their answers from
 * scripted queues, and popup menus are chosen from a queue when a tray event opens them. Tray tips
 * are cut to 62 bytes on a GBK character boundary. Each fixture test starts and ends with
 * headless::Reset, so queued answers and loaded windows never carry into another test.
 */
#include <string>
#include <vector>

#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"
#include "common/gui/tray_tip.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

using DialogsTest = HeadlessTest;

TEST_F(DialogsTest, MessageBoxesTakeScriptedAnswersAndTheDefaultCaption) {
  // The OK-only box at 215 still uses up the second answer, which is why the box at 216 finds no
  // answer left and gives OK.
  headless::AnswerMessageBoxes({gui::kAnswerCancel, gui::kAnswerCancel});
  EXPECT_EQ(gui::ShowMessageBox(Gbk("问题"), gui::kButtonsOkCancel, Gbk("提示")), gui::kAnswerCancel);
  EXPECT_EQ(gui::ShowMessageBox(Gbk("通知")), gui::kAnswerOk);  // an OK box gives OK whatever was scripted
  EXPECT_EQ(gui::ShowMessageBox("x", gui::kButtonsOkCancel), gui::kAnswerOk);  // no answer left
  EXPECT_EQ(gui::ShowSkinMessageBox("y", gui::kButtonsOkCancel, Gbk("标题")), gui::kAnswerOk);
  std::vector<headless::ShownMessageBox> boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].caption, Gbk("提示"));
  // A box shown without a caption gets the run time's default caption.
  EXPECT_EQ(boxes[1].caption, Gbk("信息："));
  EXPECT_EQ(boxes[1].text, Gbk("通知"));
  EXPECT_EQ(boxes[2].buttons, gui::kButtonsOkCancel);
  EXPECT_TRUE(boxes[3].skinned);
  EXPECT_EQ(boxes[3].caption, Gbk("标题"));
}

TEST_F(DialogsTest, OpenDialogSetsTheChosenPathOrKeepsItOnCancel) {
  gui::LoadStartupWindow("TestMain");
  EXPECT_EQ(gui::ReadTextProperty("TestMain", "Browse", gui::Prop::kFilter), Gbk("镜像|*.gho"));
  gui::WriteControlProperty("TestMain", "Browse", gui::Prop::kFileName, std::string("old.gho"));
  sim::PutFile("C:\\images\\new.gho", "image");
  // The empty first answer acts as a cancel and leaves old.gho in place; the second answer sets
  // the new path.
  headless::AnswerFileDialogs({"", "C:\\images\\new.gho"});
  gui::OpenCommonDialog("TestMain", "Browse");
  EXPECT_EQ(gui::ReadTextProperty("TestMain", "Browse", gui::Prop::kFileName), "old.gho");
  gui::OpenCommonDialog("TestMain", "Browse");
  EXPECT_EQ(gui::ReadTextProperty("TestMain", "Browse", gui::Prop::kFileName), "C:\\images\\new.gho");
  EXPECT_EQ(headless::FileDialogsShown(), 2);
}

// The open-file dialog takes an existing file only; a script that answers otherwise is wrong.
struct RefusedAnswer {
  const char* name;
  const char* path;
};

class RefusedFileAnswerTest : public DialogsTest, public ::testing::WithParamInterface<RefusedAnswer> {};

TEST_P(RefusedFileAnswerTest, FaultsTheScript) {
  gui::LoadStartupWindow("TestMain");
  sim::PutFile("C:\\images\\there.gho", "image");
  headless::AnswerFileDialogs({GetParam().path});
  // Both answers must make the run time abort: the path has to name a file on the simulated PC,
  // and a folder does not count.
  EXPECT_DEATH(gui::OpenCommonDialog("TestMain", "Browse"), "is not on the simulated PC");
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedFileAnswerTest,
                         ::testing::Values(RefusedAnswer{"MissingFile", "C:\\images\\missing.gho"},
                                           RefusedAnswer{"Folder", "C:\\images"}),
                         RowName());

TEST_F(DialogsTest, PopupMenuRunsTheChosenItem) {
  gui::LoadStartupWindow("TestMain");
  std::vector<std::string> chosen;
  gui::BindEvent("TestMain", "显示", gui::Event::kClicked,
                 [&](const gui::EventArgs&) { chosen.push_back("显示"); });
  gui::BindEvent("TestMain", "", gui::Event::kTray, [](const gui::EventArgs& args) {
    if (args.code == 3) gui::PopupMenu("TestMain", "TrayMenu");
  });
  gui::SetTrayIcon("TestMain", "icon", "tip");
  // The first menu is answered with the item, so its Clicked handler runs; the empty answer
  // dismisses the second menu without running anything.
  headless::AnswerPopupMenus({"显示", ""});
  headless::TrayEvent("TestMain", 3);
  headless::TrayEvent("TestMain", 3);
  EXPECT_EQ(chosen, std::vector<std::string>{"显示"});
  EXPECT_EQ(headless::PopupMenusShown(), (std::vector<std::string>{"TrayMenu", "TrayMenu"}));
  gui::RemoveTrayIcon("TestMain");
  // Once the icon is removed, tray events no longer reach the handler, so no third menu is
  // recorded.
  headless::TrayEvent("TestMain", 3);
  EXPECT_EQ(headless::PopupMenusShown().size(), 2u);
}

struct TipCase {
  const char* name;
  std::string tip;
  std::size_t kept;
};

std::vector<TipCase> TipCases() {
  const std::string wide = Gbk("汉");
  // 61 'a' plus a two-byte character would end at byte 63, so the character is dropped and 61
  // bytes stay. 60 'a' plus the character ends exactly at 62, so the trailing 'b' is the byte that
  // is cut.
  return {
      {"LongerThanTheLimit", std::string(70, 'a'), 62},
      {"AtTheLimit", std::string(62, 'a'), 62},
      {"CharacterEndingPastTheLimit", std::string(61, 'a') + wide, 61},  // it would end at byte 63
      {"CharacterEndingAtTheLimit", std::string(60, 'a') + wide + "b", 62},
      {"ShortChineseText", Gbk("澜石一键重装系统"), 16},
      // A lead byte at the end is half a character, near the limit or not.
      {"HalfCharacterAtTheLimit", std::string(61, 'a') + wide.substr(0, 1), 61},
      {"HalfCharacterInAShortText", "ab" + wide.substr(0, 1), 2},
  };
}

class TrayTipTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(TrayTipTest, CutAt62BytesOnACharacterBoundary) {
  EXPECT_EQ(gui::CutTrayTip(GetParam().tip), GetParam().tip.substr(0, GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Tips, TrayTipTest, ::testing::ValuesIn(TipCases()), RowName());

TEST_F(DialogsTest, TrayIconKeepsTheCutTipUntilRemoved) {
  gui::LoadStartupWindow("TestMain");
  gui::SetTrayIcon("TestMain", "icon", std::string(61, 'a') + Gbk("汉"));
  EXPECT_TRUE(headless::TrayIconShown("TestMain"));
  // Only the 61 ASCII bytes are kept, as in the CharacterEndingPastTheLimit case.
  EXPECT_EQ(headless::TrayTip("TestMain"), std::string(61, 'a'));
  // An empty icon removes the tray icon.
  gui::SetTrayIcon("TestMain", "", "tip");
  EXPECT_FALSE(headless::TrayIconShown("TestMain"));
}

}  // namespace
