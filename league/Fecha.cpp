#include "league/Fecha.h"

#include <chrono>

namespace tornelo {

namespace {

// The two digits at `pos`, or -1.
int DosCifras(std::string_view t, std::size_t pos) {
  const char a = t[pos], b = t[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

constexpr int kAniosAntes = 80;
constexpr int kAniosDespues = 19;

}  // namespace

int AnioDeDosCifras(int dosCifras, int anioActual) {
  const int ultimo = anioActual + kAniosDespues;
  static_assert(kAniosAntes + kAniosDespues + 1 == 100);
  return ultimo - ((ultimo - dosCifras) % 100 + 100) % 100;
}

int AnioDeHoy() {
  using namespace std::chrono;
  const year_month_day hoy{floor<days>(system_clock::now())};
  return static_cast<int>(hoy.year());
}

std::optional<double> LeerFecha(std::string_view t, int anioActual) {
  if (t.size() != 8 || t[2] != '/' || t[5] != '/') return std::nullopt;
  const int d = DosCifras(t, 0), m = DosCifras(t, 3), a = DosCifras(t, 6);
  if (d < 0 || m < 0 || a < 0) return std::nullopt;
  using namespace std::chrono;
  const int anio = AnioDeDosCifras(a, anioActual);
  const year_month_day fecha{year{anio}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
  if (!fecha.ok()) return std::nullopt;
  constexpr sys_days kOrigen = year{1899} / December / 30;
  return static_cast<double>((sys_days{fecha} - kOrigen).count());
}

}  // namespace tornelo
