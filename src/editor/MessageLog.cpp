/*
 * Keeps a text in step with the log by rebuilding it at each change, even while a click has made
 * it transparent.
 */
#include "editor/MessageLog.h"

#include "base/LogManager.h"
#include "base/Strings.h"

namespace Quillmoor::LevelEditor {

void MessageLog::Start() {
    showLog = true;
    UpdateText();
    LogManager::OnValueChange.Subscribe(*this, [this] { UpdateText(); });
}

std::string MessageLog::GetText() {
    const auto entries = LogManager::GetMessageList();
    std::vector<std::string> lines;
    // `last` may not ask for more than the span holds, so a log of three entries gives three
    // lines.
    for (const auto& [time, message] : std::span(entries).last(std::min(lineCount, entries.size()))) {
        lines.push_back(fmt::format("{:02}:{:02}:{:02} {}", time.Hour(), time.Minute(), time.Second(), message));
    }
    return Join(lines, "\n");
}

void MessageLog::OnPointerClick(const PointerEvent&) {
    showLog = !showLog;
    group->alpha = showLog ? 1 : 0;
}

}  // namespace Quillmoor::LevelEditor
