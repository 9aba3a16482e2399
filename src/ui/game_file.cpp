#include "ui/game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/game/game.h"

namespace vullo::ui {

namespace {

// Larger than any text a game writes, with room to spare; a larger file is
// no saved game, and is not read into memory.
constexpr qint64 largestText = qint64{64} << 20;

void sayLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

QString GameFile::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("game.txt"));
}

bool GameFile::restoreInto(Game& game) {
    // From here on only a change is written: the file holds this game, or
    // nothing that needs keeping.
    keptRevision_ = game.stateRevision();
    keptOnce_ = true;
    if (!QFileInfo::exists(path_)) return false;
    const QString reason = readInto(game);
    if (reason.isEmpty()) {
        keptRevision_ = game.stateRevision();
        return true;
    }
    // Kept aside for a person to look at, out of the way of the next write.
    const bool aside = setAside();
    sayLine(QStringLiteral("Vullo: the saved game %1 %2; %3")
                .arg(path_, reason,
                     aside ? QStringLiteral("it is kept as %1, and a new game begins").arg(asidePath())
                           : QStringLiteral("a new game begins")));
    return false;
}

QString GameFile::readInto(Game& game) const {
    const QFileInfo info(path_);
    if (info.isDir()) return QStringLiteral("cannot be read: it is a folder");
    // A pipe or a device would keep the start-up waiting on its reader.
    if (!info.isFile()) return QStringLiteral("cannot be read: it is not a plain file");
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read: %1").arg(file.errorString());
    if (file.size() > largestText) return QStringLiteral("is too large to be a saved game");
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) return QStringLiteral("cannot be read: %1").arg(file.errorString());
    if (const auto refusal = game.readStateText({text.constData(), static_cast<std::size_t>(text.size())}))
        return QStringLiteral("is refused: %1").arg(QString::fromStdString(*refusal));
    return {};
}

bool GameFile::keep(const Game& game) {
    if (keptOnce_ && game.stateRevision() == keptRevision_) return true;
    const QString why = write(game.stateText());
    if (!why.isEmpty()) {
        sayOnce(QStringLiteral("Vullo: the game in progress cannot be kept in %1 (%2); play goes on").arg(path_, why));
        return false;
    }
    keptRevision_ = game.stateRevision();
    keptOnce_ = true;
    return true;
}

QString GameFile::asidePath(int age) const { return asideFilePath(path_, age); }

bool GameFile::setAside() const { return setFileAside(path_, asideFilesKept); }

bool setFileAside(const QString& path, int kept) {
    const auto name = [&path](int age) { return QFile::encodeName(asideFilePath(path, age)); };
    ::unlink(name(kept - 1).constData());
    for (int age = kept - 2; age >= 0; --age) ::rename(name(age).constData(), name(age + 1).constData());
    return ::rename(QFile::encodeName(path).constData(), name(0).constData()) == 0;
}

QString writeFailureCause(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return QStringLiteral("no space is left on the disk");
        case EROFS: return QStringLiteral("the disk is read-only");
        case EACCES:
        case EPERM: return QStringLiteral("no permission to write there");
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {

// Writes the text to a new file beside target, with the mode given, then
// puts it in target's place. Returns errno's value when that fails.
int replaceFile(const QByteArray& target, const std::string& text, mode_t mode) {
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    int error = 0;
    for (std::size_t done = 0; done < text.size() && !error;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    // The disk may tell of a lack of space only now.
    if (!error && ::fsync(fd) != 0) error = errno;
    if (!error && ::fchmod(fd, mode) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (error) ::unlink(temporary.constData());
    return error;
}

}  // namespace

QString GameFile::write(const std::string& text) const { return replaceFileText(path_, text); }

QString replaceFileText(const QString& path, const std::string& text) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be made").arg(folder);
    // A link is written through, to the file it names at the end of its
    // chain; a link to nothing is left alone.
    const QFileInfo info(path);
    QString target = path;
    if (info.isSymLink()) {
        if (!info.exists()) return QStringLiteral("it is a link to %1, which does not exist").arg(info.symLinkTarget());
        target = info.canonicalFilePath();
    }
    const QByteArray targetName = QFile::encodeName(target);
    // A file there keeps its permissions; a new one gets what the umask allows.
    struct stat before {};
    mode_t mode = 0;
    if (::stat(targetName.constData(), &before) == 0) {
        mode = before.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (const int error = replaceFile(targetName, text, mode)) return writeFailureCause(error);
    return {};
}

void GameFile::sayOnce(const QString& line) {
    if (failureSaid_) return;
    failureSaid_ = true;
    sayLine(line);
}

}  // namespace vullo::ui
