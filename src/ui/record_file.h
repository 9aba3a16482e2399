// Where the window keeps the player's record of finished puzzles
// (core/puzzle/play_record.h): record.txt beside the saved game, written as the
// game is (replaceFileText(): a new file that takes the old one's place).
//
// Another writer may have added solves since the record was read (a
// window on the same folder started before this one ended, a copy of the
// folder put back): every write takes the file's lock (record.txt.lock,
// flock), reads what the file holds now, merges the two records and writes
// the union, so that no one's solve is lost. A lock held past a short wait
// (a writer stopped with the lock) leaves the file as it is for now: the
// solves wait in memory for the next write, and one line says so.
//
// A record that cannot be read or is refused is named on standard error in
// one line with the reason and set aside for a person to look at, as the
// saved game is ("record.txt.bad", the ones before it ".bad.1" to ".bad.9"),
// and a new record begins; the game is never touched by it. A folder that
// cannot be written is named once, and play goes on.
#pragma once

#include <QString>
#include <optional>

#include "core/puzzle/play_record.h"

namespace vullo::ui {

class RecordFile {
public:
    static constexpr int asideFilesKept = 10;
    // How long a write waits for another writer's lock.
    static constexpr int lockPatienceMs = 2000;

    explicit RecordFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }
    QString lockPath() const { return path_ + QStringLiteral(".lock"); }
    QString asidePath(int age = 0) const;

    // The record the file holds; an empty one when there is none or it was
    // set aside.
    PlayRecord read();
    // Merges what the file holds now into record and writes the union, under
    // the file's lock; whether the file now holds it. The record is the
    // union either way when the file could be read.
    bool keep(PlayRecord& record);

private:
    // The file's record; none when there is no file or it was set aside.
    std::optional<PlayRecord> readKept();
    void sayOnce(const QString& line);

    QString path_;
    bool failureSaid_ = false;
};

}  // namespace vullo::ui
