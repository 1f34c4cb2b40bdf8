#!/usr/bin/env python3
"""The season site as a reader gets it: tornelo-cli site on the demo league, on the demo league
with a round half played and a postponed match, on a real season imported in progress (no match
sheets) and on a league with hostile team names; every page through tidy; every internal link
and picture found; the calendars through Debian's python3-icalendar and our own line checks;
the JSON-LD through a JSON reader; the real browser at 375 and 1280 px wide with no console
error, no sideways scroll and no element reaching past the viewport's sides.

  sitio_test.py BUILD [CAPTURAS]   CAPTURAS: folder for the browser's pictures (make shots)
"""
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador  # noqa: E402

try:
    import icalendar
except ImportError:  # a Python of its own (pyenv) does not see Debian's packages
    sys.path.append("/usr/lib/python3/dist-packages")
    import icalendar

ANCHOS = (375, 1280)
fallos = []


def fallo(texto):
    fallos.append(texto)
    print("FALLO:", texto)


def cli(build, *args):
    r = subprocess.run([os.path.join(build, "app", "tornelo-cli"), *args],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise SystemExit(f"tornelo-cli {' '.join(args)}: {r.stderr}")
    return r.stdout


class Enlaces(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.destinos = []
        self.ids = set()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        for nombre in ("href", "src"):
            if nombre in a:
                self.destinos.append(a[nombre])


def leer(carpeta, pagina):
    p = Enlaces()
    with open(os.path.join(carpeta, pagina), encoding="utf-8") as f:
        p.feed(f.read())
    return p


def comprobar_tidy(carpeta):
    for pagina in sorted(os.listdir(carpeta)):
        if not pagina.endswith(".html"):
            continue
        r = subprocess.run(["tidy", "-q", "-e", "--show-warnings", "yes", os.path.join(carpeta, pagina)],
                           capture_output=True, text=True)
        if r.returncode >= 2:
            fallo(f"tidy {pagina}: {r.stderr.strip()}")
        elif r.stderr.strip():
            print(f"aviso de tidy en {pagina}: {r.stderr.strip()}")


def comprobar_enlaces(carpeta):
    """From index.html, every relative link reaches a file (and its #id) inside the folder."""
    pendientes, vistas = ["index.html"], set()
    paginas = {}
    while pendientes:
        pagina = pendientes.pop()
        if pagina in vistas:
            continue
        vistas.add(pagina)
        paginas[pagina] = leer(carpeta, pagina)
        for destino in paginas[pagina].destinos:
            u = urllib.parse.urlsplit(destino)
            if u.scheme or u.netloc or destino.startswith("/"):
                fallo(f"{pagina}: enlace no relativo {destino}")
                continue
            ruta = urllib.parse.unquote(u.path) or pagina
            completa = os.path.normpath(os.path.join(carpeta, ruta))
            if not completa.startswith(os.path.abspath(carpeta) + os.sep) or not os.path.isfile(completa):
                fallo(f"{pagina}: {destino} no existe")
                continue
            if ruta.endswith(".html"):
                pendientes.append(ruta)
                if u.fragment:
                    destino_p = paginas.get(ruta) or leer(carpeta, ruta)
                    if u.fragment not in destino_p.ids:
                        fallo(f"{pagina}: {destino} no tiene #{u.fragment}")
    sueltas = {p for p in os.listdir(carpeta) if p.endswith(".html")} - vistas
    if sueltas:
        fallo(f"páginas a las que nada lleva: {sorted(sueltas)}")
    return vistas


def comprobar_navegador(carpeta, paginas, capturas, prefijo):
    if not navegador.ejecutable():
        fallo("no se encuentra chromium")
        return
    with navegador.Navegador() as n:
        for pagina in paginas:
            for ancho in ANCHOS:
                captura = None
                if capturas:
                    captura = os.path.join(capturas, f"{prefijo}{pagina[:-5]}-{ancho}.png")
                v = n.abrir(os.path.join(carpeta, pagina), ancho, 800, captura)
                if v.errores:
                    fallo(f"{pagina} a {ancho} px: {v.errores}")
                if v.ancho_doc > v.ancho_vista:
                    fallo(f"{pagina} a {ancho} px se desplaza de lado: {v.ancho_doc} > {v.ancho_vista}")
                if v.fuera:
                    fallo(f"{prefijo}{pagina} a {ancho} px: elementos fuera de la vista: {v.fuera[:8]}")


def comprobar_ics(ruta, partidos):
    """A calendar a strict reader takes, with one event per match and what each event needs."""
    datos = open(ruta, "rb").read()
    nombre = os.path.basename(ruta)
    for linea in datos.split(b"\r\n")[:-1]:
        if b"\n" in linea or len(linea) > 75:
            fallo(f"{nombre}: línea mal terminada o de más de 75 octetos: {linea[:80]!r}")
    if not datos.endswith(b"\r\n"):
        fallo(f"{nombre}: no termina en CRLF")
    try:
        cal = icalendar.Calendar.from_ical(datos)
    except Exception as e:  # noqa: BLE001 - any refusal of the reader is the failure
        fallo(f"{nombre}: icalendar no lo lee: {e}")
        return {}
    eventos = {}
    for ev in cal.walk("VEVENT"):
        for campo in ("UID", "DTSTAMP", "DTSTART", "SUMMARY"):
            if campo not in ev:
                fallo(f"{nombre}: un evento sin {campo}: {ev.get('SUMMARY')}")
        ev.decoded("DTSTART")  # a date or date-time the reader understands
        uid = str(ev.get("UID"))
        if uid in eventos:
            fallo(f"{nombre}: UID repetido {uid}")
        eventos[uid] = ev
    if len(eventos) != partidos:
        fallo(f"{nombre}: {len(eventos)} eventos para {partidos} partidos")
    return eventos


def comprobar_json_ld(carpeta, pagina):
    texto = open(os.path.join(carpeta, pagina), encoding="utf-8").read()
    bloques = re.findall(r'<script type="application/ld\+json">(.*?)</script>', texto, re.S)
    if len(bloques) != 1:
        fallo(f"{pagina}: {len(bloques)} bloques JSON-LD")
        return []
    try:
        datos = json.loads(bloques[0])
    except ValueError as e:
        fallo(f"{pagina}: el JSON-LD no se lee: {e}")
        return []
    eventos = datos.get("@graph", [])
    for ev in eventos:
        if ev.get("@type") != "SportsEvent" or not ev.get("homeTeam", {}).get("name") \
                or not ev.get("awayTeam", {}).get("name") or "eventStatus" not in ev:
            fallo(f"{pagina}: SportsEvent incompleto: {ev}")
    return eventos


def seccion(texto, ident):
    """The markup of <section id="ident">, or None."""
    m = re.search(r'<section id="' + ident + r'">(.*?)</section>', texto, re.S)
    return m.group(1) if m else None


def comprobar_en_curso(carpeta, ultima, pendientes, aplazados):
    """The index says which round was played last, which of its matches are pending, which
    matches come next and which are postponed."""
    portada = open(os.path.join(carpeta, "index.html"), encoding="utf-8").read()
    s = seccion(portada, "ultima") or ""
    if f"Jornada {ultima}</a>" not in s:
        fallo(f"la última jornada jugada no es la {ultima}")
    marcados = s.count('class="partido pendiente"')
    if marcados != pendientes:
        fallo(f"{marcados} partidos pendientes, no {pendientes}")
    p = seccion(portada, "proximos") or ""
    if p.count("<li") != pendientes or f"Jornada {ultima}</a>" not in p:
        fallo(f"los próximos partidos no son los {pendientes} de la jornada {ultima}")
    a = seccion(portada, "aplazados") or ""
    if a.count('class="partido aplazado"') != len(aplazados) or \
            any(f'href="jornada-{j:02d}.html"' not in a for j in aplazados):
        fallo(f"los partidos aplazados no son los de las jornadas {aplazados}")


def jornada_de_portada(carpeta):
    portada = open(os.path.join(carpeta, "index.html"), encoding="utf-8").read()
    ultima = re.search(r'Última jornada jugada: <a href="(jornada-\d+\.html)"', portada)
    return ultima.group(1) if ultima else "jornada-01.html"


def main():
    build = os.path.abspath(sys.argv[1])
    capturas = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if capturas:
        os.makedirs(capturas, exist_ok=True)
    if not shutil.which("tidy"):
        raise SystemExit("falta tidy (scripts/install-deps)")
    borrar = os.path.join(build, "tests", "site", "borrar-resultados")
    tmp = tempfile.mkdtemp(prefix="tornelo-sitio-")
    try:
        demo, sitio = os.path.join(tmp, "demo.mpw"), os.path.join(tmp, "sitio")
        cli(build, "demo", demo)
        cli(build, "site", demo, "--out", sitio)
        comprobar_tidy(sitio)
        comprobar_enlaces(sitio)
        jornada = jornada_de_portada(sitio)
        comprobar_navegador(sitio, ["index.html", jornada, "equipo-01.html"], capturas, "sitio-")
        completa = comprobar_ics(os.path.join(sitio, "calendario.ics"), 380)
        comprobar_ics(os.path.join(sitio, "equipo-01.ics"), 38)
        for pagina in (jornada, "equipo-01.html"):
            eventos = comprobar_json_ld(sitio, pagina)
            if not any(ev.get("description", "").startswith("Resultado final: ") for ev in eventos):
                fallo(f"{pagina}: ningún partido jugado con su resultado en el JSON-LD")

        # The demo league with round 19 half played and a match of round 17 postponed.
        # Same file name in another folder: the same league to a subscriber's calendar.
        os.makedirs(os.path.join(tmp, "curso"))
        curso, sitio_c = os.path.join(tmp, "curso", "demo.mpw"), os.path.join(tmp, "sitio-curso")
        r = subprocess.run([borrar, demo, curso] + [f"19.{k}" for k in range(1, 6)] + ["17.4"],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit(f"borrar-resultados: {r.stderr}")
        cli(build, "site", curso, "--out", sitio_c)
        comprobar_tidy(sitio_c)
        comprobar_enlaces(sitio_c)
        comprobar_en_curso(sitio_c, 19, 5, [17])
        comprobar_navegador(sitio_c, ["index.html", "jornada-19.html", "equipo-01.html"],
                            capturas, "sitio-curso-")
        # The same matches keep their UIDs; the deleted results leave the summaries.
        en_curso = comprobar_ics(os.path.join(sitio_c, "calendario.ics"), 380)
        if set(en_curso) != set(completa):
            fallo("los UID del calendario cambian al borrar resultados")
        cambiados = [u for u in completa if str(completa[u]["SUMMARY"]) != str(en_curso.get(u, {}).get("SUMMARY"))]
        if len(cambiados) != 6:
            fallo(f"{len(cambiados)} títulos cambiados en el calendario, no 6")
        aplazados = [ev for ev in en_curso.values() if "(aplazado)" in str(ev["SUMMARY"])]
        if len(aplazados) != 1 or str(aplazados[0]["STATUS"]) != "TENTATIVE":
            fallo("el partido aplazado no sale como tal en el calendario")
        salida = os.path.join(tmp, "equipo.ics")
        cli(build, "calendar", curso, "--team", "1", "-o", salida)
        desde_cli = comprobar_ics(salida, 38)
        if set(desde_cli) != set(comprobar_ics(os.path.join(sitio_c, "equipo-01.ics"), 38)):
            fallo("tornelo-cli calendar no da los mismos eventos que el sitio")
        eventos = comprobar_json_ld(sitio_c, "jornada-17.html")
        if not any(ev["eventStatus"].endswith("EventPostponed") for ev in eventos):
            fallo("jornada-17.html: el aplazado no es EventPostponed en el JSON-LD")

        # A real season imported in progress: round 27 half played, a match of round 25 not
        # played; no match has a sheet.
        origen = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                              "temporadas", "2025-26-es.1.json")
        temporada = json.load(open(origen, encoding="utf-8"))
        por_jornada = {}
        for m in temporada["matches"]:
            por_jornada.setdefault(m["round"], []).append(m)
        for m in por_jornada["Matchday 27"][4:] + por_jornada["Matchday 25"][2:3]:
            m["score"] = {}
        fichero_t = os.path.join(tmp, "temporada.json")
        json.dump(temporada, open(fichero_t, "w", encoding="utf-8"), ensure_ascii=False)
        real, sitio_r = os.path.join(tmp, "real.mpw"), os.path.join(tmp, "real")
        cli(build, "import", fichero_t, real)
        cli(build, "site", real, "--out", sitio_r)
        comprobar_tidy(sitio_r)
        comprobar_enlaces(sitio_r)
        comprobar_en_curso(sitio_r, 27, 6, [25])
        for pagina in ("jornada-01.html", "jornada-25.html"):
            texto = open(os.path.join(sitio_r, pagina), encoding="utf-8").read()
            if "Ninguno" in texto or "<h3>Goles</h3>" in texto or "<h3>Tarjetas</h3>" in texto:
                fallo(f"{pagina}: goles o tarjetas de partidos sin hoja")
            if texto.count("<small>") != 10:
                fallo(f"{pagina}: no todos los partidos llevan su fecha")
        comprobar_navegador(sitio_r, ["index.html", "jornada-25.html", "equipo-01.html"],
                            capturas, "sitio-real-")
        comprobar_ics(os.path.join(sitio_r, "calendario.ics"), 380)
        comprobar_json_ld(sitio_r, "jornada-25.html")

        # Team names that are markup come out as text, on every page.
        hostil, sitio_h = os.path.join(tmp, "hostil.mpw"), os.path.join(tmp, "hostil")
        cli(build, "new", hostil, "--teams", 'A<script>x</script>,B&"C",Tres,Cuatro')
        cli(build, "site", hostil, "--out", sitio_h)
        comprobar_tidy(sitio_h)
        comprobar_enlaces(sitio_h)
        for pagina in os.listdir(sitio_h):
            if pagina.endswith(".html"):
                texto = open(os.path.join(sitio_h, pagina), encoding="utf-8").read()
                if "<script>" in texto or 'B&"C' in texto:
                    fallo(f"{pagina}: un nombre de equipo entra como marcado")
        portada = open(os.path.join(sitio_h, "equipos.html"), encoding="utf-8").read()
        if "A&lt;script&gt;x&lt;/script&gt;" not in portada or "B&amp;&quot;C" not in portada:
            fallo("los nombres escapados no están en la lista de equipos")
        nombres = {ev["homeTeam"]["name"] for ev in comprobar_json_ld(sitio_h, "equipo-01.html")}
        if "A<script>x</script>" not in nombres:
            fallo("el JSON-LD no devuelve el nombre tal cual")
        comprobar_navegador(sitio_h, ["index.html", "equipo-01.html"], None, "")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if fallos:
        raise SystemExit(f"{len(fallos)} fallos")
    print("sitio correcto")


if __name__ == "__main__":
    main()
