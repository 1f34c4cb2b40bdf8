// Dates as the masked date boxes of the program write them.
#pragma once

#include <optional>
#include <string_view>

namespace tornelo {

// The text of a masked date box ("dd/mm/yy", blanks shown as "_") as days since 30/12/1899;
// nothing when it is not a date of the calendar. Years 00 to 29 are 2000 to 2029, 30 to 99 are
// 1930 to 1999.
std::optional<double> LeerFecha(std::string_view texto);

}  // namespace tornelo
