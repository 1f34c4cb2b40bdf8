/*
 * Turns the fixture grid into iCalendar text held in one string. CalendarioIcs works out the state
 * of the rounds and their dates once, then passes both to Evento for each match that the team
 * filter lets through. Evento picks the date, the wording and the status, and writes its
 * properties through Propiedad, which folds them with LineaIcs. Escaping is separate: free text
 * must go through TextoIcs before it reaches Propiedad.
 */
#include "site/CalendarioIcs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "league/Texto.h"

namespace tornelo {
namespace {

using namespace std::chrono;

// Day 0 of the stored dates: 2 is 1/1/1900 and 45000 is 15/3/2023.
constexpr sys_days kOrigenFechas = year{1899} / December / 30;
constexpr std::size_t kOctetosLinea = 75;

std::string Dia(sys_days d) {
  const year_month_day f{d};
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02u%02u", static_cast<int>(f.year()),
                static_cast<unsigned>(f.month()), static_cast<unsigned>(f.day()));
  return t;
}

// Splits the instant into whole days and the rest; the leading "T" is part of the text, so the
// result reads like 20230315T180000Z.
std::string MarcaUtc(sys_seconds s) {
  const sys_days d = floor<days>(s);
  const hh_mm_ss<seconds> h{s - d};
  char t[16];
  std::snprintf(t, sizeof t, "T%02d%02d%02dZ", static_cast<int>(h.hours().count()),
                static_cast<int>(h.minutes().count()), static_cast<int>(h.seconds().count()));
  return Dia(d) + t;
}

// A match date's day and, when the date carries a time of day, its minutes after midnight.
struct Cuando {
  sys_days dia;
  std::optional<int> minutos;
};

// The whole part is the day and the fraction the time: 45000.75 is 15/3/2023 with 1080 minutes,
// 18:00. A fraction that rounds to 0 or to 1440 minutes leaves `minutos` empty, so a match at
// midnight counts as having no time. Written as !(fecha > 0), the test also rejects NaN.
std::optional<Cuando> CuandoDe(double fecha) {
  if (!(fecha > 0) || fecha > 2958465) return std::nullopt;  // 0: no date; past 31/12/9999
  const double entero = std::floor(fecha);
  Cuando c{kOrigenFechas + days{static_cast<int>(entero)}, std::nullopt};
  const int minutos = static_cast<int>(std::lround((fecha - entero) * 24 * 60));
  if (minutos > 0 && minutos < 24 * 60) c.minutos = minutos;
  return c;
}

// Each round's date: the earliest day of its dated matches.
std::vector<std::optional<sys_days>> DiasDeJornada(const EstadoLiga& e) {
  // A round stays empty when none of its matches has a date; DiaSupuesto fills that gap.
  std::vector<std::optional<sys_days>> v(e.NumJornadas);
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s)
      if (auto c = CuandoDe(e.liga.Partidos[r][s].Fecha); c && (!v[r] || c->dia < *v[r]))
        v[r] = c->dia;
  return v;
}

// The date an undated match of round `r` is shown on, and why it is only approximate.
std::optional<std::pair<sys_days, std::string>> DiaSupuesto(
    const std::vector<std::optional<sys_days>>& dias, int r) {
  // Failing the round's own date, the search widens one round at a time and tries the earlier side
  // first, so a tie goes to the past. If round 5 has no date and the nearest dated one is round 3
  // on 1 March, the answer is 15 March.
  if (dias[r]) return std::pair{*dias[r], std::string("fecha de su jornada")};
  const int n = static_cast<int>(dias.size());
  for (int d = 1; d < n; ++d) {
    if (r - d >= 0 && dias[r - d])
      return std::pair{*dias[r - d] + days{7 * d}, std::string("fecha estimada")};
    if (r + d < n && dias[r + d])
      return std::pair{*dias[r + d] - days{7 * d}, std::string("fecha estimada")};
  }
  return std::nullopt;
}

std::string Nombre(const EstadoLiga& e, int equipo) {
  return Recortar(Utf8DesdeCp1252(e.liga.Nombres[equipo].Texto()));
}

std::string Dos(int n) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

// The hash goes into the UIDs, so it must give the same value in every build and run, which
// std::hash does not promise. Changing it would make subscribers see new events. The unsigned char
// keeps bytes above 0x7F from being sign-extended.
uint64_t Fnv1a(std::string_view texto) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : texto) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// `valor` goes in as it is, since dates and fixed words need no escaping.
void Propiedad(std::string& ics, std::string_view nombre, std::string_view valor) {
  ics += LineaIcs(std::string(nombre) + ":" + std::string(valor));
}

void Evento(std::string& ics, const EstadoLiga& e, const EstadoJornadas& jornadas,
            const std::vector<std::optional<sys_days>>& dias, const OpcionesCalendario& o,
            RefPartido ref) {
  const Partido& p = e.liga.Partidos[ref.jornada][ref.hueco];
  std::optional<Cuando> cuando = CuandoDe(p.Fecha);
  std::string nota;
  // An assumed date never carries a time, so the event becomes an all-day one. Without even that,
  // nothing has been appended yet and the match is simply left out.
  if (!cuando) {
    const auto supuesto = DiaSupuesto(dias, ref.jornada);
    if (!supuesto) return;
    cuando = Cuando{supuesto->first, std::nullopt};
    nota = supuesto->second;
  }
  const Situacion situacion = SituacionDe(e, jornadas, ref);
  const std::string local = Nombre(e, p.Equipos[0]), visitante = Nombre(e, p.Equipos[1]);
  std::string resumen = local + " - " + visitante;
  if (situacion == Situacion::Jugado)
    resumen = local + " " + std::to_string(p.Goles[0]) + " - " + std::to_string(p.Goles[1]) + " " +
              visitante;
  std::string descripcion = "Jornada " + std::to_string(ref.jornada + 1) + " de " + o.liga;
  if (situacion == Situacion::Aplazado) {
    resumen += " (aplazado)";
    descripcion += "\nAplazado: sin jugar cuando ya se han jugado jornadas posteriores";
  }
  if (!nota.empty()) descripcion += "\nSin fecha propia: " + nota;

  ics += "BEGIN:VEVENT\r\n";
  Propiedad(ics, "UID", UidPartido(o.liga, ref, p));
  Propiedad(ics, "DTSTAMP", MarcaUtc(o.ahora));
  if (cuando->minutos) {
    // A time of day without a zone: the same clock time wherever the reader is.
    const int m = *cuando->minutos;
    // Two hours are taken as the length of a match. A start at 23:00 is minute 1380, so `fin` is
    // 1500: the day moves on by one and the end is 01:00.
    const int fin = m + 2 * 60;
    const sys_days diaFin = cuando->dia + days{fin / (24 * 60)};
    Propiedad(ics, "DTSTART", Dia(cuando->dia) + "T" + Dos(m / 60) + Dos(m % 60) + "00");
    Propiedad(ics, "DTEND", Dia(diaFin) + "T" + Dos(fin % (24 * 60) / 60) + Dos(fin % 60) + "00");
  } else {
    Propiedad(ics, "DTSTART;VALUE=DATE", Dia(cuando->dia));
    // DTEND is exclusive, so a one-day event ends on the following day.
    Propiedad(ics, "DTEND;VALUE=DATE", Dia(cuando->dia + days{1}));
  }
  Propiedad(ics, "SUMMARY", TextoIcs(resumen));
  Propiedad(ics, "DESCRIPTION", TextoIcs(descripcion));
  // An assumed date makes the event tentative even when the match has been played.
  const bool seguro = situacion != Situacion::Aplazado && nota.empty();
  Propiedad(ics, "STATUS", seguro ? "CONFIRMED" : "TENTATIVE");
  // The event does not mark the reader as busy.
  Propiedad(ics, "TRANSP", "TRANSPARENT");
  ics += "END:VEVENT\r\n";
}

}  // namespace

std::string TextoIcs(std::string_view utf8) {
  std::string t;
  t.reserve(utf8.size() + 8);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\\':
        t += "\\\\";
        break;
      case ';':
        t += "\\;";
        break;
      case ',':
        t += "\\,";
        break;
      case '\r':
        // A CR LF pair counts as one break; skipping the LF here avoids a second "\n".
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        t += "\\n";
        break;
      case '\n':
        t += "\\n";
        break;
      default:
        // The cast lets the bytes of UTF-8 characters through, which would be negative as signed
        // char.
        if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') t += c;
    }
  }
  return t;
}

std::string LineaIcs(std::string_view linea) {
  std::string t;
  t.reserve(linea.size() + linea.size() / 70 * 3 + 2);
  std::size_t inicio = 0, cabe = kOctetosLinea;
  // 160 ASCII octets come out as 75, then a space and 74, then a space and the last 11. While the
  // condition holds, `corte` lies inside `linea`, so reading the byte there is valid.
  while (linea.size() - inicio > cabe) {
    std::size_t corte = inicio + cabe;
    // Back to the first byte of the character the cut would split.
    while (corte > inicio && (static_cast<unsigned char>(linea[corte]) & 0xC0) == 0x80) --corte;
    if (corte == inicio) corte = inicio + cabe;  // not UTF-8: cut by octets
    t.append(linea.substr(inicio, corte - inicio));
    t += "\r\n ";
    inicio = corte;
    cabe = kOctetosLinea - 1;  // the leading space counts
  }
  t.append(linea.substr(inicio));
  t += "\r\n";
  return t;
}

// Numbers are written from 1: round 0, slot 2, teams 4 and 7 end in "-j01-p03-e05-08@tornelo". The
// date and the result stay out, so changing them keeps the UID; renaming the league or swapping
// the sides gives a new one.
std::string UidPartido(std::string_view liga, RefPartido ref, const Partido& p) {
  char t[96];
  std::snprintf(t, sizeof t, "%016llx-j%02d-p%02d-e%02d-%02d@tornelo",
                static_cast<unsigned long long>(Fnv1a(liga)), ref.jornada + 1, ref.hueco + 1,
                p.Equipos[0] + 1, p.Equipos[1] + 1);
  return t;
}

std::string CalendarioIcs(const EstadoLiga& e, const OpcionesCalendario& o) {
  const EstadoJornadas jornadas = CalcularJornadas(e);
  const auto dias = DiasDeJornada(e);
  std::string nombre = o.liga;
  if (o.equipo >= 0) nombre += ": " + Nombre(e, o.equipo);
  std::string ics = "BEGIN:VCALENDAR\r\n";
  Propiedad(ics, "VERSION", "2.0");
  Propiedad(ics, "PRODID", "-//Tornelo//Calendario de la liga//ES");
  Propiedad(ics, "CALSCALE", "GREGORIAN");
  Propiedad(ics, "X-WR-CALNAME", TextoIcs(nombre));
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      // A negative `equipo` switches the filter off.
      if (o.equipo >= 0 && p.Equipos[0] != o.equipo && p.Equipos[1] != o.equipo) continue;
      Evento(ics, e, jornadas, dias, o, {r, s});
    }
  ics += "END:VCALENDAR\r\n";
  return ics;
}

}  // namespace tornelo
