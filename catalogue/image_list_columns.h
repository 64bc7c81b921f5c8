// The four columns of the image list (超级列表框EX1), inserted once when MainWindow is created;
// the catalogue fills the rows.
#pragma once

void InsertImageListColumns();
