#include "ui/single_window.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/board/quoted_text.h"

namespace vullo::ui {

namespace {

// What a later start sends, and what the running window answers: lines
// "lang TAG" and "open NAME" when asked for, then "to front"; the window
// acts on them only once that last line came, and answers "done".
constexpr char frontLine[] = "to front\n";
constexpr char openLine[] = "open ";
constexpr char languageLine[] = "lang ";
constexpr char reply[] = "done\n";
// No line is longer than a name's with its word.
constexpr qint64 longestLine = SingleWindow::longestName + 16;
constexpr qint64 longestRequest = 3 * longestLine;

void sayLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Whether a window listens on the name and answered the request. A window
// that holds the lock may not listen yet: it is asked again until patience
// runs out.
bool askRunning(const QString& name, const QByteArray& request, bool retry) {
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(name);
        if (socket.waitForConnected(SingleWindow::patienceMs)) break;
        if (!retry || waited.elapsed() >= SingleWindow::patienceMs) return false;
        QThread::msleep(100);
    }
    socket.write(request);
    if (!socket.waitForBytesWritten(SingleWindow::patienceMs)) return false;
    while (socket.bytesAvailable() < qint64{sizeof reply - 1})
        if (!socket.waitForReadyRead(SingleWindow::patienceMs)) return false;
    return socket.readAll() == reply;
}

}  // namespace

SingleWindow::~SingleWindow() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleWindow::socketName(const QString& dataFolder) {
    // The folder without links or dots: its nearest part that exists made
    // canonical, so that the name stays once the folder is made.
    QString folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(folder) && folder != QDir::rootPath()) {
        rest.prepend(QFileInfo(folder).fileName());
        folder = QFileInfo(folder).path();
    }
    folder = QFileInfo(folder).canonicalFilePath();
    if (!rest.isEmpty()) folder = QDir(folder).filePath(rest.join(QLatin1Char('/')));
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("vullo-") + QString::fromLatin1(hash);
}

SingleWindow::Start SingleWindow::start(const QString& dataFolder, const WindowRequest& asked) {
    const QString name = socketName(dataFolder);
    // The lock first: its holder is alive, whether it answers or not.
    bool lockHeld = false;
    if (QDir().mkpath(dataFolder)) {
        const QByteArray lockName = QFile::encodeName(QDir(dataFolder).filePath(QStringLiteral("window.lock")));
        lockFd_ = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        removeCutShortSaves(dataFolder);
        listen(name, true);
        return Start::first;
    }
    if (lockFd_ >= 0 && errno == EWOULDBLOCK) {
        ::close(lockFd_);
        lockFd_ = -1;
        lockHeld = true;
    }

    const QByteArray utf8 = asked.puzzleName.toUtf8().simplified();
    if (utf8.size() > longestName) {
        sayLine(QStringLiteral("Vullo: a window already runs on %1; a puzzle name of %2 bytes is longer than the %3 "
                               "it takes, so it is not asked for")
                    .arg(dataFolder)
                    .arg(utf8.size())
                    .arg(longestName));
        return Start::refused;
    }
    QByteArray request;
    if (!asked.languageTag.isEmpty()) request += languageLine + asked.languageTag.toUtf8().simplified() + '\n';
    if (!utf8.isEmpty()) request += openLine + utf8 + '\n';
    request += frontLine;

    if (askRunning(name, request, lockHeld)) {
        QString what = QStringLiteral("it comes to the front");
        // What came from the command line, escaped as it is echoed.
        const auto quoted = [](const QByteArray& bytes) {
            return QString::fromStdString(quotedText(std::string_view(bytes.constData(), bytes.size())));
        };
        if (!utf8.isEmpty()) what += QStringLiteral(" and opens %1").arg(quoted(utf8));
        if (!asked.languageTag.isEmpty())
            what += QStringLiteral(" in language %1").arg(quoted(asked.languageTag.toUtf8()));
        sayLine(QStringLiteral("Vullo: a window already runs on %1; %2").arg(dataFolder, what));
        return Start::handedOver;
    }
    if (lockHeld) {
        sayLine(QStringLiteral("Vullo: the window already running on %1 does not answer; no second window is opened "
                               "on its data")
                    .arg(dataFolder));
        return Start::refused;
    }
    // No lock to be had (a read-only folder): the socket alone decides.
    listen(name, false);
    return Start::first;
}

void SingleWindow::listen(const QString& name, bool takeOver) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // With the lock, a socket there is one a killed window left behind.
    if (takeOver) QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        server_->listen(name);  // without it, windows are not kept to one: play goes on
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleWindow::answer);
}

void SingleWindow::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > longestRequest) return socket->abort();
            // The request is acted on whole, once its last line came.
            const QByteArray pending = socket->peek(longestRequest + 1);
            if (!pending.endsWith(frontLine)) {
                if (pending.endsWith('\n') && pending.count('\n') >= 3) socket->abort();
                return;
            }
            QString language, puzzle;
            for (const QByteArray& line : socket->readAll().split('\n')) {
                if (line.size() > longestLine) return socket->abort();
                if (line.startsWith(languageLine)) {
                    language = QString::fromUtf8(line.mid(sizeof languageLine - 1));
                } else if (line.startsWith(openLine)) {
                    puzzle = QString::fromUtf8(line.mid(sizeof openLine - 1));
                } else if (!line.isEmpty() && line + '\n' != frontLine) {
                    return socket->abort();
                }
            }
            if (!language.isEmpty()) emit chooseLanguage(language);
            if (!puzzle.isEmpty()) emit openPuzzle(puzzle);
            emit toFront();
            socket->write(reply);
            socket->disconnectFromServer();
        });
    }
}

void removeCutShortSaves(const QString& dataFolder) {
    static const QRegularExpression temporary(QStringLiteral("^(game|record)\\.txt\\.[A-Za-z0-9]{6}$"));
    QDir folder(dataFolder);
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (temporary.match(file).hasMatch()) folder.remove(file);
}

void bringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace vullo::ui
