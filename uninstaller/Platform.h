// What the uninstaller needs from Windows, kept behind one interface so the removal logic stays
// portable and can be exercised natively against a recording fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tornelo::uninstaller {

enum class RegistryRoot { ClassesRoot, LocalMachine, CurrentUser, Users, CurrentConfig, DynData };

// The shell folders the removal touches; the Common* ones are the all-users forms.
enum class SpecialFolderId {
  Programs,
  CommonPrograms,
  Desktop,
  CommonDesktop,
  SendTo,
  StartMenu,
  CommonStartMenu,
  Startup,
  CommonStartup,
  Fonts,
};

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

enum class PathKind { Missing, File, Folder };

class Platform {
 public:
  virtual ~Platform() = default;

  // Folders of the system. Paths have no trailing backslash, except that the temporary folder is
  // returned as the system reports it.
  virtual std::optional<std::string> WindowsFolder() = 0;
  virtual std::optional<std::string> SystemFolder() = 0;
  virtual std::optional<std::string> TempFolder() = 0;
  virtual std::optional<std::string> SpecialFolder(SpecialFolderId id) = 0;

  // Registry. `key` is the subkey path below `root`.
  virtual std::optional<std::string> ReadRegistryText(RegistryRoot root, const std::string& key,
                                                      const std::string& value) = 0;
  virtual bool CreateRegistryKey(RegistryRoot root, const std::string& key) = 0;
  virtual std::optional<uint32_t> ReadRegistryNumber(RegistryRoot root, const std::string& key,
                                                     const std::string& value) = 0;
  virtual bool WriteRegistryNumber(RegistryRoot root, const std::string& key,
                                   const std::string& value, uint32_t number) = 0;
  virtual bool DeleteRegistryValue(RegistryRoot root, const std::string& key,
                                   const std::string& value) = 0;
  virtual std::vector<std::string> RegistrySubkeys(RegistryRoot root, const std::string& key) = 0;
  // Deletes one key that has no subkeys left.
  virtual bool DeleteRegistryKey(RegistryRoot root, const std::string& key) = 0;

  // Files and folders.
  virtual PathKind KindOf(const std::string& path) = 0;
  // The file cannot be opened for exclusive read and write access because of a sharing violation.
  virtual bool IsFileInUse(const std::string& path) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
  // Removes a folder only when it is empty.
  virtual bool RemoveFolder(const std::string& path) = 0;
  // The shell's silent delete: a file, or a folder with everything in it, with no confirmation,
  // error message or progress display.
  virtual void ShellDelete(const std::string& path) = 0;
  // Whole contents of a file. `forWriting` opens it for reading and writing, as the script is
  // opened: a script we could not also delete or change is not ours to act on.
  virtual std::optional<std::string> ReadFile(const std::string& path, bool forWriting) = 0;
  // Creates or replaces the file with exactly these bytes.
  virtual bool WriteFile(const std::string& path, const std::string& bytes) = 0;
  virtual bool MoveFile(const std::string& from, const std::string& to) = 0;
  // Creates an empty, uniquely named file in `folder` whose name starts with `prefix`.
  virtual std::optional<std::string> CreateTempFile(const std::string& folder,
                                                    const std::string& prefix) = 0;
  virtual void ClearAttributes(const std::string& path) = 0;
  virtual std::optional<std::string> ShortPath(const std::string& path) = 0;
  // The name a directory search returns for the path (its last component, as stored).
  virtual std::optional<std::string> FoundName(const std::string& path) = 0;

  // Restart-time deletion of the NT family (a move to nothing, delayed until restart).
  virtual bool DeleteAtRestart(const std::string& path) = 0;

  virtual MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                    MessageButtons buttons) = 0;

  // Starts the batch file hidden, at idle priority, in `workingFolder`, and lets it run only once
  // this process has raised its own priority, so that it outlives us.
  virtual bool StartBatch(const std::string& batchPath, const std::string& workingFolder) = 0;

  // Enables the shutdown privilege of this process; true only when it was granted without error.
  virtual bool EnableShutdownPrivilege() = 0;
  virtual void RestartWindows() = 0;
};

}  // namespace tornelo::uninstaller
