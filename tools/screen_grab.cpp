// vullo-screen-grab FILE.png: saves the X screen, cut down to the area that
// is not the empty (black) root window, as a PNG. Used to take pictures of
// the running game under Xvfb, where no window manager draws frames.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vullo-screen-grab FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "vullo-screen-grab: no screen\n");
        return 1;
    }
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QRect used;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            if (qRed(row[x]) | qGreen(row[x]) | qBlue(row[x])) used |= QRect(x, y, 1, 1);
    }
    if (used.isEmpty()) {
        std::fprintf(stderr, "vullo-screen-grab: the screen is empty\n");
        return 1;
    }
    if (!shot.copy(used).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vullo-screen-grab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
