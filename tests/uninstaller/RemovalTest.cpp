/*
 * Runs the whole uninstaller against the fake platform and checks what is left and in which order
 * things went. A test fills `platform` with what is installed and `script` with what to remove,
 * queues the answers to the expected dialogs, and calls Run. A run goes from the questions through
 * shortcuts, registry and files to one of two endings: if nothing is left behind, a batch file
 * removes the program itself; otherwise a restart may be offered. The last tests call DeleteLater
 * directly to check how WININIT.INI is edited.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "FakePlatform.h"
#include "ScriptBytes.h"
#include "uninstaller/Removal.h"

namespace tornelo::uninstaller {
namespace {

constexpr const char* kExe = "C:\\Tornelo\\UNINST.EXE";
// Must be the path that ScriptPathFor derives from kExe, or the uninstaller would not find its
// script.
constexpr const char* kScript = "C:\\Tornelo\\UNINST.dat";
constexpr const char* kFolder = "C:\\Tornelo";
constexpr const char* kProgram = "C:\\Tornelo\\Tornelo.exe";

// Holds one installed system and one script for each test. GoogleTest builds a new fixture for
// every test, so changes do not carry over.
class RemovalTest : public testing::Test {
 protected:
  // The folder is inserted by hand because adding a file to the fake does not create it.
  RemovalTest() {
    platform.Folders.insert(kFolder);
    platform.AddFile(kExe);
  }

  // The script's bytes are built here, so its fields must be set before this call. A second call
  // writes the file again, which is needed because a completed run deletes it.
  void Run(OsKind os = OsKind::Nt) {
    platform.AddFile(kScript, script.Build());
    RunUninstaller(platform, os, kExe);
  }

  // Messages need a title: without one even a question with text is not asked. Tests that expect a
  // dialog therefore call this first.
  void SetTitle() { script.Texts[kMessageTitle] = "Tornelo"; }

  FakePlatform platform;
  ScriptBytes script;
};

// Covers two runs, first without the script file and then with an empty one. Neither may change
// anything, and the empty script itself must stay.
TEST_F(RemovalTest, MissingOrEmptyScriptEndsSilently) {
  platform.AddFile(kProgram);
  RunUninstaller(platform, OsKind::Nt, kExe);
  // The empty contents are passed on purpose, since AddFile would otherwise put a byte into the
  // file.
  platform.AddFile(kScript, "");
  RunUninstaller(platform, OsKind::Nt, kExe);
  EXPECT_TRUE(platform.Log.empty());
  EXPECT_TRUE(platform.Exists(kProgram));
  EXPECT_TRUE(platform.Exists(kScript));
  EXPECT_TRUE(platform.BatchStarts.empty());
}

// Gives each kind of step one thing to remove and compares the whole log, so a step that is added,
// lost or moved shows up.
TEST_F(RemovalTest, RunsItsStepsInOrder) {
  platform.Special[SpecialFolderId::Programs] = "U\\Programs";
  platform.Special[SpecialFolderId::Desktop] = "U\\Desktop";
  platform.Folders.insert("U\\Programs\\Tornelo");
  platform.AddFile("U\\Desktop\\Tornelo.lnk");
  platform.Registry[{RegistryRoot::CurrentUser, "Software\\Tornelo"}];
  platform.AddFile(kProgram);
  script.Entries = "Tornelo.exe|";
  script.Texts[kRegistryEntries] = "HKEY_CURRENT_USER\\Software\\Tornelo;|";
  script.Texts[kProgramGroup] = "Tornelo";
  // The ";" is needed for the name to count.
  script.Texts[kDesktopLinks] = "Tornelo;";
  SetTitle();
  script.Texts[kConfirmText] = "¿Desinstalar Tornelo?";
  script.Texts[kDoneText] = "Tornelo se ha desinstalado.";
  // One answer for the question at the start and one for the closing message.
  platform.Answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  Run();
  // The script goes last, after the closing message. The shortcuts are shell deletions, while the
  // program's own files are deleted one by one. The batch that removes the uninstaller is started
  // as well but leaves no line in the log.
  EXPECT_EQ(platform.Log, (std::vector<std::string>{
                              "message ¿Desinstalar Tornelo?",
                              "shell-delete U\\Programs\\Tornelo",
                              "shell-delete U\\Desktop\\Tornelo.lnk",
                              "delete-key 2:Software\\Tornelo",
                              "delete-file C:\\Tornelo\\Tornelo.exe",
                              "message Tornelo se ha desinstalado.",
                              "delete-file C:\\Tornelo\\UNINST.dat",
                          }));
  EXPECT_EQ(platform.Messages[0].Title, "Tornelo");
  EXPECT_EQ(platform.Messages[0].Buttons, MessageButtons::OkCancel);
  EXPECT_EQ(platform.Messages[1].Buttons, MessageButtons::Ok);
}

struct ConfirmCase {
  const char* title;
  const char* confirm;
  std::optional<MessageAnswer> answer;  // nothing: no question is asked
  bool removed;
};

// RemovalTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class ConfirmationTest : public RemovalTest, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmationTest, AsksOnlyWithTextAndTitle) {
  platform.AddFile(kProgram);
  script.Entries = "Tornelo.exe|";
  script.Texts[kMessageTitle] = GetParam().title;
  script.Texts[kConfirmText] = GetParam().confirm;
  // Queued only where a question is expected. If one came up in the other cases, the fake would
  // find no answer and fail the test.
  if (GetParam().answer) platform.Answers.push_back(*GetParam().answer);
  Run();
  EXPECT_EQ(platform.Messages.size(), GetParam().answer ? 1u : 0u);
  // Program and script share one fate: after Cancel both remain, so the removal can be started
  // again later.
  EXPECT_EQ(platform.Exists(kProgram), !GetParam().removed);
  EXPECT_EQ(platform.Exists(kScript), !GetParam().removed);
}

// If either the title or the question is empty, nothing is asked and the removal goes ahead. Only
// an actual Cancel stops it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfirmationTest,
    testing::Values(ConfirmCase{"Tornelo", "¿Seguro?", MessageAnswer::Ok, true},
                    ConfirmCase{"Tornelo", "¿Seguro?", MessageAnswer::Cancel, false},
                    ConfirmCase{"Tornelo", "", std::nullopt, true},
                    ConfirmCase{"", "¿Seguro?", std::nullopt, true}),
    ByField(&ConfirmCase::title));

// The program reports itself in use twice. Each time the message appears and Ok leads to another
// check; the third check finds it free and the removal goes on. This makes two messages for a
// count of 2.
TEST_F(RemovalTest, WaitsWhileAnInstalledProgramRuns) {
  platform.AddFile(kProgram);
  platform.BusyChecks[kProgram] = 2;
  script.Entries = "Tornelo.exe|";
  SetTitle();
  script.Texts[kInUseText] = "Cierre Tornelo.";
  platform.Answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  Run();
  EXPECT_EQ(platform.Messages.size(), 2u);
  EXPECT_FALSE(platform.Exists(kProgram));
}

// Cancelling here leaves the script in place as well, just like a Cancel at the first question.
TEST_F(RemovalTest, CancelWhileAProgramRunsRemovesNothing) {
  platform.AddFile(kProgram);
  platform.BusyChecks[kProgram] = 1;
  script.Entries = "Tornelo.exe|";
  SetTitle();
  script.Texts[kInUseText] = "Cierre Tornelo.";
  platform.Answers = {MessageAnswer::Cancel};
  Run();
  EXPECT_TRUE(platform.Exists(kProgram));
  EXPECT_TRUE(platform.Exists(kScript));
}

// The help file is busy, yet no message may appear, because the check is for programs and not for
// other files. No answers are queued, so any message would also fail in the fake.
TEST_F(RemovalTest, OnlyProgramsAreWaitedFor) {
  platform.AddFile("C:\\Tornelo\\Ayuda.hlp");
  platform.AddFile(kProgram);
  platform.BusyChecks["C:\\Tornelo\\Ayuda.hlp"] = 1;
  script.Entries = "Ayuda.hlp|Tornelo.exe|";
  SetTitle();
  script.Texts[kInUseText] = "Cierre Tornelo.";
  Run();
  EXPECT_TRUE(platform.Messages.empty());
  // Without the message there is nobody to wait for: the check is not made.
  platform.BusyChecks[kProgram] = 1;
  script.Texts[kInUseText] = "";
  // The first run deleted the program, so it is put back for the second.
  platform.AddFile(kProgram);
  Run();
  // A busy answer would have lowered the count to 0; the unchanged 1 proves that the file was
  // never asked about.
  EXPECT_EQ(platform.BusyChecks[kProgram], 1);
  EXPECT_FALSE(platform.Exists(kProgram));
}

// One combination of system and all-users flag, with the set of folders it must act on.
struct ShortcutCase {
  OsKind os;
  uint32_t allUsers;
  const char* removedFrom;  // "U\\" the user's folders, "A\\" the all-users ones
};

class ShortcutTest : public RemovalTest, public testing::WithParamInterface<ShortcutCase> {
 protected:
  // Puts the same shortcuts under either root, so that whatever is removed from one can be checked
  // as kept in the other. "SendTo" is absent because it has no all-users counterpart in this test.
  void AddShortcutsUnder(const std::string& root) {
    platform.Folders.insert(root + "Programs\\Tornelo");
    platform.AddFile(root + "Programs\\Tornelo\\Tornelo.lnk");
    for (const char* file : {"Desktop\\Tornelo.lnk", "Desktop\\Ayuda.lnk", "Start\\Tornelo.lnk",
                             "Start\\Ayuda.lnk", "Startup\\Tornelo.lnk"}) {
      platform.AddFile(root + file);
    }
  }
};

// Both sets of folders hold the same shortcuts, and the run may touch one of them. The SendTo link
// is the exception: it goes from the user's folder in all three cases.
TEST_P(ShortcutTest, RemovesListedNamesFromTheRightFolders) {
  using enum SpecialFolderId;
  platform.Special = {{Programs, "U\\Programs"},     {CommonPrograms, "A\\Programs"},
                      {Desktop, "U\\Desktop"},       {CommonDesktop, "A\\Desktop"},
                      {SendTo, "U\\SendTo"},         {StartMenu, "U\\Start"},
                      {CommonStartMenu, "A\\Start"}, {Startup, "U\\Startup"},
                      {CommonStartup, "A\\Startup"}};
  AddShortcutsUnder("U\\");
  AddShortcutsUnder("A\\");
  platform.AddFile("U\\SendTo\\Tornelo.lnk");
  script.AllUsers = GetParam().allUsers;
  script.Texts[kProgramGroup] = "Tornelo";
  // "Ayuda" has no ";" after it here, unlike in the start menu list below. The desktop link of
  // that name must therefore survive, while the one in the start menu goes.
  script.Texts[kDesktopLinks] = "Tornelo;Ayuda";
  script.Texts[kSendToLinks] = "Tornelo;";
  script.Texts[kStartMenuLinks] = "Tornelo;Ayuda;";
  script.Texts[kStartupLinks] = "Tornelo;";
  Run(GetParam().os);

  const std::string removed = GetParam().removedFrom;
  // The other root, in which nothing but the SendTo link may change.
  const std::string kept = removed == "U\\" ? "A\\" : "U\\";
  for (const char* file :
       {"Programs\\Tornelo", "Programs\\Tornelo\\Tornelo.lnk", "Desktop\\Tornelo.lnk",
        "Start\\Tornelo.lnk", "Start\\Ayuda.lnk", "Startup\\Tornelo.lnk"}) {
    EXPECT_FALSE(platform.Exists(removed + file)) << removed + file;
    EXPECT_TRUE(platform.Exists(kept + file)) << kept + file;
  }
  // No ";" after it: not a name of the list.
  EXPECT_TRUE(platform.Exists(removed + "Desktop\\Ayuda.lnk"));
  // Checked under "U\\" even when the all-users folders are the ones being cleaned.
  EXPECT_FALSE(platform.Exists("U\\SendTo\\Tornelo.lnk"));
}

// The all-users flag counts on NT: 1 selects "A\\" and 0 selects "U\\". On Windows98 the flag is 1
// as well, but the user's folders are still the ones cleaned. Two cases share the text "U\\", and
// the index in the names, as in "1_U_" and "2_U_", tells them apart.
INSTANTIATE_TEST_SUITE_P(Systems, ShortcutTest,
                         testing::Values(ShortcutCase{OsKind::Nt, 1, "A\\"},
                                         ShortcutCase{OsKind::Nt, 0, "U\\"},
                                         ShortcutCase{OsKind::Windows98, 1, "U\\"}),
                         ByField(&ShortcutCase::removedFrom));

// Covers both forms of a registry entry: with nothing after the ";" the key goes with its subkeys,
// and with a name after it just that value goes.
TEST_F(RemovalTest, DeletesKeysWithSubkeysAndSingleValues) {
  using enum RegistryRoot;
  // "Software\\Tornelo2" begins with the text of the key to delete but is its neighbour, not its
  // subkey, so it must stay.
  for (const char* key : {"Software\\Tornelo", "Software\\Tornelo\\Opciones",
                          "Software\\Tornelo\\Opciones\\Colores", "Software\\Tornelo2"}) {
    platform.Registry[{CurrentUser, key}];
  }
  platform.Registry[{ClassesRoot, ".mpw"}].Texts = {{"", "Tornelo.Liga"}, {"Content Type", "x"}};
  script.Texts[kRegistryEntries] =
      "HKEY_CURRENT_USER\\Software\\Tornelo;|HKEY_CLASSES_ROOT\\.mpw;Content Type|"
      "HKEY_OTRO\\.mpw;|";
  Run();
  // The deepest key goes first. The fake refuses to delete a key that still has subkeys, so any
  // other order would leave keys behind.
  EXPECT_EQ(platform.Log[0], "delete-key 2:Software\\Tornelo\\Opciones\\Colores");
  EXPECT_EQ(platform.Log[1], "delete-key 2:Software\\Tornelo\\Opciones");
  EXPECT_EQ(platform.Log[2], "delete-key 2:Software\\Tornelo");
  EXPECT_TRUE(platform.Registry.contains({CurrentUser, "Software\\Tornelo2"}));
  // An assertion, because the subscript below would silently create a missing key.
  ASSERT_TRUE(platform.Registry.contains({ClassesRoot, ".mpw"}));
  const std::map<std::string, std::string> remaining{{"", "Tornelo.Liga"}};
  // The pair is spelled out because a comma between bare braces would split the macro's argument
  // in two.
  EXPECT_EQ(platform.Registry[std::pair(ClassesRoot, std::string(".mpw"))].Texts, remaining);
}

// `count` is the number stored before the run and `countAfter` the one expected afterwards;
// nullopt means that there is no value.
struct SharedCase {
  std::optional<uint32_t> count;
  bool fileStays;
  std::optional<uint32_t> countAfter;
};

class SharedFileTest : public RemovalTest, public testing::WithParamInterface<SharedCase> {};

// A shared file is deleted once no other installation counts on it. The number is stored in the
// registry under the file's full path.
TEST_P(SharedFileTest, CountsInstallationsThatUseTheFile) {
  const std::string dll = "C:\\WINDOWS\\SYSTEM32\\TORNELO.DLL";
  platform.AddFile(dll);
  // The key is always created, so the case without a count tests a missing value and not a missing
  // key.
  auto& shared = platform.Registry[{RegistryRoot::LocalMachine, kSharedDllsKey}];
  if (GetParam().count) shared.Numbers[dll] = *GetParam().count;
  // Resolves to the path in `dll`, which must match the name of the registry value exactly.
  script.Entries = "<Autosys>\\TORNELO.DLL|";
  Run();
  EXPECT_EQ(platform.Exists(dll), GetParam().fileStays);
  EXPECT_EQ(platform.ReadRegistryNumber(RegistryRoot::LocalMachine, kSharedDllsKey, dll),
            GetParam().countAfter);
  // Nothing is pending, so the program removes itself.
  EXPECT_EQ(platform.BatchStarts.size(), 1u);
}

// Each run takes one off the count. 3 becomes 2 and 2 becomes 1, and the file stays. At 1 the last
// user is gone, so the file and its value are both removed. A count of 0 ends the same way without
// going below zero, and a file without a count is simply deleted.
INSTANTIATE_TEST_SUITE_P(
    Counts, SharedFileTest,
    testing::Values(SharedCase{3, true, 2}, SharedCase{2, true, 1},
                    SharedCase{1, false, std::nullopt}, SharedCase{0, false, std::nullopt},
                    SharedCase{std::nullopt, false, std::nullopt}),
    [](const testing::TestParamInfo<SharedCase>& info) {
      // SharedCase has no text field for ByField to use, so the name is made from the count, as in
      // "0_count3".
      return CaseName(info.index,
                      info.param.count ? "count" + std::to_string(*info.param.count) : "nocount");
    });

// Entries are handled in the order of the script. When the folder's turn comes it still holds its
// file, so its removal is refused; the file goes next, but the folder is left behind.
TEST_F(RemovalTest, FolderListedBeforeItsFilesStaysPending) {
  platform.Folders.insert("C:\\Tornelo\\Datos");
  platform.AddFile("C:\\Tornelo\\Datos\\Liga.mpw");
  script.Entries = "Datos\\|Datos\\Liga.mpw|";
  Run();
  EXPECT_FALSE(platform.Exists("C:\\Tornelo\\Datos\\Liga.mpw"));
  EXPECT_TRUE(platform.Exists("C:\\Tornelo\\Datos"));
  // Something stays, so the uninstaller keeps itself too.
  EXPECT_TRUE(platform.BatchStarts.empty());
  EXPECT_TRUE(platform.Exists(kExe));
}

// The same two entries in the other order leave nothing behind. The third entry names a file that
// does not exist, and that does not count as something left over either.
TEST_F(RemovalTest, FolderListedAfterItsFilesIsRemovedAndTheProgramRemovesItself) {
  platform.Folders.insert("C:\\Tornelo\\Datos");
  platform.AddFile("C:\\Tornelo\\Datos\\Liga.mpw");
  script.Entries = "Datos\\Liga.mpw|Datos\\|No\\existe.txt|";
  Run();
  EXPECT_FALSE(platform.Exists("C:\\Tornelo\\Datos"));
  // Windows does not let a running program delete its own file, so a batch does it: it repeats the
  // deletion until the file is gone, then removes the folder and at last itself. The quotes are
  // needed for paths with spaces.
  EXPECT_EQ(platform.Files["\\tsremov.bat"],
            ":Repeat\r\n"
            "del \"C:\\Tornelo\\UNINST.EXE\"\r\n"
            "if exist \"C:\\Tornelo\\UNINST.EXE\" goto Repeat\r\n"
            "rmdir \"C:\\Tornelo\"\r\n"
            "del \"\\tsremov.bat\"\r\n");
  // The batch lies and starts in the root folder, because Windows refuses to remove a folder that
  // is some process's working folder.
  EXPECT_EQ(platform.BatchStarts,
            (std::vector<std::pair<std::string, std::string>>{{"\\tsremov.bat", "\\"}}));
}

// What happens after a run that left `kProgram` behind.
struct EndingCase {
  // Used as the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  OsKind os;
  uint32_t rebootAllowed;
  const char* rebootText;
  // Nothing means that no question may be asked.
  std::optional<MessageAnswer> answer;
  bool privilege;
  // Whether the leftovers are handed over for deletion at the next start. Kept apart from
  // `restarted`, because one can happen without the other.
  bool registered;
  bool restarted;
};

class EndingTest : public RemovalTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, OffersARestartOnlyWhenAllowed) {
  const auto& ending = GetParam();
  platform.AddFile(kProgram);
  // The deletion is refused, so the program stays and the run ends with something pending.
  platform.Undeletable.insert(kProgram);
  platform.PrivilegeGranted = ending.privilege;
  script.Entries = "Tornelo.exe|";
  script.RebootAllowed = ending.rebootAllowed;
  SetTitle();
  script.Texts[kRebootText] = ending.rebootText;
  if (ending.answer) platform.Answers.push_back(*ending.answer);
  Run(ending.os);

  EXPECT_EQ(platform.Messages.size(), ending.answer ? 1u : 0u);
  if (ending.answer) {
    EXPECT_EQ(platform.Messages[0].Buttons, MessageButtons::YesNo);
  }
  // In the order of the calls: first the program that was left, then the uninstaller and then
  // their folder.
  const std::vector<std::string> registrations{kProgram, kExe, kFolder};
  EXPECT_EQ(platform.RestartDeletions,
            ending.registered ? registrations : std::vector<std::string>{});
  EXPECT_EQ(platform.Restarted, ending.restarted);
  // With something left behind, the uninstaller does not remove itself through the batch.
  EXPECT_TRUE(platform.BatchStarts.empty());
  // The script is deleted in all five cases, even though a file was left.
  EXPECT_FALSE(platform.Exists(kScript));
}

// A question needs both the permission in the script and a text. Declining registers nothing. In
// "NoPrivilege" the answer is Yes but the system denies the right to shut down: the deletions are
// registered all the same, and only the restart is missing.
INSTANTIATE_TEST_SUITE_P(Cases, EndingTest,
                         testing::Values(EndingCase{"NotAllowed", OsKind::Nt, 0, "¿Reiniciar?",
                                                    std::nullopt, true, false, false},
                                         EndingCase{"NoQuestion", OsKind::Nt, 1, "", std::nullopt,
                                                    true, false, false},
                                         EndingCase{"DeclinedRestart", OsKind::Nt, 1, "¿Reiniciar?",
                                                    MessageAnswer::No, true, false, false},
                                         EndingCase{"Restart", OsKind::Nt, 1, "¿Reiniciar?",
                                                    MessageAnswer::Yes, true, true, true},
                                         EndingCase{"NoPrivilege", OsKind::Nt, 1, "¿Reiniciar?",
                                                    MessageAnswer::Yes, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows 95 has no call to delete files at the next start; it reads the "[rename]" section of
// WININIT.INI instead, where a line "NUL=path" deletes that path.
TEST_F(RemovalTest, RestartOnThe95FamilyGoesThroughWininit) {
  constexpr const char* kWininit = "C:\\WINDOWS\\WININIT.INI";
  platform.Folders.insert("C:\\WINDOWS");
  // Has another section and an earlier entry, both of which must survive the edit.
  platform.AddFile(kWininit, "[boot]\r\nshell=Explorer.exe\r\n[rename]\r\nNUL=C:\\OTRO.TXT\r\n");
  platform.AddFile(kProgram);
  platform.Undeletable.insert(kProgram);
  // Lines in WININIT.INI are written with the short names, so the expected text holds these and
  // not the paths from the script.
  platform.ShortPaths = {{kProgram, "C:\\TORNELO\\TORNELO.EXE"},
                         {kExe, "C:\\TORNELO\\UNINST.EXE"},
                         {kFolder, "C:\\TORNELO"}};
  platform.PrivilegeGranted = false;  // not needed outside the NT family
  script.Entries = "Tornelo.exe|";
  script.RebootAllowed = 1;
  SetTitle();
  script.Texts[kRebootText] = "¿Reiniciar?";
  platform.Answers = {MessageAnswer::Yes};
  Run(OsKind::Windows95);

  // Every new line is put directly below "[rename]". The program, the uninstaller and the folder
  // are added in that order, so they read from the bottom up, above the entry that was already
  // there.
  EXPECT_EQ(platform.Files[kWininit],
            "[boot]\r\nshell=Explorer.exe\r\n[rename]\r\n"
            "NUL=C:\\TORNELO\r\nNUL=C:\\TORNELO\\UNINST.EXE\r\nNUL=C:\\TORNELO\\TORNELO.EXE\r\n"
            "NUL=C:\\OTRO.TXT\r\n");
  // The call used on NT must not be made here.
  EXPECT_TRUE(platform.RestartDeletions.empty());
  EXPECT_TRUE(platform.Restarted);
  // The temporary files all became WININIT.INI.
  for (const auto& [path, contents] : platform.Files) EXPECT_FALSE(path.ends_with(".TMP")) << path;
}

// These tests create an Uninstaller and call DeleteLater on it, without a script or a full run.
class DeleteLaterTest : public RemovalTest {
 protected:
  static constexpr const char* kWininit = "C:\\WINDOWS\\WININIT.INI";
  // Has spaces and more than eight letters, and no test here gives it a short name.
  static constexpr const char* kLongName = "C:\\Tornelo\\Liga de prueba.mpw";
};

// With no entry in ShortPaths, the folder and the name found on disk make up the line. There is no
// WININIT.INI beforehand, so this also shows that the file is created with its section.
TEST_F(DeleteLaterTest, UsesTheFoundNameWhenThereIsNoShortName) {
  platform.AddFile(kLongName);
  Uninstaller uninstaller(platform, OsKind::Windows98, kExe);
  EXPECT_TRUE(uninstaller.DeleteLater(kLongName));
  EXPECT_EQ(platform.Files[kWininit], "[rename]\r\nNUL=C:\\Tornelo\\Liga de prueba.mpw\r\n");
}

// The new text is written to a temporary file that then takes the place of WININIT.INI. The old
// file cannot be deleted here, so the replacement fails, the old contents must stay and the
// temporary file must be cleaned up.
TEST_F(DeleteLaterTest, FailsAndKeepsWininitWhenItCannotBeReplaced) {
  platform.AddFile(kLongName);
  platform.AddFile(kWininit, "[boot]\r\n");
  platform.WininitDeletable = false;
  Uninstaller uninstaller(platform, OsKind::Windows98, kExe);
  EXPECT_FALSE(uninstaller.DeleteLater(kLongName));
  EXPECT_EQ(platform.Files[kWininit], "[boot]\r\n");
  EXPECT_EQ(platform.Files.size(), 3u);  // the program, the file, WININIT.INI: no temporary file
}

// With a system that is neither NT nor of the 95 family the call reports failure. WININIT.INI is
// still created, but it holds just the section header.
TEST_F(DeleteLaterTest, UnknownSystemWritesNoLine) {
  platform.AddFile(kLongName);
  Uninstaller uninstaller(platform, OsKind::Other, kExe);
  EXPECT_FALSE(uninstaller.DeleteLater(kLongName));
  EXPECT_EQ(platform.Files[kWininit], "[rename]\r\n");
}

}  // namespace
}  // namespace tornelo::uninstaller
