/*
 * Pins down the edge cases of the small building blocks the rest of the game rests on: events,
 * transforms, dates, text, files and the log. Each test stands alone and compares results with
 * values worked out by hand. Where time matters a manual clock supplies it, and file tests work in
 * a temporary folder.
 */
#include <gmock/gmock.h>

#include "base/Disk.h"
#include "base/Event.h"
#include "base/Geometry.h"
#include "base/LogManager.h"
#include "base/Sources.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;

TEST(Event, SkipsListenersThatLeaveOrDieWhileItIsRaised) {
    Event<int> event;
    Tracked first, leaver, late;
    auto doomed = std::make_unique<Tracked>();
    std::string calls;
    // During the first Raise this handler removes itself and the two after it, so they are never
    // called. The listener it adds is not called until the second Raise, otherwise "late" would
    // appear twice.
    event.Subscribe(first, [&](int) {
        calls += "first ";
        doomed.reset();
        event.Unsubscribe(leaver);
        event.Unsubscribe(first);
        event.Subscribe(late, [&](int) { calls += "late "; });
    });
    event.Subscribe(leaver, [&](int) { calls += "leaver "; });
    event.Subscribe(*doomed, [&](int) { calls += "doomed "; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "first late ");
}

TEST(Event, MayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    Tracked owner;
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        event->Subscribe(owner, [&] {
            // The event dies while its own Raise is running. The next line still uses the
            // handler's captures, so Raise must keep the handler alive until it returns, and must
            // then skip the second one.
            event.reset();
            ++calls;
        });
    }
    event->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Affine, InverseUndoesATurnedAndScaledTransform) {
    // Scaling comes first, then the turn, then the move: (1, 1) becomes (2, 3), then (-3, 2), then
    // (27, -18).
    const auto transform = Affine::From({30, -20}, 90, {2, 3});
    EXPECT_LT(Distance(transform.Point({1, 1}), {27, -18}), 1e-4f);
    EXPECT_LT(Distance(transform.Inverse().Point({27, -18}), {1, 1}), 1e-4f);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapEve(2028, 2, 28, 23, 59, 59);
    // 2028 is a leap year, so the extra second leads into 29 February. Weekdays count from Sunday
    // as 0.
    EXPECT_EQ(leapEve.AddSeconds(1.25).ToIso(), "2028-02-29T00:00:00.25");
    EXPECT_EQ(leapEve.AddDays(2).Date(), DateTime(2028, 3, 1));
    EXPECT_EQ(DateTime(2026, 3, 15).DayOfWeek(), 0);
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
}

TEST(DateTime, ReadsOnlyDatesThatExist) {
    EXPECT_EQ(DateTime::FromIso("2026-03-14"), DateTime(2026, 3, 14));
    // The offset is accepted but not applied: 10:00 at +08:00 stays 10:00.
    EXPECT_EQ(DateTime::FromIso("2026-03-14T10:00:00.5000000+08:00"), DateTime(2026, 3, 14, 10).AddSeconds(0.5));
    for (const auto* text : {"", "soon", "2026-02-29", "2026-03-14T25:00:00", "2026-03-14T10", "2026-03-14 or so"}) {
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    }
}

TEST(Unicode, ChangingCaseKeepsTheNumberOfTiles) {
    // A full upper case would turn ß into SS and add a tile, so ß stays as it is.
    EXPECT_EQ(ToUpper("straße été"), "STRAßE ÉTÉ");
    EXPECT_EQ(ToLower("ÑANDÚ ねこ"), "ñandú ねこ");
    EXPECT_EQ(LetterCount("고양이"), 3);
    EXPECT_EQ(ToUtf16("a\xff"), u"a\ufffd");
}

TEST(Strings, SplitParseAndFormat) {
    // Six hyphens are two separators with an empty piece between them, which is kept unless the
    // caller asks to drop it.
    EXPECT_THAT(Split("a---b------c", "---"), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(Split(",a,,b,", ",", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(ParseInt(" +42 "), 42);
    for (const auto* text : {"", "4 2", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    // Inserted text is not expanded again, so the "{0}" given as an argument survives. A number
    // without an argument and an unclosed brace stay as written.
    EXPECT_EQ(Format("{1} of {0}, {2} {x", 10, "{0}"), "{0} of 10, {2} {x");
    EXPECT_EQ(PercentEncode("a+b é"), "a%2Bb%20%C3%A9");
}

TEST(Disk, AFailedWriteKeepsTheOldFile) {
    const TempFolder folder;
    ASSERT_TRUE(Disk::Write(folder / "saves\\game.txt", "old"));
    // A folder under the temporary file's name makes the write fail before the old file is
    // touched.
    ASSERT_TRUE(Disk::CreateFolder(folder / "saves/game.txt.tmp"));

    const LogCapture log;
    EXPECT_FALSE(Disk::Write(folder / "saves/game.txt", "new"));
    EXPECT_TRUE(log.Has("Cannot write"));
    EXPECT_EQ(Disk::Read(folder / "saves/game.txt"), "old");
    EXPECT_FALSE(Disk::Read(folder / "saves"));
}

TEST(LogManager, KeepsTheLastHundredMessagesWithTheirTime) {
    ManualClock clock(DateTime(2026, 3, 14, 9, 5, 7));
    const Sources sources(clock, 1);
    const LogCapture console;
    // Of 150 messages the list keeps 51 to 150. Only the last one passes true, and it alone
    // reaches the console.
    for (int i = 1; i <= 150; ++i) LogManager::Log(std::to_string(i), i == 150);

    EXPECT_EQ(LogManager::GetMessageList().size(), 100u);
    EXPECT_THAT(LogManager::GetMessageText(), testing::StartsWith("09:05:07 51\n"));
    EXPECT_THAT(LogManager::GetMessageText(), testing::EndsWith("\n09:05:07 150"));
    EXPECT_EQ(console.Count(""), 1);
}

}  // namespace
}  // namespace Quillmoor
