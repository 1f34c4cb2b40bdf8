/*
 * Turns the entries of a removal script into full paths. ResolvePath sorts an entry into one of
 * three kinds: one with a folder macro, whose folder MacroFolder gets from the platform, one that
 * is already absolute, and one relative to the program's folder. A folder that cannot be found
 * travels up as an empty optional, so callers must check the result before using it.
 */
#include "uninstaller/Paths.h"

#include <algorithm>
#include <cctype>

namespace tornelo::uninstaller {

namespace {

constexpr const char* kVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

std::optional<std::string> Joined(const std::optional<std::string>& folder, std::string_view name) {
  // Passing the missing folder on keeps JoinPath from building a path such as "\System32" out of
  // nothing.
  if (!folder) return std::nullopt;
  return JoinPath(*folder, name);
}

std::optional<std::string> MacroFolder(std::string_view macro, const std::string& exeFolder,
                                       Platform& platform) {
  if (EqualsIgnoringCase(macro, "<Exe>") || EqualsIgnoringCase(macro, "<InstallFolder>")) {
    return exeFolder;
  }
  if (EqualsIgnoringCase(macro, "<Win>")) return platform.WindowsFolder();
  if (EqualsIgnoringCase(macro, "<Sys>")) return Joined(platform.WindowsFolder(), "System");
  if (EqualsIgnoringCase(macro, "<Sys32>")) return Joined(platform.WindowsFolder(), "System32");
  if (EqualsIgnoringCase(macro, "<Autosys>")) return platform.SystemFolder();
  if (EqualsIgnoringCase(macro, "<Fonts>")) {
    auto fonts = platform.SpecialFolder(SpecialFolderId::Fonts);
    return fonts ? fonts : Joined(platform.WindowsFolder(), "Fonts");
  }
  if (EqualsIgnoringCase(macro, "<WinTemp>")) {
    auto temp = platform.TempFolder();
    return temp ? temp : exeFolder;
  }
  if (EqualsIgnoringCase(macro, "<ProgramFiles>")) {
    // There is no fallback folder here: a missing registry value leaves the entry unresolved.
    return platform.ReadRegistryText(RegistryRoot::LocalMachine, kVersionKey, "ProgramFilesDir");
  }
  if (EqualsIgnoringCase(macro, "<CommonFiles>")) {
    return platform.ReadRegistryText(RegistryRoot::LocalMachine, kVersionKey, "CommonFilesDir");
  }
  return exeFolder;
}

}  // namespace

OsKind OsKindFromVersion(unsigned platformId, unsigned minorVersion) {
  if (platformId == kPlatformWindows) {
    // Within this family any minor version other than 0 counts as Windows98.
    return minorVersion == 0 ? OsKind::Windows95 : OsKind::Windows98;
  }
  if (platformId == kPlatformNt) return OsKind::Nt;
  return OsKind::Other;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
  path += name;
  return path;
}

std::string ScriptPathFor(std::string_view exePath) {
  const auto dot = exePath.rfind('.');
  if (dot == std::string_view::npos) return std::string(exePath) + ".dat";
  // The dot is kept and only what follows it is replaced: "C:\app\quitar.exe" gives
  // "C:\app\quitar.dat".
  return std::string(exePath.substr(0, dot + 1)) + "dat";
}

std::string FolderOf(std::string_view path) {
  const auto slash = path.rfind('\\');
  return std::string(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string> ResolvePath(std::string_view entry, const std::string& exeFolder,
                                       Platform& platform) {
  if (entry.find('<') != std::string_view::npos) {
    const auto slash = entry.find('\\');
    // The macro is everything before the first backslash, or the whole entry if there is none.
    // With Windows in "C:\Windows", "<Win>\Temp\a.txt" becomes "C:\Windows\Temp\a.txt", and
    // "<Win>" alone gives the folder itself.
    const auto folder = MacroFolder(entry.substr(0, slash), exeFolder, platform);
    if (!folder) return std::nullopt;
    if (slash == std::string_view::npos) return folder;
    return JoinPath(*folder, entry.substr(slash + 1));
  }
  const bool drivePath = entry.size() >= 2 && entry[1] == ':';
  // Drive paths and network paths starting with two backslashes are returned unchanged;
  // "datos\a.txt" goes under exeFolder.
  if (drivePath || entry.starts_with("\\\\")) return std::string(entry);
  return JoinPath(exeFolder, entry);
}

}  // namespace tornelo::uninstaller
