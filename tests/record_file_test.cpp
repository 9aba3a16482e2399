// The window's record file: each write merges with what the file holds
// now, under its lock, so that two writers keep each other's solves; a
// writer that keeps the lock leaves the file alone and loses nothing; every
// refused record is set aside, the ones before it kept up to a bound.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/puzzle/play_record.h"
#include "ui/record_file.h"

namespace vullo::test {
namespace {

const std::int64_t day = 20'800;

PuzzleSolved solvedOf(std::uint64_t seed) { return PuzzleSolved{PuzzleName{10, 2, seed}, 1000, 0, day, false}; }

class RecordFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("Vullo/record.txt");

    void writeFile(const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    PlayRecord onDisk() { return ui::RecordFile(path).read(); }
};

// Two windows that read the record once, each solving in turn: all kept.
TEST_F(RecordFileTest, TwoWritersKeepEachOthersSolves) {
    ui::RecordFile first(path), second(path);
    PlayRecord a = first.read(), b = second.read();
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        ui::RecordFile& file = seed % 2 ? first : second;
        PlayRecord& record = seed % 2 ? a : b;
        record.add(solvedOf(seed));
        ASSERT_TRUE(file.keep(record));
        EXPECT_EQ(record.of(10, 2)->solved, seed) << "the writer's record is the union too";
    }
    EXPECT_EQ(onDisk().of(10, 2)->solved, 4u);
    EXPECT_EQ(onDisk(), b) << "as the last writer left it";
}

// A writer stopped with the lock: the file stays as it was, the solve waits
// in memory, and the next write after the lock is free keeps it.
TEST_F(RecordFileTest, AHeldLockLeavesTheFileAloneAndTheSolveWaits) {
    ui::RecordFile file(path);
    PlayRecord record;
    record.add(solvedOf(1));
    ASSERT_TRUE(file.keep(record));
    const int holder = ::open(QFile::encodeName(file.lockPath()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    record.add(solvedOf(2));
    EXPECT_FALSE(file.keep(record));
    EXPECT_EQ(onDisk().of(10, 2)->solved, 1u);
    ::close(holder);
    record.add(solvedOf(3));
    EXPECT_TRUE(file.keep(record));
    EXPECT_EQ(onDisk().of(10, 2)->solved, 3u);
}

// Every refused record is kept, the latest as record.txt.bad, the ones
// before it as .bad.1 ... .bad.9; on reading and on a write that finds one.
TEST_F(RecordFileTest, EveryRefusedRecordIsKeptAside) {
    const int refused = ui::RecordFile::asideFilesKept + 2;
    ui::RecordFile file(path);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Vullo")));
    for (int i = 1; i <= refused; ++i) {
        writeFile("vullo-record 1\ndamaged " + QByteArray::number(i) + "\n");
        if (i % 2) {
            EXPECT_TRUE(file.read().empty()) << i;
            EXPECT_FALSE(QFile::exists(path)) << i;
        } else {
            PlayRecord record;
            record.add(solvedOf(static_cast<std::uint64_t>(i)));
            EXPECT_TRUE(file.keep(record)) << i;
            EXPECT_EQ(onDisk(), record) << "a new record begins, with the solve";
        }
    }
    for (int age = 0; age < ui::RecordFile::asideFilesKept; ++age) {
        QFile aside(file.asidePath(age));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << age;
        EXPECT_EQ(aside.readAll(), "vullo-record 1\ndamaged " + QByteArray::number(refused - age) + "\n") << age;
    }
    EXPECT_FALSE(QFile::exists(file.asidePath(ui::RecordFile::asideFilesKept)));
}

}  // namespace
}  // namespace vullo::test
