#!/usr/bin/env python3
"""The largest documents and settings files the programs accept, each opened
by the real program in a fresh process, from start to idle.

Every row writes one file at its count bound or byte limit (48 MiB for a
document, 16 MiB for a settings file) with the heaviest object per byte we
know of (most vertices, largest and widest arcs, longest texts in most fonts,
sizes and angles, largest pictures, longest tracks, most sections), starts the
program on it offscreen with a fresh HOME / XDG folders, and measures its
processor time (utime + stime) and peak memory (VmHWM) until it is idle: its
processor time has not grown for a second while it sleeps. A row past the
timeout is "gelé". Beside each row, the machine's baseline in the same run:
the processor time to scan the file's bytes for line ends ("base s") and to
touch fresh memory as large as the program's peak ("touch s").
Then the program is asked to end as a session does (SIGTERM: the frame closes
as "Quitter" does and writes its settings back), and its exit is measured
until the process is gone: processor time ("fin s"), peak memory of the whole
run ("fin Mo") and wall time ("fin mur").

Run everything (from the top of the worktree, after a build):
    bench/demarrage.py
Only some rows:      bench/demarrage.py --filtre 'pv5/(segments|textes)'
List the rows:       bench/demarrage.py --liste
Keep the files:      bench/demarrage.py --garder   (their folders are printed)
Other build folder:  bench/demarrage.py --bin build-asan/bin
On a real display:   bench/demarrage.py --ecran   (Xvfb 1600x1000 with openbox:
                     after the start, the view actions a user makes, each
                     timed to idle in its own row "NAME >ACTION": a zoom step,
                     zoom steps to the largest and to the smallest zoom, wheel
                     notches, scrolls (by the arrow keys, by "E" in the
                     footprint and symbol editors), the whole view; in
                     the layout editor, a layer hidden and shown again by
                     its status line button and the face switched)
The table goes to the standard output (and to --sortie FILE as tab-separated
values); BANC_DIRE=1 prints each program's error output. Target of every
row: within 1 GB and 10 s of processor time, at the start and at the exit
("HORS" marks the others).
"""
import argparse
import mmap
import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MIB = 1 << 20
TAILLE_DOCUMENT = 48 * MIB  # platform::TailleDocumentMax
TAILLE_LISTE = 16 * MIB     # platform::TailleListeMax
# The counts the readers bound (src/layout/model/ListeComposant.h,
# TyponFichier.cpp, src/schematic/model/*.h).
NOMBRE_COMPOSANT_MAX = 200000
NOMBRE_PASTILLE_MAX = 100000
NOMBRE_PLAN_MASSE_MAX = 10000
NOMBRE_SEGMENT_MAX = 1000000
NOMBRE_BORDURE_MAX = 100000
NOMBRE_TEXTE_MAX = 100000
NOMBRE_LOGO_MAX = 10000
# The computed pieces of all the ground planes together (BornesTypon.h).
NOMBRE_PIECES_PLAN_MAX = 1000000
NOMBRE_SYMBOLE_MAX = 200000
NOMBRE_BROCHE_MAX = 100000
NOMBRE_FOLIO_MAX = 250
# What the drawing of a component, footprint or symbol holds: each of its
# outlines, arcs and zones, the vertices of one polygon (a zone or a ground
# plane), and of all those of a document.
NOMBRE_DESSINS_MAX = 100000
NOMBRE_SOMMETS_POLYGONE_MAX = 100000
NOMBRE_SOMMETS_DOCUMENT_MAX = 1000000
LONGUEUR_CHAMP_MAX = 10000  # src/foundation/SectionTexte.h
# The characters of all the texts of a document together
# (src/primitives/BornesDessin.h). The schematic rows add their texts to a
# fixture of under 9,500 bytes, whose texts hold fewer characters than that;
# the symbol rows to a head whose fields and contacts' table hold 7.
NOMBRE_CARACTERES_TEXTES_MAX = 4000000
CARACTERES_SCHEMA = NOMBRE_CARACTERES_TEXTES_MAX - 9500
CARACTERES_SYMBOLE = NOMBRE_CARACTERES_TEXTES_MAX - 7

MARQUE, SEP = b"\xa4", b"\xb7"


def E(nom):
    return MARQUE + nom.encode("cp1252") + MARQUE


def C(*champs):
    return b"".join((c if isinstance(c, bytes) else str(c).encode("cp1252")) + SEP for c in champs)


def TETE_TYPON():
    return [b"<< Zoduv Plavirex >>", E("#Version"), C(5, 2), C("Varnosti Labs", "Varnosti"),
            C("V5.2 Win. 95,98,Me,XP,NT4,2000"), E("#Zoduv"), C(2032, 2032), E("#Feuille"),
            C(21000, 29700, 0, 0, 0, 0, 0, 0, "PLAVIREX", "arial", 500, 0, 0, 4, 0, 0), E("#BMPFond"),
            C("", 0, 0, 0, 0, 0)]


def TETE_COMPOSANT():
    return [b"<< Composant Plavirex >>", E("#Version"), C(5, 2), C("Varnosti Labs", "Varnosti"), C("V5.2"),
            E("#Autre"), C(1270, 1524), C(0, 4, 0, 100, "banc.cps", "banc", "T", 0, "", "", "Banc", 0),
            C("T1", 600, 1580, 1, 0, "arial", 200, 0, 0, 0, 0), C("V", 330, 1150, 1, 0, "arial", 150, 0, 0, 0, 0),
            C("", 500, 3900, 0, 0, "arial", 150, 0, 0, 0, 0), C("", 2700, 1620, 0, 0, "arial", 200, 0, 0, 0, 0)]


def TETE_SYMBOLE():
    return [b"<< Symbole Dravenel & Quobart>>", E("#Version"), C(1, 4), C("Varnosti Labs", "Varnosti"),
            C("V1.4 Win. 95,98,Me,XP,NT4,2000"), E("#Autre"), C(4000, 4000),
            C(100, "Essai", "banc", "Banc", "U", 1, 1, 0, 0, 0, 4, 0),
            C("U1", 200, 300, 1, 0, "arial", 300, 0, 0, 0, 0), C("V", 200, 600, 1, 0, "arial", 300, 0, 0, 0, 0),
            C("", 800, 5500, 1, 0, "arial", 300, 90, 0, 0, 0), C("", 1000, 7300, 1, 0, "arial", 300, 0, 0, 3, 0),
            # A symbol has eight fields.
            *[C("", 400, 1600 + 300 * k, 0, 0, "arial", 300, 0, 0, 0, 0) for k in range(4)]]


FIN_SYMBOLE = [E("#RefCroise"), C(-1, 1, -1, 0, 0, 8600, 2400, "NC", "NO", 13, 5, "arial", 200, *([0] * 15)),
               E("#Contacts"), E("#RefConstructeur"), C("", "", "", "", 0), E("#FIN")]

# Wide enough that every long object crosses the board.
LARGEUR, HAUTEUR = 160000, 110000


def ecrire_document(chemin, tete, objets, fin, limite):
    """tete, objets (an iterator of lists of lines), fin: written CR LF up to
    limite bytes; what the objects leave over goes to a section no reader
    knows, so the file is exactly at the limit. Gives the count of objects."""
    parts = []
    taille = sum(len(l) + 2 for l in tete) + sum(len(l) + 2 for l in fin)
    reserve = len(E("#Bourrage")) + 4 + 16
    n = 0
    for lignes in objets:
        t = sum(len(l) + 2 for l in lignes)
        if taille + t + reserve > limite:
            break
        parts.extend(lignes)
        taille += t
        n += 1
    reste = limite - taille - len(E("#Bourrage")) - 4
    donnees = b"\r\n".join(tete + parts + [E("#Bourrage"), b"a" * max(reste, 0)] + fin) + b"\r\n"
    with open(chemin, "wb") as f:
        f.write(donnees)
    return n


def borne(it, n):
    for k, x in enumerate(it):
        if k >= n:
            return
        yield x


def bmp_max(chemin):
    """A 24-bit BMP of 8192 x 8192 pixels (the most a picture may hold), not uniform."""
    cote = 8192
    ligne = bytes((i * 7) & 0xFF for i in range(cote * 3))
    taille = 54 + cote * cote * 3
    tete = (b"BM" + taille.to_bytes(4, "little") + b"\0\0\0\0" + (54).to_bytes(4, "little")
            + (40).to_bytes(4, "little") + cote.to_bytes(4, "little") + cote.to_bytes(4, "little")
            + (1).to_bytes(2, "little") + (24).to_bytes(2, "little") + b"\0" * 4
            + (cote * cote * 3).to_bytes(4, "little") + (2835).to_bytes(4, "little") * 2 + b"\0" * 8)
    with open(chemin, "wb") as f:
        f.write(tete)
        for y in range(cote):
            f.write(ligne[y % 3:] + ligne[:y % 3])


def cercles(r):
    """Full circles, large and wide, all over the board."""
    while True:
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), r.randrange(20000, 100000), 0, 360, 2000, 0,
                 16711680, 0, 0)]


# The largest size a reader takes (ChampDimension): 10 m.
TAILLE_MAX = 1000000


def cercles_max(r):
    """Full circles of up to 10 m across the board, as wide."""
    while True:
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), r.randrange(1, TAILLE_MAX), 0, 360,
                 r.randrange(1, TAILLE_MAX), 0, r.randrange(1 << 24), 0, 0)]


def contours_max(r):
    """Solid segments up to 10 m wide, their ends up to 10 m past the board."""
    while True:
        yield [C(r.randrange(-TAILLE_MAX, LARGEUR + TAILLE_MAX), r.randrange(-TAILLE_MAX, HAUTEUR + TAILLE_MAX),
                 r.randrange(-TAILLE_MAX, LARGEUR + TAILLE_MAX), r.randrange(-TAILLE_MAX, HAUTEUR + TAILLE_MAX),
                 r.randrange(1, TAILLE_MAX), 0, r.randrange(1 << 24), 0, 0)]


def dessins_couvrants(r):
    """Each drawing kind at its bound, in its own section: zones over the
    board, then circles and segments at the largest sizes."""
    for section, objets in (("#ZoneDessin", zones_plein(r)), ("#Contour", contours_max(r)),
                            ("#Arc", cercles_max(r))):
        for k, lignes in enumerate(borne(objets, NOMBRE_DESSINS_MAX)):
            yield ([E(section)] if k == 0 else []) + lignes


def contours(r):
    while True:
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), r.randrange(LARGEUR), r.randrange(HAUTEUR),
                 2000, r.randrange(7), 16711680, 0, 0)]


def zones_plein(r):
    """Filled zones covering the board, 4 vertices each."""
    while True:
        x, y = r.randrange(-1000, 1000), r.randrange(-1000, 1000)
        yield [C(r.randrange(1 << 24), 1, 0, 4, 0, 0, x, y, x + LARGEUR, y, x + LARGEUR, y + HAUTEUR, x,
                 y + HAUTEUR, 0)]


def zones_plein_sommets(r, n=40):
    """Filled zones covering the board, of n vertices each along its edges
    (past the few vertices of a pad's outline)."""
    cote = n // 4
    while True:
        x, y = r.randrange(-1000, 1000), r.randrange(-1000, 1000)
        pts = ([(x + LARGEUR * k // cote, y) for k in range(cote)]
               + [(x + LARGEUR, y + HAUTEUR * k // cote) for k in range(cote)]
               + [(x + LARGEUR - LARGEUR * k // cote, y + HAUTEUR) for k in range(cote)]
               + [(x, y + HAUTEUR - HAUTEUR * k // cote) for k in range(cote)])
        yield [C(r.randrange(1 << 24), 1, 0, len(pts), 0, 0, *[v for p in pts for v in p], 0)]


def points(r, octets, n=NOMBRE_SOMMETS_POLYGONE_MAX):
    pts, taille = [], 0
    while len(pts) < n:
        p = C(r.randrange(LARGEUR), r.randrange(HAUTEUR))
        if taille + len(p) > octets:
            break
        pts.append(p)
        taille += len(p)
    return pts


def zones_aleatoires(r):
    """Zones of as many random vertices (edges crossing everywhere) as a
    polygon may hold, as many as the document's vertices allow."""
    for _ in range(NOMBRE_SOMMETS_DOCUMENT_MAX // NOMBRE_SOMMETS_POLYGONE_MAX):
        pts = points(r, TAILLE_DOCUMENT)
        yield [C(0, 1, 0, len(pts), 0, 0) + b"".join(pts) + C(0)]


# The most vertices a zone kept with the drawing's other shapes may have
# (TCanvasQt::DoPoly): the heaviest zone filled in number.
SOMMETS_ZONE_LOT = 127


def zones_croisees(r):
    """Zones of SOMMETS_ZONE_LOT random vertices over the whole board, in
    random colours: their edges cross everywhere and, filled odd-even, they
    leave holes, so no zone hides the ones under it. As many as the
    document's vertices allow."""
    while True:
        pts = b"".join(C(r.randrange(-1000, LARGEUR + 1000), r.randrange(-1000, HAUTEUR + 1000))
                       for _ in range(SOMMETS_ZONE_LOT))
        yield [C(r.randrange(1 << 24), 1, 0, SOMMETS_ZONE_LOT, 0, 0) + pts + C(0)]


ZONES_CROISEES = NOMBRE_SOMMETS_DOCUMENT_MAX // SOMMETS_ZONE_LOT


def typon_plans_croises(chemin, r):
    """Ground planes of SOMMETS_ZONE_LOT random vertices each over the whole
    board, as many as the board's vertices allow."""
    def blocs():
        for k in range(ZONES_CROISEES):
            pts = b"".join(C(r.randrange(LARGEUR), r.randrange(HAUTEUR)) for _ in range(SOMMETS_ZONE_LOT))
            yield [E("#PlanMasse\xb7%d" % k), E("#PMAutre"), C(k % 2, 1, 100, 100, 1, 0, ""),
                   C(SOMMETS_ZONE_LOT, 0) + pts, E("#FIN")]
    tete = TETE_TYPON() + [E("#NombrePMasse"), C(ZONES_CROISEES)]
    return ecrire_document(chemin, tete, blocs(), [E("#FIN")], TAILLE_DOCUMENT)


def pastilles(r):
    """Pads of a large size in every shape (copper shape field 0..14)."""
    k = 0
    while True:
        forme = k % 15
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), k + 1, 0, 0, "", 0, 3, 1, 100000, 60000, forme,
                 100000, 60000, forme, 50000, 50000, 0, 0, 0, 0, 0)]
        k += 1


POLICES = ["arial", "times new roman", "courier new", "verdana", "tahoma", "georgia", "comic sans ms",
           "varnosti cao"]


def police(k):
    return POLICES[k % 8] if k % 2 else "inconnue%d" % (k % 5000)


def mot(r, n):
    return "".join(chr(r.randrange(0x41, 0x5B)) for _ in range(n))


def textes(r, varies, longueur=200):
    """Texts of 200 characters (or longueur); varies: 8 fonts and 5,000 unknown names, 4,000 sizes, any angle."""
    k = 0
    while True:
        if varies:
            p, taille, angle = police(k), 100 + (k * 37) % 4000, (k * 13) % 360
        else:
            p, taille, angle = "arial", 300, 0
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), mot(r, longueur), p, taille, angle, 0, 0, 0, 0, 2, 0,
                 0)]
        k += 1


def textes_grands(r, taille, angle, longueur=199):
    """Texts of longueur characters, all of one size and angle (degrees)."""
    while True:
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), mot(r, longueur), "arial", taille, angle, 0, 0, 0, 0, 2,
                 0, 0)]


def textes_max(longueur, par_objet=1):
    """As many objects of par_objet texts of longueur characters as the
    characters of a board's texts allow beside its sheet's title
    ("PLAVIREX"), within the count of texts."""
    return min(NOMBRE_TEXTE_MAX, (NOMBRE_CARACTERES_TEXTES_MAX - len("PLAVIREX")) // (longueur * par_objet))


def typon_champs(chemin, r, longueur=50):
    """Components whose four fields are all shown, each longueur characters in
    8 fonts and 5,000 unknown names, 4,000 sizes and any angle: as many as the
    characters of the board's texts allow."""
    n = textes_max(longueur, 4)

    def blocs():
        for k in range(n):
            x, y = r.randrange(LARGEUR), r.randrange(HAUTEUR)
            champs = [C(mot(r, longueur), x + 500 * j, y + 500 * j, 1, 0, police(4 * k + j),
                        100 + ((4 * k + j) * 37) % 4000, ((4 * k + j) * 13) % 360, 0, 0, 0) for j in range(4)]
            yield ([E("#Composant\xb7%d" % k), E("#Autre"), C(x, y),
                    C(k + 1, 0, 0, 100, "", "R", "R", 0, "", "", "", 0)] + champs + [E("#FIN")])
    tete = TETE_TYPON() + [E("#NombreComposant"), C(n)]
    return ecrire_document(chemin, tete, blocs(), [E("#FIN")], TAILLE_DOCUMENT)


def typon_composants(chemin, section, objets, par_composant, total=None):
    """Components of par_composant objects of one section each (the bound of
    one component), as many as the file holds: the objects given in blocks
    of the whole component. total bounds the objects of the board."""
    tete0 = TETE_TYPON() + [E("#NombreComposant"), C(NOMBRE_COMPOSANT_MAX)]
    taille = sum(len(l) + 2 for l in tete0) + 64
    blocs, n = [], 0
    while total is None or n < total:
        lignes = [E("#Composant\xb7%d" % len(blocs)), E(section)]
        t = sum(len(l) + 2 for l in lignes) + len(E("#FIN")) + 2
        k = 0
        while k < par_composant and (total is None or n < total):
            o = next(objets, None)
            if o is None:
                break
            u = sum(len(l) + 2 for l in o)
            if taille + t + u > TAILLE_DOCUMENT:
                break
            lignes.extend(o)
            t += u
            k += 1
            n += 1
        if k == 0:
            break
        blocs.append(lignes + [E("#FIN")])
        taille += t
    tete = TETE_TYPON() + [E("#NombreComposant"), C(len(blocs))]
    ecrire_document(chemin, tete, iter(blocs), [E("#FIN")], TAILLE_DOCUMENT)
    return n


def typon_section(chemin, section, objets, max_objets):
    return ecrire_document(chemin, TETE_TYPON() + [E(section)], borne(objets, max_objets), [E("#FIN")],
                           TAILLE_DOCUMENT)




def typon_composants_cercles(chemin, r):
    """200,000 components (the bound), each of as many large circles as its share holds."""
    par = max((TAILLE_DOCUMENT // NOMBRE_COMPOSANT_MAX - 40) // 48, 1)
    c = cercles(r)

    def blocs():
        for k in range(NOMBRE_COMPOSANT_MAX):
            yield [E("#Composant\xb7%d" % k), E("#Arc")] + [next(c)[0] for _ in range(par)] + [E("#FIN")]
    tete = TETE_TYPON() + [E("#NombreComposant"), C(NOMBRE_COMPOSANT_MAX)]
    return ecrire_document(chemin, tete, blocs(), [E("#FIN")], TAILLE_DOCUMENT)


def typon_plan(chemin, r):
    """Ground planes of as many random points as a polygon holds (the main
    one among them), as many as the board's vertices allow."""
    n = NOMBRE_SOMMETS_DOCUMENT_MAX // NOMBRE_SOMMETS_POLYGONE_MAX
    plans = [C(len(p), 0) + b"".join(p) for p in (points(r, TAILLE_DOCUMENT) for _ in range(n))]
    tete = (TETE_TYPON() + [E("#PlanMassePrincipal"), E("#PMAutre"), C(0, 1, 40, 100, 1, 0, ""), plans[0],
                            E("#FIN"), E("#NombrePMasse"), C(n - 1)])
    blocs = ([E("#PlanMasse\xb7%d" % k), E("#PMAutre"), C(1, 1, 100, 100, 1, 0, ""), plans[k + 1], E("#FIN")]
             for k in range(n - 1))
    ecrire_document(chemin, tete, blocs, [E("#FIN")], TAILLE_DOCUMENT)
    return NOMBRE_SOMMETS_DOCUMENT_MAX


def typon_plans(chemin, r):
    """10,000 ground planes (the bound), each a random polygon of its share
    of the file and of the board's vertices."""
    par = min((TAILLE_DOCUMENT // NOMBRE_PLAN_MASSE_MAX - 120) // 13,
              NOMBRE_SOMMETS_DOCUMENT_MAX // NOMBRE_PLAN_MASSE_MAX)

    def blocs():
        for k in range(NOMBRE_PLAN_MASSE_MAX):
            pts = b"".join(C(r.randrange(LARGEUR), r.randrange(HAUTEUR)) for _ in range(par))
            yield [E("#PlanMasse\xb7%d" % k), E("#PMAutre"), C(1, 1, 100, 100, 1, 0, ""), C(par, 0) + pts,
                   E("#FIN")]
    tete = TETE_TYPON() + [E("#NombrePMasse"), C(NOMBRE_PLAN_MASSE_MAX)]
    return ecrire_document(chemin, tete, blocs(), [E("#FIN")], TAILLE_DOCUMENT)


def contour_carte(n):
    """An outline of n vertices around the whole board (an ellipse)."""
    import math
    return [C(int(LARGEUR / 2 + LARGEUR / 2 * math.cos(2 * math.pi * k / n)),
              int(HAUTEUR / 2 + HAUTEUR / 2 * math.sin(2 * math.pi * k / n))) for k in range(n)]


def typon_plans_pleins(chemin, r):
    """10,000 solid ground planes (the bound), all of one outline of 99
    vertices over the whole board: each covers the others."""
    contour = C(99, 0) + b"".join(contour_carte(99))

    def blocs():
        for k in range(NOMBRE_PLAN_MASSE_MAX):
            yield [E("#PlanMasse\xb7%d" % k), E("#PMAutre"), C(1, 1, 100, 100, 1, 0, ""), contour, E("#FIN")]
    tete = TETE_TYPON() + [E("#NombrePMasse"), C(NOMBRE_PLAN_MASSE_MAX)]
    return ecrire_document(chemin, tete, blocs(), [E("#FIN")], TAILLE_DOCUMENT)


def typon_plan_pieces(chemin, r):
    """One isolating plane over the board holding as many computed pieces as
    the planes may (hatch segments across it), the main plane's too."""
    def pieces(n):
        for _ in range(n):
            y = r.randrange(HAUTEUR)
            x = r.randrange(LARGEUR // 2)
            yield C(x, y, x + LARGEUR // 2, y, 0, 140, 0)
    bloc = ([E("#PlanMasse\xb70"), E("#PMAutre"), C(0, 1, 100, 100, 1, 0, ""), C(99, 0) + b"".join(contour_carte(99)),
             E("#PMSegment")] + list(pieces(NOMBRE_PIECES_PLAN_MAX)) + [E("#FIN")])
    tete = TETE_TYPON() + [E("#NombrePMasse"), C(1)]
    ecrire_document(chemin, tete, iter([bloc]), [E("#FIN")], TAILLE_DOCUMENT)
    return NOMBRE_PIECES_PLAN_MAX


def segments(r):
    """Tracks across the board, 5000 wide."""
    while True:
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), r.randrange(LARGEUR), r.randrange(HAUTEUR),
                 r.randrange(2) + 1, 1, r.randrange(2), 5000, 0, 0, 0)]


def bordures(r):
    while True:
        yield [C(r.randrange(LARGEUR), r.randrange(HAUTEUR), r.randrange(LARGEUR), r.randrange(HAUTEUR), 0)]


def logos_typon(chemin, image):
    def it():
        while True:
            yield [C(0, 0, LARGEUR, HAUTEUR, image, 1, 2000, 6, 0)]
    return typon_section(chemin, "#Logo", it(), NOMBRE_LOGO_MAX)


def composant(chemin, section, objets, max_objets=None):
    it = objets if max_objets is None else borne(objets, max_objets)
    return ecrire_document(chemin, TETE_COMPOSANT() + [E(section)], it, [E("#FIN")], TAILLE_DOCUMENT)


def composant_zone(chemin, r):
    return composant(chemin, "#ZoneDessin", zones_aleatoires(r))


def broches(r, longueur=40, varies=False, caracteres=CARACTERES_SYMBOLE):
    """Pins with long names, in two fonts, turned; varies: the fonts and sizes
    of the texts too. Their numbers and names hold at most `caracteres`."""
    k = 0
    while True:
        nom = "N%d_" % k + mot(r, longueur)
        caracteres -= len(str(k + 1)) + len(nom)
        if caracteres < 0:
            return
        x, y = r.randrange(LARGEUR), r.randrange(HAUTEUR)
        p1, h1, p2, h2 = ("arial", 250, "times new roman", 200) if not varies else (
            police(k), 100 + (k * 37) % 4000, police(k + 1), 100 + (k * 41) % 4000)
        yield [C(k + 1, x, y, x + 700, y - 125, x + 100, y - 200, p1, h1, (k * 90) % 360, 8388608, 0,
                 p2, h2, 0, 128, 0, k % 5, k % 4, nom, 600, 0, 2, 0, 0, 0)]
        k += 1


def broches_noms_grands(r, taille, angle, longueur=200, caracteres=CARACTERES_SYMBOLE):
    """Pins whose names of longueur characters are all of one size and angle
    (degrees), as many as their numbers and names together allow."""
    k = 0
    while True:
        nom = ("N%d_" % k + mot(r, longueur))[:longueur]
        caracteres -= len(str(k + 1)) + len(nom)
        if caracteres < 0 or k >= NOMBRE_BROCHE_MAX:
            return
        x, y = r.randrange(LARGEUR), r.randrange(HAUTEUR)
        yield [C(k + 1, x, y, x + 700, y - 125, x + 100, y - 200, "arial", taille, angle, 8388608, 0,
                 "arial", 200, 0, 128, 0, k % 5, k % 4, nom, 600, 0, 2, 0, 0, 0)]
        k += 1


def symbole(chemin, section, objets, max_objets=None):
    it = objets if max_objets is None else borne(objets, max_objets)
    return ecrire_document(chemin, TETE_SYMBOLE() + [E(section)], it, FIN_SYMBOLE, TAILLE_DOCUMENT)


def symbole_zone(chemin, r):
    return symbole(chemin, "#ZoneDessin", zones_aleatoires(r))


def lignes_fixture(nom):
    with open(os.path.join(RACINE, "tests", "data", nom), "rb") as f:
        return f.read().split(b"\r\n")[:-1]


def schema_fixture(chemin):
    """The schematic fixture of every kind, its pictures beside the document
    (its missing one left out): the opening has nothing to say."""
    shutil.copy(os.path.join(RACINE, "tests", "data", "schematic", "logo_essai.bmp"), os.path.dirname(chemin))
    return [l for l in lignes_fixture("schematic/toutes_sortes.dr5") if b"absent.bmp" not in l]


def schema(chemin, section, objets, max_objets=None):
    """The schematic fixture of every kind, the records of one section added in
    a section of their own before its last line (the fixture's one renamed)."""
    lignes = schema_fixture(chemin)
    lignes = [E(section + "Fixture") if l == E(section) else l for l in lignes]
    it = objets if max_objets is None else borne(objets, max_objets)
    return ecrire_document(chemin, lignes[:-1] + [E(section)], it, lignes[-1:], TAILLE_DOCUMENT)


def fils(r):
    while True:
        yield [C(r.randrange(21000), r.randrange(29700), r.randrange(21000), r.randrange(29700), r.randrange(2), 1, 0)]


def jonctions(r):
    while True:
        yield [C(r.randrange(21000), r.randrange(29700), 0, 0)]


def labels(r, caracteres=CARACTERES_SCHEMA):
    k = 0
    while True:
        nom = "NET%d_" % k + "L" * 60
        caracteres -= len(nom)
        if caracteres < 0:
            return
        yield [C(r.randrange(21000), r.randrange(29700), nom, k % 4, 0, police(k),
                 100 + k % 3000, 0, 0, 0, 0)]
        k += 1


def textes_schema(r, longueur=200, caracteres=CARACTERES_SCHEMA):
    """Texts of 200 characters (or longueur) in 8 fonts, 5,000 unknown names,
    4,000 sizes and four angles, as many as `caracteres` holds."""
    k = 0
    while True:
        caracteres -= longueur
        if caracteres < 0:
            return
        yield [C(r.randrange(21000), r.randrange(29700), mot(r, longueur), "", 0, 0, police(k), 100 + (k * 37) % 4000,
                 (k * 90) % 360, 8388608, 0, -1, 0)]
        k += 1


def zones_texte(r, caracteres=CARACTERES_SCHEMA):
    k = 0
    while True:
        caracteres -= 3 * 60
        if caracteres < 0:
            return
        yield [C(r.randrange(21000), r.randrange(29700), 0, 0, police(k), 100 + (k * 37) % 4000, 0, 32768, 0, 0,
                 mot(r, 60), mot(r, 60), mot(r, 60))]
        k += 1


def dessins(r):
    while True:
        yield [C(r.randrange(21000), r.randrange(29700), r.randrange(21000), r.randrange(29700), r.randrange(3),
                 0, 255, 200, r.randrange(6), 0, 1, 8454143, 0)]


def dessins_texte(r, caracteres=CARACTERES_SCHEMA):
    k = 0
    while True:
        caracteres -= 100
        if caracteres < 0:
            return
        yield [C(r.randrange(21000), r.randrange(29700), r.randrange(21000), r.randrange(29700), 0, 2300, 20200,
                 0, 128, 20, 0, 0, 0, 14737663, mot(r, 100), police(k), 100 + (k * 37) % 4000, (k * 90) % 360, 128,
                 0, 0)]
        k += 1


def symboles_schema(chemin, r):
    """200,000 symbols (the bound), each of large circles in its share of the file."""
    lignes = schema_fixture(chemin)
    i = lignes.index(E("#NombreSymbole"))
    n0 = int(lignes[i + 1].split(SEP)[0])
    # After the fixture's last symbol block.
    fin_blocs = max(k for k, l in enumerate(lignes) if l == E("#FIN") and k < len(lignes) - 1)
    n = NOMBRE_SYMBOLE_MAX - n0
    par = max((TAILLE_DOCUMENT // n - 60) // 40, 1)

    def blocs():
        for k in range(n):
            arcs = [C(r.randrange(21000), r.randrange(29700), r.randrange(2000, 20000), 0, 360, 200, 0, 32768, 0, 0)
                    for _ in range(par)]
            yield [E("#Symbole\xb7%d" % (n0 + k)), E("#Arc")] + arcs + [E("#FIN")]
    lignes[i + 1] = C(NOMBRE_SYMBOLE_MAX)
    return ecrire_document(chemin, lignes[:fin_blocs + 1], blocs(), lignes[fin_blocs + 1:], TAILLE_DOCUMENT)


def logos_schema(image):
    while True:
        yield [C(0, 0, 21000, 29700, image, 0, 0, 0, 0)]


def sections_ini(chemin, r):
    """A settings file of one-entry sections to the limit (a million)."""
    lignes, taille, k = [], 0, 0
    while True:
        l = b"[s%d]\r\na=1\r\n" % k
        if taille + len(l) > TAILLE_LISTE:
            break
        lignes.append(l)
        taille += len(l)
        k += 1
    with open(chemin, "wb") as f:
        f.write(b"".join(lignes) + b"\n" * (TAILLE_LISTE - taille))
    return k


def registre(chemin, programmes, plein):
    """The associations of the four programs (so that no question comes), then
    with plein as many one-entry sections as fill the settings limit."""
    t = b""
    for prog, ext in programmes:
        t += b"[HKEY_CLASSES_ROOT\\%s_file\\shell\\open\\command]\r\n@=%s \"%%1\"\r\n" % (
            ext.encode(), os.path.realpath(prog).encode())
    k = 0
    if plein:
        lignes, taille = [t], len(t)
        while True:
            l = b"[HKEY_CLASSES_ROOT\\cle%d]\r\n@=%d\r\n" % (k, k)
            if taille + len(l) > TAILLE_LISTE:
                break
            lignes.append(l)
            taille += len(l)
            k += 1
        t = b"".join(lignes) + b"\n" * (TAILLE_LISTE - taille)
    with open(chemin, "wb") as f:
        f.write(t)
    return k


def image_max(dossier):
    # One picture for the whole run, beside the rows' folders.
    chemin = os.path.join(os.path.dirname(dossier), "image_8192.bmp")
    if not os.path.exists(chemin):
        bmp_max(chemin)
    return chemin


def lignes_banc():
    """(name, program, document extension or None, generator(path, rng, folder) -> count,
    settings file of the configuration folder or None)."""
    L = []

    def doc(nom, prog, ext, gen):
        L.append((nom, prog, ext, gen, None))

    doc("pv5/composants_cercles", "plavirex", "pv5", lambda c, r, d: typon_composants_cercles(c, r))
    doc("pv5/composant_cercles", "plavirex", "pv5",
        lambda c, r, d: typon_composants(c, "#Arc", cercles(r), NOMBRE_DESSINS_MAX))
    doc("pv5/composant_contours", "plavirex", "pv5",
        lambda c, r, d: typon_composants(c, "#Contour", contours(r), NOMBRE_DESSINS_MAX))
    doc("pv5/composant_zone", "plavirex", "pv5",
        lambda c, r, d: typon_composants(c, "#ZoneDessin", zones_aleatoires(r), 1))
    doc("pv5/composant_zones", "plavirex", "pv5",
        lambda c, r, d: typon_composants(c, "#ZoneDessin", zones_plein(r), NOMBRE_DESSINS_MAX,
                                         NOMBRE_SOMMETS_DOCUMENT_MAX // 4))
    doc("pv5/zones_croisees", "plavirex", "pv5",
        lambda c, r, d: typon_composants(c, "#ZoneDessin", zones_croisees(r), NOMBRE_DESSINS_MAX, ZONES_CROISEES))
    doc("pv5/plans_croises", "plavirex", "pv5", lambda c, r, d: typon_plans_croises(c, r))
    doc("pv5/pastilles", "plavirex", "pv5",
        lambda c, r, d: typon_composants(c, "#Pastille", pastilles(r), NOMBRE_PASTILLE_MAX))
    doc("pv5/plan_points", "plavirex", "pv5", lambda c, r, d: typon_plan(c, r))
    doc("pv5/plans_points", "plavirex", "pv5", lambda c, r, d: typon_plans(c, r))
    doc("pv5/plans_pleins", "plavirex", "pv5", lambda c, r, d: typon_plans_pleins(c, r))
    doc("pv5/plan_pieces", "plavirex", "pv5", lambda c, r, d: typon_plan_pieces(c, r))
    doc("pv5/bordures", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Bordure", bordures(r), NOMBRE_BORDURE_MAX))
    doc("pv5/segments", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Segment", segments(r), NOMBRE_SEGMENT_MAX))
    # The board's texts hold 4,000,000 characters together: texts of 200
    # characters (20,000), of 470, as long as a field holds (404), and as many
    # as a board holds (100,000 of 40 characters), in one font and in many.
    doc("pv5/textes_une_police", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, False), textes_max(200)))
    doc("pv5/textes_polices_tailles", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, True), textes_max(200)))
    doc("pv5/textes_longs", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, False, 470), textes_max(470)))
    doc("pv5/textes_longs_varies", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, True, 470), textes_max(470)))
    doc("pv5/textes_champ_max", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, True, LONGUEUR_CHAMP_MAX - 100),
                                      textes_max(LONGUEUR_CHAMP_MAX - 100)))
    doc("pv5/textes_nombreux", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, False, 40), textes_max(40)))
    doc("pv5/textes_nombreux_varies", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes(r, True, 40), textes_max(40)))
    # Texts at the largest size the reader takes (10 m), far larger than the
    # window at any zoom, turned by a quarter and by an angle no stamp turns,
    # and straight; a few at 6 m; and the longest texts at 10 m.
    for angle in (0, 37, 90):
        doc("pv5/textes_10m_%d" % angle, "plavirex", "pv5",
            lambda c, r, d, a=angle: typon_section(c, "#Texte", textes_grands(r, 1000000, a), 2000))
    doc("pv5/textes_6m_37", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes_grands(r, 600000, 37), 20))
    doc("pv5/textes_10m_champ_max_37", "plavirex", "pv5",
        lambda c, r, d: typon_section(c, "#Texte", textes_grands(r, 1000000, 37, LONGUEUR_CHAMP_MAX),
                                      textes_max(LONGUEUR_CHAMP_MAX)))
    # The components' fields hold their share: four shown, in many fonts and sizes.
    doc("pv5/champs_varies", "plavirex", "pv5", lambda c, r, d: typon_champs(c, r))
    doc("pv5/logos_bmp", "plavirex", "pv5", lambda c, r, d: logos_typon(c, image_max(d)))
    doc("cps/pastilles", "riroreraz", "cps",
        lambda c, r, d: composant(c, "#Pastille", pastilles(r), NOMBRE_PASTILLE_MAX))
    doc("cps/cercles", "riroreraz", "cps", lambda c, r, d: composant(c, "#Arc", cercles(r), NOMBRE_DESSINS_MAX))
    doc("cps/contours", "riroreraz", "cps", lambda c, r, d: composant(c, "#Contour", contours(r), NOMBRE_DESSINS_MAX))
    doc("cps/zone", "riroreraz", "cps", lambda c, r, d: composant_zone(c, r))
    doc("cps/zones", "riroreraz", "cps", lambda c, r, d: composant(c, "#ZoneDessin", zones_plein(r), NOMBRE_DESSINS_MAX))
    doc("cps/zones_sommets", "riroreraz", "cps",
        lambda c, r, d: composant(c, "#ZoneDessin", zones_plein_sommets(r), NOMBRE_SOMMETS_DOCUMENT_MAX // 40))
    doc("cps/dessins_couvrants", "riroreraz", "cps",
        lambda c, r, d: ecrire_document(c, TETE_COMPOSANT(), dessins_couvrants(r), [E("#FIN")], TAILLE_DOCUMENT))
    doc("kmg/dessins_couvrants", "kolmerig", "kmg",
        lambda c, r, d: ecrire_document(c, TETE_SYMBOLE(), dessins_couvrants(r), FIN_SYMBOLE, TAILLE_DOCUMENT))
    doc("cps/zones_croisees", "riroreraz", "cps",
        lambda c, r, d: composant(c, "#ZoneDessin", zones_croisees(r), ZONES_CROISEES))
    doc("kmg/broches", "kolmerig", "kmg", lambda c, r, d: symbole(c, "#Broche", broches(r), NOMBRE_BROCHE_MAX))
    # The characters of the texts spread on as many pins as may be (their
    # count bound and the characters' together), then on long names, in many
    # fonts and sizes.
    doc("kmg/broches_polices", "kolmerig", "kmg",
        lambda c, r, d: symbole(c, "#Broche", broches(r, 28, True), NOMBRE_BROCHE_MAX))
    doc("kmg/broches_noms", "kolmerig", "kmg",
        lambda c, r, d: symbole(c, "#Broche", broches(r, 330, True), NOMBRE_BROCHE_MAX))
    # Names of 200 characters on as many pins as the characters allow, at
    # 10 cm turned by an angle no stamp turns, at an ordinary 2 mm, and at 10 m.
    for nom, taille, angle in (("10cm_37", 10000, 37), ("2mm", 200, 0), ("2mm_90", 200, 90), ("10m_37", 1000000, 37)):
        doc("kmg/broches_noms_%s" % nom, "kolmerig", "kmg",
            lambda c, r, d, t=taille, a=angle: symbole(c, "#Broche", broches_noms_grands(r, t, a)))
    doc("kmg/cercles", "kolmerig", "kmg", lambda c, r, d: symbole(c, "#Arc", cercles(r), NOMBRE_DESSINS_MAX))
    doc("kmg/contours", "kolmerig", "kmg", lambda c, r, d: symbole(c, "#Contour", contours(r), NOMBRE_DESSINS_MAX))
    doc("kmg/zone", "kolmerig", "kmg", lambda c, r, d: symbole_zone(c, r))
    doc("kmg/zones", "kolmerig", "kmg", lambda c, r, d: symbole(c, "#ZoneDessin", zones_plein(r), NOMBRE_DESSINS_MAX))
    doc("kmg/zones_sommets", "kolmerig", "kmg",
        lambda c, r, d: symbole(c, "#ZoneDessin", zones_plein_sommets(r), NOMBRE_SOMMETS_DOCUMENT_MAX // 40))
    doc("kmg/zones_croisees", "kolmerig", "kmg",
        lambda c, r, d: symbole(c, "#ZoneDessin", zones_croisees(r), ZONES_CROISEES))
    doc("dr5/symboles_cercles", "dravenel", "dr5", lambda c, r, d: symboles_schema(c, r))
    doc("dr5/fils", "dravenel", "dr5", lambda c, r, d: schema(c, "#FilBus", fils(r)))
    doc("dr5/jonctions", "dravenel", "dr5", lambda c, r, d: schema(c, "#Jonction", jonctions(r)))
    doc("dr5/labels", "dravenel", "dr5", lambda c, r, d: schema(c, "#Label", labels(r)))
    doc("dr5/textes", "dravenel", "dr5", lambda c, r, d: schema(c, "#Texte", textes_schema(r)))
    # The same characters in many short texts (each a font and size to find),
    # and in the longest a field holds.
    doc("dr5/textes_courts", "dravenel", "dr5", lambda c, r, d: schema(c, "#Texte", textes_schema(r, 20)))
    doc("dr5/textes_champ_max", "dravenel", "dr5",
        lambda c, r, d: schema(c, "#Texte", textes_schema(r, LONGUEUR_CHAMP_MAX - 100)))
    doc("dr5/zones_texte", "dravenel", "dr5", lambda c, r, d: schema(c, "#ZoneTexte", zones_texte(r)))
    doc("dr5/dessins", "dravenel", "dr5", lambda c, r, d: schema(c, "#DSansTexte", dessins(r)))
    doc("dr5/dessins_texte", "dravenel", "dr5", lambda c, r, d: schema(c, "#DAvecTexte", dessins_texte(r)))
    doc("dr5/logos_bmp", "dravenel", "dr5",
        lambda c, r, d: schema(c, "#Logo", logos_schema(image_max(d)), NOMBRE_LOGO_MAX - 2))
    for prog in ("plavirex", "dravenel", "riroreraz", "kolmerig"):
        L.append(("ini/%s_option" % prog, prog, None, sections_ini, "%s_option.ini" % prog))
        L.append(("ini/%s_zbBar" % prog, prog, None, sections_ini, "%s_zbBar.ini" % prog))
        L.append(("ini/%s_registre" % prog, prog, None, None, "registre.ini"))
    return L


PROGRAMMES = [("plavirex", "pv5"), ("dravenel", "dr5"), ("riroreraz", "cps"), ("kolmerig", "kmg")]
TICK = os.sysconf("SC_CLK_TCK")


def lire_stat(pid):
    with open("/proc/%d/stat" % pid) as f:
        s = f.read()
    champs = s[s.rindex(")") + 2:].split()
    return champs[0], (int(champs[11]) + int(champs[12])) / TICK  # state, utime + stime


def vmhwm(pid):
    with open("/proc/%d/status" % pid) as f:
        for l in f:
            if l.startswith("VmHWM:"):
                return int(l.split()[1]) / 1024
    return 0.0


class Ecran:
    """A real display for the rows: Xvfb at 1600x1000 with the openbox window
    manager, as a user's desktop (scripts/run starts the same)."""

    def __enter__(self):
        # The server picks a free display and says which once it listens:
        # runs started side by side never share one.
        lu, ecrit = os.pipe()
        self.annexes = [subprocess.Popen(["Xvfb", "-displayfd", str(ecrit), "-screen", "0", "1600x1000x24",
                                          "-nolisten", "tcp"], pass_fds=(ecrit,),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
        os.close(ecrit)
        numero = b""
        with os.fdopen(lu, "rb") as f:
            while not numero.endswith(b"\n"):
                c = f.read(1)
                if not c:
                    raise RuntimeError("Xvfb did not start")
                numero += c
        self.display = ":%d" % int(numero)
        self.annexes.append(subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=self.display),
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        for a in reversed(self.annexes):
            a.kill()
            a.wait()

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=30)
        return r.stdout.decode().split()

    def fenetre(self, pid):
        """The program's largest window (its frame), activated, the pointer
        over the middle of its drawing; None when it shows none."""
        meilleure, aire = None, 0
        for w in self.xdotool("search", "--onlyvisible", "--pid", str(pid)):
            g = self.xdotool("getwindowgeometry", "--shell", w)
            d = dict(x.split("=") for x in g if "=" in x)
            a = int(d.get("WIDTH", 0)) * int(d.get("HEIGHT", 0))
            if a > aire:
                meilleure, aire = w, a
                self.hauteur = int(d.get("HEIGHT", 0))
        if meilleure:
            self.xdotool("windowactivate", "--sync", meilleure)
            self.xdotool("mousemove", "--window", meilleure, "700", "500")
        return meilleure

    def placer(self, argument, fenetre):
        """An action's argument in place: "FENETRE" is the frame, "BAS-n"
        the height n pixels above the frame's bottom (its status line)."""
        if argument == "FENETRE":
            return fenetre
        if argument.startswith("BAS-"):
            return str(self.hauteur - int(argument[4:]))
        return argument


# The view actions timed after the start on a real display: (name, xdotool
# arguments). The keys are the editors' own: "+" and "-" a zoom step, "*" the
# whole view, the arrows a scroll increment; the wheel turns backwards and
# forwards at the pointer (the zoom by default). None of them changes the
# document, so the end that follows asks nothing.
ACTIONS_VUE = [
    ("zoom +1", [["key", "plus"]]),
    ("zoom +max", [["key", "--delay", "30"] + ["plus"] * 40]),
    ("molette x5", [["click", "--delay", "30", "--repeat", "5", "5"]]),
    ("defiler", [["key", "--delay", "30", "Right", "Right", "Down", "Down", "Left", "Up"]]),
    ("zoom -max", [["key", "--delay", "30"] + ["minus"] * 80]),
    ("molette x5 avant", [["click", "--delay", "30", "--repeat", "5", "4"]]),
    ("vue entiere", [["key", "asterisk"]]),
]

# In the footprint and symbol editors the arrows move the whole document (a
# change, asked about on closing), so their view is scrolled by "E", which
# centres it on the pointer: the pointer goes round the middle of the drawing
# and comes back where it was, for the zoom about the pointer that follows.
DEFILER_CENTRE = ("defiler", [["mousemove_relative", "--sync", "--", "200", "0", "key", "e",
                               "mousemove_relative", "--sync", "--", "0", "150", "key", "e",
                               "mousemove_relative", "--sync", "--", "-400", "0", "key", "e",
                               "mousemove_relative", "--sync", "--", "0", "-300", "key", "e",
                               "mousemove_relative", "--sync", "--", "200", "150"]])


# In the layout editor, the copper layer hidden and shown again by its
# button at the left of the status line, then the face switched by the
# status line's face panel; the pointer goes back to the middle of the
# drawing.
def clic_ligne_statut(x):
    return [["mousemove", "--window", "FENETRE", str(x), "BAS-12", "click", "1",
             "mousemove", "--window", "FENETRE", "700", "500"]]


COUCHES_PLAVIREX = [
    ("couche cuivre cachee", clic_ligne_statut(36)),
    ("couche cuivre montree", clic_ligne_statut(36)),
    ("face changee", clic_ligne_statut(348)),
]


def actions_vue(prog):
    if prog == "plavirex":
        return ACTIONS_VUE + COUCHES_PLAVIREX
    if prog not in ("riroreraz", "kolmerig"):
        return ACTIONS_VUE
    return [DEFILER_CENTRE if nom == "defiler" else (nom, c) for nom, c in ACTIONS_VUE]


def attendre_repos(p, debut_cpu, delai, calme=1.0):
    """Waits until the process's processor time has not grown for `calme` s
    while it sleeps, or delai s. (cpu s since debut_cpu, peak MiB, wall s,
    gelé)."""
    debut = time.monotonic()
    dernier, depuis, cpu, pic = -1.0, debut, debut_cpu, 0.0
    while True:
        time.sleep(0.1)
        try:
            etat, c = lire_stat(p.pid)
            pic = max(pic, vmhwm(p.pid))
        except (FileNotFoundError, ProcessLookupError):
            return cpu - debut_cpu, pic, time.monotonic() - debut, False
        cpu = c
        maintenant = time.monotonic()
        if c != dernier or etat == "R":
            dernier, depuis = c, maintenant
        elif maintenant - depuis >= calme and maintenant - debut > 0.5:
            return cpu - debut_cpu, pic, maintenant - debut, False
        if maintenant - debut > delai:
            return cpu - debut_cpu, pic, maintenant - debut, True


def mesurer(argv, env, delai, calme=1.0, ecran=None, actions=None):
    """Runs argv until idle (processor time still for `calme` s while it
    sleeps: a process starved on a loaded machine is runnable, not idle) or
    delai s, then asks it to end as the session does (SIGTERM: the frame
    closes as "Quitter" does, the settings written back) and waits for its
    end. (cpu s, peak MiB, wall s, gelé, ended by itself, error output,
    exit: (cpu s, peak MiB, wall s) or None when it did not end in delai s,
    view actions: [(name, cpu s, peak MiB, wall s, gelé)] on the display
    ecran, once idle)."""
    # The error output goes to a file: a pipe nobody reads while the program
    # runs would stop it at its 64 KiB of warnings.
    journal = tempfile.TemporaryFile()
    p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=journal, start_new_session=True)
    debut = time.monotonic()
    cpu, pic, gele, fini = 0.0, 0.0, False, False
    dernier, depuis = -1.0, debut
    sortie = None
    vues = []
    try:
        while True:
            time.sleep(0.1)
            if p.poll() is not None:
                fini = True
                break
            try:
                etat, c = lire_stat(p.pid)
                pic = max(pic, vmhwm(p.pid))
            except (FileNotFoundError, ProcessLookupError):
                fini = True
                break
            cpu = c
            maintenant = time.monotonic()
            if c != dernier or etat == "R":
                dernier, depuis = c, maintenant
            elif maintenant - depuis >= calme and maintenant - debut > 1.5:
                break
            if maintenant - debut > delai:
                gele = True
                break
        if not fini and not gele and ecran and actions:
            fenetre = ecran.fenetre(p.pid)
            for nom, commandes in actions:
                if fenetre is None or p.poll() is not None:
                    break
                _, avant = lire_stat(p.pid)
                for c in commandes:
                    ecran.xdotool(*[ecran.placer(a, fenetre) for a in c])
                dc, dp, dm, dg = attendre_repos(p, avant, delai, calme)
                vues.append((nom, dc, dp, dm, dg))
                if dg:
                    gele = True
                    break
        # The start's own processor time and peak stay those measured above;
        # the exit is counted from what the process used until it is asked
        # to end, view actions included.
        avant_fin, pic_fin = cpu, max([pic] + [v[2] for v in vues])
        if vues and not fini:
            try:
                _, avant_fin = lire_stat(p.pid)
            except (FileNotFoundError, ProcessLookupError):
                fini = True
        if not fini and not gele:
            # The exit: from the request until the process is gone, its
            # processor time and peak taken from its own account at its end.
            os.kill(p.pid, signal.SIGTERM)
            demande = time.monotonic()
            while time.monotonic() - demande < delai:
                pid, statut, ru = os.wait4(p.pid, os.WNOHANG)
                if pid:
                    # ru_maxrss may hold this script's own peak, taken over at
                    # the fork: the peak is the one read on the way.
                    p.returncode = os.waitstatus_to_exitcode(statut)
                    sortie = (ru.ru_utime + ru.ru_stime - avant_fin, pic_fin, time.monotonic() - demande)
                    break
                try:
                    pic_fin = max(pic_fin, vmhwm(p.pid))
                except (FileNotFoundError, ProcessLookupError):
                    pass
                time.sleep(0.02)
    finally:
        if p.poll() is None:
            os.killpg(p.pid, signal.SIGKILL)
        p.wait()
    journal.seek(0)
    erreurs = journal.read().decode("utf-8", "replace")
    journal.close()
    return cpu, pic, time.monotonic() - debut, gele, fini, erreurs, sortie, vues


def refus(banc, ext, chemin, dossier, delai):
    """What the program said on opening the document, through its command
    benchmark opening it alone ("rien"): a row whose document the reader
    refuses measures nothing. Empty when it opened without a word."""
    env = environnement(os.path.join(dossier, "refus"))
    config = os.path.join(env["XDG_CONFIG_HOME"], "caopvdr")
    os.makedirs(config, exist_ok=True)
    registre(os.path.join(config, "registre.ini"), [(banc, ext)], False)
    try:
        p = subprocess.run([banc, chemin, "rien"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           timeout=delai)
    except subprocess.TimeoutExpired:
        return "(ouverture par le banc de commandes au-delà du délai)"
    dit = [l[len("message: "):] for l in p.stderr.decode("utf-8", "replace").splitlines()
           if l.startswith("message: ") or l == "non ouvert"]
    return " / ".join(dit)[:300]


def base_fichier(chemin):
    """The machine's baseline: processor time to read the file and count its line ends."""
    t = time.process_time()
    with open(chemin, "rb") as f:
        f.read().count(b"\n")
    return time.process_time() - t


def toucher(mio):
    """Processor time to touch that many MiB of fresh memory once a page."""
    n = max(int(mio * MIB), 4096)
    t = time.process_time()
    m = mmap.mmap(-1, n)
    for i in range(0, n, 4096):
        m[i] = 1
    m.close()
    return time.process_time() - t


def environnement(dossier, ecran=None):
    env = dict(os.environ)
    for v in ("HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        d = os.path.join(dossier, v.lower())
        os.makedirs(d, mode=0o700, exist_ok=True)
        env[v] = d
    if ecran:
        env["DISPLAY"] = ecran.display
        env.pop("QT_QPA_PLATFORM", None)
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--filtre", default="", help="regular expression on the row names")
    a.add_argument("--bin", default=os.path.join(RACINE, "build", "bin"))
    a.add_argument("--delai", type=float, default=60.0, help="seconds before a row is 'gelé'")
    a.add_argument("--garder", action="store_true")
    a.add_argument("--liste", action="store_true")
    a.add_argument("--sortie", default="")
    a.add_argument("--graine", type=int, default=102)
    a.add_argument("--ecran", action="store_true",
                   help="on a real display (Xvfb 1600x1000 with openbox), with the view actions after the start")
    o = a.parse_args()
    lignes = [l for l in lignes_banc() if re.search(o.filtre, l[0])]
    if o.liste:
        print("\n".join(l[0] for l in lignes))
        return
    if o.ecran:
        with Ecran() as ecran:
            executer(o, lignes, ecran)
    else:
        executer(o, lignes, None)


def executer(o, lignes, ecran):
    racine = tempfile.mkdtemp(prefix="banc_demarrage_")
    print("%-30s %8s %9s %8s %7s %7s %7s %8s %7s %7s %s" % ("ligne", "objets", "octets", "proc s", "pic Mo",
                                                          "base s", "touch s", "fin s", "fin Mo", "fin mur",
                                                          "état"), flush=True)
    sortie = open(o.sortie, "w") if o.sortie else None
    if sortie:
        sortie.write("ligne\tobjets\toctets\tprocesseur s\tpic Mo\tbase s\ttoucher s\tfin s\tfin Mo\tfin mur s\tetat\n")
    progs = [(os.path.join(o.bin, p), e) for p, e in PROGRAMMES]
    try:
        for nom, prog, ext, gen, reglage in lignes:
            dossier = os.path.join(racine, nom.replace("/", "_"))
            os.makedirs(dossier)
            env = environnement(dossier, ecran)
            config = os.path.join(env["XDG_CONFIG_HOME"], "caopvdr")
            os.makedirs(config, exist_ok=True)
            r = random.Random(o.graine)
            n = registre(os.path.join(config, "registre.ini"), progs, reglage == "registre.ini")
            if reglage == "registre.ini":
                chemin = os.path.join(config, reglage)
            elif reglage:
                chemin = os.path.join(config, reglage)
                n = gen(chemin, r)
            else:
                chemin = os.path.join(dossier, "banc." + ext)
                n = gen(chemin, r, dossier)
            argv = [os.path.join(o.bin, prog)] + ([chemin] if ext else [])
            cpu, pic, mur, gele, fini, err, fin, vues = mesurer(argv, env, o.delai, ecran=ecran,
                                                                 actions=actions_vue(prog) if ext else None)
            base, tch = base_fichier(chemin), toucher(pic)
            etat = "gelé" if gele else ("sorti" if fini else "repos")
            if not gele and not fini and fin is None:
                etat += ", fin gelée"
            if cpu > 10 or pic > 1024 or (fin and (fin[0] > 10 or fin[1] > 1024)):
                etat += " HORS"
            banc = os.path.join(o.bin, "banc_commandes_" + prog)
            if ext and os.path.exists(banc):
                dit = refus(banc, ext, chemin, dossier, o.delai)
                if dit:
                    etat += " REFUSÉ: " + dit
            fs, fm, fw = fin if fin else (float("nan"),) * 3
            octets = os.path.getsize(chemin)
            print("%-30s %8d %9d %8.2f %7.0f %7.3f %7.3f %8.2f %7.0f %7.2f %s" % (nom, n, octets, cpu, pic, base, tch,
                                                                              fs, fm, fw, etat), flush=True)
            for action, dc, dp, dm, dg in vues:
                # A view action's target: within 2 s of processor time.
                e = ("gelé" if dg else "repos") + (" HORS" if dc > 2 or dp > 1024 else "")
                print("%-30s %8s %9s %8.2f %7.0f %7s %7s %8s %7s %7.2f %s" % (nom + " >" + action, "", "", dc, dp,
                                                                           "", "", "", "", dm, e), flush=True)
                if sortie:
                    sortie.write("%s >%s\t\t\t%.2f\t%.0f\t\t\t\t\t%.2f\t%s\n" % (nom, action, dc, dp, dm, e))
            if err.strip() and os.environ.get("BANC_DIRE"):
                print("    " + err.strip()[:2000].replace("\n", "\n    "), flush=True)
            if sortie:
                sortie.write("%s\t%d\t%d\t%.2f\t%.0f\t%.3f\t%.3f\t%.2f\t%.0f\t%.2f\t%s\n" % (
                    nom, n, octets, cpu, pic, base, tch, fs, fm, fw, etat))
                sortie.flush()
            if o.garder:
                print("    " + dossier, flush=True)
            else:
                shutil.rmtree(dossier, ignore_errors=True)
    finally:
        if not o.garder:
            shutil.rmtree(racine, ignore_errors=True)
        if sortie:
            sortie.close()


if __name__ == "__main__":
    main()
