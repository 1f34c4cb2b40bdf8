#include "uninstaller/Removal.h"

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "ScriptBytes.h"

namespace tornelo::uninstaller {
namespace {
}  // namespace
}  // namespace tornelo::uninstaller
