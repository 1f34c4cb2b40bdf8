// Versioned league files. One description of the layout per record serves both directions:
// `Lector` fills the model from bytes, `Escritor` turns the model into bytes. Older versions
// differ only in which fields exist; a field a version lacks keeps its new-league value.
#include "formats/FicheroLiga.h"

#include <cstring>
#include <type_traits>

#include "formats/RegistrosFichero.h"

namespace tornelo {
namespace {

// Smallest size of each record in a file, used to refuse counts the file cannot hold before
// anything is allocated.
constexpr std::size_t kMinJugador = 138;
constexpr std::size_t kMinTactica = 30;
constexpr std::size_t kMinEquipo = 1481 + 2;
constexpr std::size_t kMinPartido = 188;
constexpr std::size_t kTamArbitro = 122;

class Lector {
 public:
  static constexpr bool kLee = true;

  explicit Lector(std::span<const uint8_t> datos) : datos_(datos) {}

  bool Fallo() const { return fallo_; }
  void Fallar() { fallo_ = true; }
  std::size_t Leidos() const { return pos_; }
  std::size_t Restante() const { return fallo_ ? 0 : datos_.size() - pos_; }

  template <class T>
  void Num(T& v) {
    static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
    uint8_t b[sizeof(T)] = {};
    Bytes(b, sizeof(T));
    std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, uint64_t, T>> u = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) u = (u << 8) | b[i];
    std::memcpy(&v, &u, sizeof(T));
  }

  template <std::size_t N>
  void Texto(TextoFijo<N>& t) {
    Bytes(t.bytes.data(), N);
  }

  void TextoVariable(std::string& s) {
    int16_t n = 0;
    Num(n);
    if (n < 0 || static_cast<std::size_t>(n) > Restante()) return Fallar();
    s.assign(reinterpret_cast<const char*>(datos_.data() + pos_), n);
    pos_ += n;
  }

  void Bytes(uint8_t* p, std::size_t n) {
    if (n > Restante()) {
      Fallar();
      std::memset(p, 0, n);
      return;
    }
    std::memcpy(p, datos_.data() + pos_, n);
    pos_ += n;
  }

  void Saltar(std::size_t n) {
    if (n > Restante()) return Fallar();
    pos_ += n;
  }

 private:
  std::span<const uint8_t> datos_;
  std::size_t pos_ = 0;
  bool fallo_ = false;
};

// Writes through `Poner`; in counting mode it only adds up the length, so that the real pass
// can take its memory in one piece.
class Escritor {
 public:
  static constexpr bool kLee = false;

  explicit Escritor(bool soloContar = false) : soloContar_(soloContar) {}

  std::vector<uint8_t> salida;
  std::size_t Cuenta() const { return cuenta_; }

  bool Fallo() const { return false; }
  void Fallar() {}

  template <class T>
  void Num(const T& v) {
    std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, uint64_t, T>> u = 0;
    std::memcpy(&u, &v, sizeof(T));
    uint8_t b[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
    Poner(b, sizeof(T));
  }

  template <std::size_t N>
  void Texto(const TextoFijo<N>& t) {
    Poner(t.bytes.data(), t.bytes.size());
  }

  void TextoVariable(const std::string& s) {
    // A variable text is at most 32 767 bytes long in the file.
    std::size_t n = std::min<std::size_t>(s.size(), INT16_MAX);
    Num(static_cast<int16_t>(n));
    Poner(reinterpret_cast<const uint8_t*>(s.data()), n);
  }

  void Bytes(const uint8_t* p, std::size_t n) { Poner(p, n); }

 private:
  void Poner(const uint8_t* p, std::size_t n) {
    cuenta_ += n;
    if (!soloContar_) salida.insert(salida.end(), p, p + n);
  }

  bool soloContar_;
  std::size_t cuenta_ = 0;
};

// How a list may look in the file.
struct Regla {
  bool puedeFaltar = false;     // D = 0 allowed (squads and tactics)
  int32_t exacto = -1;          // required element count, or -1
  int32_t maximo = INT32_MAX;   // largest element count accepted
  std::size_t minElemento = 1;  // smallest size of one element in the file
};

// Descriptor of a one-dimensional list; on reading, sizes the list and checks it against the
// rule and the bytes left. Returns false when the list is absent or the read failed.
template <class A, class T>
bool Descriptor(A& a, Lista<T>& lista, const Regla& regla) {
  if constexpr (A::kLee) {
    int16_t dims = 0;
    a.Num(dims);
    if (a.Fallo()) return false;
    if (dims == 0 && regla.puedeFaltar) {
      lista = Lista<T>{};
      return false;
    }
    int32_t cuenta = 0, base = 0;
    a.Num(cuenta);
    a.Num(base);
    bool valida = dims == 1 && base == 0 && cuenta >= 0 && cuenta <= regla.maximo &&
                  (regla.exacto < 0 || cuenta == regla.exacto) &&
                  static_cast<std::size_t>(cuenta) * regla.minElemento <= a.Restante();
    if (a.Fallo() || !valida) {
      a.Fallar();
      return false;
    }
    lista.Crear(cuenta);
    return true;
  } else {
    if (!lista.presente) {
      a.Num(int16_t{0});
      return false;
    }
    a.Num(int16_t{1});
    a.Num(static_cast<int32_t>(lista.elementos.size()));
    a.Num(int32_t{0});
    return true;
  }
}

template <class A, class T, class F>
void ListaCompleta(A& a, Lista<T>& lista, const Regla& regla, F elemento) {
  if (!Descriptor(a, lista, regla)) return;
  for (auto& e : lista.elementos) {
    elemento(a, e);
    if (a.Fallo()) return;
  }
}

template <class A>
void Ajustes(A& a, Liga& l, int version) {
  a.Num(l.JornadaGuardada);
  a.Num(l.PuntosVictoria);
  a.Num(l.MostrarEstJornada);
  a.Num(l.Particulares);
  a.Num(l.VerificarCambios);
  a.Num(l.ZonaCopaEuropa);
  a.Num(l.ZonaUEFA);
  a.Num(l.ZonaPromocion);
  a.Num(l.ZonaDescenso);
  a.Num(l.ZonaAscenso);
  for (uint8_t* cota :
       {&l.CopaEuropaDesde, &l.CopaEuropaHasta, &l.UEFADesde, &l.UEFAHasta, &l.PromocionDesde,
        &l.PromocionHasta, &l.DescensoDesde, &l.DescensoHasta, &l.AscensoDesde, &l.AscensoHasta})
    a.Num(*cota);
  if (version >= 8) {
    a.Num(l.ParticularesCompletos);
    a.Num(l.MostrarZonas);
    a.Num(l.Flechas);
    a.Num(l.ActualizarEvolucion);
  }
  // Versions 4 to 7 lack the last four options: they keep the values of a new league.
}

template <class A>
void JugadorV(A& a, Jugador& j, int version) {
  a.Num(j.Dorsal);
  a.Texto(j.Nombre);
  if (version == 4) {
    // Two-digit year of birth (above 99: not given); no football name, no goalkeeper goals.
    uint8_t anio = 0;
    if constexpr (!A::kLee)
      anio = (j.Nacimiento >= 1900 && j.Nacimiento <= 1999) ? j.Nacimiento - 1900 : 255;
    a.Num(anio);
    if constexpr (A::kLee) {
      j.Nacimiento = anio > 99 ? 0 : 1900 + anio;
      std::string nombre = j.Nombre.Texto();
      j.Apodo.Asignar(nombre.substr(0, std::min<std::size_t>(18, nombre.size())));
    }
  } else {
    a.Texto(j.Apodo);
    a.Num(j.Nacimiento);
  }
  a.Num(j.Demarcacion);
  a.Texto(j.Foto);
  a.Num(j.Contrastado);
  a.Num(j.Amarillas);
  a.Num(j.Rojas);
  if (version == 4) {
    uint8_t reservado = 0;
    a.Num(reservado);
  } else {
    a.Num(j.GolesPortero);
  }
  a.Num(j.GolesJugador);
  a.Num(j.JugadosTitular);
  a.Num(j.JugadosSuplente);
  a.Num(j.Jugados);
  if (version >= 7) a.Num(j.Nacionalidad);
  if (version >= 8) {
    a.Num(j.FinContrato);
    a.Num(j.Clausula);
    a.TextoVariable(j.Notas);
    a.Num(j.Altura);
    a.Num(j.Ficha);
  }
}

template <class A>
void TacticaV(A& a, Tactica& t, int version) {
  a.Bytes(t.Lineas.data(), t.Lineas.size());
  a.Texto(t.Nombre);
  // The reserved fifth formation byte does not survive a conversion.
  if constexpr (A::kLee)
    if (version < 9) t.Lineas[4] = 0;
}

template <class A>
void EquipoV(A& a, Equipo& e, int version) {
  a.Texto(e.Presidente);
  a.Texto(e.Entrenador);
  a.Texto(e.Estadio);
  a.Texto(e.FotoPresidente);
  a.Texto(e.FotoEntrenador);
  a.Texto(e.FotoEstadio);
  a.Texto(e.Escudo);
  a.Texto(e.Memo);
  a.Num(e.PuntosSancion);
  a.Num(e.Socios);
  a.Num(e.Clasificado);
  ListaCompleta(a, e.Plantilla,
                Regla{.puedeFaltar = true, .maximo = kMaxJugadores + 1, .minElemento = kMinJugador},
                [version](A& a, Jugador& j) { JugadorV(a, j, version); });
  if (version >= 6) {
    a.Num(e.NumTacticas);
    ListaCompleta(
        a, e.Tacticas,
        Regla{.puedeFaltar = true, .maximo = kMaxTacticas + 1, .minElemento = kMinTactica},
        [version](A& a, Tactica& t) { TacticaV(a, t, version); });
  } else if constexpr (A::kLee) {
    e.NumTacticas = 0;
    e.Tacticas.Crear(1);
  }
  if (version >= 8) {
    a.Texto(e.Ciudad);
    a.Num(e.AnioFundacion);
    a.Num(e.Aforo);
  } else if constexpr (A::kLee) {
    e.Ciudad.Asignar("");
  }
}

template <class A>
void PartidoV(A& a, Partido& p, int version) {
  a.Num(p.Jugado);
  a.Bytes(p.Equipos.data(), 3);
  a.Bytes(p.Goles.data(), 3);
  for (auto& linea : p.Alineacion)
    for (auto& e : linea) {
      a.Num(e.Dorsal);
      a.Num(e.Tarjeta);
      a.Num(e.Marca);
    }
  if (version < 8) {
    if constexpr (A::kLee) {
      p.Alineacion[2] = {};  // the spare line-up is not carried over
      p.Arbitro = kSinArbitro;
    }
    return;
  }
  if (version >= 9)
    for (auto& t : p.Tactica) a.Bytes(t.data(), t.size());
  a.Num(p.Fecha);
  a.TextoVariable(p.Notas);
  a.Num(p.Asistencia);
  a.Num(p.Arbitro);
  a.TextoVariable(p.ComentarioArbitral);
}

template <class A>
void ArbitroV(A& a, Arbitro& r) {
  a.Texto(r.Nombre);
  a.Texto(r.Reservado1);
  a.Texto(r.Reservado2);
  a.Num(r.Reservado3);
}

// Names: versions 4 to 6 keep only 25-character names, from which the short names are made.
template <class A>
void NombresV(A& a, Liga& l, int n, int version) {
  const Regla regla{.exacto = n + 1, .minElemento = 25};
  if (version >= 7) {
    ListaCompleta(a, l.Nombres, Regla{.exacto = n + 1, .minElemento = 50},
                  [](A& a, TextoFijo<50>& t) { a.Texto(t); });
    ListaCompleta(a, l.NombresCortos, Regla{.exacto = n + 1, .minElemento = 18},
                  [](A& a, TextoFijo<18>& t) { a.Texto(t); });
    return;
  }
  Lista<TextoFijo<25>> nombres25;
  if constexpr (!A::kLee) {
    nombres25.Crear(l.Nombres.elementos.size());
    for (std::size_t i = 0; i < nombres25.elementos.size(); ++i)
      std::memcpy(nombres25[i].bytes.data(), l.Nombres[i].bytes.data(), 25);
  }
  ListaCompleta(a, nombres25, regla, [](A& a, TextoFijo<25>& t) { a.Texto(t); });
  if constexpr (A::kLee) {
    if (a.Fallo()) return;
    l.Nombres.Crear(n + 1);
    l.NombresCortos.Crear(n + 1);
    for (int i = 0; i <= n; ++i) {
      if (nombres25[i].NuncaAsignado()) continue;
      l.Nombres[i].Asignar(nombres25[i].Texto());
      l.NombresCortos[i].Asignar(NombreCorto(nombres25[i].Texto()));
    }
  }
}

// The fixture grid: slot dimension first, then rounds; the round varies fastest.
template <class A>
void PartidosV(A& a, Liga& l, int n, int version) {
  const int32_t slots = n / 2 + 1, rondas = 2 * n - 1;
  if constexpr (A::kLee) {
    int16_t dims = 0;
    int32_t cuentaSlots = 0, baseSlots = 0, cuentaRondas = 0, baseRondas = 0;
    a.Num(dims);
    a.Num(cuentaSlots);
    a.Num(baseSlots);
    a.Num(cuentaRondas);
    a.Num(baseRondas);
    if (a.Fallo() || dims != 2 || cuentaSlots != slots || cuentaRondas != rondas ||
        baseSlots != 0 || baseRondas != 0 ||
        static_cast<std::size_t>(slots) * rondas * kMinPartido > a.Restante())
      return a.Fallar();
    l.Partidos.assign(rondas, std::vector<Partido>(slots));
  } else {
    a.Num(int16_t{2});
    a.Num(slots);
    a.Num(int32_t{0});
    a.Num(rondas);
    a.Num(int32_t{0});
  }
  for (int s = 0; s < slots; ++s)
    for (int r = 0; r < rondas; ++r) {
      PartidoV(a, l.Partidos[r][s], version);
      if (a.Fallo()) return;
    }
}

template <class A>
void EquiposV(A& a, Liga& l, int n, int version) {
  const Regla regla{.exacto = n + 1, .minElemento = kMinEquipo};
  if (!Descriptor(a, l.Equipos, regla)) return;
  // Versions before 8 end with the real teams; their spare record is never read.
  std::size_t cuantos = version >= 8 ? l.Equipos.elementos.size() : static_cast<std::size_t>(n);
  if constexpr (!A::kLee) cuantos = l.Equipos.elementos.size();
  for (std::size_t t = 0; t < cuantos && !a.Fallo(); ++t) EquipoV(a, l.Equipos[t], version);
}

// The teams a real match names must exist; a file that says otherwise is damaged.
}  // namespace

bool EquiposDePartidosValidos(const Liga& l, int n) {
  for (int r = 0; r < JornadasDe(n); ++r)
    for (int s = 0; s < n / 2; ++s) {
      const Partido& p = l.Partidos[r][s];
      if (p.Equipos[0] >= n || p.Equipos[1] >= n) return false;
    }
  return true;
}

namespace {

template <class A>
void LigaV(A& a, Liga& l, uint8_t& numEquipos, int version) {
  a.Num(numEquipos);
  const int n = numEquipos;
  if constexpr (A::kLee)
    if (!NumEquiposValido(n)) return a.Fallar();
  Ajustes(a, l, version);
  NombresV(a, l, n, version);
  if (!a.Fallo()) PartidosV(a, l, n, version);
  if (!a.Fallo()) EquiposV(a, l, n, version);
  if (a.Fallo()) return;
  if (version >= 8) {
    ListaCompleta(a, l.Arbitros, Regla{.maximo = kMaxArbitros + 1, .minElemento = kTamArbitro},
                  [](A& a, Arbitro& r) { ArbitroV(a, r); });
  } else if constexpr (A::kLee) {
    l.Arbitros.Crear(1);
  }
}

}  // namespace

std::optional<LigaLeida> LeerFicheroLiga(std::span<const uint8_t> datos) {
  Lector lector(datos);
  LigaLeida r;
  uint8_t versionByte = 0;
  lector.Num(versionByte);
  const int version = (versionByte >= 4 && versionByte <= 8) ? versionByte : kVersionActual;
  AjustesLigaNueva(r.liga);
  LigaV(lector, r.liga, r.NumEquipos, version);
  if (lector.Fallo() || !EquiposDePartidosValidos(r.liga, r.NumEquipos)) return std::nullopt;
  // A converted file is version 9 from now on; any other byte is kept as read.
  r.VersionFichero = version == versionByte ? kVersionActual : versionByte;
  return r;
}

namespace {

// One record from the front of `datos`; the bytes it took, or nothing when the record is damaged.
template <class R, class F>
std::optional<std::size_t> LeerRegistro(std::span<const uint8_t> datos, R& registro, F layout) {
  Lector lector(datos);
  R leido{};
  layout(lector, leido);
  if (lector.Fallo()) return std::nullopt;
  registro = std::move(leido);
  return lector.Leidos();
}

}  // namespace

void AnadirEquipo(std::vector<uint8_t>& salida, const Equipo& equipo) {
  Escritor escritor;
  EquipoV(escritor, const_cast<Equipo&>(equipo), kVersionActual);
  salida.insert(salida.end(), escritor.salida.begin(), escritor.salida.end());
}

void AnadirJugador(std::vector<uint8_t>& salida, const Jugador& jugador) {
  Escritor escritor;
  JugadorV(escritor, const_cast<Jugador&>(jugador), kVersionActual);
  salida.insert(salida.end(), escritor.salida.begin(), escritor.salida.end());
}

std::optional<std::size_t> LeerEquipo(std::span<const uint8_t> datos, Equipo& equipo) {
  return LeerRegistro(datos, equipo, [](Lector& a, Equipo& e) { EquipoV(a, e, kVersionActual); });
}

std::optional<std::size_t> LeerJugador(std::span<const uint8_t> datos, Jugador& jugador) {
  return LeerRegistro(datos, jugador,
                      [](Lector& a, Jugador& j) { JugadorV(a, j, kVersionActual); });
}

std::vector<uint8_t> EscribirFicheroLiga(const Liga& liga, uint8_t numEquipos, uint8_t version) {
  // The writer only reads the model; the shared layout description takes it by reference.
  // A first pass measures the file: a vector that doubled its way up to half a megabyte came
  // back to the system on every save and cost more in fresh pages than the writing itself.
  Escritor medida(true);
  medida.Num(version);
  LigaV(medida, const_cast<Liga&>(liga), numEquipos, kVersionActual);
  Escritor escritor;
  escritor.salida.reserve(medida.Cuenta());
  escritor.Num(version);
  LigaV(escritor, const_cast<Liga&>(liga), numEquipos, kVersionActual);
  return std::move(escritor.salida);
}

}  // namespace tornelo
