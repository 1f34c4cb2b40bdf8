// The uninstaller has no window of its own: it does its whole work here and ends.
#include <windows.h>
// The platform interface uses these names for its own members.
#undef DeleteFile
#undef MoveFile

#include "uninstaller/PlatformWin32.h"
#include "uninstaller/Removal.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace tornelo::uninstaller;
  PlatformWin32 platform;
  RunUninstaller(platform, CurrentOsKind(), ProgramPath());
  return 0;
}
