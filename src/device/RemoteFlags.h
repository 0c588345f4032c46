#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/EnumNames.h"

namespace Quillmoor {

/// The outside service that sets flags from afar. Fetched values count only once they are activated.
/// Main thread only; each step calls its `done` there, at once or later.
class RemoteFlags {
public:
    enum class FetchStatus { Success, Failure, Pending };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        DateTime time;
    };

    using Values = std::map<std::string, bool, std::less<>>;
    /// `completed` tells whether the step ran to its end; how a fetch went is in `LastFetch`.
    using Done = std::function<void(bool completed)>;

    virtual ~RemoteFlags() = default;

    virtual void SetDefaults(Values defaults, Done done) = 0;
    /// Values fetched less than `cacheAgeSeconds` ago are not asked for again.
    virtual void Fetch(double cacheAgeSeconds, Done done) = 0;
    virtual FetchInfo LastFetch() = 0;
    virtual void Activate(Done done) = 0;
    /// The active value, else the default, else false.
    virtual bool GetBool(std::string_view key) = 0;
};

inline EnumNames NamesOf(RemoteFlags::FetchStatus) {
    static constexpr std::string_view names[] = {"Success", "Failure", "Pending"};
    return names;
}

}  // namespace Quillmoor
