// Where the window keeps the game in progress between two runs: one file
// in the user's data folder, holding the game's state text. A write goes to
// a new file that then takes the old one's place, so a crash or a full
// disk during a write leaves the file before it whole.
//
// Nothing here stops play: a file that cannot be read or is refused is
// named on standard error with the reason and moved aside (".bad" added to
// its name, for a person to look at; the ones set aside before are kept as
// ".bad.1", ".bad.2", ..., the oldest dropped past asideFilesKept), and the
// game starts afresh; a folder that cannot be written is named on standard
// error the first time only, with the cause (a full disk, a read-only one,
// no permission).
//
// A symbolic link in the file's place is written through: the file it
// names gets the new text and keeps its permissions. A link to nothing is
// not followed, so that no file is made where it points.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace vullo {
class Game;
}

namespace vullo::ui {

class GameFile {
public:
    explicit GameFile(QString path) : path_(std::move(path)) {}

    // The file in the user's data folder (QStandardPaths::AppDataLocation),
    // e.g. ~/.local/share/Vullo/game.txt. Needs the application's name set.
    static QString defaultPath();

    const QString& path() const { return path_; }
    // Where a refused file goes (age 0), and where the ones before it are
    // kept, the oldest at age asideFilesKept - 1.
    QString asidePath(int age = 0) const;
    static constexpr int asideFilesKept = 10;

    // Gives the game the state the file holds; false when there is no file
    // or it was not taken (then the game is as it was).
    bool restoreInto(Game& game);
    // Writes the game's state when it has changed since the last write or
    // restore. Returns whether the file now holds it.
    bool keep(const Game& game);

private:
    // Why the file's game was not taken; empty when it was.
    QString readInto(Game& game) const;
    // Why the text could not be written; empty when it was.
    QString write(const std::string& text) const;
    // Moves the file aside, the ones before it one age older; whether it moved.
    bool setAside() const;
    void sayOnce(const QString& line);

    QString path_;
    std::uint64_t keptRevision_ = 0;
    bool keptOnce_ = false;
    bool failureSaid_ = false;
};

// Moves the file at path aside as "PATH.bad", the ones set aside before one
// age older (".bad.1", ".bad.2", ...), the oldest dropped past `kept`;
// whether it moved. asideFilePath() names them.
bool setFileAside(const QString& path, int kept);
inline QString asideFilePath(const QString& path, int age = 0) {
    return path + QStringLiteral(".bad") + (age ? QStringLiteral(".%1").arg(age) : QString());
}

// Writes text to the file at path as GameFile writes the game: to a new
// file that then takes its place, through a link, keeping its permissions.
// Returns why it could not, or nothing when it did.
QString replaceFileText(const QString& path, const std::string& text);

// Why a write failed, for a person: the cause of the error number errno
// gave, in words.
QString writeFailureCause(int error);

}  // namespace vullo::ui
