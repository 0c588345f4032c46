/*
 * Keeps the current device in an atomic pointer. Each scope remembers the one before it and
 * restores it, so nested scopes must end in reverse order.
 */
#include "device/Device.h"

#include <atomic>
#include <stdexcept>

namespace Quillmoor {
namespace {

std::atomic<Device*> current = nullptr;

}  // namespace

Device& Device::Current() {
    Device* device = current;
    if (!device) throw std::logic_error("No device is installed.");
    return *device;
}

DeviceScope::DeviceScope(Device& device) : outer(current.exchange(&device)) {}

DeviceScope::~DeviceScope() {
    current = outer;
}

}  // namespace Quillmoor
