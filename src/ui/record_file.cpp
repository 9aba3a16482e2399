/*
 * Reads and writes the player's record as text, with replaceFileText doing the write. In read,
 * each refusal only sets a reason and falls through to one shared ending that moves the file aside
 * and reports it; a missing file returns early, without a message.
 */
#include "ui/record_file.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "ui/game_file.h"

namespace vullo::ui {
namespace {

// A record is a few kilobytes; anything much larger is none.
constexpr qint64 largestRecord = qint64{1} << 20;

void sayLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

PlayRecord RecordFile::read() {
    const QFileInfo info(path_);
    if (!info.exists()) return {};
    QString reason;
    QFile file(path_);
    if (!info.isFile()) {
        reason = QStringLiteral("is not a plain file");
    } else if (info.size() > largestRecord) {
        // Checked before opening, so that an oversized file is never loaded into memory.
        reason = QStringLiteral("is too large to be a record");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot be read: %1").arg(file.errorString());
    } else {
        const QByteArray text = file.readAll();
        const ReadPlayRecord read = readPlayRecord({text.constData(), static_cast<std::size_t>(text.size())});
        if (read.record) return *read.record;
        reason = QStringLiteral("is refused: %1").arg(QString::fromStdString(read.reason));
    }
    file.close();
    // QFile::rename does not overwrite, so the file set aside earlier has to go first; only the
    // latest one is kept.
    QFile::remove(asidePath());
    const bool aside = QFile::rename(path_, asidePath());
    sayLine(QStringLiteral("Vullo: the record %1 %2; %3")
                .arg(path_, reason,
                     aside ? QStringLiteral("it is kept as %1, and a new record begins").arg(asidePath())
                           : QStringLiteral("a new record begins")));
    return {};
}

bool RecordFile::write(const PlayRecord& record) {
    const QString why = replaceFileText(path_, record.text());
    if (why.isEmpty()) return true;
    // The flag is never cleared, so this object reports one failure at most, though later calls
    // still try to write.
    if (!failureSaid_) {
        failureSaid_ = true;
        sayLine(QStringLiteral("Vullo: the record cannot be kept in %1 (%2); play goes on").arg(path_, why));
    }
    return false;
}

}  // namespace vullo::ui
