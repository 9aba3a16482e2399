// The window's own controls as assistive technology (a screen reader,
// through AT-SPI on Linux) sees them: the size selector as a spin box with
// the size as its value, the status line as a status bar named by its
// message, and the board as a table of cells (board_accessible.h). The
// buttons and the check box are Qt's own; every control's name and
// description come from frontend/control_texts.h.
#pragma once

namespace vullo::ui {

// Makes Qt build these interfaces for the window's controls. Once per
// program; later calls do nothing. Before the first control is asked for
// its interface.
void installAccessibleControls();

}  // namespace vullo::ui
