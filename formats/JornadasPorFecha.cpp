#include "formats/JornadasPorFecha.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tornelo {
namespace {

// Work allowed to each search before it gives up: far beyond what a real season needs (a few
// hundred steps), small enough that a hopeless file is refused at once.
constexpr long kPasosPorBusqueda = 20000;

// A day without matches ends a block too: a round's days follow one another.
constexpr double kDiasEntreBloques = 2;
// …but two blocks with no team in common, at most this many days apart, are one round's parts.
constexpr double kDiasParaUnir = 3;
// A match this near its round's centre is taken to be played on its round's dates.
constexpr double kDiasDeLaJornada = 3.5;

class Formador {
 public:
  Formador(const std::vector<PartidoConFecha>& partidos, int n)
      : ps_(partidos),
        n_(n),
        r_(2 * n - 2),
        jornada_(partidos.size(), -1),
        ocupado_(static_cast<std::size_t>(r_ * n), -1) {}

  // Two ways of telling the rounds' dates each give their rounds; where both find a whole
  // season, the one that leaves more matches on their round's dates is taken.
  JornadasFormadas Formar() {
    JornadasFormadas salida;
    if (r_ <= 0 || ps_.size() != static_cast<std::size_t>(r_ * n_ / 2) || !EquiposValidos()) {
      salida.sinJornada.resize(ps_.size());
      std::iota(salida.sinJornada.begin(), salida.sinJornada.end(), 0);
      return salida;
    }
    CentrosPorBloques();
    std::vector<int> porBloques = Completar(AnclasDeBloques());
    CentrosPorMedianas();
    std::vector<int> porMedianas = Completar(AnclasPorCercania());
    if (porBloques.empty() && porMedianas.empty()) {
      for (std::size_t m = 0; m < ps_.size(); ++m)
        if (nucleo_[m] < 0) salida.sinJornada.push_back(m);
      return salida;
    }
    if (porMedianas.empty() || (!porBloques.empty() && !Mejor(porMedianas, porBloques))) {
      salida.jornada = std::move(porBloques);
    } else {
      salida.jornada = std::move(porMedianas);
    }
    // The rounds found give their own centres (their median dates): anchored again from them,
    // a season can only come out with more matches on their rounds' dates.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      const std::vector<std::vector<double>> fechas = FechasPorJornada(salida.jornada);
      centro_.assign(fechas.size(), 0);
      for (std::size_t r = 0; r < fechas.size(); ++r) centro_[r] = fechas[r][fechas[r].size() / 2];
      std::vector<int> otra = Completar(AnclasPorCercania());
      if (otra.empty() || !Mejor(otra, salida.jornada)) break;
      salida.jornada = std::move(otra);
    }
    return salida;
  }

 private:
  // Each match's round to start from (-1: none) and the step of the search from which it is let
  // go to look for its round again.
  struct Anclas {
    std::vector<int> jornada;
    std::vector<int> soltarDesde;
  };
  static constexpr int kNiveles = 4;

  // The anchored matches stay and the others look for their rounds. When they find none, what
  // holds the rounds around them is let go too, more at each step, up to everything. The rounds
  // numbered in date order, or nothing when no step found them.
  std::vector<int> Completar(const Anclas& anclas) {
    for (int nivel = 0; nivel < kNiveles; ++nivel) {
      Restaurar(anclas.jornada);
      std::vector<std::size_t> libres;
      for (std::size_t m = 0; m < ps_.size(); ++m) {
        if (anclas.soltarDesde[m] > nivel) continue;
        if (jornada_[m] >= 0) Quitar(m);
        libres.push_back(m);
      }
      pasos_ = 0;
      if (Buscar(libres)) return Numerar();
    }
    return {};
  }

  // The blocks that make the rounds stay. Let go: the blocks that hold only part of a round,
  // then every match of the teams still looking, then everything.
  Anclas AnclasDeBloques() const {
    std::vector<bool> conflicto(static_cast<std::size_t>(n_), false);
    for (std::size_t m = 0; m < ps_.size(); ++m)
      if (nucleo_[m] < 0 || !completo_[m]) conflicto[Local(m)] = conflicto[Visitante(m)] = true;
    Anclas a{nucleo_, std::vector<int>(ps_.size(), kNiveles - 1)};
    for (std::size_t m = 0; m < ps_.size(); ++m) {
      if (nucleo_[m] < 0) {
        a.soltarDesde[m] = 0;
      } else if (!completo_[m]) {
        a.soltarDesde[m] = 1;
      } else if (conflicto[Local(m)] || conflicto[Visitante(m)]) {
        a.soltarDesde[m] = 2;
      }
    }
    return a;
  }

  // The matches nearest a round's centre first, each takes the nearest round within a round's
  // days where both its teams are still free; the rest are played away from their rounds. Let
  // go: the matches more than a day from their round's centre, then every match of the teams
  // still looking, then everything.
  Anclas AnclasPorCercania() {
    Restaurar(std::vector<int>(ps_.size(), -1));
    std::vector<std::size_t> orden(ps_.size());
    std::vector<double> cerca(ps_.size());
    for (std::size_t m = 0; m < ps_.size(); ++m) {
      orden[m] = m;
      cerca[m] = Distancia(m, Cercana(m));
    }
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return cerca[a] < cerca[b]; });
    for (std::size_t m : orden) {
      int mejor = -1;
      for (int r = 0; r < r_; ++r)
        if (Libre(r, m) && Distancia(m, r) <= kDiasDeLaJornada &&
            (mejor < 0 || Distancia(m, r) < Distancia(m, mejor)))
          mejor = r;
      if (mejor >= 0) Poner(m, mejor);
    }
    std::vector<bool> conflicto(static_cast<std::size_t>(n_), false);
    for (std::size_t m = 0; m < ps_.size(); ++m)
      if (jornada_[m] < 0) conflicto[Local(m)] = conflicto[Visitante(m)] = true;
    Anclas a{jornada_, std::vector<int>(ps_.size(), kNiveles - 1)};
    for (std::size_t m = 0; m < ps_.size(); ++m) {
      if (jornada_[m] < 0) {
        a.soltarDesde[m] = 0;
      } else if (Distancia(m, jornada_[m]) > 1) {
        a.soltarDesde[m] = 1;
      } else if (conflicto[Local(m)] || conflicto[Visitante(m)]) {
        a.soltarDesde[m] = 2;
      }
    }
    return a;
  }

  int Cercana(std::size_t m) const {
    int mejor = 0;
    for (int r = 1; r < r_; ++r)
      if (Distancia(m, r) < Distancia(m, mejor)) mejor = r;
    return mejor;
  }

  // The dates of each round's matches, in order (every round holds some).
  std::vector<std::vector<double>> FechasPorJornada(const std::vector<int>& jornadas) const {
    std::vector<std::vector<double>> fechas(static_cast<std::size_t>(r_));
    for (std::size_t m = 0; m < ps_.size(); ++m)
      fechas[static_cast<std::size_t>(jornadas[m])].push_back(ps_[m].fecha);
    for (std::vector<double>& f : fechas) std::sort(f.begin(), f.end());
    return fechas;
  }

  // More matches within a round's days of their round's median date; on a tie, fewer days in all.
  bool Mejor(const std::vector<int>& a, const std::vector<int>& b) const {
    const auto [cercaA, diasA] = Cercania(a);
    const auto [cercaB, diasB] = Cercania(b);
    return cercaA != cercaB ? cercaA > cercaB : diasA < diasB;
  }
  std::pair<std::size_t, double> Cercania(const std::vector<int>& jornadas) const {
    const std::vector<std::vector<double>> fechas = FechasPorJornada(jornadas);
    std::vector<double> mediana(fechas.size());
    for (std::size_t r = 0; r < fechas.size(); ++r) mediana[r] = fechas[r][fechas[r].size() / 2];
    std::size_t cerca = 0;
    double dias = 0;
    for (std::size_t m = 0; m < ps_.size(); ++m) {
      const double d = std::abs(ps_[m].fecha - mediana[static_cast<std::size_t>(jornadas[m])]);
      cerca += d <= kDiasDeLaJornada;
      dias += d;
    }
    return {cerca, dias};
  }

  std::size_t Local(std::size_t m) const { return static_cast<std::size_t>(ps_[m].local); }
  std::size_t Visitante(std::size_t m) const { return static_cast<std::size_t>(ps_[m].visitante); }
  int& Ocupa(int r, std::size_t t) { return ocupado_[static_cast<std::size_t>(r * n_) + t]; }
  bool Libre(int r, std::size_t m) { return Ocupa(r, Local(m)) < 0 && Ocupa(r, Visitante(m)) < 0; }
  double Distancia(std::size_t m, int r) const {
    return std::abs(ps_[m].fecha - centro_[static_cast<std::size_t>(r)]);
  }

  bool Disjuntos(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) const {
    std::vector<bool> juega(static_cast<std::size_t>(n_), false);
    for (std::size_t m : a) juega[Local(m)] = juega[Visitante(m)] = true;
    return std::none_of(b.begin(), b.end(),
                        [&](std::size_t m) { return juega[Local(m)] || juega[Visitante(m)]; });
  }

  bool EquiposValidos() const {
    return std::all_of(ps_.begin(), ps_.end(), [&](const PartidoConFecha& p) {
      return p.local >= 0 && p.local < n_ && p.visitante >= 0 && p.visitante < n_ &&
             p.local != p.visitante;
    });
  }

  void Poner(std::size_t m, int r) {
    jornada_[m] = r;
    Ocupa(r, Local(m)) = Ocupa(r, Visitante(m)) = static_cast<int>(m);
  }
  void Quitar(std::size_t m) {
    const int r = jornada_[m];
    Ocupa(r, Local(m)) = Ocupa(r, Visitante(m)) = -1;
    jornada_[m] = -1;
  }
  void Restaurar(const std::vector<int>& jornadas) {
    std::fill(ocupado_.begin(), ocupado_.end(), -1);
    std::fill(jornada_.begin(), jornada_.end(), -1);
    for (std::size_t m = 0; m < ps_.size(); ++m)
      if (jornadas[m] >= 0) Poner(m, jornadas[m]);
  }

  // In date order, matches join a block until one of its teams would play twice. The 2 × (n − 1)
  // largest blocks (the earlier on a tie) hold most of each round: their median dates are the
  // rounds' centres. The other blocks are matches played away from their round's dates.
  void CentrosPorBloques() {
    std::vector<std::size_t> orden(ps_.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return ps_[a].fecha < ps_[b].fecha; });
    std::vector<std::vector<std::size_t>> bloques;
    std::vector<int> bloqueDe(static_cast<std::size_t>(n_), -1);  // last block each team is in
    double anterior = 0;
    for (std::size_t m : orden) {
      const int actual = static_cast<int>(bloques.size()) - 1;
      if (actual < 0 || bloqueDe[Local(m)] == actual || bloqueDe[Visitante(m)] == actual ||
          ps_[m].fecha - anterior >= kDiasEntreBloques)
        bloques.emplace_back();
      anterior = ps_[m].fecha;
      bloques.back().push_back(m);
      bloqueDe[Local(m)] = bloqueDe[Visitante(m)] = static_cast<int>(bloques.size()) - 1;
    }
    // Parts of one round cut by a day without matches come together again.
    for (std::size_t b = 1; b < bloques.size();) {
      if (Disjuntos(bloques[b - 1], bloques[b]) &&
          ps_[bloques[b].front()].fecha - ps_[bloques[b - 1].back()].fecha <= kDiasParaUnir) {
        bloques[b - 1].insert(bloques[b - 1].end(), bloques[b].begin(), bloques[b].end());
        bloques.erase(bloques.begin() + static_cast<std::ptrdiff_t>(b));
      } else {
        ++b;
      }
    }
    std::vector<std::size_t> porTamano(bloques.size());
    std::iota(porTamano.begin(), porTamano.end(), 0);
    std::stable_sort(porTamano.begin(), porTamano.end(), [&](std::size_t a, std::size_t b) {
      return bloques[a].size() > bloques[b].size();
    });
    porTamano.resize(std::min(porTamano.size(), static_cast<std::size_t>(r_)));
    std::sort(porTamano.begin(), porTamano.end());
    nucleo_.assign(ps_.size(), -1);
    completo_.assign(ps_.size(), false);
    centro_.clear();
    for (std::size_t b : porTamano) {
      std::vector<double> fechas;
      for (std::size_t m : bloques[b]) {
        fechas.push_back(ps_[m].fecha);
        nucleo_[m] = static_cast<int>(centro_.size());
        completo_[m] = static_cast<int>(bloques[b].size()) == n_ / 2;
      }
      std::sort(fechas.begin(), fechas.end());
      centro_.push_back(fechas[fechas.size() / 2]);
    }
    while (static_cast<int>(centro_.size()) < r_) centro_.push_back(centro_.back() + 7);
  }

  // Each team plays once a round, so its k-th match in date order is mostly its match of the
  // k-th round: the median over the teams of their k-th match's date is that round's centre. A
  // match put off shifts one team's count for a while, which the median does not follow.
  void CentrosPorMedianas() {
    std::vector<std::vector<double>> fechas(static_cast<std::size_t>(n_));
    for (const PartidoConFecha& p : ps_) {
      fechas[static_cast<std::size_t>(p.local)].push_back(p.fecha);
      fechas[static_cast<std::size_t>(p.visitante)].push_back(p.fecha);
    }
    for (std::vector<double>& f : fechas) std::sort(f.begin(), f.end());
    centro_.assign(static_cast<std::size_t>(r_), 0);
    std::vector<double> kesimas(static_cast<std::size_t>(n_));
    for (std::size_t k = 0; k < centro_.size(); ++k) {
      for (std::size_t t = 0; t < fechas.size(); ++t) kesimas[t] = fechas[t][k];
      std::sort(kesimas.begin(), kesimas.end());
      centro_[k] = (kesimas[(kesimas.size() - 1) / 2] + kesimas[kesimas.size() / 2]) / 2;
    }
  }

  // The rounds in the order of their dates: a round's date is that of its match at a quarter
  // of the round (so a couple of matches brought forward do not move it, and most of a round put
  // off does not either when part of it was played on its date).
  std::vector<int> Numerar() const {
    const std::size_t porJornada = static_cast<std::size_t>(n_ / 2);
    const std::size_t cuarto = std::max<std::size_t>(1, (porJornada + 3) / 4);
    const std::vector<std::vector<double>> fechas = FechasPorJornada(jornada_);
    std::vector<double> fecha(fechas.size());
    for (std::size_t r = 0; r < fechas.size(); ++r)
      fecha[r] = fechas[r][std::min(cuarto, fechas[r].size()) - 1];
    std::vector<int> orden(fechas.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
      return fecha[static_cast<std::size_t>(a)] < fecha[static_cast<std::size_t>(b)];
    });
    std::vector<int> numero(fechas.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
      numero[static_cast<std::size_t>(orden[i])] = static_cast<int>(i);
    std::vector<int> jornadas(ps_.size());
    for (std::size_t m = 0; m < ps_.size(); ++m)
      jornadas[m] = numero[static_cast<std::size_t>(jornada_[m])];
    return jornadas;
  }

  // Exact cover of the rounds' gaps by the free matches: the match with fewest rounds open to
  // it first, its rounds nearest its date first, backtracking on a dead end.
  bool Buscar(std::vector<std::size_t>& libres) {
    if (libres.empty()) return true;
    if (++pasos_ > kPasosPorBusqueda) return false;
    std::size_t elegido = 0;
    int menos = r_ + 1;
    for (std::size_t i = 0; i < libres.size() && menos > 1; ++i) {
      int abiertas = 0;
      for (int r = 0; r < r_ && abiertas < menos; ++r) abiertas += Libre(r, libres[i]);
      if (abiertas < menos) {
        menos = abiertas;
        elegido = i;
      }
    }
    if (menos == 0) return false;
    const std::size_t m = libres[elegido];
    std::vector<int> rondas;
    for (int r = 0; r < r_; ++r)
      if (Libre(r, m)) rondas.push_back(r);
    std::stable_sort(rondas.begin(), rondas.end(),
                     [&](int a, int b) { return Distancia(m, a) < Distancia(m, b); });
    std::swap(libres[elegido], libres.back());
    libres.pop_back();
    for (int r : rondas) {
      Poner(m, r);
      if (Buscar(libres)) return true;
      Quitar(m);
      if (pasos_ > kPasosPorBusqueda) break;
    }
    libres.push_back(m);
    std::swap(libres[elegido], libres.back());
    return false;
  }

  const std::vector<PartidoConFecha>& ps_;
  int n_, r_;
  std::vector<int> jornada_;
  std::vector<int> ocupado_;  // [round × n + team]: the match the team plays there, or -1
  std::vector<double> centro_;
  std::vector<int> nucleo_;     // the round of the block that makes it, or -1
  std::vector<bool> completo_;  // that block is a whole round
  long pasos_ = 0;
};

}  // namespace

JornadasFormadas FormarJornadasPorFecha(const std::vector<PartidoConFecha>& partidos,
                                        int numEquipos) {
  return Formador(partidos, numEquipos).Formar();
}

}  // namespace tornelo
