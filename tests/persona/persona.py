#!/usr/bin/env python3
"""Tornelo used as a person uses it: the real program under Xvfb, driven with xdotool.

A new league of six teams is made through "Nuevo" (number, names, file), two teams are
swapped with Shift + drag, results are entered with mouse clicks on the goal labels, a
match is locked with Ctrl + click, a team's card is opened with a double click on its name
(city and penalty points typed, a player added through its squad), the league is saved with
Ctrl+S and the program is left through "Salir". The file is then read back with
`tornelo-cli json` and `tornelo-cli standings`.

A third session runs under a real window manager (openbox): with the round statistics box
showing, the main window is minimised as from its title bar and restored, and must stay
restored with the box back beside it. A fourth, at 200 % interface size on the same 1024 x 768
screen, checks that the box leaves the main window's menus and board free, that a click on the
main window brings it in front of the box, and that the team card fits the screen.

A second session opens the demo league, enters a result on the board, double-clicks the
match's dash and fills the match sheet with the mouse: a player from the line-up chooser, his
goal with Shift + click, a yellow card, the date; "OK", Ctrl+S, and `tornelo-cli json` shows
them.

A fourth session, under openbox, never touches the mouse: with the keys alone it types the
results of a whole round of the demo, opens a match sheet and gives a player his goal, saves
with Ctrl+S and leaves through Alt+A, "Salir"; `tornelo-cli json` then shows it all.

Screenshots of each step land in the output folder (persona-NN-step.png); look at them when
the test fails. Everything started here is stopped on every path.

Usage: persona.py TORNELO TORNELO_CLI OUTPUT_FOLDER
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ESPERA = 20.0  # seconds any one window or state may take to appear

# Board geometry in twips, as the board lays itself out (board/TableroJornada.cpp).
PRIMERA_FILA, ALTO_FILA, MARGEN_INFERIOR = 360, 235, 120
ANCHO_TABLERO = 2575 + 1930
IZQ_GOL_LOCAL, IZQ_GUION, IZQ_GOL_VISITANTE = 1885, 2140, 2320
ANCHO_GOL, ANCHO_GUION = 275, 190
IZQ_LOCAL, IZQ_VISITANTE, ANCHO_NOMBRE = -30, 2575, 1930
PPP = 96  # logical dots per inch of the X server without Xft.dpi
# The status bar under the board, in pixels with the project's fonts at PPP; a few pixels off
# still lands every click inside its row.
BARRA_ESTADO = 19


class Fallo(Exception):
    pass


def px(twips):
    return round(twips * PPP / 1440)


class Escritorio:
    """An Xvfb display with Tornelo on it."""

    def __init__(self, tornelo, salida, gestor=False):
        self.tornelo = tornelo
        self.salida = salida
        self.gestor = gestor  # run openbox, a real window manager, on the display
        self.openbox = None
        self.xvfb = None
        self.programa = None
        self.env = None
        self.fotos = 0
        self.registro = None
        self.inicio = time.monotonic()

    def __enter__(self):
        leer, escribir = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[escribir], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(escribir)
        with os.fdopen(leer) as f:
            numero = f.readline().strip()
        if not numero:
            raise Fallo("Xvfb did not start")
        # A settings folder of its own: the interface size a user (or another test) chose
        # must not move what the clicks aim at.
        self.ajustes = tempfile.mkdtemp(prefix="persona-ajustes-")
        self.env = dict(os.environ, DISPLAY=":" + numero, QT_QPA_PLATFORM="xcb",
                        XDG_CONFIG_HOME=self.ajustes)
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR"):
            self.env.pop(variable, None)
        if self.gestor:
            self.openbox = subprocess.Popen(["openbox"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)  # openbox takes the display before the first window maps
        return self

    def __exit__(self, *_):
        if self.registro:
            self.registro.close()
        for proceso in (self.programa, self.openbox, self.xvfb):
            if proceso and proceso.poll() is None:
                proceso.terminate()
                try:
                    proceso.wait(5)
                except subprocess.TimeoutExpired:
                    proceso.kill()
                    proceso.wait()
        if getattr(self, "ajustes", None):
            shutil.rmtree(self.ajustes, ignore_errors=True)

    def arrancar(self, *argumentos):
        self.registro = open(os.path.join(self.salida, "persona-tornelo.log"), "w")
        self.programa = subprocess.Popen([self.tornelo, *argumentos], env=self.env,
                                         stdout=self.registro, stderr=subprocess.STDOUT)

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                           text=True, timeout=ESPERA)
        return r.stdout.strip()

    def foto(self, paso):
        self.fotos += 1
        print("%5.1f s  %s" % (time.monotonic() - self.inicio, paso), flush=True)
        ruta = os.path.join(self.salida, "persona-%02d-%s.png" % (self.fotos, paso))
        subprocess.run(["import", "-window", "root", ruta], env=self.env, timeout=ESPERA,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def vivo(self):
        if self.programa.poll() is not None:
            raise Fallo("Tornelo ended unexpectedly (exit %s)" % self.programa.returncode)

    def esperar(self, que, comprobar):
        limite = time.monotonic() + ESPERA
        while time.monotonic() < limite:
            self.vivo()
            valor = comprobar()
            if valor:
                return valor
            time.sleep(0.1)
        self.foto("fallo")
        raise Fallo("timed out waiting for " + que)

    def ventanas(self, titulo):
        salida = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % titulo)
        return salida.split()

    def ventana(self, titulo):
        """The one visible window with exactly this title, focused for the keyboard."""
        wid = self.esperar('window "%s"' % titulo, lambda: (self.ventanas(titulo) or [None])[-1])
        self.xdotool("windowfocus", wid)
        time.sleep(0.3)  # the toolkit takes the focus and activates the window
        return wid

    def cerrada(self, titulo):
        self.esperar('window "%s" to close' % titulo, lambda: not self.ventanas(titulo))

    def geometria(self, wid):
        """Where the window's content stands on the screen, and its size. (xdotool's own
        getwindowgeometry counts a window manager's title bar twice.)"""
        r = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env, capture_output=True,
                           text=True, timeout=ESPERA, check=True)
        campos = {}
        for linea in r.stdout.splitlines():
            clave, _, valor = linea.strip().partition(":")
            campos[clave] = valor.strip()
        return tuple(int(campos[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                               "Width", "Height"))

    def teclas(self, *teclas):
        self.xdotool("key", "--delay", 60, *teclas)

    def escribir(self, texto):
        self.xdotool("type", "--delay", 40, texto)

    def responder(self, titulo, tecla):
        """Answers the message box titled `titulo` with the accelerator `tecla`."""
        self.ventana(titulo)
        self.teclas(tecla)
        self.cerrada(titulo)


class Tablero:
    """Screen positions of the round board of the main window, from its twips layout."""

    def __init__(self, escritorio, wid, num_equipos):
        x, y, ancho, alto = escritorio.geometria(wid)
        self.h = num_equipos // 2
        menu = alto - px(PRIMERA_FILA + self.h * ALTO_FILA + MARGEN_INFERIOR) - BARRA_ESTADO
        if not 10 <= menu <= 60:
            raise Fallo("main window %dx%d does not hold a board of %d rows" % (ancho, alto, self.h))
        self.x0 = x + (ancho - px(ANCHO_TABLERO)) // 2
        self.y0 = y + menu
        self.menu = (x + 25, y + menu // 2)
        self.d = escritorio
        self.puntero = None

    def _centro(self, izquierda, ancho, fila):
        return (self.x0 + px(izquierda) + px(ancho) // 2,
                self.y0 + px(PRIMERA_FILA + fila * ALTO_FILA) + px(ALTO_FILA) // 2)

    def gol(self, slot, lado):
        izquierda = IZQ_GOL_LOCAL if lado == 0 else IZQ_GOL_VISITANTE
        return self._centro(izquierda, ANCHO_GOL, slot)

    def guion(self, slot):
        return self._centro(IZQ_GUION, ANCHO_GUION, slot)

    def nombre(self, indice):
        izquierda = IZQ_LOCAL if indice < self.h else IZQ_VISITANTE
        return self._centro(izquierda, ANCHO_NOMBRE, indice % self.h)

    def mover(self, punto):
        # --sync waits for the pointer to move, which it never does when it is there already.
        if punto != self.puntero:
            self.d.xdotool("mousemove", "--sync", *punto)
            self.puntero = punto

    def doble_clic(self, punto):
        self.mover(punto)
        self.d.xdotool("click", "--repeat", 2, "--delay", 80, 1)
        time.sleep(0.25)

    def clic(self, punto, boton=1, tecla=None):
        d = self.d
        self.mover(punto)
        if tecla:
            d.xdotool("keydown", tecla)
        d.xdotool("click", boton)
        if tecla:
            d.xdotool("keyup", tecla)
        time.sleep(0.25)  # keeps separate clicks from turning into double clicks

    def arrastrar(self, desde, hasta):
        d = self.d
        self.mover(desde)
        d.xdotool("keydown", "shift")
        d.xdotool("mousedown", 1)
        self.mover(hasta)
        d.xdotool("mouseup", 1)
        d.xdotool("keyup", "shift")


# Match sheet geometry in twips (people/PantPartido.cpp and people/RejillaPartido.cpp).
HOJA_IZQ_TABLA, HOJA_ARRIBA_TABLA, HOJA_ALTO_FILA = 200, 480, 240
HOJA_COLUMNAS = [450, 1800, 340, 350, 350]  # Nº, Nombre, card, goals, own goals
HOJA_IZQ_BOTONES, HOJA_ARRIBA_FECHA = 7150, 3620


class Hoja:
    """Screen positions of the match sheet's home grid and boxes."""

    def __init__(self, escritorio, wid):
        self.x, self.y, _, _ = escritorio.geometria(wid)

    def celda(self, fila, columna):
        izquierda = HOJA_IZQ_TABLA + sum(HOJA_COLUMNAS[:columna])
        borde = 1  # the grid's frame
        return (self.x + px(izquierda) + borde + px(HOJA_COLUMNAS[columna]) // 2,
                self.y + px(HOJA_ARRIBA_TABLA) + borde + fila * px(HOJA_ALTO_FILA)
                + px(HOJA_ALTO_FILA) // 2)

    def fecha(self):
        return (self.x + px(HOJA_IZQ_BOTONES) + 20, self.y + px(HOJA_ARRIBA_FECHA) + 10)


NOMBRES = ["Alcázar", "Bosque Verde", "Ciudad Norte", "Deportivo Sur", "Estrella", "Fénix"]


def crear_liga(d, ruta):
    d.ventana("Tornelo")
    d.foto("inicio")
    d.teclas("ctrl+n")
    d.ventana("Liga Nueva")
    d.teclas("6")  # the list finds its item by the typed text
    d.foto("liga-nueva")
    d.teclas("Return")
    d.responder("Aceptar equipos", "s")
    d.ventana("Nombres de los equipos")
    # Each box selects its whole text when it gets the focus, so typing replaces the name.
    # Boxes 0 to 2 hold the first half of the teams, boxes 13 to 15 the second.
    for nombre in NOMBRES:
        d.escribir(nombre)
        d.teclas("Tab")
    d.foto("nombres")
    d.teclas("space")  # the focus went round to "Aceptar"
    d.responder("Aviso", "s")
    d.ventana("Guardar como")
    d.escribir(ruta)
    d.foto("guardar-como")
    d.teclas("Return")
    d.cerrada("Guardar como")
    return d.ventana(os.path.basename(ruta))


def jugar(d, tablero, titulo):
    # Round 1 is 0-3, 1-4, 2-5. Dragging team 0 onto the away place of the second match makes
    # it 4-3, 1-0, 2-5, and the reciprocal round 6 follows.
    tablero.arrastrar(tablero.nombre(0), tablero.nombre(4))
    d.responder("Aviso", "s")
    d.foto("intercambio")
    for boton in (1, 1, 1, 1, 3):  # 0-0, then three goals, one taken back: 2
        tablero.clic(tablero.gol(0, 0), boton)
    tablero.clic(tablero.gol(0, 1))  # 2-1
    tablero.clic(tablero.gol(1, 1))  # 0-0
    tablero.clic(tablero.gol(1, 1))  # 0-1
    tablero.clic(tablero.guion(1), tecla="ctrl")  # locked: the clicks below change nothing
    tablero.clic(tablero.gol(1, 0))
    d.ventana(titulo + r"\*")
    d.foto("resultados")


def ficha_de_equipo(d, tablero):
    # After the swap the home team of the first match is "Estrella" (team 4). Its card's
    # caption carries the full name as stored, padded to 50 characters.
    tablero.doble_clic(tablero.nombre(0))
    ficha = d.ventana("Datos de Estrella *")
    d.foto("ficha-equipo")
    # The focus starts on the official name: Tab goes to the short name, then the city; four
    # more to the penalty points.
    d.teclas("Tab", "Tab")
    d.escribir("Villarriba")
    d.teclas("Tab", "Tab", "Tab", "Tab", "ctrl+a")
    d.escribir("3")
    x, y, _, alto = d.geometria(ficha)
    tablero.clic((x + 50, y + alto - 22))  # "Plantilla", the first button of the bottom row
    plantilla = d.ventana("Plantilla de Estrella *")
    x, y, _, alto = d.geometria(plantilla)
    tablero.clic((x + 138, y + alto - 20))  # "Añadir Jugador", the second button
    d.ventana("Jugador Nuevo")
    d.escribir("7")  # the shirt number has the focus
    d.teclas("Tab")
    d.escribir("Pepe Gol")
    d.foto("jugador-nuevo")
    d.teclas("Return")
    d.cerrada("Jugador Nuevo")
    d.ventana("Plantilla de Estrella *")
    d.foto("plantilla")
    d.teclas("Escape")
    d.cerrada("Plantilla de Estrella *")
    d.ventana("Datos de Estrella *")
    d.teclas("Return")  # the focus is back on the penalty points: Enter accepts the card
    d.cerrada("Datos de Estrella *")


def guardar_y_salir(d, tablero, titulo):
    d.teclas("ctrl+s")
    d.ventana(titulo)
    d.foto("guardada")
    tablero.clic(tablero.menu)
    time.sleep(0.5)
    d.foto("menu-archivo")
    d.teclas("Up", "Return")  # "Salir", the last item
    try:
        return d.programa.wait(ESPERA)
    except subprocess.TimeoutExpired:
        d.foto("fallo")
        raise Fallo('Tornelo did not end after "Salir"')


def comprobar(cli, ruta):
    r = subprocess.run([cli, "json", ruta], capture_output=True, text=True, timeout=ESPERA)
    if r.returncode != 0:
        raise Fallo("tornelo-cli json failed: " + r.stderr)
    doc = json.loads(r.stdout)
    liga = doc["Liga"]
    errores = []

    def igual(que, visto, esperado):
        if visto != esperado:
            errores.append("%s: %r, expected %r" % (que, visto, esperado))

    igual("NumEquipos", doc["NumEquipos"], 6)
    igual("Nombres", liga["Nombres"], NOMBRES)
    igual("NombresCortos", liga["NombresCortos"], [n.upper() for n in NOMBRES])
    partidos = liga["Partidos"]
    casos = [  # round, slot, teams, played, goals, referee code
        (0, 0, [4, 3], True, [2, 1], -1),
        (0, 1, [1, 0], True, [0, 1], 999),
        (0, 2, [2, 5], False, [0, 0], -1),
        (5, 0, [3, 4], False, [0, 0], -1),
        (5, 1, [0, 1], False, [0, 0], -1),
        (5, 2, [5, 2], False, [0, 0], -1),
    ]
    for ronda, slot, equipos, jugado, goles, arbitro in casos:
        p = partidos[ronda][slot]
        que = "round %d slot %d " % (ronda + 1, slot)
        igual(que + "Equipos", p["Equipos"][:2], equipos)
        igual(que + "Jugado", p["Jugado"] != 0, jugado)
        igual(que + "Goles", p["Goles"][:2], goles)
        igual(que + "Arbitro", p["Arbitro"], arbitro)
    jugados = sum(1 for ronda in partidos for p in ronda if p["Jugado"])
    igual("played matches", jugados, 2)
    estrella = liga["Equipos"][4]
    igual("Estrella Ciudad", estrella["Ciudad"], "Villarriba")
    igual("Estrella PuntosSancion", estrella["PuntosSancion"], 3)
    plantilla = [(j["Dorsal"], j["Nombre"], j["Apodo"]) for j in estrella["Plantilla"]]
    igual("Estrella Plantilla", plantilla, [(7, "Pepe Gol", "PEPE GOL")])
    # Estrella won its match 2-1: 3 points less the 3 of its sanction, marked "*" as sanctioned.
    r = subprocess.run([cli, "standings", ruta, "--format", "csv"], capture_output=True,
                       text=True, timeout=ESPERA)
    if r.returncode != 0:
        raise Fallo("tornelo-cli standings failed: " + r.stderr)
    filas = [linea.split(",") for linea in r.stdout.splitlines()[1:]]
    puntos = {fila[1]: fila[2] for fila in filas if len(fila) > 2}
    igual("standings ESTRELLA Pts.", puntos.get("ESTRELLA"), "0*")
    igual("standings DEPORTIVO SUR Pts.", puntos.get("DEPORTIVO SUR"), "0")
    if errores:
        raise Fallo("the saved league differs:\n  " + "\n  ".join(errores))


def rellenar_hoja(d, tablero):
    # Round 20 of the demo is unplayed: two clicks make its first match 1-0.
    tablero.clic(tablero.gol(0, 0))
    tablero.clic(tablero.gol(0, 0))
    tablero.mover(tablero.guion(0))
    d.xdotool("click", "--repeat", 2, "--delay", 80, 1)
    wid = d.ventana(r"Jornada 20\. Partido: .*")
    d.foto("hoja")
    hoja = Hoja(d, wid)
    tablero.mover(hoja.celda(1, 1))
    d.xdotool("click", "--repeat", 2, "--delay", 80, 1)  # the chooser opens on row 1
    time.sleep(1.0)
    d.foto("selector")
    d.teclas("Down", "Down", "Down", "Return")  # the first player after the fixed entries
    time.sleep(0.8)
    tablero.clic(hoja.celda(1, 3), tecla="shift")  # his goal
    tablero.clic(hoja.celda(1, 2))  # a yellow card
    tablero.clic(hoja.fecha())
    d.teclas("Home")
    d.escribir("010203")
    d.foto("hoja-rellena")
    d.teclas("Return")  # Enter presses "OK"
    d.cerrada(r"Jornada 20\. Partido: .*")


def comprobar_hoja(cli, ruta):
    r = subprocess.run([cli, "json", ruta], capture_output=True, text=True, timeout=ESPERA)
    if r.returncode != 0:
        raise Fallo("tornelo-cli json failed: " + r.stderr)
    p = json.loads(r.stdout)["Liga"]["Partidos"][19][0]
    entrada = p["Alineacion"][0][0]
    errores = []
    if p["Goles"][:2] != [1, 0]:
        errores.append("Goles %r" % p["Goles"])
    if entrada["Dorsal"] == 0 or entrada["Tarjeta"] != 1 or entrada["Marca"] not in (1, 43):
        errores.append("line-up entry %r" % entrada)
    if p["Fecha"] != 37653:  # 1 February 2003
        errores.append("Fecha %r" % p["Fecha"])
    if not p["ComentarioArbitral"].startswith("@"):
        errores.append("ComentarioArbitral %r" % p["ComentarioArbitral"])
    if errores:
        raise Fallo("the match sheet did not reach the file:\n  " + "\n  ".join(errores))


def sesion_partido(tornelo, cli, salida):
    """The demo league, one match sheet filled with the mouse, saved and read back."""
    carpeta = tempfile.mkdtemp(prefix="tornelo-persona-")
    ruta = os.path.join(carpeta, "demo.mpw")
    titulo = os.path.basename(ruta)
    try:
        subprocess.run([cli, "demo", ruta], check=True, capture_output=True, timeout=ESPERA)
        with Escritorio(tornelo, salida) as d:
            d.arrancar(ruta)
            wid = d.ventana(titulo)
            tablero = Tablero(d, wid, 20)
            rellenar_hoja(d, tablero)
            d.ventana(titulo + r"\*")
            codigo = guardar_y_salir(d, tablero, titulo)
            if codigo != 0:
                raise Fallo("Tornelo ended with exit code %d" % codigo)
        comprobar_hoja(cli, ruta)
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
        raise Fallo(str(e))
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)


def sesion_minimizar(tornelo, cli, salida):
    """Under openbox: minimise the main window with the statistics box showing, restore it."""
    carpeta = tempfile.mkdtemp(prefix="tornelo-persona-")
    ruta = os.path.join(carpeta, "demo.mpw")
    titulo = os.path.basename(ruta)
    try:
        subprocess.run([cli, "demo", ruta], check=True, capture_output=True, timeout=ESPERA)
        with Escritorio(tornelo, salida, gestor=True) as d:
            d.arrancar(ruta)
            wid = d.ventana(titulo)
            d.ventana(".*sticas.*")
            d.foto("caja-de-la-jornada")
            for vez in range(2):
                d.xdotool("windowminimize", "--sync", wid)
                d.esperar("the main window to minimise", lambda: wid not in d.ventanas(titulo))
                d.foto("minimizada")
                d.xdotool("windowactivate", wid)
                d.esperar("the main window to come back", lambda: wid in d.ventanas(titulo))
                time.sleep(2.0)  # a window that falls back to minimised does so at once
                d.foto("restaurada")
                if wid not in d.ventanas(titulo):
                    raise Fallo("the main window went back to minimised (restore %d)" % (vez + 1))
                d.esperar("the statistics box to come back", lambda: d.ventanas(".*sticas.*"))
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
        raise Fallo(str(e))
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)


# The results typed for round 20 of the demo, match by match (home, away).
RESULTADOS_TECLADO = [(2, 1), (0, 0), (3, 2), (1, 4), (0, 1), (5, 0), (2, 2), (1, 0), (0, 3), (4, 4)]


def visible(d, titulo):
    """Waits for the window without giving it the focus: the program must do that itself."""
    return d.esperar('window "%s"' % titulo, lambda: (d.ventanas(titulo) or [None])[-1])


def teclado_solo(d, titulo):
    # The board opens with the focus on the first match: two digits a match, Tab to the next.
    for local, visitante in RESULTADOS_TECLADO:
        d.teclas(str(local), str(visitante), "Tab")
    d.foto("teclado-jornada")
    visible(d, titulo + r"\*")
    # Back to the first match (Shift+Tab goes through the matches the other way) and its sheet.
    d.teclas(*["shift+Tab"] * len(RESULTADOS_TECLADO))
    d.teclas("Return")
    visible(d, r"Jornada 20\. Partido: .*")
    time.sleep(0.5)
    d.foto("teclado-hoja")
    # The focus starts in the home line-up on its first player row: the name column, Intro for
    # the chooser, the first player after its fixed entries.
    d.teclas("Return")
    time.sleep(1.0)
    d.foto("teclado-selector")
    d.teclas("Down", "Down", "Down", "Return")
    time.sleep(0.8)
    d.teclas("Right", "Right", "plus")  # to the goals column: his goal
    d.foto("teclado-gol")
    d.teclas("Return")  # Intro away from the names is "OK"
    d.cerrada(r"Jornada 20\. Partido: .*")
    d.teclas("ctrl+s")
    d.esperar("the league to be saved", lambda: d.ventanas(titulo))
    d.foto("teclado-guardada")
    d.teclas("alt+a")
    time.sleep(0.5)
    d.foto("teclado-menu-archivo")
    d.teclas("s")  # "Salir"
    try:
        return d.programa.wait(ESPERA)
    except subprocess.TimeoutExpired:
        d.foto("fallo")
        raise Fallo('Tornelo did not end after Alt+A, "Salir"')


def comprobar_teclado(cli, ruta):
    r = subprocess.run([cli, "json", ruta], capture_output=True, text=True, timeout=ESPERA)
    if r.returncode != 0:
        raise Fallo("tornelo-cli json failed: " + r.stderr)
    jornada = json.loads(r.stdout)["Liga"]["Partidos"][19]
    errores = []
    for slot, (local, visitante) in enumerate(RESULTADOS_TECLADO):
        p = jornada[slot]
        if not p["Jugado"] or p["Goles"][:2] != [local, visitante]:
            errores.append("match %d: Jugado %r Goles %r, expected %d-%d"
                           % (slot, p["Jugado"], p["Goles"][:2], local, visitante))
    entrada = jornada[0]["Alineacion"][0][0]
    if entrada["Dorsal"] == 0 or entrada["Marca"] not in (1, 43):
        errores.append("first match, home line-up entry: %r (a scorer expected)" % entrada)
    if errores:
        raise Fallo("the keyboard's work did not reach the file:\n  " + "\n  ".join(errores))


def sesion_teclado(tornelo, cli, salida):
    """Under openbox, keys only: a round's results, a scorer on a match sheet, save, leave."""
    carpeta = tempfile.mkdtemp(prefix="tornelo-persona-")
    ruta = os.path.join(carpeta, "demo.mpw")
    titulo = os.path.basename(ruta)
    try:
        subprocess.run([cli, "demo", ruta], check=True, capture_output=True, timeout=ESPERA)
        with Escritorio(tornelo, salida, gestor=True) as d:
            d.arrancar(ruta)
            visible(d, titulo)
            time.sleep(1.0)  # the window manager gives the new window the focus
            codigo = teclado_solo(d, titulo)
            if codigo != 0:
                raise Fallo("Tornelo ended with exit code %d" % codigo)
        comprobar_teclado(cli, ruta)
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
        raise Fallo(str(e))
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)


def pixel(d, x, y):
    """The colour of one pixel of the screen, as "#RRGGBB"."""
    r = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "txt:-"],
                       env=d.env, capture_output=True, text=True, timeout=ESPERA)
    for linea in r.stdout.splitlines():
        if "#" in linea and not linea.startswith("#"):
            return linea.split("#")[1][:6].upper()
    raise Fallo("no pixel read at %d,%d" % (x, y))


def se_cortan(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def sesion_doble_tamano(tornelo, cli, salida):
    """At 200 % on 1024 x 768 under openbox: the statistics box leaves the main window's menus and
    board free, a click on the main window brings it forward, and the team card fits the screen."""
    carpeta = tempfile.mkdtemp(prefix="tornelo-persona-")
    ruta = os.path.join(carpeta, "demo.mpw")
    titulo = os.path.basename(ruta)
    try:
        subprocess.run([cli, "demo", ruta], check=True, capture_output=True, timeout=ESPERA)
        with Escritorio(tornelo, salida, gestor=True) as d:
            # The size as a person chooses it: Opciones -> Tamaño de la interfaz -> 200 %.
            os.makedirs(os.path.join(d.ajustes, "Tornelo"), exist_ok=True)
            with open(os.path.join(d.ajustes, "Tornelo", "Tornelo.conf"), "w") as f:
                f.write("[interfaz]\ntamano=200\n")
            d.arrancar(ruta)
            wid = d.ventana(titulo)
            caja = d.ventana(".*sticas de la jornada.*")
            time.sleep(1.5)  # the box is placed again once both windows are framed
            d.foto("doble-tamano")
            principal = d.geometria(wid)
            if principal[2] < 2 * px(ANCHO_TABLERO):
                raise Fallo("main window %r is not at 200 %%" % (principal,))
            sitio = d.geometria(caja)
            if se_cortan(principal, sitio):
                raise Fallo("the statistics box %r covers the main window %r" % (sitio, principal))
            for x, y, ancho, alto in (principal, sitio):
                if x < 0 or y < 0 or x + ancho > 1024 or y + alto > 768:
                    raise Fallo("a window off the screen: %r" % ((x, y, ancho, alto),))

            # Dragged over the main window's lower right quarter by hand (a drag raises it),
            # the box goes behind the main window at a click on a part of it still in sight.
            y = principal[1] + principal[3] - 6  # the status bar
            tapado = (principal[0] + principal[2] * 3 // 4, y)
            libre = (principal[0] + principal[2] // 4, y)
            barra = pixel(d, *tapado)
            d.xdotool("windowmove", "--sync", caja, principal[0] + principal[2] // 2,
                      principal[1] + principal[3] // 2)
            d.xdotool("windowactivate", "--sync", caja)
            time.sleep(0.5)
            if pixel(d, *tapado) == barra:
                raise Fallo("the box did not move over the main window")
            d.xdotool("mousemove", "--sync", *libre)
            d.xdotool("click", 1)
            time.sleep(1.0)
            d.foto("principal-delante")
            if pixel(d, *tapado) != barra:
                raise Fallo("a click on the main window left the statistics box over it")

            # The team card of the first home team: whole on the screen.
            escala = 2
            x0 = principal[0] + (principal[2] - escala * px(ANCHO_TABLERO)) // 2
            nombre = (x0 + escala * px(IZQ_LOCAL + ANCHO_NOMBRE // 2),
                      principal[1] + principal[3] - escala * BARRA_ESTADO
                      - escala * px(10 * ALTO_FILA + MARGEN_INFERIOR) + escala * px(ALTO_FILA) // 2)
            d.xdotool("mousemove", "--sync", *nombre)
            d.xdotool("click", "--repeat", 2, "--delay", 80, 1)
            ficha = d.ventana("Datos de .*")
            time.sleep(1.0)
            d.foto("ficha-doble-tamano")
            x, y, ancho, alto = d.geometria(ficha)
            if x < 0 or y < 0 or x + ancho > 1024 or y + alto > 768:
                raise Fallo("the team card %r does not fit the screen" % ((x, y, ancho, alto),))
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
        raise Fallo(str(e))
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)


def sesion(tornelo, cli, salida):
    """One person's session in a fresh folder; raises Fallo on what went wrong."""
    for viejo in os.listdir(salida):
        if viejo.startswith("persona-") and viejo.endswith(".png"):
            os.remove(os.path.join(salida, viejo))
    carpeta = tempfile.mkdtemp(prefix="tornelo-persona-")
    ruta = os.path.join(carpeta, "persona.mpw")
    titulo = os.path.basename(ruta)
    try:
        with Escritorio(tornelo, salida) as d:
            d.arrancar()
            wid = crear_liga(d, ruta)
            d.foto("liga-creada")
            tablero = Tablero(d, wid, 6)
            jugar(d, tablero, titulo)
            ficha_de_equipo(d, tablero)
            codigo = guardar_y_salir(d, tablero, titulo)
            if codigo != 0:
                raise Fallo("Tornelo ended with exit code %d" % codigo)
        comprobar(cli, ruta)
    except subprocess.TimeoutExpired as e:
        raise Fallo(str(e))
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)


def main():
    # A test runner's timeout ends this script with SIGTERM: Xvfb and Tornelo go with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    tornelo, cli, salida = sys.argv[1:4]
    os.makedirs(salida, exist_ok=True)
    # Keys and clicks race the window system on a loaded machine; a session that fails once
    # for that reason passes the second time, while a fault of the program fails both.
    intentos = 2
    sesiones = [(sesion, "league created, played, a team edited, saved and read back"),
                (sesion_partido, "match sheet filled, saved and read back"),
                (sesion_minimizar, "main window minimised and restored under openbox"),
                (sesion_teclado, "a round, a match sheet and a save with the keyboard alone"),
                (sesion_doble_tamano, "at 200 % the box beside the main window, the team card "
                                      "on the screen")]
    for hacer, hecho in sesiones:
        for intento in range(1, intentos + 1):
            try:
                hacer(tornelo, cli, salida)
                print(hecho)
                break
            except Fallo as e:
                print("FAIL (attempt %d of %d):" % (intento, intentos), e, file=sys.stderr)
                print("screenshots in", salida, file=sys.stderr)
        else:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
