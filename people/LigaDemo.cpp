#include "people/LigaDemo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "league/Calendario.h"
#include "league/Texto.h"
#include "people/Contraste.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

// Draws from the generator without library distributions (their results vary by library).
class Azar {
 public:
  explicit Azar(std::mt19937& g) : g_(g) {}
  // An integer from `desde` to `hasta`, both included.
  int Entre(int desde, int hasta) {
    return desde + static_cast<int>(g_() % static_cast<uint32_t>(hasta - desde + 1));
  }
  // True `porCien` times in a hundred.
  bool Probable(int porCien) { return Entre(1, 100) <= porCien; }
  double Uniforme() { return g_() / 4294967296.0; }
  template <class T>
  const T& Uno(const std::vector<T>& v) {
    return v[Entre(0, static_cast<int>(v.size()) - 1)];
  }
  template <class T>
  void Barajar(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Entre(0, i)]);
  }
  // A goal count with mean `media` (Poisson), at most `tope`.
  int Goles(double media, int tope) {
    const double u = Uniforme();
    double p = std::exp(-media), acumulado = p;
    int k = 0;
    while (u > acumulado && k < tope) {
      ++k;
      p *= media / k;
      acumulado += p;
    }
    return k;
  }

 private:
  std::mt19937& g_;
};

template <std::size_t N>
void Poner(TextoFijo<N>& campo, std::string_view utf8) {
  campo.Asignar(Cp1252DesdeUtf8(utf8));
}

struct Club {
  std::string_view nombre, corto, ciudad, estadio;
};

// Invented clubs of invented towns.
const std::vector<Club> kClubes = {
    {"Real Club Deportivo Valdemora", "VALDEMORA", "Valdemora", "Estadio de La Vega"},
    {"Atlético Castrobel", "AT. CASTROBEL", "Castrobel", "Los Almendros"},
    {"Sierramar Club de Fútbol", "SIERRAMAR", "Sierramar", "Municipal del Faro"},
    {"Unión Deportiva Villaluz", "UD VILLALUZ", "Villaluz", "Nuevo Olivar"},
    {"Peñaverde Balompié", "PEÑAVERDE", "Peñaverde", "Las Canteras Verdes"},
    {"Sporting Robledal", "SP. ROBLEDAL", "Robledal del Monte", "El Encinar"},
    {"Club Deportivo Aguafría", "AGUAFRÍA", "Aguafría", "Los Manantiales"},
    {"Racing Campoalto", "RACING CAMPOALTO", "Campoalto", "Campo de La Meseta"},
    {"Navaclara Fútbol Club", "NAVACLARA", "Navaclara", "Ciudad de Navaclara"},
    {"Deportivo Fuenteoro", "DEP. FUENTEORO", "Fuenteoro", "El Manantial de Oro"},
    {"Club Atlético Altozano", "AT. ALTOZANO", "Altozano de la Sierra", "Estadio del Mirador"},
    {"Real Unión Montescuro", "R.U. MONTESCURO", "Montescuro", "Campo de San Telmo"},
    {"Gimnástica Riberaluz", "GIMN. RIBERALUZ", "Riberaluz", "La Ribera"},
    {"Club Deportivo Torremiel", "CD TORREMIEL", "Torremiel", "Las Colmenas"},
    {"Arenales del Cierzo Club de Fútbol", "ARENALES", "Arenales del Cierzo", "Campo del Cierzo"},
    {"Unión Balompédica Salinera", "UB SALINERA", "Salinas de Poniente", "Las Salinas"},
    {"Club Deportivo Vallehondo", "CD VALLEHONDO", "Vallehondo", "El Hondo"},
    {"Calablanca Club de Fútbol", "CALABLANCA", "Calablanca", "El Acantilado"},
    {"Real Sociedad Deportiva Puerto Estrella", "PUERTO ESTRELLA", "Puerto Estrella", "La Dársena"},
    {"Club Polideportivo Serranía", "CP SERRANÍA", "Serranía de Albar", "Los Pinos Altos"},
};

const std::vector<std::string> kNombres = {
    "Alberto", "Álvaro", "Andrés",  "Antonio", "Borja",   "Carlos",   "César",   "Daniel",
    "David",   "Diego",  "Eduardo", "Emilio",  "Enrique", "Fernando", "Gonzalo", "Guillermo",
    "Héctor",  "Hugo",   "Ignacio", "Iván",    "Javier",  "Jesús",    "Jorge",   "José",
    "Juan",    "Luis",   "Manuel",  "Marcos",  "Mario",   "Miguel",   "Nicolás", "Óscar",
    "Pablo",   "Pedro",  "Rafael",  "Ramón",   "Raúl",    "Rubén",    "Sergio",  "Víctor"};
const std::vector<std::string> kApellidos = {
    "Abad",    "Aguilar",  "Alonso",  "Arranz",  "Bermejo", "Blanco",    "Cabrera",  "Calvo",
    "Campos",  "Carrasco", "Castro",  "Cuesta",  "Delgado", "Domínguez", "Escudero", "Fuentes",
    "Gallego", "García",   "Gil",     "Herrero", "Ibáñez",  "Iglesias",  "Lozano",   "Marín",
    "Méndez",  "Molina",   "Montero", "Morales", "Navarro", "Nieto",     "Ortega",   "Pardo",
    "Pastor",  "Peña",     "Prieto",  "Ramos",   "Rey",     "Ríos",      "Rubio",    "Salas",
    "Sanz",    "Serrano",  "Soler",   "Soto",    "Toledo",  "Valero",    "Vargas",   "Vidal"};
// Players from the rest of Europe and from further away, first and last names.
const std::vector<std::string> kNombresComunitarios = {
    "Tiago", "Luca", "Jonas", "Pierre", "Mattia", "Niels", "Rui", "Karel", "Antoine", "Piotr"};
const std::vector<std::string> kApellidosComunitarios = {
    "Ferreira",  "Bianchi", "Lindqvist", "Moreau",   "De Smet",
    "Kowalczyk", "Novak",   "Keller",    "Rossetti", "Janssen"};
const std::vector<std::string> kNombresExtra = {"Matías",  "Thiago",   "Kwame",  "Yusuf",
                                                "Emerson", "Facundo",  "Wilmer", "Moussa",
                                                "Brayan",  "Ikechukwu"};
const std::vector<std::string> kApellidosExtra = {"Acosta",  "Benítez",  "Mensah", "Traoré",
                                                  "Cardoso", "Villalba", "Okafor", "Quintero",
                                                  "Sarr",    "Da Silva"};

const std::vector<std::string> kNotasPartido = {
    "Partido disputado bajo una lluvia intensa.", "Minuto de silencio antes del comienzo.",
    "Lleno en las gradas.", "El césped estaba en mal estado.", "Retraso de quince minutos."};

// A full name that fits the 25 characters of the record.
std::string NombreCompleto(Azar& a, const std::vector<std::string>& nombres,
                           const std::vector<std::string>& apellidos, bool dosApellidos) {
  std::string nombre = a.Uno(nombres) + " " + a.Uno(apellidos);
  if (dosApellidos) {
    const std::string largo = nombre + " " + a.Uno(apellidos);
    if (Cp1252DesdeUtf8(largo).size() <= 25) nombre = largo;
  }
  return nombre;
}

// Positions of a 22-player squad: three goalkeepers, every outfield position once, and a spare
// centre-back and central midfielder.
std::vector<int> DemarcacionesPlantilla() {
  std::vector<int> d = {0, 0, 0};
  for (int p = 1; p < kDemarcaciones; ++p) d.push_back(p);
  d.push_back(4);
  d.push_back(9);
  std::stable_sort(d.begin(), d.end(), [](int x, int y) { return GrupoDe(x) < GrupoDe(y); });
  return d;
}

// Every nationality class at least once, most players home-grown.
std::vector<int> NacionalidadesPlantilla(Azar& a, int jugadores) {
  std::vector<int> n = {0, 2, 3, 3, 4, 4};
  while (static_cast<int>(n.size()) < jugadores) n.push_back(1);
  a.Barajar(n);
  return n;
}

std::string NombreSegunNacionalidad(Azar& a, int nacionalidad) {
  switch (nacionalidad) {
    case 3:
      return NombreCompleto(a, kNombresComunitarios, kApellidosComunitarios, false);
    case 2:
    case 4:
      return NombreCompleto(a, kNombresExtra, kApellidosExtra, nacionalidad == 2);
    default:
      return NombreCompleto(a, kNombres, kApellidos, true);
  }
}

// The football name: the first surname, or now and then the first name.
std::string ApodoDe(Azar& a, const std::string& nombre) {
  const std::size_t blanco = nombre.find(' ');
  std::string apodo = nombre.substr(0, blanco);
  if (!a.Probable(25)) {
    const std::size_t fin = nombre.find(' ', blanco + 1);
    apodo =
        nombre.substr(blanco + 1, fin == std::string::npos ? std::string::npos : fin - blanco - 1);
  }
  return MayusculasCp1252(Cp1252DesdeUtf8(apodo));
}

bool ApodoUsado(const Equipo& e, const std::string& apodo) {
  for (int i = 0; i < e.Plantilla.Entradas(); ++i)
    if (e.Plantilla[i].Apodo.Texto() == apodo) return true;
  return false;
}

// Two players of a squad never share a football name: the full name tells them apart.
std::string ApodoLibre(Azar& a, const Equipo& e, const std::string& nombre) {
  const std::string apodo = ApodoDe(a, nombre);
  if (!ApodoUsado(e, apodo)) return apodo;
  return NombreCorto(Cp1252DesdeUtf8(nombre));
}

Jugador CrearJugador(Azar& a, const Equipo& e, int dorsal, int demarcacion, int nacionalidad) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  const std::string nombre = NombreSegunNacionalidad(a, nacionalidad);
  Poner(j.Nombre, nombre);
  j.Apodo.Asignar(ApodoLibre(a, e, nombre));
  j.Nacimiento = static_cast<int16_t>(a.Entre(1988, 2006));
  j.Demarcacion = static_cast<uint8_t>(demarcacion);
  Poner(j.Foto, "");
  j.Contrastado = kVerdadero;
  j.Nacionalidad = static_cast<uint8_t>(nacionalidad);
  j.FinContrato = static_cast<int16_t>(a.Entre(2025, 2029));
  j.Clausula = a.Probable(60) ? 1000000 * a.Entre(1, 60) : 0;
  j.Altura =
      static_cast<uint8_t>(demarcacion == kPosicionPortero ? a.Entre(182, 198) : a.Entre(166, 192));
  j.Ficha = static_cast<int16_t>(a.Probable(70) ? 10 * a.Entre(5, 250) : 0);
  return j;
}

// Shirt numbers: 1, 13 and 25 for the goalkeepers, the others from 2 upwards in squad order.
void CrearPlantilla(Azar& a, Equipo& equipo) {
  const std::vector<int> demarcaciones = DemarcacionesPlantilla();
  const int jugadores = static_cast<int>(demarcaciones.size());
  const std::vector<int> naciones = NacionalidadesPlantilla(a, jugadores);
  const int dorsalesPortero[] = {1, 13, 25};
  int porteros = 0, siguiente = 2;
  equipo.Plantilla.Crear(1);
  for (int i = 0; i < jugadores; ++i) {
    int dorsal;
    if (demarcaciones[i] == kPosicionPortero) {
      dorsal = dorsalesPortero[porteros++];
    } else {
      if (siguiente == 13) ++siguiente;
      dorsal = siguiente++;
    }
    equipo.Plantilla.Agregar(CrearJugador(a, equipo, dorsal, demarcaciones[i], naciones[i]));
  }
}

void CrearDatosClub(Azar& a, Equipo& e, const Club& club) {
  Poner(e.Presidente, NombreCompleto(a, kNombres, kApellidos, true));
  Poner(e.Entrenador, NombreCompleto(a, kNombres, kApellidos, true));
  Poner(e.Estadio, club.estadio);
  Poner(e.Ciudad, club.ciudad);
  e.AnioFundacion = static_cast<int16_t>(a.Entre(1898, 1968));
  e.Aforo = 500 * a.Entre(16, 124);
  e.Socios = e.Aforo / 100 * a.Entre(35, 90);
  Poner(e.Memo, std::string(club.nombre) + ", fundado en " + std::to_string(e.AnioFundacion) +
                    ", juega en " + std::string(club.estadio) + " (" + std::string(club.ciudad) +
                    ").");
  CrearPlantilla(a, e);
}

// What one side fields in a match.
struct Once {
  std::vector<int> titulares;  // squad positions, goalkeeper first
  std::vector<int> suplentes;
};

// The strongest players of a group, with some rotation from match to match.
std::vector<int> Elegir(Azar& a, std::vector<std::pair<int, int>> candidatos, int cuantos) {
  for (auto& [puntos, pos] : candidatos) puntos += a.Entre(0, 40);
  std::stable_sort(candidatos.begin(), candidatos.end(), std::greater<>());
  std::vector<int> elegidos;
  for (int i = 0; i < cuantos && i < static_cast<int>(candidatos.size()); ++i)
    elegidos.push_back(candidatos[i].second);
  return elegidos;
}

Once ElegirOnce(Azar& a, const Equipo& e, const std::vector<int>& nivel) {
  std::vector<std::pair<int, int>> grupos[4];
  std::vector<int> porteros;
  for (int i = 0; i < e.Plantilla.Entradas(); ++i) {
    const GrupoDemarcacion g = GrupoDe(e.Plantilla[i].Demarcacion);
    if (g == GrupoDemarcacion::Portero) porteros.push_back(i);
    grupos[static_cast<int>(g)].push_back({nivel[i], i});
  }
  Once once;
  const int titular = a.Probable(85) ? porteros[0] : porteros[1];
  once.titulares.push_back(titular);
  const bool tresPuntas = a.Probable(40);
  const int lineas[] = {4, tresPuntas ? 3 : 4, tresPuntas ? 3 : 2};
  std::vector<std::pair<int, int>> banquillo;
  for (int g = 1; g < 4; ++g) {
    const std::vector<int> elegidos = Elegir(a, grupos[g], lineas[g - 1]);
    once.titulares.insert(once.titulares.end(), elegidos.begin(), elegidos.end());
    for (auto [n, pos] : grupos[g])
      if (std::find(elegidos.begin(), elegidos.end(), pos) == elegidos.end())
        banquillo.push_back({n, pos});
  }
  const int cambios = a.Probable(60) ? 3 : a.Probable(60) ? 2 : a.Probable(70) ? 1 : 0;
  once.suplentes = Elegir(a, banquillo, cambios);
  // Now and then the goalkeeper is replaced: two goalkeepers share the goals against.
  if (cambios > 0 && a.Probable(5))
    once.suplentes.back() = titular == porteros[0] ? porteros[1] : porteros[0];
  return once;
}

uint8_t TarjetaAlAzar(Azar& a) {
  const int t = a.Entre(1, 1000);
  if (t <= 3) return kDobleAmarilla;
  if (t <= 5) return kRoja;
  if (t <= 6) return kAmarillaYRoja;
  if (t <= 160) return kAmarilla;
  return kSinTarjeta;
}

void AlinearLado(Azar& a, const Equipo& e, const Once& once, LineaAlineacion& linea) {
  int k = 0;
  for (int pos : once.titulares) linea[k++].Dorsal = e.Plantilla[pos].Dorsal;
  k = kTitulares;
  for (int pos : once.suplentes) linea[k++].Dorsal = e.Plantilla[pos].Dorsal;
  for (auto& entrada : linea)
    if (entrada.Dorsal != 0) entrada.Tarjeta = TarjetaAlAzar(a);
}

// How likely a player is to score, by position group; goalkeepers never do here.
int PesoGoleador(GrupoDemarcacion g, bool titular) {
  const int peso[] = {0, 1, 3, 6};
  return peso[static_cast<int>(g)] * (titular ? 2 : 1);
}

// Entry of side `lado` that scores the next goal.
int ElegirGoleador(Azar& a, const Liga& l, const Partido& p, int lado) {
  std::vector<int> bolsa;
  for (int k = 0; k < kEntradasUsadas; ++k) {
    const EntradaAlineacion& e = p.Alineacion[lado][k];
    if (e.Dorsal == 0) continue;
    const Jugador& j =
        l.Equipos[p.Equipos[lado]].Plantilla[BuscarJugador(l, p.Equipos[lado], e.Dorsal)];
    for (int n = 0; n < PesoGoleador(GrupoDe(j.Demarcacion), EsTitular(k)); ++n) bolsa.push_back(k);
  }
  return a.Uno(bolsa);
}

// Credits every goal of side `lado`: to one of its players, or once in a while to an outfield
// player of the other side as an own goal.
void RepartirGoles(Azar& a, const Liga& l, Partido& p, int lado) {
  for (int gol = 0; gol < p.Goles[lado]; ++gol) {
    if (a.Probable(5)) {
      const int otro = 1 - lado;
      const int k = ElegirGoleador(a, l, p, otro);
      p.Alineacion[otro][k].Marca =
          static_cast<int16_t>(p.Alineacion[otro][k].Marca + kMarcaPropia);
    } else {
      const int k = ElegirGoleador(a, l, p, lado);
      p.Alineacion[lado][k].Marca =
          static_cast<int16_t>(p.Alineacion[lado][k].Marca + UnGol(false));
    }
  }
}

// Dates: matches on Sunday, the first three of each round on Saturday.
double FechaPartido(int jornada, int slot) {
  return FechaLiga(2024, 8, 18) + 7 * jornada - (slot < 3 ? 1 : 0);
}

void JugarPartido(Azar& a, Liga& l, int jornada, int slot, const std::vector<double>& fuerza,
                  const std::vector<std::vector<int>>& nivel) {
  Partido& p = l.Partidos[jornada][slot];
  const int local = p.Equipos[0], visitante = p.Equipos[1];
  const Partido antes = p;
  p.Jugado = kVerdadero;
  p.Goles[0] = static_cast<uint8_t>(a.Goles(1.5 * fuerza[local] / fuerza[visitante], 7));
  p.Goles[1] = static_cast<uint8_t>(a.Goles(1.05 * fuerza[visitante] / fuerza[local], 7));
  for (int lado = 0; lado < 2; ++lado) {
    const int t = p.Equipos[lado];
    AlinearLado(a, l.Equipos[t], ElegirOnce(a, l.Equipos[t], nivel[t]), p.Alineacion[lado]);
  }
  for (int lado = 0; lado < 2; ++lado) RepartirGoles(a, l, p, lado);
  for (int lado = 0; lado < 2; ++lado)
    RepartirGolesEncajados(l, p, lado, a.Entre(0, p.Goles[1 - lado]));
  p.Fecha = FechaPartido(jornada, slot);
  p.Asistencia = l.Equipos[local].Aforo / 100 * a.Entre(45, 98);
  p.Arbitro = static_cast<int16_t>(a.Entre(0, l.Arbitros.Entradas() - 1));
  if (a.Probable(8)) p.Notas = Cp1252DesdeUtf8(a.Uno(kNotasPartido));
  // As the match sheet's acceptance does, from the unplayed match to the played one.
  ActualizarContrastados(l, antes, p);
}

void CrearArbitros(Azar& a, Liga& l) {
  for (int codigo = 0; codigo < 10; ++codigo) {
    Arbitro arbitro;
    arbitro.Nombre.Asignar(std::string(1, static_cast<char>(codigo)) +
                           Cp1252DesdeUtf8(NombreCompleto(a, kNombres, kApellidos, true)));
    arbitro.Reservado1.Asignar("");
    arbitro.Reservado2.Asignar("");
    l.Arbitros.Agregar(arbitro);
  }
}

void ActivarZonas(Liga& l) {
  l.ZonaCopaEuropa = l.ZonaUEFA = l.ZonaPromocion = l.ZonaDescenso = kVerdadero;
  l.CopaEuropaDesde = 1, l.CopaEuropaHasta = 4;
  l.UEFADesde = 5, l.UEFAHasta = 7;
  l.PromocionDesde = 17, l.PromocionHasta = 17;
  l.DescensoDesde = 18, l.DescensoHasta = 20;
  l.MostrarZonas = kVerdadero;
}

// Last season's places: the strongest clubs play in Europe this year.
void AsignarClasificados(Liga& l, const std::vector<double>& fuerza) {
  std::vector<int> orden(kEquiposDemo);
  for (int t = 0; t < kEquiposDemo; ++t) orden[t] = t;
  std::stable_sort(orden.begin(), orden.end(), [&](int x, int y) { return fuerza[x] > fuerza[y]; });
  const uint8_t plazas[] = {1, 1, 2, 2, 3, 4};
  for (int i = 0; i < 6; ++i) l.Equipos[orden[i]].Clasificado = plazas[i];
}

}  // namespace

double FechaLiga(int anio, int mes, int dia) {
  // Days from civil (proleptic Gregorian), then shifted to the league's epoch.
  anio -= mes <= 2;
  const int era = (anio >= 0 ? anio : anio - 399) / 400;
  const int yoe = anio - era * 400;
  const int doy = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int desde1970 = era * 146097 + doe - 719468;
  return desde1970 + 25569.0;
}

Liga CrearLigaDemo(std::mt19937& g) {
  Azar a(g);
  std::vector<std::string> nombres;
  for (const Club& c : kClubes) nombres.push_back(Cp1252DesdeUtf8(c.nombre));
  Liga l = CrearLigaNueva(nombres);
  std::vector<double> fuerza(kEquiposDemo);
  std::vector<std::vector<int>> nivel(kEquiposDemo);
  for (int t = 0; t < kEquiposDemo; ++t) {
    Poner(l.NombresCortos[t], kClubes[t].corto);
    CrearDatosClub(a, l.Equipos[t], kClubes[t]);
    fuerza[t] = 0.7 + a.Entre(0, 60) / 100.0;
    for (int i = 0; i < l.Equipos[t].Plantilla.Entradas(); ++i) nivel[t].push_back(a.Entre(0, 30));
  }
  AsignarClasificados(l, fuerza);
  CrearArbitros(a, l);
  ActivarZonas(l);
  for (int r = 0; r < kJornadasJugadasDemo; ++r)
    for (int s = 0; s < kEquiposDemo / 2; ++s) JugarPartido(a, l, r, s, fuerza, nivel);
  l.JornadaGuardada = kJornadasJugadasDemo + 1;
  return l;
}

}  // namespace tornelo
