#pragma once

#include "device/JavaObject.h"

/// Takes the app's notifications out of the notification area.
namespace Quillmoor::NotificationAndroid {

/// Empty when the device has none.
JavaRef GetNotificationManager();

void Cancel(int id);
void Cancel(std::string_view tag, int id);
void CancelAll();

}  // namespace Quillmoor::NotificationAndroid
