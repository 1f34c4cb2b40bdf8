// A message box as the core asks for it: its text and its title, in UTF-8. The windows show it
// through the dialog seam (ui/Dialogos.h).
#pragma once

#include <string_view>

namespace tornelo {

struct TextoAviso {
  std::string_view mensaje;
  std::string_view titulo;  // empty: the program's name
};

}  // namespace tornelo
