#include "reports/RejillaImpresa.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tornelo {

namespace {

// The page's font is borrowed for measuring and given back as it was.
class Medidor {
 public:
  explicit Medidor(Pagina& pagina)
      : pagina_(pagina),
        fuente_(pagina.Fuente()),
        puntos_(pagina.Puntos()),
        negrita_(pagina.Negrita()) {}
  ~Medidor() { pagina_.FijarFuente(fuente_, puntos_, negrita_); }

  // The room a cell needs for its text at `puntos`: the text and a margin at each side.
  double Necesita(const Rejilla& r, const Celda& c, double puntos) {
    if (c.Texto.empty()) return 0;
    pagina_.FijarFuente(r.FuenteDe(c), puntos, c.Negrita);
    return pagina_.AnchoTexto(c.Texto) + 2 * kMargenCeldaImpresa;
  }

 private:
  Pagina& pagina_;
  std::string fuente_;
  double puntos_;
  bool negrita_;
};

// The grid with only `columnas`, each `escala` times as wide (at least `minimos[c]` when given).
Rejilla Columnas(const Rejilla& r, const std::vector<int>& columnas, double escala,
                 const std::vector<double>& minimos = {}) {
  Rejilla hoja(r.Nombre(), r.Filas(), static_cast<int>(columnas.size()));
  hoja.AltoFila = r.AltoFila;
  hoja.FilasFijas = r.FilasFijas;
  hoja.ColorFondo = r.ColorFondo;
  hoja.ColorFondoFijo = r.ColorFondoFijo;
  hoja.Fuente = r.Fuente;
  hoja.ColumnasFijas = 0;
  for (int f = 0; f < r.Filas(); ++f) hoja.Clave(f) = r.Clave(f);
  for (int k = 0; k < static_cast<int>(columnas.size()); ++k) {
    const int c = columnas[k];
    if (c < r.ColumnasFijas) ++hoja.ColumnasFijas;
    double ancho = r.AnchoColumna(c) * escala;
    if (!minimos.empty()) ancho = std::max(ancho, minimos[c]);
    hoja.FijarAnchoColumna(k, static_cast<int>(std::ceil(ancho)));
    for (int f = 0; f < r.Filas(); ++f) hoja.En(f, k) = r.En(f, c);
  }
  return hoja;
}

std::vector<int> Visibles(const Rejilla& r) {
  std::vector<int> v;
  for (int c = 0; c < r.Columnas(); ++c)
    if (r.AnchoColumna(c) > 0) v.push_back(c);
  return v;
}

// The largest size up to `puntos`, in quarter points, at which every text of `hoja` fits; 0
// when none down to the readable size does.
double PuntosQueCaben(const Rejilla& hoja, Pagina& pagina, double puntos) {
  for (double p = std::floor(puntos * 4) / 4; p >= kPuntosLegibles; p -= 0.25)
    if (CabeCadaCelda(hoja, pagina, p)) return p;
  return 0;
}

// The grid on one sheet `ancho` wide: stretched to it, the text scaled with the cells (by the
// tighter of the two directions) and then made smaller until it fits. False when it would have
// to be smaller than readable.
bool EnUnaHoja(const Rejilla& r, Pagina& pagina, int ancho, double altoPorTwip,
               RejillaEnPapel& plan) {
  const std::vector<int> visibles = Visibles(r);
  const double escala = static_cast<double>(ancho) / r.AnchoTotal();
  Rejilla hoja = Columnas(r, visibles, escala);
  // Rounding up each column may pass the room by a twip or two: the last one gives them back.
  const int sobra = hoja.AnchoTotal() - ancho;
  if (sobra > 0 && hoja.Columnas() > 0)
    hoja.FijarAnchoColumna(hoja.Columnas() - 1, hoja.AnchoColumna(hoja.Columnas() - 1) - sobra);
  const double puntos =
      PuntosQueCaben(hoja, pagina, kPuntosRejillaPantalla * std::min(escala, altoPorTwip));
  if (puntos <= 0) return false;
  plan.puntos = puntos;
  plan.hojas = {std::move(hoja)};
  return true;
}

// The columns over pages `ancho` wide at the screen's size, each column as wide as on screen or
// as its widest text; the fixed columns on every page.
std::vector<Rejilla> EnVariasHojas(const Rejilla& r, Pagina& pagina, int ancho, double puntos) {
  std::vector<double> anchos(r.Columnas(), 0);
  {
    Medidor medidor(pagina);
    for (int c = 0; c < r.Columnas(); ++c) {
      if (r.AnchoColumna(c) <= 0) continue;
      anchos[c] = r.AnchoColumna(c);
      for (int f = 0; f < r.Filas(); ++f)
        anchos[c] = std::max(anchos[c], std::ceil(medidor.Necesita(r, r.En(f, c), puntos)));
    }
  }
  std::vector<int> fijas, resto;
  double anchoFijas = 0;
  for (int c : Visibles(r)) {
    if (c < r.ColumnasFijas) {
      fijas.push_back(c);
      anchoFijas += anchos[c];
    } else {
      resto.push_back(c);
    }
  }
  std::vector<Rejilla> hojas;
  std::size_t i = 0;
  do {
    std::vector<int> columnas = fijas;
    double ocupado = anchoFijas;
    // At least one column a page, however narrow the page.
    while (i < resto.size() &&
           (columnas.size() == fijas.size() || ocupado + anchos[resto[i]] <= ancho)) {
      ocupado += anchos[resto[i]];
      columnas.push_back(resto[i++]);
    }
    hojas.push_back(Columnas(r, columnas, 1, anchos));
  } while (i < resto.size());
  return hojas;
}

}  // namespace

bool CabeCadaCelda(const Rejilla& hoja, Pagina& pagina, double puntos) {
  Medidor medidor(pagina);
  for (int c = 0; c < hoja.Columnas(); ++c) {
    if (hoja.AnchoColumna(c) <= 0) continue;
    for (int f = 0; f < hoja.Filas(); ++f)
      if (medidor.Necesita(hoja, hoja.En(f, c), puntos) > hoja.AnchoColumna(c)) return false;
  }
  return true;
}

RejillaEnPapel RepartirRejilla(const Rejilla& r, Pagina& pagina, int ancho, int alto, bool girar) {
  RejillaEnPapel plan;
  if (r.AnchoTotal() <= 0 || r.Filas() == 0) {
    plan.puntos = kPuntosRejillaPantalla;
    plan.hojas = {r};
    return plan;
  }
  const double altoPorTwip =
      static_cast<double>(alto) / (static_cast<double>(r.AltoFila) * r.Filas());
  if (EnUnaHoja(r, pagina, ancho, altoPorTwip, plan)) return plan;
  // Turned, the sheet gains its height less its width; the margins stay as the report has them.
  const int ganancia = girar ? std::max(0, pagina.Alto() - pagina.Ancho()) : 0;
  if (ganancia > 0 && EnUnaHoja(r, pagina, ancho + ganancia, altoPorTwip, plan)) {
    plan.apaisada = true;
    return plan;
  }
  plan.puntos = std::max(kPuntosLegibles,
                         std::min(kPuntosRejillaPantalla, kPuntosRejillaPantalla * altoPorTwip));
  plan.hojas = EnVariasHojas(r, pagina, ancho, plan.puntos);
  if (ganancia > 0) {
    std::vector<Rejilla> apaisadas = EnVariasHojas(r, pagina, ancho + ganancia, plan.puntos);
    if (apaisadas.size() < plan.hojas.size()) {
      plan.apaisada = true;
      plan.hojas = std::move(apaisadas);
    }
  }
  return plan;
}

Rejilla FilasDe(const Rejilla& r, int desde, int hasta) {
  const int fijas = std::min(r.FilasFijas, r.Filas());
  desde = std::clamp(desde, fijas, r.Filas());
  hasta = std::clamp(hasta, desde, r.Filas());
  Rejilla parte = r;
  int destino = fijas;
  for (int f = desde; f < hasta; ++f, ++destino) {
    for (int c = 0; c < r.Columnas(); ++c) parte.En(destino, c) = r.En(f, c);
    parte.Clave(destino) = r.Clave(f);
  }
  parte.Redimensionar(destino, r.Columnas());
  return parte;
}

void ImprimirRejilla(Pagina& pagina, const Rejilla& rejilla, int arriba, int altoFila,
                     const std::function<void(Pagina&)>& encabezado) {
  const int margen = pagina.Margen();
  const int filas = std::max(1, rejilla.Filas());
  const int ancho = pagina.Ancho() - 2 * margen;
  RejillaEnPapel plan = RepartirRejilla(rejilla, pagina, ancho, altoFila * filas);
  // A page already drawn on stays as it is: the grid is split on it instead.
  if (plan.apaisada && !pagina.Apaisar())
    plan = RepartirRejilla(rejilla, pagina, ancho, altoFila * filas, false);
  const int fijas = std::min(rejilla.FilasFijas, rejilla.Filas());
  // At least one row of its own a page, however short the page.
  const int porHoja =
      std::max(1, (pagina.Alto() - margen - arriba) / std::max(1, altoFila) - fijas);
  bool primera = true;
  int desde = fijas;
  do {
    const int hasta = std::min(rejilla.Filas(), desde + porHoja);
    for (const Rejilla& hoja : plan.hojas) {
      if (!primera) pagina.NuevaPagina();
      primera = false;
      encabezado(pagina);
      const Rejilla parte = FilasDe(hoja, desde, hasta);
      pagina.DibujarRejilla(parte, margen, arriba, parte.AnchoTotal(), altoFila * parte.Filas(),
                            plan.puntos);
    }
    desde = hasta;
  } while (desde < rejilla.Filas());
}

}  // namespace tornelo
