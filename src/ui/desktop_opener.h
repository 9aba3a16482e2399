// Opens a web page with the desktop's opener program (xdg-open) and watches
// how the opener ends. A failure to start it, a crash or a non-zero exit
// status within the watch (xdg-open exits with 4 when the default browser
// refuses to run, some time after it started) is a failure. An exit with
// status 0 is a success, and so is an opener that still runs when the watch
// ends: a browser may keep it running for as long as it is open.
//
// An opener outlives the window that asked for it: closing the window, even
// ending the program, never ends the opener or the browser it started.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace vullo::ui {

class DesktopOpener : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultWatchMs = 10000;

    // program: found on PATH when it names no folder.
    explicit DesktopOpener(QObject* parent = nullptr, QString program = QStringLiteral("xdg-open"),
                           int watchMs = defaultWatchMs);

    // Starts the opener on the address; how it went comes later.
    void open(const QUrl& address);

    // Openers started by any DesktopOpener that have not ended yet.
    static int stillRunning();

signals:
    // Once for every open(), with whether the page was opened.
    void settled(bool opened);

private:
    QString program_;
    int watchMs_;
};

}  // namespace vullo::ui
