#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// The key-value store that outlives the process. A key holds one value of one type, and reading it as another
/// type finds nothing. A change that cannot be stored is logged and answers false. Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<int> GetInt(std::string_view key) = 0;
    virtual std::optional<float> GetFloat(std::string_view key) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;

    /// Until the matching end, changes are held and then stored in one commit, so that a kill keeps all or none of
    /// them. Reads see a change at once, and a change in a batch answers true. Batches nest; the outermost end stores.
    virtual void BeginBatch() = 0;
    /// False, and logged, when the batch could not be stored; its changes still hold until the process ends. An inner
    /// end stores nothing and answers true.
    virtual bool EndBatch() = 0;
};

}  // namespace Quillmoor
