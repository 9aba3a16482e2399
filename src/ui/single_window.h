// One window per saved game. The window keeps its game and record in a
// data folder (game_file.h, record_file.h); a second window on the same
// folder would overwrite the first one's game after every change, or lose
// its solves. So the first window holds a lock on window.lock in the data
// folder (flock, freed by the system when the process ends, however it
// ends) and listens on a local socket named after the folder; a later
// start with the same folder finds the lock held, hands its request (a
// language, a puzzle's name) to that window, says so in one line on
// standard error and ends. A window that holds the lock but does not
// answer (stopped, starved) is not taken over: the later start says so and
// ends. A window that was killed holds no lock: its socket is removed and
// the next start takes the folder, first removing the temporary files of
// saves it cut short.
//
// Starts with other data folders (a test's private one) go their own way.
// The socket is the user's own (QLocalServer::UserAccessOption). Where the
// lock cannot be made (a read-only folder, where nothing is kept anyway),
// the socket alone decides, as it would without a lock.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace vullo::ui {

// What a later start asks of the running window.
struct WindowRequest {
    QString puzzleName;   // to open, if any
    QString languageTag;  // to choose, if any
};

class SingleWindow : public QObject {
    Q_OBJECT
public:
    // The longest puzzle name a later start hands over, in UTF-8 bytes.
    static constexpr int longestName = 4096;
    // How long a later start waits for the running window's answer: long
    // enough for a window busy with a slice of a search.
    static constexpr int patienceMs = 5000;

    explicit SingleWindow(QObject* parent = nullptr) : QObject(parent) {}
    ~SingleWindow() override;

    // The socket's name for a data folder: the same for the same folder
    // however it is written, short enough for any system's socket paths.
    static QString socketName(const QString& dataFolder);

    enum class Start {
        first,       // this start has the folder: it listens, and opens the window
        handedOver,  // the running window took the request
        refused,     // the running window does not answer, or the request is too long
    };
    // Takes the data folder, or hands the request to the window that has it
    // (see above); every start but the first says what it did in one line
    // on standard error. The first one emits chooseLanguage(), openPuzzle()
    // and toFront(), in that order, whenever a later start asks.
    Start start(const QString& dataFolder, const WindowRequest& request = {});

signals:
    void toFront();
    void openPuzzle(const QString& name);
    void chooseLanguage(const QString& tag);

private:
    void listen(const QString& name, bool takeOver);
    void answer();
    QLocalServer* server_ = nullptr;
    int lockFd_ = -1;
};

// Removes what saves cut short left in the data folder: "game.txt.XXXXXX"
// and "record.txt.XXXXXX" (mkstemp's six letters and digits). Only the
// window that holds the folder's lock may.
void removeCutShortSaves(const QString& dataFolder);

// Brings a window to the front: shown, not minimised, raised and active.
void bringToFront(QWidget& window);

}  // namespace vullo::ui
