#include "ui/single_window.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace vullo::ui {

namespace {

// What a later start sends, and what the running window answers: the
// request is one line, "to front", or "open " and a puzzle's name for a
// start given one (the window opens it, and comes to the front).
constexpr char request[] = "to front\n";
constexpr char openRequest[] = "open ";
constexpr char reply[] = "done\n";
// A name is short; a longer line is no request.
constexpr qint64 longestRequest = 256;
// Long enough for a window busy with a slice of a search.
constexpr int patienceMs = 5000;

// Whether a window listens on the name, and answered the request line.
bool askRunning(const QString& name, const QByteArray& line) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(patienceMs)) return false;
    socket.write(line);
    if (!socket.waitForBytesWritten(patienceMs)) return false;
    while (socket.bytesAvailable() < qint64{sizeof reply - 1})
        if (!socket.waitForReadyRead(patienceMs)) return false;
    return socket.readAll() == reply;
}

}  // namespace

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

bool SingleWindow::anotherRuns(const QString& name, const QString& puzzleName) {
    QByteArray line = request;
    if (!puzzleName.isEmpty()) {
        const QByteArray utf8 = puzzleName.toUtf8().simplified();
        if (!utf8.contains('\n') && utf8.size() + qint64{sizeof openRequest} < longestRequest)
            line = QByteArray(openRequest) + utf8 + '\n';
    }
    const auto asked = [&line](const QString& n) { return askRunning(n, line); };
    if (asked(name)) return true;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        // Another start may have begun listening meanwhile; else the socket
        // is one a killed window left behind.
        if (server_->serverError() == QAbstractSocket::AddressInUseError && asked(name)) return true;
        QLocalServer::removeServer(name);
        server_->listen(name);  // without it, windows are not kept to one: play goes on
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleWindow::answer);
    return false;
}

void SingleWindow::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest) socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(longestRequest + 1);
            if (line.startsWith(openRequest) && line.endsWith('\n'))
                emit openPuzzle(QString::fromUtf8(line.mid(sizeof openRequest - 1).chopped(1)));
            else if (line != request)
                return socket->abort();
            emit toFront();
            socket->write(reply);
            socket->disconnectFromServer();
        });
    }
}

void bringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace vullo::ui
