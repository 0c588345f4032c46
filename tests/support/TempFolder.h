#pragma once

#include <string>
#include <string_view>

namespace Quillmoor {

/// An empty folder that is removed with its content when the test ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return root; }
    std::string operator/(std::string_view name) const { return root + "/" + std::string(name); }

private:
    std::string root;
};

}  // namespace Quillmoor
