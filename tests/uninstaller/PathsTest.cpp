/*
 * Checks how the entries of a removal script become full paths, and the small helpers that join
 * paths, derive the script's path and sort Windows versions into families. The table of entries
 * runs against a fake system on which the folders it names can be read. The fallback tests start
 * from a barer system to tell the folders that have a substitute from those that make an entry
 * unresolvable.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "FakePlatform.h"
#include "uninstaller/Paths.h"

namespace tornelo::uninstaller {
namespace {

// Has no backslash at the end, so the expected "C:\\Tornelo\\" for an empty entry shows that one
// was added.
constexpr const char* kExeFolder = "C:\\Tornelo";
// The fake compares keys exactly, so this must be spelled just as ResolvePath asks for it.
constexpr const char* kVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// Program Files and Common Files are registry values here, while the fonts folder is a special
// folder. Each call builds a new platform, so cases share no state.
FakePlatform FoldersOfAnInstalledSystem() {
  FakePlatform platform;
  platform.Special[SpecialFolderId::Fonts] = "C:\\WINDOWS\\FONTS";
  auto& version = platform.Registry[{RegistryRoot::LocalMachine, kVersionKey}];
  version.Texts["ProgramFilesDir"] = "C:\\Program Files";
  version.Texts["CommonFilesDir"] = "C:\\Program Files\\Common Files";
  return platform;
}

struct ResolveCase {
  const char* entry;
  const char* expected;
};

class ResolvePathTest : public testing::TestWithParam<ResolveCase> {};

// An entry that does not resolve gives nullopt, which equals no text, so it fails here without a
// separate check.
TEST_P(ResolvePathTest, ResolvesToFullPath) {
  auto platform = FoldersOfAnInstalledSystem();
  EXPECT_EQ(ResolvePath(GetParam().entry, kExeFolder, platform), GetParam().expected);
}

// Relative entries hang from the program's folder, while drive and "\\\\" paths stay as they are.
// "<Otro>" has no folder of its own and ends up in the program's folder too. The index in front of
// the case names keeps them unique, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Entries, ResolvePathTest,
    testing::Values(
        // "<Sys>" is the old 16-bit system folder under Windows, not the reported one.
        ResolveCase{"<Sys>\\VBRUN.DLL", "C:\\WINDOWS\\System\\VBRUN.DLL"},
        ResolveCase{"<sys32>\\a.ocx", "C:\\WINDOWS\\System32\\a.ocx"},
        ResolveCase{"<Autosys>\\a.ocx", "C:\\WINDOWS\\SYSTEM32\\a.ocx"},
        ResolveCase{"<WIN>\\Tornelo.ini", "C:\\WINDOWS\\Tornelo.ini"},
        ResolveCase{"<Exe>\\Tornelo.exe", "C:\\Tornelo\\Tornelo.exe"},
        ResolveCase{"<InstallFolder>\\Datos\\Liga.mpw", "C:\\Tornelo\\Datos\\Liga.mpw"},
        ResolveCase{"<Fonts>\\Pizarra.ttf", "C:\\WINDOWS\\FONTS\\Pizarra.ttf"},
        // The temporary folder comes with its trailing backslash; no second one is added.
        ResolveCase{"<WinTemp>\\t.tmp", "C:\\TEMP\\t.tmp"},
        ResolveCase{"<ProgramFiles>\\Tornelo\\a.txt", "C:\\Program Files\\Tornelo\\a.txt"},
        ResolveCase{"<CommonFiles>\\a.dll", "C:\\Program Files\\Common Files\\a.dll"},
        ResolveCase{"<Otro>\\a.txt", "C:\\Tornelo\\a.txt"}, ResolveCase{"<Exe>", "C:\\Tornelo"},
        ResolveCase{"Tornelo.HLP", "C:\\Tornelo\\Tornelo.HLP"},
        ResolveCase{"Datos\\Liga.mpw", "C:\\Tornelo\\Datos\\Liga.mpw"},
        ResolveCase{"D:\\Ligas\\Liga.mpw", "D:\\Ligas\\Liga.mpw"},
        ResolveCase{"\\\\servidor\\ligas\\Liga.mpw", "\\\\servidor\\ligas\\Liga.mpw"},
        ResolveCase{"", "C:\\Tornelo\\"}),
    ByField(&ResolveCase::entry));

// Special is empty, so fonts come from the "Fonts" folder under Windows. Without a temporary
// folder, "<WinTemp>" means the program's folder.
TEST(ResolvePathFallbacks, FontsAndTempFallBackToKnownFolders) {
  FakePlatform platform;
  platform.Temp.reset();
  EXPECT_EQ(ResolvePath("<Fonts>\\a.ttf", kExeFolder, platform), "C:\\WINDOWS\\Fonts\\a.ttf");
  EXPECT_EQ(ResolvePath("<WinTemp>\\a.tmp", kExeFolder, platform), "C:\\Tornelo\\a.tmp");
}

// The result is nullopt and not a substitute folder; ParseScript leaves such entries out of its
// list.
TEST(ResolvePathFallbacks, UnreadableFolderValuesLeaveTheEntryOut) {
  FakePlatform platform;  // no "ProgramFilesDir" nor "CommonFilesDir"
  EXPECT_EQ(ResolvePath("<ProgramFiles>\\Tornelo\\a.txt", kExeFolder, platform), std::nullopt);
  EXPECT_EQ(ResolvePath("<CommonFiles>\\a.dll", kExeFolder, platform), std::nullopt);
  // "<Sys>" is built on the Windows folder, so it fails even though System is still set.
  platform.Windows.reset();
  EXPECT_EQ(ResolvePath("<Sys>\\a.dll", kExeFolder, platform), std::nullopt);
}

// A slash at the end counts as a separator too: "C:/Tornelo/" gets no backslash added.
TEST(JoinPath, AddsOneSeparatorOnlyWhenMissing) {
  EXPECT_EQ(JoinPath("C:\\Tornelo", "a.txt"), "C:\\Tornelo\\a.txt");
  EXPECT_EQ(JoinPath("C:\\", "a.txt"), "C:\\a.txt");
  EXPECT_EQ(JoinPath("C:/Tornelo/", "a.txt"), "C:/Tornelo/a.txt");
}

// The folder name has a dot of its own, so the extension must be cut at the last dot; cutting at
// the first would give "C:\\Tornelo 2.dat".
TEST(ProgramPaths, ScriptAndFolderComeFromTheProgramPath) {
  EXPECT_EQ(ScriptPathFor("C:\\Tornelo 2.0\\UNINST.EXE"), "C:\\Tornelo 2.0\\UNINST.dat");
  EXPECT_EQ(FolderOf("C:\\Tornelo 2.0\\UNINST.EXE"), "C:\\Tornelo 2.0");
}

// On the non-NT platform the second number decides: 0 is Windows95, while 10 and 90 are both
// Windows98. A platform number that is neither constant gives Other.
TEST(OsKindFromVersion, SeparatesTheFamilies) {
  EXPECT_EQ(OsKindFromVersion(kPlatformWindows, 0), OsKind::Windows95);
  EXPECT_EQ(OsKindFromVersion(kPlatformWindows, 10), OsKind::Windows98);
  EXPECT_EQ(OsKindFromVersion(kPlatformWindows, 90), OsKind::Windows98);
  EXPECT_EQ(OsKindFromVersion(kPlatformNt, 0), OsKind::Nt);
  EXPECT_EQ(OsKindFromVersion(0, 0), OsKind::Other);
}

}  // namespace
}  // namespace tornelo::uninstaller
