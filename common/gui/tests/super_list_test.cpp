/*
 * Tests the super list box against the headless run time. Columns and rows are added and cells are
 * set through the gui calls, then read back through headless accessors. Cell clicks must report
 * their row and column, and ImageGroup must number the pictures it loads.
 */
#include "common/gui/super_list.h"

#include <string>

#include "common/embedded.h"
#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"

namespace {

using SuperListTest = HeadlessTest;

// Only width, title and kind are set; the fonts, colours and button skin keep their defaults.
gui::ListColumn Column(int width, const std::string& title, gui::CellKind kind) {
  gui::ListColumn column;
  column.width = width;
  column.title = title;
  column.kind = kind;
  return column;
}

TEST_F(SuperListTest, CellsHoldWhatWasSetAndIgnoreCellsOutside) {
  gui::LoadStartupWindow("TestMain");
  gui::ListInsertColumn("TestMain", "List", Column(56, "", gui::CellKind::kPicture));
  gui::ListInsertColumn("TestMain", "List", Column(300, "name", gui::CellKind::kText));
  gui::ImageGroup group;
  group.Create(2, 2);
  int picture = group.LoadPicture(EmbeddedFile("pictures/dot.png"));
  int row = gui::ListAddRow("TestMain", "List");
  gui::ListSetCellPicture("TestMain", "List", row, 1, group, picture);
  gui::ListSetCellTitle("TestMain", "List", row, 2, "title");
  gui::ListSetCellExtra("TestMain", "List", row, 2, "extra");
  // Row 2 and column 3 do not exist. These writes are ignored, and the counts stay at 1 row and 2
  // columns.
  gui::ListSetCellTitle("TestMain", "List", row + 1, 2, "no such row");
  gui::ListSetCellTitle("TestMain", "List", row, 3, "no such column");
  EXPECT_EQ(gui::ListRowCount("TestMain", "List"), 1);
  EXPECT_EQ(gui::ListColumnCount("TestMain", "List"), 2);
  // The cell holds picture number 1, the first picture loaded into the group.
  EXPECT_EQ(headless::CellPicture("TestMain", "List", 1, 1), 1);
  EXPECT_EQ(headless::CellTitle("TestMain", "List", 1, 2), "title");
  EXPECT_EQ(headless::CellExtra("TestMain", "List", 1, 2), "extra");
  EXPECT_EQ(headless::Columns("TestMain", "List")[1].title, "name");
  gui::ListDeleteAllRows("TestMain", "List");
  EXPECT_EQ(gui::ListRowCount("TestMain", "List"), 0);
}

TEST_F(SuperListTest, CellClickGivesRowAndColumn) {
  gui::LoadStartupWindow("TestMain");
  gui::ListInsertColumn("TestMain", "List", gui::ListColumn{});
  gui::ListInsertColumn("TestMain", "List", gui::ListColumn{});
  gui::ListAddRow("TestMain", "List");
  gui::ListAddRow("TestMain", "List");
  gui::EventArgs seen;
  gui::BindEvent("TestMain", "List", gui::Event::kCellClicked,
                 [&](const gui::EventArgs& args) { seen = args; });
  // Rows and columns count from 1, so (2, 2) is the second row in the second column.
  headless::ClickCell("TestMain", "List", 2, 2);
  EXPECT_EQ(seen.row, 2);
  EXPECT_EQ(seen.column, 2);
}

TEST(ImageGroupTest, LoadsOnlyPicturesItCanDecode) {
  gui::ImageGroup group;
  group.Create(56, 53);
  // Undecodable bytes return 0 and are not appended, so the next good picture still gets number 1.
  EXPECT_EQ(group.LoadPicture("not a picture"), 0);
  EXPECT_EQ(group.LoadPicture(EmbeddedFile("pictures/dot.png")), 1);
  EXPECT_EQ(group.LoadPicture(EmbeddedFile("pictures/dot.png")), 2);
  EXPECT_EQ(group.Count(), 2);
  EXPECT_EQ(group.Picture(1), EmbeddedFile("pictures/dot.png"));
  // Destroy empties the pictures, so Count falls to 0.
  group.Destroy();
  EXPECT_EQ(group.Count(), 0);
}

}  // namespace
