/*
 * Feeds TraceCutReading the ways a reading can end and checks which of them write a line to the
 * fake sink, and its exact text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFakes.h"
#include "ui/CutReadingTrace.h"

namespace {

TEST(CutReadingTraceTest, OnlyAReadingCutForLackOfMemoryOrByAFailedReadIsTracedWithItsLine) {
    ql::test::FakeTraceSink sink;
    ql::TraceCutReading(std::nullopt, sink);
    // These endings, like no event at all, must leave the sink empty.
    for (const ql::ReadEnd reason : {ql::ReadEnd::EndOfData, ql::ReadEnd::EndOfFileMarker, ql::ReadEnd::NulLine}) {
        ql::TraceCutReading(ql::ReadEndEvent{reason, 3, false}, sink);
    }
    EXPECT_TRUE(sink.lines.empty());

    // 3 is the last line read and 4 the one that was cut; the message names the latter.
    ql::TraceCutReading(ql::ReadEndEvent{ql::ReadEnd::OutOfMemory, 3, false, 4}, sink);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0],
              "QLauncher: menu file line 4 does not fit in memory: the reading stopped there, the menu holds the "
              "lines before it\n");

    // The line number exceeds 32 bits, so narrowing it on the way would show in the text.
    ql::TraceCutReading(ql::ReadEndEvent{ql::ReadEnd::ReadError, 3, false, 5000000000, {23, u"Data error"}}, sink);
    ASSERT_EQ(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines[1],
              "QLauncher: menu file line 5000000000 could not be read (error 23: Data error): the reading stopped "
              "there, the menu holds the lines before it\n");
}

}  // namespace
