// Dates as the masked date boxes of the program write them.
#pragma once

#include <optional>
#include <string_view>

namespace tornelo {

// The year a typed two-digit year stands for: the one from 80 years before `anioActual` to 19
// after it ("30" is 2030 while today is 2026, and 1930 from 2050 on).
int AnioDeDosCifras(int dosCifras, int anioActual);

// The text of a masked date box ("dd/mm/yy", blanks shown as "_") as days since 30/12/1899;
// nothing when it is not a date of the calendar. The two-digit year is read around
// `anioActual`, today's year as the caller's clock gives it.
std::optional<double> LeerFecha(std::string_view texto, int anioActual);

// Today's year from the system clock, for the callers that hand it to LeerFecha.
int AnioDeHoy();

}  // namespace tornelo
