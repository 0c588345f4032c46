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
};

}  // namespace Quillmoor
