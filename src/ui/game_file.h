// Where the window keeps the game in progress between two runs: one file
// in the user's data folder, holding the game's state text (the snapshot),
// and beside it the journal of the changes since (".journal" added to its
// name; core/game/game_journal.h). A move appends its entry to the journal
// and syncs it; now and then, and when the window closes, the snapshot is
// written anew and the journal started afresh. A snapshot goes to a new
// file that then takes the old one's place, and so does the journal that
// starts it, so a crash or a full disk during a write leaves the files
// before it whole; a kill during an append leaves a torn last entry, which
// is not read: at most the last move is lost.
//
// Nothing here stops play: a file that cannot be read or is refused is
// named on standard error with the reason and moved aside (".bad" added to
// its name, for a person to look at; the ones set aside before are kept as
// ".bad.1", ".bad.2", ..., the oldest dropped past asideFilesKept), and the
// game starts afresh. Entries of the journal that do not apply end it
// there: the game is taken up to them, and the rest is set aside as the
// journal's own ".bad" file, named on standard error. A folder that cannot be written is named on standard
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

#include "core/game/game_journal.h"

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
    QString journalPath() const { return path_ + QStringLiteral(".journal"); }

    // Gives the game the state the file holds; false when there is no file
    // or it was not taken (then the game is as it was).
    bool restoreInto(Game& game);
    // Writes the game's state when it has changed since the last write or
    // restore: an entry of the journal, or a snapshot. whole: a snapshot
    // if the journal holds any entry (the window closes). Returns whether
    // the files now hold it.
    bool keep(const Game& game, bool whole = false);

private:
    // Why the file's game was not taken; empty when it was. The file's
    // text goes to snapshot.
    QString readInto(Game& game, std::string& snapshot) const;
    // Moves the file aside, the ones before it one age older; whether it moved.
    bool setAside() const;
    // Gives the game the journal's entries that apply; sets the rest aside.
    void replayInto(Game& game, const std::string& snapshot);
    // Why the write could not be made; empty when it was.
    QString write(const GameJournal::Write& w);
    // Whether the journal is still the one this file wrote last, as long
    // as it was written (another writer replaces it or adds to it).
    bool journalIsOurs() const;
    void sayOnce(const QString& line);

    QString path_;
    GameJournal journal_;
    // The journal's file as this one wrote it last: device and inode.
    std::uint64_t journalDevice_ = 0;
    std::uint64_t journalInode_ = 0;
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
// Makes room for a file set aside at `aside`: the one there and those
// before it (aside.1, aside.2, ...) one age older, the oldest of `kept`
// dropped.
bool shiftAside(const QString& aside, int kept);

// Writes text to the file at path as GameFile writes the game: to a new
// file that then takes its place, through a link, keeping its permissions.
// Returns why it could not, or nothing when it did.
QString replaceFileText(const QString& path, const std::string& text);

// Appends text to the file at path, which must be there, and syncs it.
// Returns why it could not, or nothing when it did.
QString appendFileText(const QString& path, const std::string& text);

// A hook called at every point of a write where a crash would leave the
// files as they are then (a temporary file made, written, synced, renamed;
// half of an entry appended, all of it, synced), named; for tests that
// kill the program at each of them. None is called unless one is set.
using KeepPointHook = void (*)(const char* point);
void setKeepPointHook(KeepPointHook hook);

// Why a write failed, for a person: the cause of the error number errno
// gave, in words.
QString writeFailureCause(int error);

}  // namespace vullo::ui
