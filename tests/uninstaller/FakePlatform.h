// An in-memory Windows for the uninstaller's tests: files, registry, folders and dialogs, with a
// log of every change in the order it was made.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "uninstaller/Platform.h"

namespace tornelo::uninstaller {

// Tests set the public members, run the uninstaller on the object and then compare the same
// members. A new one knows the Windows, system and temporary folders but has no files, registry
// keys or special folders, and it grants the shutdown privilege.
class FakePlatform : public Platform {
 public:
  struct Message {
    std::string Title;
    std::string Text;
    MessageButtons Buttons;
  };
  // Text and number values are kept apart, so reading a number as text finds nothing.
  struct RegistryKey {
    std::map<std::string, std::string> Texts;
    std::map<std::string, uint32_t> Numbers;
  };
  using KeyName = std::pair<RegistryRoot, std::string>;

  // Folders of the system.
  std::optional<std::string> Windows = "C:\\WINDOWS";
  // Resetting one of these three optionals plays a system that cannot report the folder.
  std::optional<std::string> System = "C:\\WINDOWS\\SYSTEM32";
  // Ends in a backslash, unlike the two above, so that joining paths is tested with both forms.
  std::optional<std::string> Temp = "C:\\TEMP\\";
  // A folder that the test does not set here reads as unknown.
  std::map<SpecialFolderId, std::string> Special;

  // Files: path → contents; folders are listed apart. Paths compare exactly.
  std::map<std::string, std::string> Files;
  // Adding a file does not add its folder. A test in which the folder is removed or checked must
  // insert it here itself.
  std::set<std::string> Folders;
  // Makes DeleteFile and RemoveFolder refuse these paths; ShellDelete takes them all the same.
  std::set<std::string> Undeletable;
  // How many more times a file reports itself in use before it is free.
  std::map<std::string, int> BusyChecks;
  // A path without an entry has no short name.
  std::map<std::string, std::string> ShortPaths;
  // When false, DeleteFile refuses any path that ends in "WININIT.INI", whatever its folder.
  bool WininitDeletable = true;

  // A flat list by root and full key path: a key listed here does not imply that its parents
  // exist.
  std::map<KeyName, RegistryKey> Registry;

  // Taken from the front, one for each message. Answers left over raise no failure, so tests that
  // care compare the number of Messages.
  std::deque<MessageAnswer> Answers;
  std::vector<Message> Messages;

  bool PrivilegeGranted = true;
  bool Restarted = false;
  // Paths handed to DeleteAtRestart, in call order and without a check that they exist.
  std::vector<std::string> RestartDeletions;
  std::vector<std::pair<std::string, std::string>> BatchStarts;  // batch, working folder

  // Every change, in order: "delete-file PATH", "remove-folder PATH", "shell-delete PATH",
  // "delete-key KEY", "delete-value KEY;VALUE", "message TEXT".
  std::vector<std::string> Log;

  // The contents are not empty unless the test asks for it, and an existing file is overwritten.
  void AddFile(const std::string& path, std::string contents = "x") {
    Files[path] = std::move(contents);
  }
  // True for files and folders alike, so tests can ask without knowing which one a path is.
  bool Exists(const std::string& path) const {
    return Files.contains(path) || Folders.contains(path);
  }

  std::optional<std::string> WindowsFolder() override { return Windows; }
  std::optional<std::string> SystemFolder() override { return System; }
  std::optional<std::string> TempFolder() override { return Temp; }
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
  bool DeleteFile(const std::string& path) override;
  bool RemoveFolder(const std::string& path) override;
  void ShellDelete(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path, bool forWriting) override;
  bool WriteFile(const std::string& path, const std::string& bytes) override;
  bool MoveFile(const std::string& from, const std::string& to) override;
  std::optional<std::string> CreateTempFile(const std::string& folder,
                                            const std::string& prefix) override;
  // Attributes are not modelled, so there is nothing to clear or record.
  void ClearAttributes(const std::string&) override {}
  std::optional<std::string> ShortPath(const std::string& path) override;
  std::optional<std::string> FoundName(const std::string& path) override;
  bool DeleteAtRestart(const std::string& path) override;

  MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                            MessageButtons buttons) override;
  bool StartBatch(const std::string& batchPath, const std::string& workingFolder) override;
  bool EnableShutdownPrivilege() override { return PrivilegeGranted; }
  void RestartWindows() override { Restarted = true; }

 private:
  bool HasChildren(const std::string& folder) const;
  // Number of the last temporary file, counted for each FakePlatform on its own.
  int tempFiles_ = 0;
};

}  // namespace tornelo::uninstaller
