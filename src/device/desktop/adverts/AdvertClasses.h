#pragma once

namespace Quillmoor {

class DesktopAdverts;
class DesktopBridge;
struct AdvertScript;

/// Puts the classes of the advert SDK, package `com.utility`, on the bridge. All three must outlive their use.
void RegisterAdvertClasses(DesktopBridge& bridge, DesktopAdverts& adverts, const AdvertScript& script);

}  // namespace Quillmoor
