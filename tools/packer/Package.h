#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quillmoor::Packer {

using Path = std::filesystem::path;

/// The resources that a build should hold, and the faults found on the way. Nothing touches the disk before `Write`.
class Package {
public:
    /// Makes the second file from the first, on any thread. Throws when it cannot.
    using Converter = std::function<void(const Path&, const Path&)>;

    void Add(const Path& name, std::string bytes);
    /// For the slow ones: it is made again only when its source's time stamp has changed.
    void Add(const Path& name, Path source, Converter converter);
    /// Whether there is a resource of this name, whatever its extension.
    bool Has(const Path& name) const;

    /// Lines count from 1.
    void Fault(const Path& file, int line, std::string_view what);
    const std::vector<std::string>& Faults() const { return faults; }

    /// Brings the folder up to date, which includes removing whatever else it holds.
    void Write(const Path& folder);

private:
    struct Entry {
        Path name;
        std::string bytes;
        Path source;
        Converter converter;
    };

    void Add(Entry entry);
    void RemoveStrays(const Path& folder) const;
    static void Update(const Entry& entry, const Path& target);

    std::map<Path, Entry> entries;
    std::vector<std::string> faults;
};

/// Every file below a folder, sorted; none when it is missing.
std::vector<Path> FilesBelow(const Path& folder);
/// Throws when the file cannot be read.
std::string ReadFile(const Path& path);
void WriteFile(const Path& path, std::string_view bytes);

}  // namespace Quillmoor::Packer
