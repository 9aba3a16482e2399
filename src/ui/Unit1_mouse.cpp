// Form1: play by hand on the board surface. The game holds the rules; the
// handlers turn pixels into commands (frontend/board_geometry.h).
#include "frontend/board_geometry.h"
#include "ui/Unit1.h"

using namespace vullo;
using frontend::pointerCommand;

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y) { play(pointerCommand(Action::press, X, Y)); }

void TForm1::PaintBox1MouseMove(int X, int Y) { play(pointerCommand(Action::move, X, Y)); }

void TForm1::PaintBox1MouseUp(Qt::MouseButton, int, int) { play(Command::of(Action::release)); }

void TForm1::PaintBox1MouseLeave() { play(Command::of(Action::leaveBoard)); }

void TForm1::FormMouseMove() { play(Command::of(Action::overWindow)); }
