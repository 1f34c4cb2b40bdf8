/*
 * Answers the uninstaller's requests with ANSI Win32 calls and turns their differing failure
 * signals into empty optionals, false or a plain enum value. Registry reads and value changes go
 * through Key, which opens a key for one method call and closes it on return, while creating and
 * deleting keys work straight from the root handle. File contents pass through Handle in the same
 * manner. The platform class keeps no state between calls, so the order of calls is the caller's
 * concern. Two free functions at the end supply the Windows family and the program's own path.
 */
#include <windows.h>
// windows.h first: the shell headers need its types.
#include <shellapi.h>
#include <shlobj.h>

// The platform interface uses these names for its own members.
#undef DeleteFile
#undef MoveFile

#include "uninstaller/PlatformWin32.h"

namespace tornelo::uninstaller {

namespace {

// A handle closed on every path out of the function that opened it.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (Valid()) CloseHandle(handle_);
  }
  // A copy would close the same handle a second time.
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  // CreateFileA reports failure as INVALID_HANDLE_VALUE, other calls as null, so both count as no
  // handle.
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// An open registry key, closed when the object goes out of scope. Get returns null when the key
// could not be opened, and the methods below test for that before using it.
class Key {
 public:
  Key(RegistryRoot root, const std::string& path, REGSAM access);
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::Users:
      return HKEY_USERS;
    case RegistryRoot::CurrentConfig:
      return HKEY_CURRENT_CONFIG;
    case RegistryRoot::DynData:
      return HKEY_DYN_DATA;
  }
  // The switch has no default, so compilers can warn about a root left out; this covers values
  // outside the enum.
  return nullptr;
}

Key::Key(RegistryRoot root, const std::string& path, REGSAM access) {
  // Does not throw: a missing key and a refused access both leave null, which the destructor
  // skips.
  if (RegOpenKeyExA(RootKey(root), path.c_str(), 0, access, &key_) != ERROR_SUCCESS) {
    key_ = nullptr;
  }
}

// Reads a text of up to MAX_PATH characters from a call that fills a buffer and returns the
// length it wrote, 0 on failure.
template <typename Call>
std::optional<std::string> BufferText(Call call) {
  char buffer[MAX_PATH + 1] = {};
  const auto length = call(buffer, static_cast<DWORD>(sizeof buffer));
  // When the buffer is too small these calls return the size they need, not a length written, so a
  // result above MAX_PATH (260) means the text was not stored. The 261 bytes hold 260 characters
  // and the terminator.
  if (length == 0 || length > MAX_PATH) return std::nullopt;
  return std::string(buffer, length);
}

int Csidl(SpecialFolderId id) {
  switch (id) {
    case SpecialFolderId::Programs:
      return CSIDL_PROGRAMS;
    case SpecialFolderId::CommonPrograms:
      return CSIDL_COMMON_PROGRAMS;
    case SpecialFolderId::Desktop:
      // The folder on disk that holds the desktop's files; CSIDL_DESKTOP would name the root of
      // the shell's namespace instead.
      return CSIDL_DESKTOPDIRECTORY;
    case SpecialFolderId::CommonDesktop:
      return CSIDL_COMMON_DESKTOPDIRECTORY;
    case SpecialFolderId::SendTo:
      return CSIDL_SENDTO;
    case SpecialFolderId::StartMenu:
      return CSIDL_STARTMENU;
    case SpecialFolderId::CommonStartMenu:
      return CSIDL_COMMON_STARTMENU;
    case SpecialFolderId::Startup:
      return CSIDL_STARTUP;
    case SpecialFolderId::CommonStartup:
      return CSIDL_COMMON_STARTUP;
    case SpecialFolderId::Fonts:
      return CSIDL_FONTS;
  }
  return CSIDL_FONTS;
}

}  // namespace

std::optional<std::string> PlatformWin32::WindowsFolder() {
  return BufferText([](char* buffer, DWORD size) { return GetWindowsDirectoryA(buffer, size); });
}

std::optional<std::string> PlatformWin32::SystemFolder() {
  return BufferText([](char* buffer, DWORD size) { return GetSystemDirectoryA(buffer, size); });
}

std::optional<std::string> PlatformWin32::TempFolder() {
  // GetTempPathA takes the size first, unlike the two calls above.
  return BufferText([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
}

std::optional<std::string> PlatformWin32::SpecialFolder(SpecialFolderId id) {
  char buffer[MAX_PATH + 1] = {};
  // FALSE keeps the query from creating a folder that does not exist.
  if (!SHGetSpecialFolderPathA(nullptr, buffer, Csidl(id), FALSE) || buffer[0] == '\0') {
    return std::nullopt;
  }
  return std::string(buffer);
}

// Queries twice: first without a buffer to learn type and size, then for the data itself.
// REG_EXPAND_SZ text comes back with its %variables% unexpanded, and an empty text gives the same
// nullopt as a missing value.
std::optional<std::string> PlatformWin32::ReadRegistryText(RegistryRoot root,
                                                           const std::string& key,
                                                           const std::string& value) {
  Key opened(root, key, KEY_QUERY_VALUE);
  if (!opened.Get()) return std::nullopt;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(opened.Get(), value.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  std::string text(size, '\0');
  if (RegQueryValueExA(opened.Get(), value.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The size includes the stored terminator if there is one: "abc" normally takes 4 bytes and is
  // cut back to 3. Registry text may also lack a terminator, so zeros are looked for rather than
  // one byte subtracted.
  text.resize(size);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  if (text.empty()) return std::nullopt;
  return text;
}

bool PlatformWin32::CreateRegistryKey(RegistryRoot root, const std::string& key) {
  HKEY created = nullptr;
  // Succeeds for a key that already exists too, as the call then opens it; missing parent keys are
  // created on the way.
  if (RegCreateKeyExA(RootKey(root), key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &created, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(created);
  return true;
}

std::optional<uint32_t> PlatformWin32::ReadRegistryNumber(RegistryRoot root, const std::string& key,
                                                          const std::string& value) {
  Key opened(root, key, KEY_QUERY_VALUE);
  if (!opened.Get()) return std::nullopt;
  DWORD type = 0;
  DWORD number = 0;
  DWORD size = sizeof number;
  // The size goes in as 4, so longer data makes the call fail instead of overrunning the number.
  // The type check then refuses short data of another type.
  if (RegQueryValueExA(opened.Get(), value.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    return std::nullopt;
  }
  return number;
}

bool PlatformWin32::WriteRegistryNumber(RegistryRoot root, const std::string& key,
                                        const std::string& value, uint32_t number) {
  // Opens but does not create the key, so writing below a missing key returns false.
  Key opened(root, key, KEY_SET_VALUE);
  const DWORD data = number;
  return opened.Get() &&
         RegSetValueExA(opened.Get(), value.c_str(), 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

bool PlatformWin32::DeleteRegistryValue(RegistryRoot root, const std::string& key,
                                        const std::string& value) {
  Key opened(root, key, KEY_ALL_ACCESS);
  return opened.Get() && RegDeleteValueA(opened.Get(), value.c_str()) == ERROR_SUCCESS;
}

// Collects the names before the caller deletes anything: removing subkeys while enumerating by
// index would shift the rest and skip some. A key that cannot be opened gives an empty list, just
// like one without subkeys.
std::vector<std::string> PlatformWin32::RegistrySubkeys(RegistryRoot root, const std::string& key) {
  std::vector<std::string> subkeys;
  Key opened(root, key, KEY_READ);
  if (!opened.Get()) return subkeys;
  for (DWORD index = 0;; ++index) {
    char name[256] = {};
    // Set anew on each pass, because the call reads the buffer size from it and overwrites it with
    // the name's length.
    DWORD length = sizeof name;
    // Normally ends when there are no more subkeys; another error ends the loop as well, and the
    // names gathered so far are returned.
    if (RegEnumKeyExA(opened.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    subkeys.emplace_back(name, length);
  }
  return subkeys;
}

bool PlatformWin32::DeleteRegistryKey(RegistryRoot root, const std::string& key) {
  return RegDeleteKeyA(RootKey(root), key.c_str()) == ERROR_SUCCESS;
}

PathKind PlatformWin32::KindOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // Every failure to read the attributes counts as Missing, a refused access included.
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::File;
}

bool PlatformWin32::IsFileInUse(const std::string& path) {
  // Share mode 0 asks for sole access, so the open fails while a conflicting handle exists
  // elsewhere. The probe's own handle is closed on return.
  Handle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  // Other failures, such as a missing file or a refused access, do not count as in use. The last
  // error has to be read before another Win32 call can replace it.
  return !file.Valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

bool PlatformWin32::DeleteFile(const std::string& path) {
  return DeleteFileA(path.c_str());
}

bool PlatformWin32::RemoveFolder(const std::string& path) {
  return RemoveDirectoryA(path.c_str());
}

void PlatformWin32::ShellDelete(const std::string& path) {
  // The list of paths ends with an empty one: the string's own terminator adds the second zero.
  const std::string from = path + '\0';
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  // Without FOF_ALLOWUNDO the files do not go to the Recycle Bin.
  operation.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationA(&operation);
}

std::optional<std::string> PlatformWin32::ReadFile(const std::string& path, bool forWriting) {
  const DWORD access = forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  // Tolerates others reading the file, but the open fails while someone holds it open for writing.
  Handle file(CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  // The limit of 1 << 26 is 67,108,864 bytes. Larger files are refused before memory is reserved
  // for them, which also keeps the size within the DWORD passed to the read.
  if (!file.Valid() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > (1 << 26)) {
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips the read and yields an empty string, distinct from the nullopt of a
  // failure. The leading :: selects the Win32 function over the member of the same name.
  if (!bytes.empty() &&
      !::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
    return std::nullopt;
  }
  bytes.resize(read);
  return bytes;
}

bool PlatformWin32::WriteFile(const std::string& path, const std::string& bytes) {
  // CREATE_ALWAYS truncates an existing file at once, so its old contents are gone even when the
  // write then fails.
  Handle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  // A short write counts as failure too, hence the comparison of the byte counts.
  return file.Valid() &&
         ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
         written == bytes.size();
}

bool PlatformWin32::MoveFile(const std::string& from, const std::string& to) {
  // Fails when the target file already exists, so a caller that wants to replace a file must
  // delete it first.
  return MoveFileA(from.c_str(), to.c_str());
}

std::optional<std::string> PlatformWin32::CreateTempFile(const std::string& folder,
                                                         const std::string& prefix) {
  char buffer[MAX_PATH + 1] = {};
  // With 0 as the number, Windows picks an unused name and creates the file; another number would
  // merely build a name. At most three characters of the prefix are used.
  if (GetTempFileNameA(folder.c_str(), prefix.c_str(), 0, buffer) == 0) return std::nullopt;
  return std::string(buffer);
}

void PlatformWin32::ClearAttributes(const std::string& path) {
  // Setting NORMAL alone drops read-only, hidden and system; a read-only file would refuse
  // deletion.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

std::optional<std::string> PlatformWin32::ShortPath(const std::string& path) {
  return BufferText(
      [&](char* buffer, DWORD size) { return GetShortPathNameA(path.c_str(), buffer, size); });
}

std::optional<std::string> PlatformWin32::FoundName(const std::string& path) {
  WIN32_FIND_DATAA found{};
  // A search handle is closed with FindClose, not CloseHandle, so the Handle class does not fit
  // here.
  const HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  return std::string(found.cFileName);
}

bool PlatformWin32::DeleteAtRestart(const std::string& path) {
  // A null target together with the delay flag means deletion. Windows carries out the requests in
  // the order they were made and removes a folder only if it is empty by then, so register files
  // before their folder.
  return MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

MessageAnswer PlatformWin32::ShowMessage(const std::string& title, const std::string& text,
                                         MessageButtons buttons) {
  const UINT style = buttons == MessageButtons::Ok         ? MB_OK
                     : buttons == MessageButtons::OkCancel ? MB_OKCANCEL
                                                           : MB_YESNO;
  switch (MessageBoxA(nullptr, text.c_str(), title.c_str(), style)) {
    case IDOK:
      return MessageAnswer::Ok;
    case IDYES:
      return MessageAnswer::Yes;
    case IDNO:
      return MessageAnswer::No;
    // A message box that could not be shown returns 0 and ends here, so a failure reads as a
    // refusal rather than as consent.
    default:
      return MessageAnswer::Cancel;
  }
}

bool PlatformWin32::StartBatch(const std::string& batchPath, const std::string& workingFolder) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // Without this flag Windows ignores wShowWindow and the batch would show its console.
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  std::string commandLine = batchPath;  // CreateProcessA may write into it
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                      CREATE_SUSPENDED | IDLE_PRIORITY_CLASS, nullptr, workingFolder.c_str(),
                      &startup, &process)) {
    return false;
  }
  // The batch may only get going once we run ahead of it, so that we exit while it waits.
  SetThreadPriority(process.hThread, THREAD_PRIORITY_IDLE);
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
  ResumeThread(process.hThread);
  // Closing the handles merely gives up our references; the batch runs on.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool PlatformWin32::EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    return false;
  }
  Handle owned(token);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
    return false;
  }
  // Succeeds even when the privilege was not granted; only the last error tells.
  AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  // An account without the privilege gets ERROR_NOT_ALL_ASSIGNED here. The token is closed after
  // this result has been worked out.
  return GetLastError() == ERROR_SUCCESS;
}

void PlatformWin32::RestartWindows() {
  // No force flag is given, so running programs are asked to close and can hold up the restart.
  ExitWindowsEx(EWX_REBOOT, 0);
}

OsKind CurrentOsKind() {
  OSVERSIONINFOA version{};
  // The call fails unless the structure's size is filled in first.
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExA(&version)) return OsKind::Other;
  const unsigned platformId = version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS ? kPlatformWindows
                              : version.dwPlatformId == VER_PLATFORM_WIN32_NT    ? kPlatformNt
                                                                                 : 0;
  return OsKindFromVersion(platformId, version.dwMinorVersion);
}

std::string ProgramPath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut off, so the buffer doubles, from
    // 260 to 520 and so on, until the path fits. A failed call returns 0 and thus gives an empty
    // string.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace tornelo::uninstaller
