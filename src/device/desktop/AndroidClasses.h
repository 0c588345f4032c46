#pragma once

namespace Quillmoor {

class DesktopBridge;
class JournalNotifications;
struct DesktopOptions;

/// Gives the bridge its activity, and as much of Android's and Java's own classes as the game calls.
void RegisterAndroidClasses(DesktopBridge& bridge, const DesktopOptions& options, JournalNotifications& notifications);

}  // namespace Quillmoor
