/*
 * Forwards each cancel request to Android's notification manager, which is looked up anew for
 * every call.
 */
#include "util/NotificationAndroid.h"

#include "util/JavaCalls.h"

namespace Quillmoor::NotificationAndroid {
namespace {

void CallManager(std::string_view method, const JavaArguments& arguments) {
    const JavaRef manager = GetNotificationManager();
    // A lookup that failed in Java ends here too, since CallJava logs the failure and answers an
    // empty reference.
    if (!manager) return Log::Info("notifyManager not get");
    CallJava([&](JavaBridge&) { manager->Invoke(method, arguments); });
}

}  // namespace

JavaRef GetNotificationManager() {
    return CallJava([](JavaBridge& java) { return SystemService(java, "NOTIFICATION_SERVICE"); });
}

void Cancel(int id) {
    CallManager("cancel", {id});
}

void Cancel(std::string_view tag, int id) {
    CallManager("cancel", {tag, id});
}

void CancelAll() {
    CallManager("cancelAll", {});
}

}  // namespace Quillmoor::NotificationAndroid
