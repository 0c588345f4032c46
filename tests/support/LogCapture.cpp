/*
 * Swaps the log sink for one that stores each line, and puts the previous sink back on
 * destruction. Nested captures must therefore end in reverse order of their creation.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace Quillmoor {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay in place until the destructor replaces it.
    outer = Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(outer));
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Problems() const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> problems;
    for (const auto& [level, line] : lines) {
        if (level != Log::Level::Info) problems.push_back(line);
    }
    return problems;
}

}  // namespace Quillmoor
