#pragma once

#include "base/Log.h"
#include "device/Device.h"
#include "device/JavaBridge.h"

namespace Quillmoor {

/// Runs `calls(bridge)`. When the Java side fails, logs that and answers an empty value.
template <class Calls>
auto CallJava(Calls calls) -> decltype(calls(Device::Current().java)) {
    try {
        return calls(Device::Current().java);
    } catch (const JavaException& failure) {
        Log::Error("{}", failure.what());
        return decltype(calls(Device::Current().java))();
    }
}

/// `constant` is a field of `android.content.Context`. Empty when the device lacks the service.
inline JavaRef SystemService(JavaBridge& java, std::string_view constant) {
    const JavaValue name = java.FindClass("android.content.Context")->Field(constant);
    return java.CurrentActivity()->Call("getSystemService", name).AsObject();
}

}  // namespace Quillmoor
