// Window layouts are data: one text file per window in resources/layouts, embedded in the
// program as "layouts/<window>.layout" and parsed here for both run times.
//
// Format, one entry per line, "#" starts a comment line:
//   window <name> title="<text>" x= y= w= h= [centred=1] [picture=<background picture>]
//   control <name> kind=<kind> [role=<Role>] x= y= w= h= [parent=<tab control> page=<n>] [key=value ...]
//   menu <name> [role=<Role>] caption="<top item>" items="<item>|<item>|..." [item_roles="<Role>|..."]
// Values with blanks are written in double quotes (a quoted value cannot hold a double quote).
// Captions are UTF-8 in the file and GBK once parsed. Keys a kind does not use are kept in
// `extra` for the run time that draws it.
//
// A control with a parent names a tab control defined above it and a page from 1. A menu's
// item names are its items' captions and the controls their kClicked handlers bind to.
//
// Kind tokens: skinframe tab picture picturebutton button label progress checkbox edit
// superlist timer balloon opendialog.
// Control keys: x y w h parent page caption picture picture_selected picture_disabled
// color (0x00BBGGRR) back_color font (face name) font_size visible (0/1) disabled (0/1)
// checked (0/1) period (timer ms) start_page (tab) role page_roles (tab). Anything else goes
// to `extra`; the run times read filter (an open-file dialog's filter text, UTF-8 like
// captions) from there.
// Numbers are decimal or 0x hex.
//
// A role names a control, a menu or a menu item for the program's code: the build turns each
// layout into a header of constants (role StartButton of MainWindow becomes
// main_window::kStartButton, holding the control's name). A tab control's page_roles="<Role>|..."
// name its pages from 1 the same way. Roles change nothing on screen.
//
// Example:
//   control 图片按钮EX3 kind=picturebutton x=250 y=125 w=161 h=52 picture=pictures/nav_reinstall.png
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

enum class ControlKind {
  kSkinFrame,  // draws the frame and caption buttons of a skinned window
  kTab,        // page container; pages are chosen by number
  kPictureBox,
  kPictureButton,
  kButton,  // plain or skinned push button
  kLabel,   // text label, may be clickable
  kProgressBar,
  kCheckBox,
  kEdit,
  kSuperList,
  kTimer,       // invisible
  kBalloon,     // invisible until shown
  kOpenDialog,  // invisible
};

struct ControlLayout {
  std::string name;
  ControlKind kind = ControlKind::kLabel;
  int x = 0, y = 0, width = 0, height = 0;
  std::string parent;                     // tab control holding it, or empty
  int page = 0;                           // page of that tab control, from 1
  std::string caption;                    // GBK
  std::string picture;                    // name of an embedded picture, "pictures/..."
  std::string picture_selected;           // picture button: picture of the on state
  std::string picture_disabled;           // picture button: picture of the disabled state
  std::uint32_t text_color = 0;           // 0x00BBGGRR
  std::uint32_t back_color = 0xFFFFFFFF;  // none when 0xFFFFFFFF
  std::string font_face;                  // GBK face name
  int font_size = 0;
  bool visible = true;
  bool disabled = false;
  bool checked = false;
  int timer_period = 0;
  int start_page = 0;                   // tab control: page shown when the window opens
  std::string role;                     // the name the program's code knows it by, or empty
  std::vector<std::string> page_roles;  // tab control: the code's names of its pages, from 1
  std::map<std::string, std::string, std::less<>> extra;
};

struct MenuLayout {
  std::string name;
  std::string caption;                  // GBK caption of the top item
  std::vector<std::string> items;       // UTF-8 names, captions are their GBK form
  std::string role;                     // the name the program's code knows it by, or empty
  std::vector<std::string> item_roles;  // the code's names of the items, empty or one per item
};

struct WindowLayout {
  std::string name;
  std::string title;  // GBK
  int x = 0, y = 0, width = 0, height = 0;
  bool centred = false;
  std::string picture;  // background picture, "pictures/..."
  std::vector<ControlLayout> controls;
  std::vector<MenuLayout> menus;

  const ControlLayout* Find(std::string_view control) const;
  const MenuLayout* FindMenu(std::string_view menu) const;
  // True when one of the menus has an item of that name.
  bool HasMenuItem(std::string_view item) const;
};

// Parses one layout text; nothing when a line cannot be read (the error names the line).
std::optional<WindowLayout> ParseWindowLayout(std::string_view text, std::string* error = nullptr);

// The embedded layout of the window, parsed once (any thread); nullptr when there is none.
// An embedded layout that cannot be read is a fault of the program: it aborts naming the line.
const WindowLayout* FindWindowLayout(std::string_view window);

}  // namespace gui
