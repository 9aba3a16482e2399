#include "ui/game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

#include <unistd.h>

#include "core/game.h"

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

bool GameFile::setAside() const {
    const auto name = [this](int age) { return QFile::encodeName(asidePath(age)); };
    ::unlink(name(asideFilesKept - 1).constData());
    for (int age = asideFilesKept - 2; age >= 0; --age) ::rename(name(age).constData(), name(age + 1).constData());
    return ::rename(QFile::encodeName(path_).constData(), name(0).constData()) == 0;
}

QString GameFile::write(const std::string& text) const {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be made").arg(folder);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
        return file.errorString();
    return {};
}

void GameFile::sayOnce(const QString& line) {
    if (failureSaid_) return;
    failureSaid_ = true;
    sayLine(line);
}

}  // namespace vullo::ui
