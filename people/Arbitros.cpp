#include "people/Arbitros.h"

#include <algorithm>

#include "league/Orden.h"

namespace tornelo {

namespace {

constexpr int16_t kBloqueadoSinArbitro = 999;

bool Posicion(const Liga& liga, int posicion) {
  return posicion >= 0 && posicion < liga.Arbitros.Entradas();
}

// The record's name: the code character, then the name cut to fit.
void Nombrar(Arbitro& a, int codigo, const std::string& nombreCp1252) {
  a.Nombre = Arbitro::Nuevo(codigo, nombreCp1252).Nombre;
}

}  // namespace

std::vector<EntradaArbitro> ListaArbitros(const Liga& liga) {
  std::vector<EntradaArbitro> lista;
  for (int i = 0; i < liga.Arbitros.Entradas(); ++i)
    lista.push_back({Utf8DesdeCp1252(liga.Arbitros[i].NombreVisible()), i});
  std::stable_sort(lista.begin(), lista.end(),
                   [](const auto& a, const auto& b) { return MenorEspanol(a.texto, b.texto); });
  return lista;
}

bool ArbitrosLlenos(const Liga& liga) {
  return liga.Arbitros.Entradas() >= kMaxArbitros || CodigoArbitroLibre(liga) < 0;
}

ResultadoArbitro NuevoArbitro(Liga& liga, std::string_view nombreUtf8) {
  if (ArbitrosLlenos(liga)) return ResultadoArbitro::Lleno;
  const std::string nombre = Recortar(Cp1252DesdeUtf8(nombreUtf8));
  if (nombre.empty()) return ResultadoArbitro::NombreNoValido;
  liga.Arbitros.Agregar(Arbitro::Nuevo(CodigoArbitroLibre(liga), nombre));
  return ResultadoArbitro::Hecho;
}

ResultadoArbitro CambiarArbitro(Liga& liga, int posicion, std::string_view nombreUtf8) {
  if (!Posicion(liga, posicion)) return ResultadoArbitro::NombreNoValido;
  const std::string nombre = Recortar(Cp1252DesdeUtf8(nombreUtf8));
  if (nombre.empty()) return ResultadoArbitro::NombreNoValido;
  Arbitro& a = liga.Arbitros[posicion];
  Nombrar(a, a.Codigo(), nombre);
  return ResultadoArbitro::Hecho;
}

void BorrarArbitro(Liga& liga, int numEquipos, int posicion) {
  if (!Posicion(liga, posicion)) return;
  const int codigo = liga.Arbitros[posicion].Codigo();
  const int jornadas =
      std::min<int>(JornadasDe(numEquipos), static_cast<int>(liga.Partidos.size()));
  for (int j = 0; j < jornadas; ++j)
    for (int s = 0; s < numEquipos / 2 && s < static_cast<int>(liga.Partidos[j].size()); ++s) {
      Partido& p = liga.Partidos[j][s];
      if (!EsCierto(p.Jugado)) continue;
      if (p.Arbitro == codigo) p.Arbitro = kSinArbitro;
      if (p.Arbitro == codigo + kBloqueo) p.Arbitro = kBloqueadoSinArbitro;
    }
  auto& v = liga.Arbitros.elementos;
  v.erase(v.begin() + posicion);
}

}  // namespace tornelo
