// Paths of the removal script: folder macros, relative entries and the program's own files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "uninstaller/Platform.h"

namespace tornelo::uninstaller {

enum class OsKind { Other = 0, Windows95 = 1, Windows98 = 2, Nt = 3 };

// Platform ids as the system's version query reports them.
inline constexpr unsigned kPlatformWindows = 1;  // the 95 family
inline constexpr unsigned kPlatformNt = 2;

OsKind OsKindFromVersion(unsigned platformId, unsigned minorVersion);

// Appends "\" unless the folder already ends in "\" or "/", then the name.
std::string JoinPath(std::string_view folder, std::string_view name);

// The script sits beside the program, with the extension "dat".
std::string ScriptPathFor(std::string_view exePath);
// The path up to its last "\", without it.
std::string FolderOf(std::string_view path);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The full path of a script entry. Nothing when the entry names a folder the system cannot tell
// us (for instance a missing "ProgramFilesDir"): such an entry must never be taken to mean some
// other folder.
std::optional<std::string> ResolvePath(std::string_view entry, const std::string& exeFolder,
                                       Platform& platform);

}  // namespace tornelo::uninstaller
