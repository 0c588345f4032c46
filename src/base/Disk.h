#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file input and output that never throws. A failed change is logged and answers false.
/// In every path a backslash counts as a folder separator.
namespace Quillmoor::Disk {

std::string NormalPath(std::string_view path);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(std::string_view path);

/// Writes beside the file, flushes and renames: whenever the process dies, the file is the old one or the new one.
/// Missing folders are created.
bool Write(std::string_view path, std::string_view bytes);

bool Append(std::string_view path, std::string_view bytes);
bool Move(std::string_view from, std::string_view to);
/// Removes a file, or a folder with its content. What is already gone counts as removed.
bool Remove(std::string_view path);
bool CreateFolder(std::string_view path);

bool IsFile(std::string_view path);
bool IsFolder(std::string_view path);
/// The names in a folder, sorted; none when it is missing.
std::vector<std::string> List(std::string_view folder);

/// Whether a name from outside can be used as one file name without leaving its folder.
bool IsPlainName(std::string_view name);

/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace Quillmoor::Disk
