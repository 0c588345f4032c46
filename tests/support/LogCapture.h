#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace Quillmoor {

/// Collects the console while it lives. Outside a capture, a warning or an error fails the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The number of lines that contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    /// The warnings and errors.
    std::vector<std::string> Problems() const;

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::Sink outer;
};

}  // namespace Quillmoor
