// HTML export: bare tables in Windows-1252 (declared on the first line) with CR LF line ends,
// written into the league's export folder. Every writer goes on past its own failures without a
// message; the result only says whether the file itself was written, so that nobody reports a
// failed export as done.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "league/Liga.h"
#include "reports/Rejilla.h"

namespace tornelo {

// Saves the picture at `origen` (a cell's picture) as a Windows bitmap at `destino`; false when
// it could not. The windows supply one that decodes pictures.
using GuardarBmp =
    std::function<bool(const std::string& origen, const std::filesystem::path& destino)>;

// A colour (red in the low byte) as HTML and CSS write it, "#RRGGBB" (red 255 "#FF0000"); a
// negative value is a system colour and becomes its usual value (window background "#FFFFFF").
std::string ColorHTML(int32_t color);
// A width in twips as the whole part of twips / 11.
int NotacionAncho(int twips);

// League text made safe between tags: < > & " as &lt; &gt; &amp; &quot;, every other byte as is,
// so that a name or note can neither break the table nor put markup into a published page.
std::string EscaparHTML(std::string_view texto);

// The export folder of a league: base / (file title + ".datos") / "Extraccion", both levels
// created when missing. Nothing when the title is not a safe name or a folder cannot be made.
std::optional<std::filesystem::path> CarpetaExtraccion(const std::filesystem::path& base,
                                                       const std::string& tituloFichero);

// Grid writer: the grid's name + ".htm". Cell backgrounds are written 10 below their value
// (a cell without a colour has the grid's background); the grid "TablaGoles" leaves out its columns
// 5 and 6. A cell with a picture and blank text refers to name + row + "-" + column + ".bmp".
bool ExportarTablaHTML(const Rejilla& rejilla, const std::filesystem::path& carpeta,
                       const GuardarBmp& guardarBmp);

// Match writer: the two line-up grids side by side under the paragraph `titulo`, file
// `titulo` + ".htm"; pictures as titulo + grid (0, 1) + "-" + row + "-" + column + ".bmp".
bool ExportarPartidoHTML(const std::string& titulo, const Rejilla& local, const Rejilla& visitante,
                         const std::filesystem::path& carpeta, const GuardarBmp& guardarBmp);

// Round writer: "Jornada " + J + ".htm" from the round's grid (RejillaJornada).
bool ExportarJornadaHTML(const Rejilla& jornada, int numeroJornada,
                         const std::filesystem::path& carpeta);

// The pages the three writers write, as bytes (Windows-1252, CR LF). Pictures go through
// `guardarBmp` into `carpeta`; an empty `guardarBmp` saves none.
std::string PaginaTablaHTML(const Rejilla& rejilla, const std::filesystem::path& carpeta,
                            const GuardarBmp& guardarBmp);
std::string PaginaPartidoHTML(const std::string& titulo, const Rejilla& local,
                              const Rejilla& visitante, const std::filesystem::path& carpeta,
                              const GuardarBmp& guardarBmp);
std::string PaginaJornadaHTML(const Rejilla& jornada);

// The round as the board shows it: one row per slot with the home name (after a blank), the
// two goals (empty while unplayed) and the away name, in the board's widths 1930, 275, 275,
// 1930 twips, white, black "Arial" bold.
Rejilla RejillaJornada(const EstadoLiga& estado, int jornada);

// The match writer's title: "Jornada " + J + " Partido " + home short name + " - " + away.
std::string TituloPartidoHTML(const EstadoLiga& estado, int jornada, int hueco);

// "HTML" of the round board: writes round `jornada` into the league's export folder under
// `base`; the written file, or nothing when it could not be written.
std::optional<std::filesystem::path> ExportarJornada(const EstadoLiga& estado, int jornada,
                                                     const std::filesystem::path& base);

}  // namespace tornelo
