// Where the window keeps the player's record of finished puzzles
// (core/puzzle/play_record.h): record.txt beside the saved game, written as the
// game is (replaceFileText(): a new file that takes the old one's place).
//
// A record that cannot be read or is refused is named on standard error in
// one line with the reason, set aside as "record.txt.bad" for a person to
// look at, and a new record begins; the game is never touched by it. A
// folder that cannot be written is named once, and play goes on.
#pragma once

#include <QString>

#include "core/puzzle/play_record.h"

namespace vullo::ui {

class RecordFile {
public:
    explicit RecordFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }
    QString asidePath() const { return path_ + QStringLiteral(".bad"); }

    // The record the file holds; an empty one when there is none or it was
    // set aside.
    PlayRecord read();
    // Writes the record; whether the file now holds it.
    bool write(const PlayRecord& record);

private:
    QString path_;
    bool failureSaid_ = false;
};

}  // namespace vullo::ui
