// Dates as the masked date boxes of the program write them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tornelo {

// The year a typed two-digit year stands for: the one from 80 years before `anioActual` to 19
// after it ("30" is 2030 while today is 2026, and 1930 from 2050 on).
int AnioDeDosCifras(int dosCifras, int anioActual);

// The text of a masked date box ("dd/mm/yy", blanks shown as "_") as days since 30/12/1899;
// nothing when it is not a date of the calendar. The two-digit year is read around
// `anioActual`, today's year as the caller's clock gives it.
std::optional<double> LeerFecha(std::string_view texto, int anioActual);

// The league date (days since 30/12/1899) of a day of the calendar the program shows, 1/1/1900
// to 31/12/2199; nothing for a day that does not exist or lies outside it.
std::optional<double> FechaDeDia(int anio, int mes, int dia);

// The day a league date stands for (whole days since 30/12/1899, a fraction of a day dropped):
// nothing for 0 or less, for a value that is not a number, and for a day outside the calendar
// the program shows, 1/1/1900 to 31/12/2199. Every date written as text goes through here, so a
// damaged file's date prints as empty.
std::optional<std::chrono::year_month_day> DiaDeFecha(double fecha);

// A league date as the date boxes show it, "dd/mm/yy"; empty when DiaDeFecha finds no day.
std::string TextoDeFecha(double fecha);

// A league date as "yyyy-mm-dd"; empty when DiaDeFecha finds no day.
std::string FechaIso(double fecha);

// Today's year from the system clock, for the callers that hand it to LeerFecha.
int AnioDeHoy();

}  // namespace tornelo
