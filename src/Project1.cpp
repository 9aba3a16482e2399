// Vullo: cover an N x N board around one green square with 1 x 3 tiles.
#include <QApplication>

#include "timing/timer_unit.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    // Calibrates the stopwatch (at least half a second) before any window.
    timer_unit::initialise();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vullo"));
    // Ties the window to the installed desktop entry (name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.vullo.Vullo"));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
