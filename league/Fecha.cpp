/*
 * Converts between calendar days, typed dates and the league's day counts. FechaDeDia and
 * DiaDeFecha are the two directions and share the same origin and limits, so a count made by one
 * is accepted by the other. The text functions sit on top of them and return an empty string when
 * there is no day to show.
 */
#include "league/Fecha.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace tornelo {

namespace {

// The two digits at `pos`, or -1.
int DosCifras(std::string_view t, std::size_t pos) {
  // Reads two characters unchecked, so LeerFecha tests the length first.
  const char a = t[pos], b = t[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

constexpr std::chrono::sys_days kOrigen = std::chrono::year{1899} / std::chrono::December / 30;
constexpr std::chrono::sys_days kPrimerDia = std::chrono::year{1900} / std::chrono::January / 1;
constexpr std::chrono::sys_days kUltimoDia = std::chrono::year{2199} / std::chrono::December / 31;

constexpr int kAniosAntes = 80;
constexpr int kAniosDespues = 19;

}  // namespace

int AnioDeDosCifras(int dosCifras, int anioActual) {
  // The window spans exactly 100 years, so each two-digit year has one match. For 2026 it ends in
  // 2045: 45 gives 2045 and 46 gives 1946. Adding 100 keeps the remainder from being negative.
  const int ultimo = anioActual + kAniosDespues;
  static_assert(kAniosAntes + kAniosDespues + 1 == 100);
  return ultimo - ((ultimo - dosCifras) % 100 + 100) % 100;
}

int AnioDeHoy() {
  using namespace std::chrono;
  // The clock counts in UTC, so the year changes at midnight UTC, not local time.
  const year_month_day hoy{floor<days>(system_clock::now())};
  return static_cast<int>(hoy.year());
}

std::optional<double> FechaDeDia(int anio, int mes, int dia) {
  using namespace std::chrono;
  if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return std::nullopt;
  const year_month_day fecha{year{anio}, month{static_cast<unsigned>(mes)},
                             day{static_cast<unsigned>(dia)}};
  // Catches days such as 31 April, which pass the range test above.
  if (!fecha.ok() || sys_days{fecha} < kPrimerDia || sys_days{fecha} > kUltimoDia)
    return std::nullopt;
  return static_cast<double>((sys_days{fecha} - kOrigen).count());
}

std::optional<double> LeerFecha(std::string_view t, int anioActual) {
  if (t.size() != 8 || t[2] != '/' || t[5] != '/') return std::nullopt;
  const int d = DosCifras(t, 0), m = DosCifras(t, 3), a = DosCifras(t, 6);
  if (d < 0 || m < 0 || a < 0) return std::nullopt;
  return FechaDeDia(AnioDeDosCifras(a, anioActual), m, d);
}

std::optional<std::chrono::year_month_day> DiaDeFecha(double fecha) {
  using namespace std::chrono;
  // Compared as doubles first: only a day count known to fit is ever converted.
  constexpr double kPrimero = (kPrimerDia - kOrigen).count();
  constexpr double kUltimo = (kUltimoDia - kOrigen).count();
  if (!(fecha > 0)) return std::nullopt;  // also NaN
  // Rounding down first keeps the last day valid at any hour, while 1.9 becomes 1 and is refused,
  // since 1/1/1900 is day 2.
  const double dias = std::floor(fecha);
  if (dias < kPrimero || dias > kUltimo) return std::nullopt;
  return year_month_day{kOrigen + days{static_cast<int>(dias)}};
}

std::string TextoDeFecha(double fecha) {
  const auto d = DiaDeFecha(fecha);
  if (!d) return {};
  char texto[16];
  // The century is lost here: 1/1/1900 prints as 01/01/00, which LeerFecha reads as 2000 when the
  // current year is 2026.
  std::snprintf(texto, sizeof texto, "%02u/%02u/%02d", static_cast<unsigned>(d->day()),
                static_cast<unsigned>(d->month()), static_cast<int>(d->year()) % 100);
  return texto;
}

std::string FechaIso(double fecha) {
  const auto d = DiaDeFecha(fecha);
  if (!d) return {};
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d-%02u-%02u", static_cast<int>(d->year()),
                static_cast<unsigned>(d->month()), static_cast<unsigned>(d->day()));
  return texto;
}

}  // namespace tornelo
