#pragma once

namespace Quillmoor {

class Preferences;

/// While one lives, the preferences that change are committed as one: a kill keeps all of them or none. Guards nest,
/// and only the outermost stores. Files written through the safe file writer are not part of it.
class SavedTogether {
public:
    SavedTogether();
    SavedTogether(const SavedTogether&) = delete;
    SavedTogether& operator=(const SavedTogether&) = delete;
    ~SavedTogether() { End(); }

    /// Stores now rather than when it dies. False, and logged, when the changes could not be stored.
    bool End();

private:
    /// The device's, held from the start so that the end always meets the store that began.
    Preferences* store;
};

}  // namespace Quillmoor
