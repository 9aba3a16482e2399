#include "ui/desktop_opener.h"

#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace vullo::ui {
namespace {

// The openers still running. A QProcess destroyed while its process runs
// kills it, so none has a parent, and one that runs when the program ends
// is left alone. Held where a leak checker still finds them.
std::vector<QProcess*>& running() {
    static auto* processes = new std::vector<QProcess*>;
    return *processes;
}

void release(QProcess* process) {
    auto& r = running();
    r.erase(std::remove(r.begin(), r.end(), process), r.end());
    process->deleteLater();
}

}  // namespace

int DesktopOpener::stillRunning() { return static_cast<int>(running().size()); }

DesktopOpener::DesktopOpener(QObject* parent, QString program, int watchMs)
    : QObject(parent), program_(std::move(program)), watchMs_(watchMs) {}

void DesktopOpener::open(const QUrl& address) {
    auto* process = new QProcess;
    running().push_back(process);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    // Said once: at the opener's end or the watch's, whichever comes first
    // (and only while this DesktopOpener, with its window, exists).
    auto watching = std::make_shared<bool>(true);
    const auto settle = [this, watching](bool opened) {
        if (!*watching) return;
        *watching = false;
        emit settled(opened);
    };
    QTimer::singleShot(watchMs_, this, [settle] { settle(true); });
    connect(process, &QProcess::errorOccurred, this, [settle](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) settle(false);
    });
    connect(process, &QProcess::finished, this,
            [settle](int code, QProcess::ExitStatus status) { settle(status == QProcess::NormalExit && code == 0); });
    // A process that never started emits no finished().
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) release(process);
    });
    connect(process, &QProcess::finished, process, [process] { release(process); });

    process->start(program_, {address.toString(QUrl::FullyEncoded)});
}

}  // namespace vullo::ui
