#include "ui/game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/game/game.h"

namespace vullo::ui {

namespace {

// Larger than any text a game writes, with room to spare; a larger file is
// no saved game, and is not read into memory.
constexpr qint64 largestText = qint64{64} << 20;

KeepPointHook keepPointHook = nullptr;

void reach(const char* point) {
    if (keepPointHook) keepPointHook(point);
}

// Writes all of text to fd; errno's value when that fails.
int writeAll(int fd, std::string_view text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) return errno;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    return 0;
}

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
    journal_.forget();
    if (!QFileInfo::exists(path_)) return false;
    std::string snapshot;
    const QString reason = readInto(game, snapshot);
    if (reason.isEmpty()) {
        replayInto(game, snapshot);
        keptRevision_ = game.stateRevision();
        return true;
    }
    // Kept aside for a person to look at, out of the way of the next write,
    // with the journal that extends it.
    const bool aside = setAside();
    if (QFileInfo::exists(journalPath()) && shiftAside(journalPath() + QStringLiteral(".bad"), asideFilesKept))
        ::rename(QFile::encodeName(journalPath()).constData(),
                 QFile::encodeName(journalPath() + QStringLiteral(".bad")).constData());
    sayLine(QStringLiteral("Vullo: the saved game %1 %2; %3")
                .arg(path_, reason,
                     aside ? QStringLiteral("it is kept as %1, and a new game begins").arg(asidePath())
                           : QStringLiteral("a new game begins")));
    return false;
}

QString GameFile::readInto(Game& game, std::string& snapshot) const {
    const QFileInfo info(path_);
    if (info.isDir()) return QStringLiteral("cannot be read: it is a folder");
    // A pipe or a device would keep the start-up waiting on its reader.
    if (!info.isFile()) return QStringLiteral("cannot be read: it is not a plain file");
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read: %1").arg(file.errorString());
    if (file.size() > largestText) return QStringLiteral("is too large to be a saved game");
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) return QStringLiteral("cannot be read: %1").arg(file.errorString());
    snapshot.assign(text.constData(), static_cast<std::size_t>(text.size()));
    if (const auto refusal = game.readStateText(snapshot))
        return QStringLiteral("is refused: %1").arg(QString::fromStdString(*refusal));
    return {};
}

void GameFile::replayInto(Game& game, const std::string& snapshot) {
    QFile file(journalPath());
    if (!QFileInfo(journalPath()).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > largestText) return;
    const QByteArray text = file.readAll();
    file.close();
    if (text.isEmpty()) return;
    const JournalReplay replay =
        replayJournal(game, snapshot, {text.constData(), static_cast<std::size_t>(text.size())});
    if (!replay.refused.empty()) {
        const QString aside = journalPath() + QStringLiteral(".bad");
        const bool kept = shiftAside(aside, asideFilesKept) && replaceFileText(aside, replay.refused).isEmpty();
        sayLine(
            QStringLiteral("Vullo: the journal %1 is refused from its entry %2 on (%3); the game is kept up to it%4")
                .arg(journalPath())
                .arg(replay.taken + 1)
                .arg(QString::fromStdString(replay.reason),
                     kept ? QStringLiteral(", the rest as %1").arg(aside) : QString()));
    }
    // The files then hold the game as read, the journal anew beside it.
    if (replay.taken == 0 && !replay.torn && replay.refused.empty() && !replay.stale) return;
    const GameJournal::Write w = journal_.next(game, true);
    if (write(w).isEmpty()) journal_.written();
}

bool GameFile::keep(const Game& game, bool whole) {
    const bool changed = !keptOnce_ || game.stateRevision() != keptRevision_;
    if (!changed && !(whole && journal_.entries() > 0)) return true;
    GameJournal::Write w = journal_.next(game, whole);
    if (w.kind == GameJournal::Write::Kind::append && !journalIsOurs()) w = journal_.next(game, true);
    const QString why = write(w);
    if (!why.isEmpty()) {
        // What the files hold now is not known: the next keep is a snapshot.
        journal_.forget();
        sayOnce(QStringLiteral("Vullo: the game in progress cannot be kept in %1 (%2); play goes on").arg(path_, why));
        return false;
    }
    journal_.written();
    keptRevision_ = game.stateRevision();
    keptOnce_ = true;
    return true;
}

QString GameFile::asidePath(int age) const { return asideFilePath(path_, age); }

bool GameFile::setAside() const { return setFileAside(path_, asideFilesKept); }

bool setFileAside(const QString& path, int kept) {
    shiftAside(asideFilePath(path), kept);
    return ::rename(QFile::encodeName(path).constData(), QFile::encodeName(asideFilePath(path)).constData()) == 0;
}

QString GameFile::write(const GameJournal::Write& w) {
    if (w.kind == GameJournal::Write::Kind::append) return appendFileText(journalPath(), w.text);
    if (QString why = replaceFileText(path_, w.text); !why.isEmpty()) return why;
    // Until the journal is replaced, the one there names the snapshot before.
    if (QString why = replaceFileText(journalPath(), w.journal); !why.isEmpty()) return why;
    struct stat written {};
    if (::stat(QFile::encodeName(journalPath()).constData(), &written) == 0) {
        journalDevice_ = written.st_dev;
        journalInode_ = written.st_ino;
    }
    return {};
}

bool GameFile::journalIsOurs() const {
    struct stat now {};
    return ::stat(QFile::encodeName(journalPath()).constData(), &now) == 0 && now.st_dev == journalDevice_ &&
           now.st_ino == journalInode_ && static_cast<std::size_t>(now.st_size) == journal_.journalBytes();
}

bool shiftAside(const QString& aside, int kept) {
    const auto name = [&](int age) { return QFile::encodeName(age ? aside + QStringLiteral(".%1").arg(age) : aside); };
    ::unlink(name(kept - 1).constData());
    for (int age = kept - 2; age >= 0; --age) ::rename(name(age).constData(), name(age + 1).constData());
    return true;
}

void setKeepPointHook(KeepPointHook hook) { keepPointHook = hook; }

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
    reach("temporary file made");
    int error = writeAll(fd, text);
    reach("temporary file written");
    // The disk may tell of a lack of space only now.
    if (!error && ::fsync(fd) != 0) error = errno;
    reach("temporary file synced");
    if (!error && ::fchmod(fd, mode) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    reach("renamed");
    if (error) ::unlink(temporary.constData());
    return error;
}

}  // namespace

QString appendFileText(const QString& path, const std::string& text) {
    // Not made when it is missing: an entry belongs after its journal's first line.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return writeFailureCause(errno);
    // In two halves while a hook watches, so that it sees an entry torn.
    const std::size_t half = keepPointHook ? text.size() / 2 : text.size();
    int error = writeAll(fd, std::string_view(text).substr(0, half));
    reach("half an entry appended");
    if (!error) error = writeAll(fd, std::string_view(text).substr(half));
    reach("entry appended");
    if (!error && ::fdatasync(fd) != 0) error = errno;
    reach("entry synced");
    if (::close(fd) != 0 && !error) error = errno;
    return error ? writeFailureCause(error) : QString();
}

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
