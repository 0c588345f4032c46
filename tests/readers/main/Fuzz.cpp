/*
 * Lets libFuzzer feed one reader with generated bytes. The reader, device and engine are made on
 * the first call and kept for the later ones, and READER must hold a listed name before the start.
 */
#include <cstdlib>

#include "base/Log.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Engine.h"
#include "readers/Readers.h"

using namespace Quillmoor;

/// libFuzzer's door to the reader that the environment variable READER names.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static const auto reader = std::ranges::find(Readers(), std::getenv("READER"), &Reader::name);
    static const DesktopDevice device({.dataFolder = "fuzz-data"});
    static const Engine engine;
    Log::SetSink([](Log::Level, std::string_view) {});
    // Aborting turns a broken promise into a crash, which libFuzzer records together with its
    // input.
    if (!reader->read({bytes, size})) std::abort();
    return 0;
}
