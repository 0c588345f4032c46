#pragma once

#include <string>

namespace Quillmoor {

/// The advert units of each placement, in order of priority, as the JSON that the SDK starts with.
/// It holds the account's unit ids, so keep it out of the log.
std::string getLocalConfig();

}  // namespace Quillmoor
