/*
 * Builds the desktop's services, gathers them into one `Device` record and registers the Java
 * classes. The members are built in the order of their declaration: `settings` first, since others
 * take their folder and server from it, and `record` after the services it is given. `Poll` moves
 * the bridge, the adverts and the store on, and the destructor ends the bridge's threads while
 * every member still exists.
 */
#include "device/desktop/DesktopDevice.h"

#include <sys/utsname.h>

#include "base/Disk.h"
#include "device/desktop/AndroidClasses.h"
#include "device/desktop/adverts/AdvertClasses.h"

namespace Quillmoor {
namespace {

DesktopOptions Prepared(DesktopOptions options) {
    // The preferences and the journals are given this folder, so it is created before they are
    // built.
    Disk::CreateFolder(options.dataFolder);
    // Callers append paths that begin with a slash.
    while (options.server.ends_with('/')) options.server.pop_back();
    // An empty `std::function` throws when called; this one lets callers skip the check.
    if (!options.openUrl) options.openUrl = [](const std::string&) {};
    return options;
}

}  // namespace

DesktopDevice::DesktopDevice(DesktopOptions options)
    : settings(Prepared(std::move(options))),
      preferences(settings.dataFolder + "/preferences.db"),
      http(!settings.server.empty()),
      notifications(settings.dataFolder),
      analytics(settings.dataFolder),
      attribution(settings.dataFolder, java),
      consent(settings.dataFolder),
      remoteFlags(settings.dataFolder),
      record{.dataFolder = settings.dataFolder,
             .systemLanguage = settings.language,
             .contentServer = settings.server,
             .preferences = preferences,
             .java = java,
             .notifications = notifications,
             .analytics = analytics,
             .attribution = attribution,
             .http = http,
             .consent = consent,
             .remoteFlags = remoteFlags,
             .store = store,
             .openUrl = settings.openUrl} {
    if (utsname system{}; uname(&system) == 0) {
        record.operatingSystem = std::string(system.sysname) + " " + system.release;
        record.model = std::string("Desktop ") + system.machine;
    }
    RegisterAndroidClasses(java, settings, notifications);
    RegisterAdvertClasses(java, adverts, settings.advertScript);
}

void DesktopDevice::Poll() {
    java.Poll();
    adverts.Poll();
    store.Poll();
}

DesktopDevice::~DesktopDevice() {
    // Tasks that are still queued may use any part of the device.
    java.Stop();
}

}  // namespace Quillmoor
