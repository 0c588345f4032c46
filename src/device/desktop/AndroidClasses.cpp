#include "device/desktop/AndroidClasses.h"

#include <set>
#include <utility>

#include "base/Unicode.h"
#include "device/desktop/DesktopBridge.h"
#include "device/desktop/DesktopOptions.h"
#include "device/desktop/JournalServices.h"

namespace Quillmoor {
namespace {

using Proxy = std::shared_ptr<JavaProxy>;

// These values are used twice: as the fields that callers read from `Context` and `R$id`, and as
// the keys that the activity compares with. Both sides must stay the same for a lookup to succeed.
constexpr const char* telephonyService = "phone";
constexpr const char* notificationService = "notification";
constexpr int contentViewId = 1;

Proxy Make(std::string typeName) {
    return std::make_shared<JavaProxy>(std::move(typeName));
}

// Turns a missing argument into the exception that callers of the bridge expect. The reference is
// into `arguments`, so copy the value if it has to outlast the call.
const JavaValue& At(const JavaArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw JavaException("A Java method was given too few arguments.");
    return arguments[index];
}

/// A text may also come as an object, such as a `java.lang.String`.
std::string TextOf(const JavaValue& value) {
    // The text is copied into the result before the temporary answer of `toString` goes away. Null
    // or a number throws.
    return value.Is<JavaRef>() ? value->Call("toString").AsString() : value.AsString();
}

Proxy TelephonyManager(std::string_view country) {
    auto manager = Make("android.telephony.TelephonyManager");
    manager->Define("getNetworkCountryIso", [code = ToLower(country)] { return code; });
    return manager;
}

Proxy NotificationManager(JournalNotifications& notifications) {
    auto manager = Make("android.app.NotificationManager");
    manager->Define("cancelAll", [&notifications] { notifications.CancelAll(); });
    manager->Define("cancel", [&notifications](const JavaArguments& arguments) {
        // Java's two overloads are told apart by the number of arguments: `cancel(7)` has no tag,
        // `cancel("a", 7)` has one. A null tag counts as none.
        if (arguments.size() < 2) return notifications.Cancel(std::nullopt, At(arguments, 0).AsInt());
        const auto tag = arguments[0].IsNull() ? std::nullopt : std::optional(TextOf(arguments[0]));
        notifications.Cancel(tag, arguments[1].AsInt());
    });
    return manager;
}

Proxy PackageManager(const std::vector<std::string>& otherApps) {
    std::set<std::string> installed(otherApps.begin(), otherApps.end());
    // The game's own package is always among the installed ones, whatever the options list.
    installed.emplace(BuildSettings::packageName);

    auto manager = Make("android.content.pm.PackageManager");
    manager->Define("getPackageInfo", [installed](const JavaArguments& arguments) {
        const std::string package = TextOf(At(arguments, 0));
        // A missing package throws here, but gives null from `getLaunchIntentForPackage`, as on
        // Android. Callers have to handle both forms.
        if (!installed.contains(package)) throw JavaException("The package " + package + " is not installed.");
        auto info = Make("android.content.pm.PackageInfo");
        info->DefineField("versionCode", package == BuildSettings::packageName ? BuildSettings::versionCode : 1);
        return info;
    });
    manager->Define("getLaunchIntentForPackage", [installed](const JavaArguments& arguments) {
        return installed.contains(TextOf(At(arguments, 0))) ? Make("android.content.Intent") : nullptr;
    });
    return manager;
}

/// What the advert SDK adds its views to. A view draws itself, so it is told of its removal.
Proxy ContentView() {
    auto group = Make("android.view.ViewGroup");
    group->Define("removeView", [](const JavaArguments& arguments) { At(arguments, 0)->Call("onDetachedFromWindow"); });
    return group;
}

Proxy Activity(DesktopBridge& bridge, const DesktopOptions& options, JournalNotifications& notifications) {
    // Made once for each activity, so repeated requests for a service answer the same object. An
    // unknown name gives null.
    const std::map<std::string, JavaRef> services = {{telephonyService, TelephonyManager(options.country)},
                                                     {notificationService, NotificationManager(notifications)}};
    auto activity = Make("android.app.Activity");
    activity->Define("getSystemService", [services](const JavaArguments& arguments) {
        const auto found = services.find(TextOf(At(arguments, 0)));
        return found == services.end() ? nullptr : found->second;
    });
    activity->Define("getPackageName", [] { return BuildSettings::packageName; });
    activity->Define("getPackageManager", [manager = PackageManager(options.installedApps)] { return manager; });
    activity->Define("getApplicationContext", [context = Make("android.content.Context")] { return context; });
    activity->Define("findViewById", [content = ContentView()](const JavaArguments& arguments) {
        // The comparison covers type and number, so an argument that is not an integer gives null
        // instead of throwing.
        return At(arguments, 0) == contentViewId ? content : nullptr;
    });
    activity->Define("runOnUiThread", [&bridge](const JavaArguments& arguments) {
        // The runnable is copied, because a posted call may run after `arguments` is gone. On the
        // UI thread it runs at once, before `runOnUiThread` returns; from another thread it is
        // queued.
        const auto run = [runnable = At(arguments, 0)] { runnable->Call("run"); };
        bridge.IsUiThread() ? run() : bridge.PostToUiThread(run);
    });
    return activity;
}

Proxy ContextClass() {
    auto type = Make("android.content.Context");
    type->DefineField("TELEPHONY_SERVICE", telephonyService).DefineField("NOTIFICATION_SERVICE", notificationService);
    return type;
}

Proxy IdClass() {
    // The dollar sign is how Java's full class names mark a nested class, here `id` within `R`.
    auto type = Make("android.R$id");
    type->DefineField("content", contentViewId);
    return type;
}

Proxy ViewClass() {
    auto type = Make("android.view.View");
    type->DefineField("VISIBLE", 0).DefineField("INVISIBLE", 1);
    return type;
}

Proxy RectClass() {
    auto type = Make("android.graphics.Rect");
    // `JavaBridge::New` finds the class object and calls this on it. The order is left, top,
    // right, bottom, and a missing one throws.
    type->Define(JavaBridge::constructor, [](const JavaArguments& arguments) {
        auto rect = Make("android.graphics.Rect");
        rect->DefineField("left", At(arguments, 0)).DefineField("top", At(arguments, 1));
        rect->DefineField("right", At(arguments, 2)).DefineField("bottom", At(arguments, 3));
        return rect;
    });
    return type;
}

Proxy ToastClass(DesktopBridge& bridge, std::function<void(const std::string&)> showToast) {
    auto type = Make("android.widget.Toast");
    type->DefineField("LENGTH_SHORT", 0);
    type->Define("makeText", [&bridge, showToast](const JavaArguments& arguments) {
        // Callers must go through `runOnUiThread` first; a direct call from another thread fails
        // here.
        if (!bridge.IsUiThread()) throw JavaException("A toast can be made only on the UI thread.");
        auto toast = Make("android.widget.Toast");
        // Argument 0, the context, is not used. The message is taken when the toast is made, and
        // `show` passes it to the main thread, where the callback runs. Without a callback nothing
        // is shown.
        toast->Define("show", [&bridge, showToast, message = TextOf(At(arguments, 1))] {
            if (showToast) bridge.PostToMainThread([showToast, message] { showToast(message); });
        });
        return toast;
    });
    return type;
}

Proxy StringClass() {
    auto type = Make("java.lang.String");
    type->Define(JavaBridge::constructor, [](const JavaArguments& arguments) {
        auto string = Make("java.lang.String");
        // The text is copied at construction. `TextOf` reads it back through this method, so such
        // an object serves wherever a plain text does.
        string->Define("toString", [text = TextOf(At(arguments, 0))] { return text; });
        return string;
    });
    return type;
}

/// Its keys are texts. Like Java's own, it is for one thread at a time.
Proxy HashMapClass() {
    auto type = Make("java.util.HashMap");
    type->Define(JavaBridge::constructor, [] {
        // `put` and `get` share these entries through the pointer, which keeps them alive as long
        // as either method exists. Each construction makes its own.
        const auto entries = std::make_shared<std::map<std::string, JavaValue>>();
        auto map = Make("java.util.HashMap");
        map->Define("put", [entries](const JavaArguments& arguments) {
            // Asking for argument 1 first proves that argument 0 exists too.
            const JavaValue& value = At(arguments, 1);
            // Answers the previous value, as Java does. A new key starts as null, so putting 1 and
            // then 2 under "a" answers null and then 1.
            return std::exchange((*entries)[TextOf(arguments[0])], value);
        });
        map->Define("get", [entries](const JavaArguments& arguments) {
            const auto found = entries->find(TextOf(At(arguments, 0)));
            return found == entries->end() ? JavaValue() : found->second;
        });
        return map;
    });
    return type;
}

}  // namespace

void RegisterAndroidClasses(DesktopBridge& bridge, const DesktopOptions& options, JournalNotifications& notifications) {
    bridge.SetActivity(Activity(bridge, options, notifications));
    for (const Proxy& type : {ContextClass(), IdClass(), ViewClass(), RectClass(),
                              ToastClass(bridge, options.showToast), StringClass(), HashMapClass()}) {
        // The name given to `Make` is the name a class is registered under, so it must match what
        // callers pass to `FindClass`.
        bridge.Register(type->TypeName(), type);
    }
}

}  // namespace Quillmoor
