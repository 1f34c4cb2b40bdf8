/*
 * Writes grids as HTML tables in Windows-1252, in three kinds of page: a single table, a match
 * with two grids, and a round. For each kind a Pagina function builds the text through Documento
 * and an Exportar function writes it to the folder. Building a table or match page also saves its
 * cell pictures, so the folder changes before the page itself is written. ExportarJornada runs the
 * whole path for a round: folder, grid, page and resulting file name.
 */
#include "reports/ExportacionHTML.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "league/NombresFichero.h"
#include "league/Texto.h"

namespace tornelo {

namespace {

namespace fs = std::filesystem;

// The two forms of the font piece: the grid writer's, and the match and round writers'.
constexpr std::string_view kFuenteRejilla = "<FONT SIZE =\"2\"";
constexpr std::string_view kFuentePartido = "<FONT SIZE = \"2\"";
// The one grid for which PaginaTablaHTML leaves out columns.
constexpr std::string_view kRejillaGoles = "TablaGoles";
// The files are bare tables in Windows-1252; this first line tells a browser so.
constexpr std::string_view kJuegoCaracteres = "<meta charset=\"windows-1252\">";

// The background of a cell whose colour was never set is the grid's own.
int32_t FondoDe(const Rejilla& r, const Celda& celda) {
  // A cell colour of 0 means "not set", so a cell cannot ask for black this way.
  return celda.ColorFondo != 0 ? celda.ColorFondo : r.ColorFondo;
}

// The lines of one file, each to be ended by CR LF, kept as UTF-8 until written.
class Documento {
 public:
  // The character set line has to come first, so it is added before a caller can add anything.
  Documento() { Linea(std::string(kJuegoCaracteres)); }
  void Linea(std::string linea) {
    // Conversion happens only here: the functions that build lines work in UTF-8 throughout, and
    // text already in Windows-1252 must not be passed in.
    texto_ += Cp1252DesdeUtf8(linea);
    texto_ += "\r\n";
  }
  const std::string& Texto() const { return texto_; }

 private:
  std::string texto_;
};

std::string LineaTabla(int ancho, int32_t color) {
  return "<TABLE BORDER=\"2\" CELLSPACING=\"1\" WIDTH=\"" + std::to_string(ancho) +
         "\" BORDERCOLORLIGHT=\"#C0C0C0\" BORDERCOLORDARK=\"#808080\" BGCOLOR=" +
         ColorHTML(color) + ">";
}

// The cell's own alignment and bold are not used; the text is centred in the file. Escaping comes
// last, on the text as Recortar leaves it.
std::string LineaTexto(const Rejilla& r, const Celda& celda, int ancho, int32_t fondo,
                       std::string_view fuente) {
  return "<td WIDTH=\"" + std::to_string(ancho) + "\" BGCOLOR=" + ColorHTML(fondo) +
         "><DIV ALIGN=\"CENTER\"> " + std::string(fuente) + " COLOR = \"" +
         ColorHTML(celda.ColorTexto) + "\" FACE=\"" + r.FuenteDe(celda) + "\">" +
         EscaparHTML(Recortar(celda.Texto)) + "</FONT></DIV></tD>";
}

std::string LineaImagen(int ancho, const std::string& fichero) {
  return "<TD ALIGN=\"CENTER\" WIDTH=\"" + std::to_string(ancho) + "\">  <IMG SRC=\"file:///" +
         fichero + "\"> </TD>";
}

// Text wins over a picture: a cell with both, such as a squad name with its flag, is exported as
// text only.
bool EsImagen(const Celda& celda) {
  return !celda.Imagen.empty() && Recortar(celda.Texto).empty();
}

// Saves a cell's picture under `nombre` in the folder, replacing any older file.
void GuardarImagen(const Celda& celda, const fs::path& carpeta, const std::string& nombre,
                   const GuardarBmp& guardarBmp) {
  // An empty `guardarBmp` lets a page be built without saving pictures; the page's lines are the
  // same either way.
  if (!NombreFicheroSeguro(nombre) || !guardarBmp) return;
  const fs::path destino = RutaEn(carpeta, nombre);
  std::error_code ec;
  // The error is ignored on purpose of the overload: there is often no older file. Removing it
  // first means that a failed save does not leave an old picture in place of the new one.
  fs::remove(destino, ec);
  guardarBmp(celda.Imagen, destino);
}

int AnchoFilaCero(const Rejilla& r) {
  int total = 0;
  // Adds widths already converted, so the table matches the sum of its cells. Columns of 450 and
  // 1800 give 40 + 163 = 203, while converting 2250 at once would give 204.
  for (int c = 0; c < r.Columnas(); ++c) total += NotacionAncho(r.AnchoColumna(c));
  return total;
}

bool EscribirEn(const std::string& texto, const fs::path& carpeta, const std::string& nombre) {
  if (!NombreFicheroSeguro(nombre)) return false;
  // Binary, because the text already carries CR LF and Windows text mode would add another CR to
  // each line.
  std::ofstream f(RutaEn(carpeta, nombre), std::ios::binary | std::ios::trunc);
  f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
  // Closing writes out what is still buffered, so the check has to come after it to notice a full
  // disk. A file that could not be opened also ends up as failed here.
  f.close();
  return !f.fail();
}

// The cells of one row of a line-up grid, as the match writer writes them.
void CeldasPartido(const Rejilla& r, int grid, int fila, int columnas, const std::string& titulo,
                   const fs::path& carpeta, const GuardarBmp& guardarBmp, Documento& doc) {
  if (fila >= r.Filas()) return;  // a missing row of the away grid is left out
  for (int c = 0; c < columnas && c < r.Columnas(); ++c) {
    const Celda& celda = r.En(fila, c);
    const int ancho = NotacionAncho(r.AnchoColumna(c));
    if (EsImagen(celda)) {
      // The grid number, 0 for home and 1 for away, keeps the pictures of both sides apart: row 3,
      // column 2 of the away grid ends in "1-3-2.bmp".
      const std::string nombre = titulo + std::to_string(grid) + "-" + std::to_string(fila) + "-" +
                                 std::to_string(c) + ".bmp";
      GuardarImagen(celda, carpeta, nombre, guardarBmp);
      doc.Linea(LineaImagen(ancho, nombre));
    } else {
      doc.Linea(LineaTexto(r, celda, ancho, FondoDe(r, celda), kFuentePartido));
    }
  }
}

}  // namespace

std::string ColorHTML(int32_t color) {
  // A negative value is a system colour: its low byte says which one; the usual values of the
  // ones our windows use, white for any other.
  if (color < 0) {
    // Each case replaces the system colour with a plain one, so the channel split below works on
    // an ordinary value.
    switch (color & 0xFF) {
      case 0x08:  // window text
      case 0x12:  // button text
        color = kNegro;
        break;
      case 0x0F:  // button face
        color = 0xC0C0C0;
        break;
      case 0x10:  // button shadow
      case 0x11:  // grey text
        color = 0x808080;
        break;
      default:  // window background and the rest
        color = kBlanco;
    }
  }
  // The lowest byte is red and the third is blue, the reverse of how HTML digits read as one
  // number: 0x0000FF becomes "#FF0000".
  const auto canal = [color](int desplazamiento) { return (color >> desplazamiento) & 0xFF; };
  // Exactly "#", six digits and the closing zero; the mask in `canal` keeps each channel to two
  // digits.
  char texto[8];
  std::snprintf(texto, sizeof texto, "#%02X%02X%02X", canal(0), canal(8), canal(16));
  return texto;
}

std::string EscaparHTML(std::string_view texto) {
  std::string escapado;
  escapado.reserve(texto.size());
  // Works byte by byte on UTF-8, since the bytes of a multi-byte character never equal one of
  // these four. A single pass also keeps the "&" of a new entity from being escaped again.
  for (char c : texto) {
    switch (c) {
      case '<':
        escapado += "&lt;";
        break;
      case '>':
        escapado += "&gt;";
        break;
      case '&':
        escapado += "&amp;";
        break;
      case '"':
        escapado += "&quot;";
        break;
      default:
        escapado += c;
    }
  }
  return escapado;
}

int NotacionAncho(int twips) {
  // Integer division drops the rest: 450 twips become 40.
  return twips / 11;
}

std::optional<fs::path> CarpetaExtraccion(const fs::path& base, const std::string& tituloFichero) {
  const std::string datos = tituloFichero + ".datos";
  if (!NombreFicheroSeguro(datos)) return std::nullopt;
  const fs::path carpeta = RutaEn(base, datos) / "Extraccion";
  std::error_code ec;
  fs::create_directories(carpeta, ec);
  // Asks for the folder itself rather than the result of create_directories, which is also false
  // when the folder already existed.
  if (!fs::is_directory(carpeta, ec)) return std::nullopt;
  return carpeta;
}

std::string PaginaTablaHTML(const Rejilla& r, const fs::path& carpeta,
                            const GuardarBmp& guardarBmp) {
  const bool goles = r.Nombre() == kRejillaGoles;
  Documento doc;
  doc.Linea(LineaTabla(AnchoFilaCero(r), r.ColorFondo));
  for (int f = 0; f < r.Filas(); ++f) {
    doc.Linea("<tr>");
    for (int c = 0; c < r.Columnas(); ++c) {
      // Only the goals grid skips columns 5 and 6. The picture names below still use the grid's
      // own column numbers.
      if (goles && (c == 5 || c == 6)) continue;
      const Celda& celda = r.En(f, c);
      const int ancho = NotacionAncho(r.AnchoColumna(c));
      if (EsImagen(celda)) {
        const std::string nombre =
            r.Nombre() + std::to_string(f) + "-" + std::to_string(c) + ".bmp";
        GuardarImagen(celda, carpeta, nombre, guardarBmp);
        doc.Linea(LineaImagen(ancho, nombre));
      } else {
        // The 10 comes off the packed colour, so it normally darkens only red: 0xFFFFFF becomes
        // 0xFFFFF5, written "#F5FFFF". The lower limit of 0 keeps a dark colour from turning
        // negative, which ColorHTML would read as a system colour.
        doc.Linea(LineaTexto(r, celda, ancho, std::max(FondoDe(r, celda) - 10, 0), kFuenteRejilla));
      }
    }
    doc.Linea("</tr>");
  }
  doc.Linea("</TABLE>");
  return doc.Texto();
}

bool ExportarTablaHTML(const Rejilla& r, const fs::path& carpeta, const GuardarBmp& guardarBmp) {
  return EscribirEn(PaginaTablaHTML(r, carpeta, guardarBmp), carpeta, r.Nombre() + ".htm");
}

std::string PaginaPartidoHTML(const std::string& titulo, const Rejilla& local,
                              const Rejilla& visitante, const fs::path& carpeta,
                              const GuardarBmp& guardarBmp) {
  Documento doc;
  doc.Linea("<p>" + EscaparHTML(titulo) + "</p>");
  // Twice the home grid's width, as both sides share each table row.
  doc.Linea(LineaTabla(2 * AnchoFilaCero(local), 0));
  for (int f = 0; f < local.Filas(); ++f) {
    doc.Linea("<tr>");
    CeldasPartido(local, 0, f, local.Columnas(), titulo, carpeta, guardarBmp, doc);
    // The home grid sets the number of rows and columns for both sides; whatever the away grid has
    // beyond them is not written.
    CeldasPartido(visitante, 1, f, local.Columnas(), titulo, carpeta, guardarBmp, doc);
    doc.Linea("</tr>");
  }
  doc.Linea("</TABLE>");
  return doc.Texto();
}

bool ExportarPartidoHTML(const std::string& titulo, const Rejilla& local, const Rejilla& visitante,
                         const fs::path& carpeta, const GuardarBmp& guardarBmp) {
  const std::string nombre = Recortar(titulo);
  // Checked before the page is built, because building it already saves pictures to the folder.
  if (!NombreFicheroSeguro(nombre + ".htm")) return false;
  return EscribirEn(PaginaPartidoHTML(titulo, local, visitante, carpeta, guardarBmp), carpeta,
                    nombre + ".htm");
}

std::string PaginaJornadaHTML(const Rejilla& r) {
  Documento doc;
  const int columnas = std::min(r.Columnas(), 4);
  // Assumes a symmetrical grid, with the last two columns as wide as the first two. For
  // RejillaJornada that is (2 * 1930 + 2 * 275) / 11 = 400. With fewer than four columns the width
  // is written as 0.
  const int ancho = columnas < 4 ? 0 : NotacionAncho(2 * r.AnchoColumna(0) + 2 * r.AnchoColumna(1));
  doc.Linea(LineaTabla(ancho, 0));
  for (int f = 0; f < r.Filas(); ++f) {
    doc.Linea("<tr>");
    for (int c = 0; c < columnas; ++c) {
      const Celda& celda = r.En(f, c);
      doc.Linea(
          LineaTexto(r, celda, NotacionAncho(r.AnchoColumna(c)), FondoDe(r, celda), kFuentePartido));
    }
    doc.Linea("</tr>");
  }
  doc.Linea("</TABLE>");
  return doc.Texto();
}

bool ExportarJornadaHTML(const Rejilla& r, int numeroJornada, const fs::path& carpeta) {
  return EscribirEn(PaginaJornadaHTML(r), carpeta,
                    "Jornada " + std::to_string(numeroJornada) + ".htm");
}

Rejilla RejillaJornada(const EstadoLiga& estado, int jornada) {
  const int huecos = estado.NumEquipos / 2;
  Rejilla r("Jornada", huecos, 4);
  const int anchos[4] = {1930, 275, 275, 1930};
  for (int c = 0; c < 4; ++c) r.FijarAnchoColumna(c, anchos[c]);
  r.AltoFila = 235;
  // Rounds are counted from 1 and stored from 0. The at() calls throw for a round, match or team
  // that does not exist instead of reading past the end.
  const std::vector<Partido>& ronda = estado.liga.Partidos.at(jornada - 1);
  for (int i = 0; i < huecos; ++i) {
    const Partido& p = ronda.at(i);
    // An unplayed match keeps both score cells empty, so it cannot be mistaken for a 0 - 0.
    const bool jugado = EsCierto(p.Jugado);
    const std::string textos[4] = {
        " " + Utf8DesdeCp1252(estado.liga.NombresCortos.elementos.at(p.Equipos[0]).Texto()),
        jugado ? std::to_string(p.Goles[0]) : "", jugado ? std::to_string(p.Goles[1]) : "",
        Utf8DesdeCp1252(estado.liga.NombresCortos.elementos.at(p.Equipos[1]).Texto())};
    for (int c = 0; c < 4; ++c) {
      Celda& celda = r.En(i, c);
      celda.Texto = textos[c];
      celda.ColorFondo = kBlanco;
      celda.ColorTexto = kNegro;
      celda.Fuente = "Arial";
      celda.Negrita = true;
      celda.Alinear = c == 0   ? Alineacion::Izquierda
                      : c == 3 ? Alineacion::Derecha
                               : Alineacion::Centro;
    }
  }
  return r;
}

// `jornada` counts from 1 but `hueco` from 0; a value out of range throws. The result is UTF-8,
// ready for the page functions.
std::string TituloPartidoHTML(const EstadoLiga& estado, int jornada, int hueco) {
  const Partido& p = estado.liga.Partidos.at(jornada - 1).at(hueco);
  const auto corto = [&](int equipo) {
    return Utf8DesdeCp1252(estado.liga.NombresCortos.elementos.at(equipo).Texto());
  };
  return "Jornada " + std::to_string(jornada) + " Partido " + corto(p.Equipos[0]) + " - " +
         corto(p.Equipos[1]);
}

std::optional<fs::path> ExportarJornada(const EstadoLiga& estado, int jornada,
                                        const fs::path& base) {
  const std::optional<fs::path> carpeta = CarpetaExtraccion(base, estado.TituloFichero);
  if (!carpeta) return std::nullopt;
  // A path is returned only once the page has been written; a folder that cannot be made and a
  // failed write both give nothing.
  if (!ExportarJornadaHTML(RejillaJornada(estado, jornada), jornada, *carpeta)) {
    return std::nullopt;
  }
  // Repeats the name that ExportarJornadaHTML builds, so the two have to change together or the
  // path returned would point to another file.
  return RutaEn(*carpeta, "Jornada " + std::to_string(jornada) + ".htm");
}

}  // namespace tornelo
