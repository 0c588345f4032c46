#pragma once

#include <cstdint>
#include <functional>

#include "engine/sdl/Prompt.h"

namespace Quillmoor::LevelEditor {

/// What an open-file dialog is asked, and what it answers in `file` and the fields after it.
struct OpenFileName {
    int structSize = 0;
    void* dlgOwner = nullptr;
    void* instance = nullptr;
    /// Descriptions and patterns in turn, each ended by a zero: "Pictures\0*.jpg;*.png\0".
    std::string filter;
    std::string customFilter;
    int maxCustFilter = 0;
    /// Counts from 1; 0 means the first too.
    int filterIndex = 0;
    std::string file;
    int maxFile = 0;
    std::string fileTitle;
    int maxFileTitle = 0;
    std::string initialDir;
    std::string title;
    int flags = 0;
    std::int16_t fileOffset = 0;
    std::int16_t fileExtension = 0;
    std::string defExt;
    void* custData = nullptr;
    void* hook = nullptr;
    std::string templateName;
    void* reservedPtr = nullptr;
    int reservedInt = 0;
    int flagsEx = 0;
};

/// A message box and an open-file dialog that are called as on Windows, and shown as plain desktop prompts.
namespace OpenWindow {

/// A message box's type: one set of buttons, and at most one member of each further group. The stand-in obeys the
/// buttons, the icon and the default button.
enum Style : int {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_ABORTRETRYIGNORE = 2,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_RETRYCANCEL = 5,
    MB_CANCELTRYCONTINUE = 6,
    MB_HELP = 0x4000,

    MB_ICONSTOP = 0x10,
    MB_ICONERROR = MB_ICONSTOP,
    MB_ICONHAND = MB_ICONSTOP,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = MB_ICONINFORMATION,

    MB_DEFBUTTON1 = 0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFBUTTON4 = 0x300,

    MB_APPLMODAL = 0,
    MB_SYSTEMMODAL = 0x1000,
    MB_TASKMODAL = 0x2000,
    MB_SETFOREGROUND = 0x10000,
    MB_DEFAULT_DESKTOP_ONLY = 0x20000,
    MB_TOPMOST = 0x40000,
    MB_RIGHT = 0x80000,
    MB_RTLREADING = 0x100000,
    MB_SERVICE_NOTIFICATION = 0x200000,
};

enum Result : int { IDOK = 1, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDTRYAGAIN = 10, IDCONTINUE };

/// Who answers a prompt: the person at the desktop, unless a test stands in.
using Asker = std::function<std::optional<int>(const Prompt&)>;

/// The path of the chosen file, or "".
std::string GetFileName(const std::string& title, const std::string& dirPath, const std::string& filter,
                        const Asker& ask = &Prompt::Ask);
/// Offers the matching files of `initialDir`, a few at a time. True when one was chosen.
bool GetOpenFileName(OpenFileName& ofn, const Asker& ask = &Prompt::Ask);
/// A `Result`. A box that is closed counts as cancelled; 0 for a type with no such buttons.
int MessageBox(void* handle, const std::string& message, const std::string& title, int type,
               const Asker& ask = &Prompt::Ask);

}  // namespace OpenWindow
}  // namespace Quillmoor::LevelEditor
