// The fixtures as an iCalendar file (RFC 5545) that calendar programs import or subscribe to:
// one VEVENT per match of the league or of one team. Lines end in CRLF and are folded at 75
// octets, texts are escaped as TEXT values, and each match keeps its UID from one publication
// to the next, so a subscriber's calendar updates its events instead of doubling them.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "league/Liga.h"
#include "site/JornadasEnCurso.h"

namespace tornelo {

struct OpcionesCalendario {
  std::string liga;                  // the league's name, UTF-8: calendar name and UID root
  int equipo = -1;                   // only this team's matches; -1 for the whole league
  std::chrono::sys_seconds ahora{};  // DTSTAMP: when the calendar was written
};

// The calendar. A match without a date takes its round's date (the earliest date of a match of
// that round), or one extrapolated a week a round from the nearest dated round, and is marked
// TENTATIVE with the reason; with no date anywhere in the league it is left out. A played match
// carries its result in the summary; a postponed one (unplayed while later rounds were played)
// says so and is TENTATIVE.
std::string CalendarioIcs(const EstadoLiga& estado, const OpcionesCalendario& opciones);

// A TEXT value: backslash, semicolon, comma and line breaks escaped; other control characters
// dropped.
std::string TextoIcs(std::string_view utf8);

// One content line folded into lines of at most 75 octets (never inside a UTF-8 character),
// each ended by CRLF; the continuation lines start with a space.
std::string LineaIcs(std::string_view linea);

// The match's UID: the league's name (hashed), the round, the slot and both teams.
std::string UidPartido(std::string_view liga, RefPartido ref, const Partido& p);

}  // namespace tornelo
