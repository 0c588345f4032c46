#pragma once

#include "device/JavaObject.h"

namespace Quillmoor {

/// The way to Android's classes and to the advert SDK's. Safe on any thread; failures throw `JavaException`.
class JavaBridge {
public:
    /// The static method of a class that makes an instance.
    static constexpr const char* constructor = "<init>";

    virtual ~JavaBridge() = default;

    /// By full name, such as "android.widget.Toast". Never empty.
    virtual JavaRef FindClass(std::string_view name) = 0;
    /// Never empty.
    virtual JavaRef CurrentActivity() = 0;
    /// Whether the bridge logs what it is asked for.
    virtual void SetDebug(bool isOn) = 0;

    template <class... Args>
    JavaRef New(std::string_view className, Args&&... arguments) {
        return FindClass(className)->Call(constructor, std::forward<Args>(arguments)...).AsObject();
    }

    void RunOnUiThread(std::function<void()> run) {
        CurrentActivity()->Call("runOnUiThread", JavaProxy::Runnable(std::move(run)));
    }
};

}  // namespace Quillmoor
