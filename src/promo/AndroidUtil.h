#pragma once

#include "device/JavaObject.h"

/// What the promotion panel asks of Android. Main thread only.
namespace Quillmoor::AndroidUtil {

/// Asked for once.
const JavaRef& Activity();
bool IsPackageInstalled(std::string_view package);
/// Opens the app's page in the store.
void JumpToGoolge(std::string_view package);

}  // namespace Quillmoor::AndroidUtil
