#include "readers/Readers.h"
#include "support/GameDataTest.h"

namespace Quillmoor {
namespace {

using BadInput = GameDataTest;

/// inputs/ holds the fuzzer's starting points, and every input with which it found a fault.
TEST_F(BadInput, EveryReaderSurvivesItsInputsCutOffAnywhere) {
    const LogCapture complaints;
    for (const Reader& reader : Readers()) {
        const std::string folder = fmt::format("{}/{}/", INPUTS_FOLDER, reader.name);
        ASSERT_FALSE(Disk::List(folder).empty()) << folder;
        for (const std::string& name : Disk::List(folder)) {
            const std::string bytes = *Disk::Read(folder + name);
            for (auto length = std::ssize(bytes); length >= 0; length -= 1 + std::ssize(bytes) / 200) {
                EXPECT_TRUE(reader.read(bytes.substr(0, length))) << folder << name << " at " << length;
            }
        }
    }
}

}  // namespace
}  // namespace Quillmoor
