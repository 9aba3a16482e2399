/*
 * Loads a play record from disk and writes it back merged with whatever the file holds by then.
 * read() and keep() both go through readKept(), which parses the file, or sets an unusable one
 * aside and returns nothing. keep() does its read, merge and replace under one FileLock, so two
 * writers that both use it cannot overwrite each other's solves. Its own failures are reported
 * through sayOnce(), a refused record each time it is met.
 */
#include "ui/record_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "ui/game_file.h"

namespace vullo::ui {
namespace {

// A full record is some hundreds of kilobytes; anything much larger is none.
constexpr qint64 largestRecord = qint64{4} << 20;

void sayLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// An exclusive flock on a file, released when it goes out of scope (and by
// the system when the process ends).
class FileLock {
public:
    // Waits up to patienceMs for the lock; error() says why there is none.
    FileLock(const QString& path, int patienceMs) {
        // Close-on-exec matters because an flock belongs to the open file description: a program
        // started meanwhile would inherit it and could keep the lock held after this process
        // closed its own descriptor.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        QElapsedTimer waited;
        waited.start();
        // A blocking flock has no time limit, so the non-blocking form is tried every 20 ms. If
        // the lock is still busy when patience ends, error_ is EWOULDBLOCK, by which keep() tells
        // another writer from other failures.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= patienceMs) {
                error_ = errno;
                return;
            }
            QThread::msleep(20);
        }
        held_ = true;
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return held_; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
    bool held_ = false;
};

}  // namespace

QString RecordFile::asidePath(int age) const { return asideFilePath(path_, age); }

PlayRecord RecordFile::read() { return readKept().value_or(PlayRecord{}); }

std::optional<PlayRecord> RecordFile::readKept() {
    const QFileInfo info(path_);
    // A missing file is no failure: nothing is said or set aside.
    if (!info.exists()) return std::nullopt;
    QString reason;
    QFile file(path_);
    if (!info.isFile()) {
        reason = QStringLiteral("is not a plain file");
    } else if (info.size() > largestRecord) {
        reason = QStringLiteral("is too large to be a record");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot be read: %1").arg(file.errorString());
    } else {
        const QByteArray text = file.readAll();
        const ReadPlayRecord read = readPlayRecord({text.constData(), static_cast<std::size_t>(text.size())});
        if (read.record) return read.record;
        reason = QStringLiteral("is refused: %1").arg(QString::fromStdString(read.reason));
    }
    file.close();
    // Done before returning, because keep() next writes a new file at path_, which would replace
    // the refused text.
    const bool aside = setFileAside(path_, asideFilesKept);
    sayLine(QStringLiteral("Vullo: the record %1 %2; %3")
                .arg(path_, reason,
                     aside ? QStringLiteral("it is kept as %1, and a new record begins").arg(asidePath())
                           : QStringLiteral("a new record begins")));
    return std::nullopt;
}

bool RecordFile::keep(PlayRecord& record) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        sayOnce(QStringLiteral("Vullo: the record cannot be kept in %1 (the folder cannot be made); play goes on")
                    .arg(path_));
        return false;
    }
    // The lock is on a file of its own: replaceFileText() puts a new file at path_, and a lock on
    // the old one would not hold back a writer opening the new.
    const FileLock lock(lockPath(), lockPatienceMs);
    if (!lock.held()) {
        sayOnce(lock.error() == EWOULDBLOCK
                    ? QStringLiteral("Vullo: the record %1 is held by another writer; its solves are kept for the "
                                     "next write")
                          .arg(path_)
                    : QStringLiteral("Vullo: the record cannot be kept in %1 (%2); play goes on")
                          .arg(path_, writeFailureCause(lock.error())));
        return false;
    }
    if (std::optional<PlayRecord> kept = readKept()) {
        kept->merge(record);
        // Assigned before the write, so that if it fails the caller still holds the union for the
        // next try.
        record = std::move(*kept);
    }
    const QString why = replaceFileText(path_, record.text());
    if (why.isEmpty()) return true;
    sayOnce(QStringLiteral("Vullo: the record cannot be kept in %1 (%2); play goes on").arg(path_, why));
    return false;
}

// failureSaid_ is never reset: one line for the object's life, even if a later failure has another
// cause.
void RecordFile::sayOnce(const QString& line) {
    if (failureSaid_) return;
    failureSaid_ = true;
    sayLine(line);
}

}  // namespace vullo::ui
