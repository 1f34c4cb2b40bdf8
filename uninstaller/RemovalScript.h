// The removal script the installer leaves beside the uninstaller, and the grammars of its texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uninstaller/Paths.h"
#include "uninstaller/Platform.h"

namespace tornelo::uninstaller {

struct RemovalScript {
  uint32_t AllUsers = 0;
  uint32_t RebootAllowed = 0;
  std::vector<std::string> RemovalEntries;  // resolved full paths, in script order
  std::string RegistryEntries;
  std::string ProgramGroup;
  std::string DesktopLinks;
  std::string SendToLinks;
  std::string StartMenuLinks;
  std::string StartupLinks;
  std::string MessageTitle;
  std::string ConfirmText;
  std::string InUseText;
  std::string DoneText;
  std::string ReservedText;
  std::string RebootText;
};

// Turns an entry's chosen path into a full path; nothing means the entry is left out.
using PathResolver = std::function<std::optional<std::string>(std::string_view)>;

// The path field of one entry that applies on this system: field 5 on the NT family, 6 on
// Windows 98 and later, 7 on Windows 95, each only when present and not empty; else field 1.
std::string_view ChoosePathField(std::string_view entry, OsKind os);

// Nothing when the file is too short to hold the two leading numbers. Texts missing at the end of
// the file read as empty.
std::optional<RemovalScript> ParseScript(std::string_view bytes, OsKind os,
                                         const PathResolver& resolve);

struct RegistryEntry {
  RegistryRoot Root;
  std::string Key;
  std::string Value;  // empty: the whole key with its subkeys

  bool operator==(const RegistryEntry&) const = default;
};

std::optional<RegistryRoot> RegistryRootNamed(std::string_view name);

// Entries of `RegistryEntries`, each "ROOT\subkey;value|". Entries without ";" or "\", with an
// unknown root, or that would delete a whole root are left out.
std::vector<RegistryEntry> ParseRegistryEntries(std::string_view text);

// The names of a shortcut list: only a name followed by ";" counts.
std::vector<std::string> ShortcutNames(std::string_view list);

}  // namespace tornelo::uninstaller
