// The real program, its main() built into this executable under another
// name, with a probe that runs once the window exists: it records where the
// standard descriptors lead, whether the window was shown, and which
// addresses the help button and the logo open (through a fake opener that
// also checks that a local page exists), then closes the window. The report
// goes to a file, since standard output may be closed; the exit status is
// the program's own.
//
// Usage: vullo_start_probe REPORT-FILE [PLATFORM]   (default offscreen)
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QUrl>
#include <QtTest/QTest>
#include <cstdlib>

#include "ui/Unit1.h"
#include "ui/event_label.h"

int vulloProgramMain(int argc, char* argv[]);

namespace {

QString reportPath;

QString descriptorTarget(int fd) {
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = readlink(link.constData(), target, sizeof target);
    return n < 0 ? QStringLiteral("closed") : QString::fromLocal8Bit(target, static_cast<qsizetype>(n));
}

void probe() {
    QFile file(reportPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) std::_Exit(4);
    QTextStream out(&file);
    for (int fd = 0; fd <= 2; ++fd) out << "fd" << fd << ' ' << descriptorTarget(fd) << '\n';

    TForm1* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm1*>(w)) form = f;
    if (!form) {
        out << "no window\n";
        out.flush();
        std::_Exit(3);
    }
    out << "shown " << (QTest::qWaitForWindowExposed(form, 10000) ? "yes" : "no") << '\n';
    form->setPageOpener([&out](const QUrl& url) {
        const bool exists = !url.isLocalFile() || QFileInfo(url.toLocalFile()).isFile();
        out << "open " << url.toString(QUrl::FullyEncoded) << ' ' << (exists ? "exists" : "missing") << '\n';
        if (url.isLocalFile()) out << "page " << url.toLocalFile() << '\n';
        return exists;
    });
    QTest::mouseClick(form->findChild<QPushButton*>("helpBtn"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<vullo::ui::EventLabel*>("Image1"), Qt::LeftButton);
    out << "status " << form->findChild<QLabel*>("msgtext")->text() << '\n';
    out << "end\n";
    out.flush();
    form->close();
}

void startProbe() { QMetaObject::invokeMethod(QCoreApplication::instance(), probe, Qt::QueuedConnection); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) return 2;
    reportPath = QString::fromLocal8Bit(argv[1]);
    qputenv("QT_QPA_PLATFORM", argc == 3 ? argv[2] : "offscreen");
    // The program takes no arguments.
    char* programArgs[] = {argv[0], nullptr};
    return vulloProgramMain(1, programArgs);
}
