#!/usr/bin/python3
"""Tornelo as a screen reader sees it: the real program under Xvfb with Qt's accessibility
bridge on, read through AT-SPI (what Orca reads) on a private D-Bus session.

On the demo league the main window must expose the round board as focusable nodes with names
(each match "… : Local 2, Visitante 1" or "… : sin jugar", the round arrows "Jornada anterior"
and "Jornada siguiente"); Tab (an X key event) must move the focused node from one match to the
next; Alt+A must open the menu "Archivo".

Run inside `dbus-run-session` (the accessibility bus is started on demand by that session).

Usage: atspi.py TORNELO TORNELO_CLI OUTPUT_FOLDER
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

ESPERA = 20.0


class Fallo(Exception):
    pass


def esperar(que, comprobar, programa):
    limite = time.monotonic() + ESPERA
    while time.monotonic() < limite:
        if programa.poll() is not None:
            raise Fallo("Tornelo ended unexpectedly (exit %s)" % programa.returncode)
        valor = comprobar()
        if valor:
            return valor
        time.sleep(0.2)
    raise Fallo("timed out waiting for " + que)


def aplicacion(pid):
    escritorio = pyatspi.Registry.getDesktop(0)
    for i in range(escritorio.childCount):
        app = escritorio.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while we looked
            continue
    return None


def nodos(raiz):
    """Every node under `raiz`, depth first."""
    pila = [raiz]
    while pila:
        nodo = pila.pop()
        if nodo is None:
            continue
        yield nodo
        try:
            hijos = [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
        except Exception:
            continue
        pila.extend(reversed(hijos))


def estados(nodo):
    try:
        return nodo.getState()
    except Exception:
        return None


def enfocables(app):
    """(name, role) of the showing nodes that can take the focus."""
    vistos = []
    for nodo in nodos(app):
        e = estados(nodo)
        if e and e.contains(pyatspi.STATE_FOCUSABLE) and e.contains(pyatspi.STATE_SHOWING):
            vistos.append((nodo.name, nodo.getRoleName()))
    return vistos


def enfocado(app):
    for nodo in nodos(app):
        e = estados(nodo)
        if e and e.contains(pyatspi.STATE_FOCUSED):
            return nodo.name
    return None


def mostrado(nodo):
    e = estados(nodo)
    return bool(e and e.contains(pyatspi.STATE_SHOWING) and e.contains(pyatspi.STATE_VISIBLE))


def hijos(nodo):
    return [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]


def menu_abierto(app, titulo):
    """A menu-bar title `titulo` whose items show. Qt's bridge gives a title the role of a menu
    item holding its popup menu (where GTK gives it the role of a menu holding the items)."""
    for nodo in nodos(app):
        if (nodo.getRole() not in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)
                or nodo.name.replace("&", "") != titulo or not mostrado(nodo)):
            continue
        items = []
        for hijo in hijos(nodo):
            if hijo.getRole() == pyatspi.ROLE_POPUP_MENU:
                if mostrado(hijo):
                    items.extend(hijos(hijo))
            else:
                items.append(hijo)
        if any(item.name and mostrado(item) for item in items):
            return True
    return False


def tecla(env, *teclas):
    subprocess.run(["xdotool", "key", "--delay", "80", *teclas], env=env, check=True,
                   timeout=ESPERA)


def comprobar(tornelo, cli, salida):
    carpeta = tempfile.mkdtemp(prefix="tornelo-atspi-")
    procesos = []
    try:
        ruta = os.path.join(carpeta, "demo.mpw")
        subprocess.run([cli, "demo", ruta], check=True, capture_output=True, timeout=ESPERA)
        leer, escribir = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp"], pass_fds=[escribir], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procesos.append(xvfb)
        os.close(escribir)
        with os.fdopen(leer) as f:
            numero = f.readline().strip()
        if not numero:
            raise Fallo("Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + numero, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_CONFIG_HOME=carpeta)
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR"):
            env.pop(variable, None)
        openbox = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        procesos.append(openbox)
        time.sleep(1.0)
        registro = open(os.path.join(salida, "atspi-tornelo.log"), "w")
        programa = subprocess.Popen([tornelo, ruta], env=env, stdout=registro,
                                    stderr=subprocess.STDOUT)
        procesos.insert(0, programa)

        app = esperar("Tornelo on the accessibility bus", lambda: aplicacion(programa.pid),
                      programa)
        partidos = esperar(
            "the board's matches as focusable, named nodes",
            lambda: [n for n, _ in enfocables(app) if "Local " in n or "sin jugar" in n],
            programa)
        nombres = [n for n, _ in enfocables(app)]
        errores = []
        if len(partidos) != 10:
            errores.append("%d focusable matches, expected 10: %r" % (len(partidos), partidos))
        for flecha in ("Jornada anterior", "Jornada siguiente"):
            if flecha not in nombres:
                errores.append('no focusable node named "%s"' % flecha)
        sin_nombre = [rol for n, rol in enfocables(app) if not n.strip()]
        if sin_nombre:
            errores.append("focusable nodes without a name: %r" % sin_nombre)

        primero = esperar("the focus on a match", lambda: enfocado(app), programa)
        tecla(env, "Tab")
        segundo = esperar("the focus to move with Tab",
                          lambda: (enfocado(app) or primero) != primero and enfocado(app),
                          programa)
        if segundo not in partidos or primero not in partidos:
            errores.append("Tab moved the focus from %r to %r, not from match to match"
                           % (primero, segundo))

        tecla(env, "alt+a")
        try:
            esperar('the menu "Archivo" to open', lambda: menu_abierto(app, "Archivo"), programa)
        except Fallo as e:
            errores.append(str(e))
        tecla(env, "Escape")
        subprocess.run(["import", "-window", "root", os.path.join(salida, "atspi.png")],
                       env=env, timeout=ESPERA, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        if errores:
            raise Fallo("\n  ".join(errores))
        print("%d focusable matches; Tab: %r -> %r; Alt+A opened Archivo"
              % (len(partidos), primero, segundo))
    finally:
        for proceso in procesos:
            if proceso.poll() is None:
                proceso.terminate()
                try:
                    proceso.wait(5)
                except subprocess.TimeoutExpired:
                    proceso.kill()
                    proceso.wait()
        shutil.rmtree(carpeta, ignore_errors=True)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    tornelo, cli, salida = sys.argv[1:4]
    os.makedirs(salida, exist_ok=True)
    try:
        comprobar(tornelo, cli, salida)
    except (Fallo, subprocess.SubprocessError) as e:
        print("FAIL:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
