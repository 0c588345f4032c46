/*
 * Opens a batch on the device's preferences and closes it once at most, as a second End finds a
 * null pointer and answers true.
 */
#include "save/SavedTogether.h"

#include <utility>

#include "device/Device.h"
#include "device/Preferences.h"

namespace Quillmoor {

SavedTogether::SavedTogether() : store(&Device::Current().preferences) {
    store->BeginBatch();
}

bool SavedTogether::End() {
    Preferences* const open = std::exchange(store, nullptr);
    return !open || open->EndBatch();
}

}  // namespace Quillmoor
