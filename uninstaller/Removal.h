// The removal run: confirmation, shortcuts, registry, files and folders, then self-removal or a
// restart that finishes what was in use.
#pragma once

#include <string>
#include <string_view>

#include "uninstaller/Paths.h"
#include "uninstaller/Platform.h"
#include "uninstaller/RemovalScript.h"

namespace tornelo::uninstaller {

// Written in the root folder of the current drive, so that it can remove our folder.
inline constexpr const char* kBatchPath = "\\tsremov.bat";
inline constexpr const char* kSharedDllsKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// The self-removal batch: waits until the program has exited, deletes it, its folder and itself.
std::string BatchText(std::string_view exePath, std::string_view exeFolder);

class Uninstaller {
 public:
  Uninstaller(Platform& platform, OsKind os, std::string exePath);

  // Reads the script beside the program; false when it is missing, empty or damaged.
  bool ReadScript();
  void RunRemoval();

  // 0 when the file was removed or stays because other installations share it; 1 when it could
  // not be removed and was added to the pending list.
  int RemoveFile(const std::string& path);
  // Registers a file or folder for deletion at the next restart.
  bool DeleteLater(const std::string& path);
  void SelfRemove();
  void Restart();

  const RemovalScript& Script() const { return script_; }
  const std::string& ExeFolder() const { return exeFolder_; }
  const std::string& ScriptPath() const { return scriptPath_; }
  const std::string& PendingList() const { return pendingList_; }
  bool SomethingPending() const { return somethingPending_; }

 private:
  // Shows a message when both its text and the title are set; false when it was not shown.
  bool Show(const std::string& text, MessageButtons buttons, MessageAnswer& answer);
  bool WaitForClosedPrograms();
  std::optional<std::string> UserOrCommonFolder(SpecialFolderId user, SpecialFolderId common);
  void RemoveShortcutsAndGroup();
  void DeleteKeyTree(RegistryRoot root, const std::string& key);
  void RemoveRegistryEntries();
  void RemoveFilesAndFolders();
  void AddPending(const std::string& path);
  void Finish();
  bool DeleteLaterInWininit(const std::string& path);

  Platform& platform_;
  OsKind os_;
  std::string exePath_;
  std::string exeFolder_;
  std::string scriptPath_;
  RemovalScript script_;
  std::string pendingList_;
  bool somethingPending_ = false;
};

// The whole program: read the script beside `exePath` and, when there is one, run the removal.
void RunUninstaller(Platform& platform, OsKind os, const std::string& exePath);

}  // namespace tornelo::uninstaller
