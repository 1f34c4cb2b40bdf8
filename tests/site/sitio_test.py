#!/usr/bin/env python3
"""The season site as a reader gets it: tornelo-cli site on the demo league and on a league
with hostile team names; every page through tidy; every internal link and picture found; the
real browser at 375 and 1280 px wide with no console error and no sideways scroll.

  sitio_test.py BUILD [CAPTURAS]   CAPTURAS: folder for the browser's pictures (make shots)
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador  # noqa: E402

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


def main():
    build = os.path.abspath(sys.argv[1])
    capturas = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if capturas:
        os.makedirs(capturas, exist_ok=True)
    if not shutil.which("tidy"):
        raise SystemExit("falta tidy (scripts/install-deps)")
    tmp = tempfile.mkdtemp(prefix="tornelo-sitio-")
    try:
        demo, sitio = os.path.join(tmp, "demo.mpw"), os.path.join(tmp, "sitio")
        cli(build, "demo", demo)
        cli(build, "site", demo, "--out", sitio)
        comprobar_tidy(sitio)
        comprobar_enlaces(sitio)
        with open(os.path.join(sitio, "index.html"), encoding="utf-8") as f:
            portada = f.read()
        ultima = [l for l in portada.split('"') if l.startswith("jornada-")]
        jornada = ultima[0].split("#")[0] if ultima else "jornada-01.html"
        comprobar_navegador(sitio, ["index.html", jornada, "equipo-01.html"], capturas, "sitio-")

        # Team names that are markup come out as text, on every page.
        hostil, sitio_h = os.path.join(tmp, "hostil.mpw"), os.path.join(tmp, "hostil")
        cli(build, "new", hostil, "--teams", 'A<script>x</script>,B&"C",Tres,Cuatro')
        cli(build, "site", hostil, "--out", sitio_h)
        comprobar_tidy(sitio_h)
        comprobar_enlaces(sitio_h)
        for pagina in os.listdir(sitio_h):
            if pagina.endswith(".html"):
                texto = open(os.path.join(sitio_h, pagina), encoding="utf-8").read()
                if "<script" in texto or 'B&"C' in texto:
                    fallo(f"{pagina}: un nombre de equipo entra como marcado")
        portada = open(os.path.join(sitio_h, "equipos.html"), encoding="utf-8").read()
        if "A&lt;script&gt;x&lt;/script&gt;" not in portada or "B&amp;&quot;C" not in portada:
            fallo("los nombres escapados no están en la lista de equipos")
        comprobar_navegador(sitio_h, ["index.html", "equipo-01.html"], None, "")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if fallos:
        raise SystemExit(f"{len(fallos)} fallos")
    print("sitio correcto")


if __name__ == "__main__":
    main()
