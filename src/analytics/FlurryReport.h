#pragma once

#include <string_view>

namespace Quillmoor::FlurryReport {

/// Reports that a promoted app was shown (type 0), tapped (1) or installed (2).
void PushStateReport(int type, std::string_view packageName);

}  // namespace Quillmoor::FlurryReport
