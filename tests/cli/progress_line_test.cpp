#include "progress_line.h"

#include <gtest/gtest.h>

namespace vullo::test {
namespace {

using namespace std::chrono_literals;

TEST(ProgressLine, WritesAChangedTextAtMostOncePerInterval) {
    ProgressLine line(250ms);
    const ProgressLine::Clock::time_point start{100s};
    struct Step {
        std::chrono::milliseconds at;
        const char* text;
        bool written;
    };
    const Step steps[] = {
        {0ms, "searching 0 secs.", true},                                         // the first text at once
        {1ms, "searching 0 secs.", false},                                        // the same text
        {600ms, "searching 0 secs.", false},                                      // the same text, however late
        {700ms, "searching 1 secs.", true},                                       // changed, long after the last write
        {800ms, "searching 2 secs.", false},                                      // changed, too soon
        {949ms, "searching 2 secs.", false}, {950ms, "searching 2 secs.", true},  // the interval has passed
        {960ms, "searching 1 secs.", false}, {2000ms, "searching 2 secs.", false},  // what the line shows already
        {2001ms, "searching 3 secs.", true},
    };
    for (const Step& step : steps) {
        const auto bytes = line.update(start + step.at, step.text);
        EXPECT_EQ(bytes.has_value(), step.written) << step.at.count() << " ms";
        if (bytes) {
            EXPECT_EQ(*bytes, "\r" + std::string(step.text) + "\033[K");
        }
    }
    EXPECT_EQ(ProgressLine::erase(), "\r\033[K");
}

}  // namespace
}  // namespace vullo::test
