#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/PerLaunch.h"

using namespace Quillmoor;

namespace {

/// Gives each test a fresh launch, and fails it on a warning that it did not ask for.
class Watchdog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Log::SetSink([](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) ADD_FAILURE() << "Unexpected log line: " << line;
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Log::SetSink({});
        ResetLaunchState();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Watchdog>().release());
    return RUN_ALL_TESTS();
}
