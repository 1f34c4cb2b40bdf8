// The uninstaller's platform on real Windows (ANSI calls: the script's texts are single-byte).
#pragma once

#include <string>

#include "uninstaller/Paths.h"
#include "uninstaller/Platform.h"

namespace tornelo::uninstaller {

// Has no fields, so an instance costs nothing to create and remembers nothing between calls:
// handles and keys are opened and closed within one method. Failures show up solely in the return
// value, without the Windows error code, and the void methods drop them.
class PlatformWin32 final : public Platform {
 public:
  std::optional<std::string> WindowsFolder() override;
  std::optional<std::string> SystemFolder() override;
  std::optional<std::string> TempFolder() override;
  std::optional<std::string> SpecialFolder(SpecialFolderId id) override;

  std::optional<std::string> ReadRegistryText(RegistryRoot root, const std::string& key,
                                              const std::string& value) override;
  bool CreateRegistryKey(RegistryRoot root, const std::string& key) override;
  std::optional<uint32_t> ReadRegistryNumber(RegistryRoot root, const std::string& key,
                                             const std::string& value) override;
  bool WriteRegistryNumber(RegistryRoot root, const std::string& key, const std::string& value,
                           uint32_t number) override;
  bool DeleteRegistryValue(RegistryRoot root, const std::string& key,
                           const std::string& value) override;
  std::vector<std::string> RegistrySubkeys(RegistryRoot root, const std::string& key) override;
  bool DeleteRegistryKey(RegistryRoot root, const std::string& key) override;

  PathKind KindOf(const std::string& path) override;
  bool IsFileInUse(const std::string& path) override;
  // windows.h defines DeleteFile and MoveFile as macros, which would rename these members wherever
  // they are in force. A source file that includes windows.h must undefine both before including
  // this header, as PlatformWin32.cpp does.
  bool DeleteFile(const std::string& path) override;
  bool RemoveFolder(const std::string& path) override;
  void ShellDelete(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path, bool forWriting) override;
  bool WriteFile(const std::string& path, const std::string& bytes) override;
  bool MoveFile(const std::string& from, const std::string& to) override;
  // The file exists on disk once this returns, so the caller has to move it into place or delete
  // it.
  std::optional<std::string> CreateTempFile(const std::string& folder,
                                            const std::string& prefix) override;
  void ClearAttributes(const std::string& path) override;
  std::optional<std::string> ShortPath(const std::string& path) override;
  std::optional<std::string> FoundName(const std::string& path) override;
  bool DeleteAtRestart(const std::string& path) override;

  MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                            MessageButtons buttons) override;
  bool StartBatch(const std::string& batchPath, const std::string& workingFolder) override;
  bool EnableShutdownPrivilege() override;
  void RestartWindows() override;
};

// The Windows family that decides how restart-time deletion is done. A failed version query gives
// OsKind::Other.
OsKind CurrentOsKind();
// The full path of the running executable.
std::string ProgramPath();

}  // namespace tornelo::uninstaller
