// The record of solved puzzles as kept beside the saved game, through its
// public reader and writer only.
#include "core/puzzle/play_record.h"
#include "fuzz_checks.h"

using namespace vullo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadPlayRecord read = readPlayRecord(fuzz::textOf(data, size));
    if (!read.record) {
        fuzz::requireOneLine(read.reason);
        return 0;
    }
    const std::string written = read.record->text();
    const ReadPlayRecord again = readPlayRecord(written);
    fuzz::require(again.record.has_value(), "a record written reads back", written + "\n" + again.reason);
    fuzz::require(*again.record == *read.record, "a record written reads back the same", written);
    fuzz::require(again.record->text() == written, "a record read back writes the same text", written);
    return 0;
}
