/*
 * Tests the text layout read by gui::ParseWindowLayout. A layout has one window line first, then
 * control and menu lines of key=value fields, with quoted values, comment lines and blank lines
 * allowed. Each parse error must begin with the line number and name the fault. FindWindowLayout
 * must give every thread the same parsed layout of an embedded window.
 */
#include "common/gui/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

// The text covers an indented line, a CRLF ending, a comment, a blank line, quoted values holding
// spaces and a hexadecimal colour, so one parse checks each of these.
constexpr const char* kGoodLayout =
    "# a window\n"
    "window Demo title=\"演示 窗口\" x=50 y=60 w=888 h=682 centred=1 picture=pictures/bg.jpg\n"
    "\n"
    "control 选择夹EX1 kind=tab x=0 y=192 w=880 h=452 start_page=1\n"
    "  control 标签1 kind=label x=1 y=2 w=3 h=4 parent=选择夹EX1 page=2 caption=\"版本：\" "
    "color=0x0000FF\r\n"
    "control 按钮1 kind=button x=0 y=0 w=10 h=10 picture=pictures/b.png font=\"宋体\" font_size=9 "
    "visible=0 disabled=1 skin_state=3\n"
    "control 时钟1 kind=timer x=0 y=0 w=0 h=0 period=1000\n"
    "menu 托盘 caption=\"澜石一键重装系统\" items=\"显示主界面|访问澜石官网|退出程序\"\n";

TEST(LayoutTest, ParsesEveryKindOfLine) {
  std::string error;
  std::optional<gui::WindowLayout> layout = gui::ParseWindowLayout(kGoodLayout, &error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->name, "Demo");
  EXPECT_EQ(layout->title, Gbk("演示 窗口"));
  EXPECT_EQ(layout->x, 50);
  EXPECT_EQ(layout->height, 682);
  EXPECT_TRUE(layout->centred);
  EXPECT_EQ(layout->picture, "pictures/bg.jpg");
  // The tab, label, button and timer count; the comment, the blank line and the menu line add no
  // control.
  ASSERT_EQ(layout->controls.size(), 4u);

  const gui::ControlLayout* label = layout->Find("标签1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, gui::ControlKind::kLabel);
  EXPECT_EQ(label->parent, "选择夹EX1");
  EXPECT_EQ(label->page, 2);
  EXPECT_EQ(label->caption, Gbk("版本："));
  // color=0x0000FF is read as hexadecimal and stored as 0xFF.
  EXPECT_EQ(label->text_color, 0xFFu);

  const gui::ControlLayout* button = layout->Find("按钮1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->picture, "pictures/b.png");
  EXPECT_EQ(button->font_face, Gbk("宋体"));
  EXPECT_EQ(button->font_size, 9);
  EXPECT_FALSE(button->visible);
  EXPECT_TRUE(button->disabled);
  // skin_state has no field of its own, so it is kept as text in extra.
  EXPECT_EQ(button->extra.at("skin_state"), "3");
  EXPECT_EQ(layout->Find("时钟1")->timer_period, 1000);
  EXPECT_EQ(layout->Find("选择夹EX1")->start_page, 1);

  const gui::MenuLayout* menu = layout->FindMenu("托盘");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->caption, Gbk("澜石一键重装系统"));
  EXPECT_EQ(menu->items, (std::vector<std::string>{"显示主界面", "访问澜石官网", "退出程序"}));
}

struct BadLineCase {
  const char* name;
  std::string text;
  std::string error;
};

std::vector<BadLineCase> BadLineCases() {
  const std::string window = "window W title=t x=0 y=0 w=1 h=1\n";
  return {
      {"ControlBeforeTheWindow", "control C kind=label\n", "line 1: the window line must come first"},
      {"UnknownKind", window + "control C kind=knob\n", "line 2: bad control field kind=knob"},
      {"NoKind", window + "control C x=1\n", "line 2: control C has no kind"},
      {"BadFieldAfterACommentLine", window + "\n# note\ncontrol C kind=label x=1y\n",
       "line 4: bad control field x=1y"},
      {"UnclosedQuote", window + "control C kind=label caption=\"open\n",
       "line 2: a quoted value has no closing quote"},
      {"NameTaken", window + "control C kind=label\ncontrol C kind=button\n", "line 3: the name C is taken"},
      {"ParentNotATab", window + "control L kind=label\ncontrol C kind=label parent=L page=1\n",
       "line 3: parent L is not a tab"},
      {"TabChildWithoutAPage", window + "control T kind=tab\ncontrol C kind=label parent=T\n",
       "line 3: a control on a tab control needs"},
      {"NoKeyValue", window + "control C kind=label stray\n", "line 2: expected key=value, found stray"},
      {"SecondWindow", window + window, "line 2: a second window line"},
      {"UnknownLineKind", window + "widget C\n", "line 2: unknown line kind widget"},
      {"MenuWithoutItems", window + "menu M caption=c\n", "line 2: menu M has no items"},
      {"BadMenuField", window + "menu M items=a size=2\n", "line 2: bad menu field size=2"},
      {"ItemRolesNotOnePerItem", window + "menu M items=a|b item_roles=A\n",
       "line 2: menu M needs one item role per item"},
      {"BadWindowField", "window W title=t z=1\n", "line 1: bad window field z=1"},
      {"NoWindowLine", "# nothing\n", "no window line"},
  };
}

class LayoutBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(LayoutBadLineTest, IsNamed) {
  const BadLineCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(gui::ParseWindowLayout(c.text, &error)) << c.text;
  // rfind(c.error, 0) == 0 holds only when the error begins with the expected text. More detail
  // may follow, as in the tab case, whose expected message stops mid-sentence.
  EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
}

INSTANTIATE_TEST_SUITE_P(Lines, LayoutBadLineTest, ::testing::ValuesIn(BadLineCases()), RowName());

// role, page_roles and item_roles go into their own fields and stay out of extra, while pages,
// which has no field, stays in extra.
TEST(LayoutTest, RolesNameControlsPagesAndMenuItemsWithoutReachingTheRunTimes) {
  const std::string text =
      "window W title=t x=0 y=0 w=1 h=1\n"
      "control 选择夹EX1 kind=tab role=PageTab pages=2 page_roles=\"StartPage|ListPage\"\n"
      "control 按钮1 kind=button role=StartButton x=1\n"
      "menu 托盘 role=TrayMenu items=\"显示|退出\" item_roles=\"ShowItem|ExitItem\"\n";
  std::string error;
  std::optional<gui::WindowLayout> layout = gui::ParseWindowLayout(text, &error);
  ASSERT_TRUE(layout) << error;
  const gui::ControlLayout* tab = layout->Find("选择夹EX1");
  EXPECT_EQ(tab->role, "PageTab");
  EXPECT_EQ(tab->page_roles, (std::vector<std::string>{"StartPage", "ListPage"}));
  EXPECT_EQ(tab->extra, (std::map<std::string, std::string, std::less<>>{{"pages", "2"}}));
  EXPECT_EQ(layout->Find("按钮1")->role, "StartButton");
  EXPECT_TRUE(layout->Find("按钮1")->extra.empty());
  const gui::MenuLayout* menu = layout->FindMenu("托盘");
  EXPECT_EQ(menu->role, "TrayMenu");
  EXPECT_EQ(menu->item_roles, (std::vector<std::string>{"ShowItem", "ExitItem"}));
  EXPECT_EQ(menu->items, (std::vector<std::string>{"显示", "退出"}));
}

TEST(LayoutTest, EmbeddedLayoutIsParsedOnceForAllThreads) {
  std::vector<const gui::WindowLayout*> found(4);
  std::vector<std::thread> threads;
  // Four threads look up the layout at once. Each must get the same pointer, so the result is
  // shared rather than parsed once per thread.
  for (auto& slot : found) threads.emplace_back([&slot] { slot = gui::FindWindowLayout("TestDialog"); });
  for (std::thread& thread : threads) thread.join();
  ASSERT_NE(found[0], nullptr);
  EXPECT_EQ(found[0]->title, Gbk("对话框"));
  for (const gui::WindowLayout* layout : found) EXPECT_EQ(layout, found[0]);
  // An unknown window name gives nullptr here rather than an abort.
  EXPECT_EQ(gui::FindWindowLayout("NoSuchWindow"), nullptr);
}

}  // namespace
