// One window per saved game. The window keeps its game in a data folder
// (game_file.h); a second window on the same folder would overwrite the
// first one's game after every change, or have its own overwritten. So the
// first window listens on a local socket named after its data folder, and
// a later start with the same folder asks it to come to the front and
// ends. Starts with other data folders (a test's private one) find no one
// listening on their name and go their own way.
//
// The socket is the user's own (QLocalServer::UserAccessOption). A socket
// left behind by a window that was killed answers no one: it is taken over.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace vullo::ui {

class SingleWindow : public QObject {
    Q_OBJECT
public:
    explicit SingleWindow(QObject* parent = nullptr) : QObject(parent) {}

    // The socket's name for a data folder: the same for the same folder
    // however it is written, short enough for any system's socket paths.
    static QString socketName(const QString& dataFolder);

    // Whether a window already runs on the name: then it has been asked to
    // come to the front (and to open the puzzle named, if one is) and has
    // answered. Otherwise this one now listens on the name and emits
    // toFront() whenever a later start asks, after openPuzzle() when that
    // start was given a puzzle's name.
    bool anotherRuns(const QString& name, const QString& puzzleName = {});

signals:
    void toFront();
    void openPuzzle(const QString& name);

private:
    void answer();
    QLocalServer* server_ = nullptr;
};

// Brings a window to the front: shown, not minimised, raised and active.
void bringToFront(QWidget& window);

}  // namespace vullo::ui
