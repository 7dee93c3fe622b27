#!/usr/bin/env python3
"""The commands of the menus on the largest documents, each row one command in
a fresh process: the real frame of the program offscreen, started as the
program starts, opens the generated document, then runs the one command
(build/bin/banc_commandes_<program>, bench/commandes/*.cpp) with every question
answered yes and its dialog driven as a user would. Measured by the process
itself: the command's processor time (utime + stime, every thread) and the
peak memory of the process (VmHWM, document included; "ouvert Mo" is the peak
once the document is open). A command whose processor time passes the delay
(60 s) is stopped and reported "gelé".

Build (only these targets):
    cmake --build build --target banc_commandes_plavirex banc_commandes_dravenel \
        banc_commandes_riroreraz banc_commandes_kolmerig
Run everything (from the top of the worktree):
    bench/commandes.py
Only some rows:      bench/commandes.py --filtre 'pv5/(drc|routage)'
List the rows:       bench/commandes.py --liste
Keep the documents:  bench/commandes.py --garder   (their folder is printed)
Other build folder:  bench/commandes.py --bin build-asan/bin
On a real display:   bench/commandes.py --ecran   (Xvfb 1600x1000 with openbox)
Where the time goes: bench/commandes.py --pile 20   (gdb's stack of the main
                     thread 20 processor seconds into each command, in "détail")
The documents come from bench/demarrage.py's generators where it has them
(one generated per run, shared by its rows). The table goes to the standard
output (and to --sortie FILE as tab-separated values); BANC_DIRE=1 prints the
messages each command showed. Target of every row: within 1 GB and 10 s of
processor time ("HORS" marks the others).
"""
import argparse
import contextlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import demarrage as D  # noqa: E402

C, E = D.C, D.E


def typon_composants_bordure(chemin, r):
    """The board of typon_composants inside a rectangle of board edges, for
    the main ground plane."""
    return typon_composants(chemin, r, bordure=True)


def typon_composants(chemin, r, bordure=False):
    """As many components as the file holds, to the bound (200,000), each with
    its fields and one pad of its own net, on a tight grid, every other one
    joined by a diagonal track to the next row's that passes 0.01 mm from two
    pads of other nets without touching them (the clearance check finds them
    all), and the components joined two by two by a connection."""
    pas, colonnes = 150, 500

    def bloc(k):
        x, y = 1000 + (k % colonnes) * pas, 1000 + (k // colonnes) * pas
        return [E("#Composant\xb7%d" % k), E("#Autre"), C(0, 0),
                C(k + 1, 0, 0, 100, "", "R", "R", 0, "", "", "", 0),
                C("R%d" % (k + 1), x, y - 100, 1, 0, "arial", 100, 0, 0, 0, 0),
                C("10k", x, y + 100, 0, 0, "arial", 100, 0, 0, 0, 0),
                C("", x, y, 0, 0, "arial", 100, 0, 0, 0, 0), C("", x, y, 0, 0, "arial", 100, 0, 0, 0, 0),
                E("#Pastille"), C(x, y, 1, k + 1, 0, "", 0, 3, 1, 100, 100, 0, 100, 100, 0, 50, 50, 0, 0, 0, 0, 0),
                E("#FIN")]

    def guide(k):
        x, y = 1000 + (k % colonnes) * pas, 1000 + (k // colonnes) * pas
        return C(x, y, x + pas, y, 0, 0, 1, 1, k + 1, 3, 1, k + 2, 3, 0)

    def segment(k):
        # Diagonal, to the pad of the next row: it passes over the two pads
        # of other nets beside it.
        x, y = 1000 + (k % colonnes) * pas, 1000 + (k // colonnes) * pas
        return C(x, y, x + pas, y + pas, 1, 1, 0, 110, 0, 0, 0)

    taille_bloc = (sum(len(l) + 2 for l in bloc(123456)) + (len(guide(123456)) + 2) / 2
                   + (len(segment(123456)) + 2) / 2)
    n = min(D.NOMBRE_COMPOSANT_MAX, int((D.TAILLE_DOCUMENT - 4000) / taille_bloc)) // 2 * 2
    while True:
        tete = D.TETE_TYPON() + [E("#NombreComposant"), C(n)]
        fin = ([E("#Segment")] + [segment(k) for k in range(0, n - colonnes - 1, 2)] + [E("#Guide")]
               + [guide(k) for k in range(0, n, 2)])
        if bordure:
            x1, y1 = 1000 - pas, 1000 - pas
            x2, y2 = 1000 + colonnes * pas, 1000 + (n // colonnes + 1) * pas
            fin += [E("#Bordure"), C(x1, y1, x2, y1, 0), C(x2, y1, x2, y2, 0), C(x2, y2, x1, y2, 0),
                    C(x1, y2, x1, y1, 0)]
        fin += [E("#FIN")]
        if D.ecrire_document(chemin, tete, (bloc(k) for k in range(n)), fin, D.TAILLE_DOCUMENT) == n:
            return n
        n -= 1000


def typon_segments(chemin, r):
    """A million track segments (the bound), 5000 wide, across the board."""
    return D.typon_section(chemin, "#Segment", D.segments(r), D.NOMBRE_SEGMENT_MAX)


def typon_segments_reseaux(chemin, r):
    """A million track segments (the bound) in 2,000 nets of 500, each net a
    block of short parallel segments, the blocks on a grid over the board
    1.6 mm from each other: nothing closer than the default gap, and at the
    largest gap (10 mm) most segments near those of another net."""
    reseaux, par_reseau, par_rangee = 2000, 500, 25
    colonnes = 50

    def segment(k):
        net, j = divmod(k, par_reseau)
        x0, y0 = 1000 + (net % colonnes) * 3200, 1000 + (net // colonnes) * 2750
        x, y = x0 + (j % par_rangee) * 120, y0 + (j // par_rangee) * 130
        return [C(x, y, x + 100, y, 0, net, 0, 40, 0, 0, 0)]
    return typon_section_n(chemin, "#Segment", (segment(k) for k in range(reseaux * par_reseau)))


def typon_section_n(chemin, section, objets):
    return D.ecrire_document(chemin, D.TETE_TYPON() + [E(section)], objets, [E("#FIN")], D.TAILLE_DOCUMENT)


def tete_composant(k, x, y):
    """The lines of component k (ID k + 1, named R<k + 1>, its fields about
    (x, y)) up to its pads' section."""
    return [E("#Composant\xb7%d" % k), E("#Autre"), C(0, 0),
            C(k + 1, 0, 0, 100, "", "R", "R", 0, "", "", "", 0),
            C("R%d" % (k + 1), x, y - 100, 1, 0, "arial", 100, 0, 0, 0, 0),
            C("10k", x, y + 100, 0, 0, "arial", 100, 0, 0, 0, 0),
            C("", x, y, 0, 0, "arial", 100, 0, 0, 0, 0), C("", x, y, 0, 0, "arial", 100, 0, 0, 0, 0),
            E("#Pastille")]


def typon_composants_pastilles(chemin, r):
    """60,000 components of five round pads each (300,000 pads), each pad of
    its own net, on a grid: the pads 0.67 mm apart, nothing closer than the
    default gap, and at the largest gap (10 mm) some thirty pads near each."""
    colonnes, pas_x, pas_y = 300, 500, 500

    def bloc(k):
        x, y = 1000 + (k % colonnes) * pas_x, 1000 + (k // colonnes) * pas_y
        pads = [C(x + 127 * j, y, j + 1, 5 * k + j + 1, 0, "", 0, 3, 1, 60, 60, 0, 60, 60, 0, 30, 30, 0, 0, 0, 0,
                  0) for j in range(5)]
        return tete_composant(k, x, y) + pads + [E("#FIN")]
    n = 60000
    tete = D.TETE_TYPON() + [E("#NombreComposant"), C(n)]
    return D.ecrire_document(chemin, tete, (bloc(k) for k in range(n)), [E("#FIN")], D.TAILLE_DOCUMENT)


def typon_segments_plan(chemin, r):
    """The million track segments of typon_segments, one component of one pad
    among them, and the main ground plane over the board tied to that pad:
    its computation searches the pad's net over every track."""
    l, h = D.LARGEUR, D.HAUTEUR
    tete = D.TETE_TYPON() + [
        E("#NombreComposant"), C(1)] + tete_composant(0, l // 2, h // 2) + [
        C(l // 2, h // 2, 1, 1, 0, "", 0, 3, 1, 100, 100, 0, 100, 100, 0, 50, 50, 0, 0, 0, 0, 0),
        E("#FIN"),
        E("#PlanMassePrincipal"), E("#PMAutre"), C(0, 1, 100, 100, 2, 1, "R1"),
        C(4, 0, 0, 0, l, 0, l, h, 0, h), E("#FIN"),
        E("#Segment")]
    # The board's edges, which the main plane's command asks for.
    fin = [E("#Bordure"), C(0, 0, l, 0, 0), C(l, 0, l, h, 0), C(l, h, 0, h, 0), C(0, h, 0, 0, 0), E("#FIN")]
    return D.ecrire_document(chemin, tete, D.borne(D.segments(r), D.NOMBRE_SEGMENT_MAX), fin, D.TAILLE_DOCUMENT)


def composant_deux_pastilles(k, x, y, pas):
    """Component k (ID k + 1) of two round pads, 1.6 mm, pas apart."""
    pads = [C(x + pas * j, y, j + 1, 0, 0, "", 0, 3, 1, 160, 160, 0, 160, 160, 0, 80, 80, 0, 0, 0, 0, 0)
            for j in range(2)]
    return tete_composant(k, x, y) + pads + [E("#FIN")]


def connexion(a, na, b, nb):
    """A connection from pad na of component a to pad nb of component b,
    a and b given as (ID, x, y) of their first pad."""
    (ia, xa, ya), (ib, xb, yb) = a, b
    return C(xa + (na - 1) * 254, ya, xb + (nb - 1) * 254, yb, 0, 0, 1, na, ia, 3, nb, ib, 3)


def typon_composants_pas(chemin, r):
    """60,000 components of two pads on the 2.54 mm routing pitch (so on
    every pitch the routing dialog offers), 7.62 mm apart in rows of 300 over
    a board of 2.3 m by 1.5 m, each joined to the next of its row and every
    37th to one ten rows and ten columns away: 60,000 connections, most
    short, some across a hundred millimetres of the board."""
    colonnes, pas, n = 300, 762, 60000

    def origine(k):
        return k + 1, 2540 + (k % colonnes) * pas, 2540 + (k // colonnes) * pas

    guides = [connexion(origine(k), 2, origine(k + 1), 1) for k in range(n - 1) if k % colonnes != colonnes - 1]
    guides += [connexion(origine(k), 1, origine(k + 10 * colonnes + 10), 2)
               for k in range(0, n - 10 * colonnes - 10, 37)]
    tete = D.TETE_TYPON() + [E("#NombreComposant"), C(n)]
    fin = [E("#Guide")] + guides + [E("#FIN")]
    return D.ecrire_document(chemin, tete, (composant_deux_pastilles(k, *origine(k)[1:], 254) for k in range(n)),
                             fin, D.TAILLE_DOCUMENT)


# The side of the largest board whose routing grid the autorouter takes at
# its finest step (0.635 mm): (cote / 63.5 + 1)^2 cells within
# CellulesMaxRoutage (2^28, src/layout/output/RouteurGrille.h).
COTE_GRILLE_MAX = 1040000


def typon_grille_max(chemin, r):
    """A board of edges COTE_GRILLE_MAX square (10.4 m, the routing grid's
    bound at the finest step) holding 400 components of two pads on the
    2.54 mm pitch on its diagonal, each joined to the next, and the first to
    the last across the whole board: a wave that floods the grid."""
    n, cote = 400, COTE_GRILLE_MAX
    pas = (cote - 5080) // n // 254 * 254

    def origine(k):
        return k + 1, 2540 + k * pas, 2540 + k * pas

    guides = [connexion(origine(k), 2, origine(k + 1), 1) for k in range(n - 1)]
    guides.append(connexion(origine(0), 1, origine(n - 1), 2))
    tete = D.TETE_TYPON() + [E("#NombreComposant"), C(n)]
    fin = ([E("#Guide")] + guides + [E("#Bordure"), C(0, 0, cote, 0, 0), C(cote, 0, cote, cote, 0),
                                     C(cote, cote, 0, cote, 0), C(0, cote, 0, 0, 0), E("#FIN")])
    return D.ecrire_document(chemin, tete, (composant_deux_pastilles(k, *origine(k)[1:], 254) for k in range(n)),
                             fin, 1 << 20)


# The outline segments, arcs and drawing zones a footprint or symbol file may hold, each.
NOMBRE_DESSIN_MAX = 100000


def schema_reseau(chemin, r):
    """As many named resistors as the file holds (each with its value, its
    footprint and two pins), in rows, each joined to the next by a wire: a
    schematic that passes the rules check, so that the netlists are written."""
    fixture = D.lignes_fixture("schematic/toutes_sortes.dr5")
    debut_symboles = fixture.index(E("#NombreSymbole"))
    tete = fixture[:debut_symboles]
    sections = [E(n) for n in ("#Jonction", "#Label", "#EntreBus", "#Texte", "#ZoneTexte", "#DSansTexte",
                               "#DAvecTexte", "#Logo")]
    parametre = fixture.index(E("#Parametre"))
    queue = fixture[parametre:]
    colonnes = 200

    def origine(k):
        return 1000 + (k % colonnes) * 3000, 1000 + (k // colonnes) * 2000

    def broche(num, x, y):
        return C(num, x, y, x + 700, y - 125, x + 100, y - 200, "arial", 250, 0, 8388608, 0, "arial", 200, 0, 128,
                 0, 0, 3, "IN", 600, 0, 0, 0, 0, 0)

    def bloc(k):
        x, y = origine(k)
        champs = [C("R%d" % (k + 1), x, y - 300, 1, 0, "arial", 300, 0, 0, 0, 0),
                  C("%dk" % (k % 97 + 1), x, y + 300, 1, 0, "arial", 300, 0, 0, 0, 0),
                  C("R0805", x, y + 600, 1, 0, "arial", 300, 0, 0, 0, 0)]
        champs += [C("", x, y, 0, 0, "arial", 300, 0, 0, 0, 0)] * 5
        return ([E("#Symbole\xb7%d" % k), E("#Autre"), C(x, y), C(100, "", "", "", "R", 1, 1, 0, 0, 0, 4, 0)]
                + champs + [E("#Broche"), broche(1, x, y), broche(2, x + 1000, y), E("#FIN")])

    def fil(k):
        x, y = origine(k)
        return C(x + 1000, y, x + 3000, y, 0, 1, 0)

    taille = sum(len(l) + 2 for l in bloc(12345)) + len(fil(12345)) + 2
    n = min(D.NOMBRE_SYMBOLE_MAX, int((D.TAILLE_DOCUMENT - 4000) / taille))
    while True:
        debut = tete + [E("#NombreSymbole"), C(n)]
        fin = ([E("#FilBus")] + [fil(k) for k in range(n - 1) if k % colonnes != colonnes - 1] + sections + queue)
        if D.ecrire_document(chemin, debut, (bloc(k) for k in range(n)), fin, D.TAILLE_DOCUMENT) == n:
            return n
        n -= 500


# name: (extension, generator(path, rng) -> count)
DOCUMENTS = {
    "pv5_composants": ("pv5", typon_composants),
    "pv5_segments": ("pv5", typon_segments),
    "pv5_composants_bordure": ("pv5", typon_composants_bordure),
    "pv5_segments_reseaux": ("pv5", typon_segments_reseaux),
    "pv5_composants_pastilles": ("pv5", typon_composants_pastilles),
    "pv5_segments_plan": ("pv5", typon_segments_plan),
    "pv5_composants_pas": ("pv5", typon_composants_pas),
    "pv5_grille_max": ("pv5", typon_grille_max),
    # 200,000 symbols (the bound) of large circles, beside the fixture's of every kind.
    "dr5_symboles": ("dr5", D.symboles_schema),
    "dr5_fils": ("dr5", lambda c, r: D.schema(c, "#FilBus", D.fils(r))),
    "dr5_labels": ("dr5", lambda c, r: D.schema(c, "#Label", D.labels(r))),
    "dr5_reseau": ("dr5", schema_reseau),
    # 100,000 pins (the bound), their names short enough that the characters
    # of their texts stay within theirs.
    "kmg_broches": ("kmg", lambda c, r: D.symbole(c, "#Broche", D.broches(r, 25), D.NOMBRE_BROCHE_MAX)),
    "cps_pastilles": ("cps", lambda c, r: D.composant(c, "#Pastille", D.pastilles(r), D.NOMBRE_PASTILLE_MAX)),
    # 100,000 large full circles, and as many filled zones over the drawing (the readers' bound of each).
    "cps_cercles": ("cps", lambda c, r: D.composant(c, "#Arc", D.cercles(r), NOMBRE_DESSIN_MAX)),
    "cps_zones": ("cps", lambda c, r: D.composant(c, "#ZoneDessin", D.zones_plein(r), NOMBRE_DESSIN_MAX)),
    "kmg_cercles": ("kmg", lambda c, r: D.symbole(c, "#Arc", D.cercles(r), NOMBRE_DESSIN_MAX)),
    "kmg_zones": ("kmg", lambda c, r: D.symbole(c, "#ZoneDessin", D.zones_plein(r), NOMBRE_DESSIN_MAX)),
}

# (row, program, document, command), in the order they run.
LIGNES = [
    ("pv5/drc/composants", "plavirex", "pv5_composants", "drc"),
    ("pv5/drc/segments", "plavirex", "pv5_segments", "drc"),
    ("pv5/drc/segments_reseaux", "plavirex", "pv5_segments_reseaux", "drc"),
    ("pv5/drc_max/segments_reseaux", "plavirex", "pv5_segments_reseaux", "drc_max"),
    ("pv5/drc/composants_pastilles", "plavirex", "pv5_composants_pastilles", "drc"),
    ("pv5/drc_max/composants_pastilles", "plavirex", "pv5_composants_pastilles", "drc_max"),
    ("pv5/routage/composants", "plavirex", "pv5_composants", "routage"),
    # The autorouter at the ends of its dialog: the finest step, the smallest
    # gap and the thinnest track on both faces (routage_min); the coarsest
    # step, the largest gap and the widest track (routage_max); the finest
    # step with the largest gap and track (routage_pas_min: the most cells
    # painted per record); the off-pitch components ignored with no room and
    # with the most room kept around them (routage_libre_min, _max).
    ("pv5/routage/composants_pas", "plavirex", "pv5_composants_pas", "routage"),
    ("pv5/routage_min/composants_pas", "plavirex", "pv5_composants_pas", "routage_min"),
    ("pv5/routage_max/composants_pas", "plavirex", "pv5_composants_pas", "routage_max"),
    ("pv5/routage_pas_min/composants_pas", "plavirex", "pv5_composants_pas", "routage_pas_min"),
    ("pv5/routage_libre_min/composants", "plavirex", "pv5_composants", "routage_libre_min"),
    ("pv5/routage_libre_max/composants", "plavirex", "pv5_composants", "routage_libre_max"),
    ("pv5/routage_min/grille_max", "plavirex", "pv5_grille_max", "routage_min"),
    ("pv5/routage_max/grille_max", "plavirex", "pv5_grille_max", "routage_max"),
    ("pv5/liste/composants", "plavirex", "pv5_composants", "liste"),
    ("pv5/liste/segments", "plavirex", "pv5_segments", "liste"),
    ("pv5/gerber/composants", "plavirex", "pv5_composants", "gerber"),
    ("pv5/gerber/segments", "plavirex", "pv5_segments", "gerber"),
    ("pv5/sauver/composants", "plavirex", "pv5_composants", "sauver"),
    ("pv5/sauver/segments", "plavirex", "pv5_segments", "sauver"),
    ("pv5/renumeroter/composants", "plavirex", "pv5_composants", "renumeroter"),
    ("pv5/rapport/composants", "plavirex", "pv5_composants", "rapport"),
    ("pv5/trc/composants", "plavirex", "pv5_composants", "trc"),
    ("pv5/comparer/composants", "plavirex", "pv5_composants", "comparer"),
    ("pv5/percage/composants", "plavirex", "pv5_composants", "percage"),
    ("pv5/detourage_iso/composants", "plavirex", "pv5_composants", "detourage_iso"),
    ("pv5/detourage_hpgl/composants", "plavirex", "pv5_composants", "detourage_hpgl"),
    ("pv5/detourage_iso/segments", "plavirex", "pv5_segments", "detourage_iso"),
    ("pv5/planmasse/composants", "plavirex", "pv5_composants_bordure", "planmasse"),
    ("pv5/planmasse/segments", "plavirex", "pv5_segments_plan", "planmasse"),
    # The main plane at its smallest and largest isolations (0 and 10 mm,
    # tracks and pads alike).
    ("pv5/planmasse_iso_min/composants", "plavirex", "pv5_composants_bordure", "planmasse_iso_min"),
    ("pv5/planmasse_iso_max/composants", "plavirex", "pv5_composants_bordure", "planmasse_iso_max"),
    ("pv5/planmasse_iso_min/segments", "plavirex", "pv5_segments_plan", "planmasse_iso_min"),
    ("pv5/planmasse_iso_max/segments", "plavirex", "pv5_segments_plan", "planmasse_iso_max"),
    ("pv5/gerber/segments_plan", "plavirex", "pv5_segments_plan", "gerber"),
    ("pv5/imprimer/composants", "plavirex", "pv5_composants", "imprimer"),
    ("pv5/imprimer/segments", "plavirex", "pv5_segments", "imprimer"),
    ("pv5/imprimer_superpose/composants_pastilles", "plavirex", "pv5_composants_pastilles", "imprimer_superpose"),
] + [
    # Every selection of the print dialog on the largest boards: each face,
    # the placement of either surface-mount side (the component side seen
    # mirrored), the four superposed, and the scale at both ends of what the
    # dialog takes (0.1 and 10) with the pads' numbers and smoothed tracks.
    ("pv5/%s/%s" % (commande, doc), "plavirex", "pv5_" + doc, commande)
    for doc in ("composants", "segments", "composants_pastilles")
    for commande in ("imprimer_composant", "imprimer_implantation", "imprimer_implantation_cms",
                     "imprimer_superpose", "imprimer_echelle_min", "imprimer_echelle_max")
    if (doc, commande) != ("composants_pastilles", "imprimer_superpose")
] + [
    ("pv5/bloc_supprimer/composants", "plavirex", "pv5_composants", "bloc_supprimer"),
    ("pv5/bloc_deplacer/composants", "plavirex", "pv5_composants", "bloc_deplacer"),
    ("pv5/bloc_copier/composants", "plavirex", "pv5_composants", "bloc_copier"),
    ("pv5/bloc_supprimer/segments", "plavirex", "pv5_segments", "bloc_supprimer"),
    ("pv5/presse_papiers/composants", "plavirex", "pv5_composants", "presse_papiers"),
    ("pv5/presse_papiers/segments", "plavirex", "pv5_segments", "presse_papiers"),
    ("dr5/vre/symboles", "dravenel", "dr5_symboles", "vre"),
    ("dr5/vre/fils", "dravenel", "dr5_fils", "vre"),
    ("dr5/vre/labels", "dravenel", "dr5_labels", "vre"),
    ("dr5/tra/symboles", "dravenel", "dr5_symboles", "tra"),
    ("dr5/calay/symboles", "dravenel", "dr5_symboles", "calay"),
    ("dr5/liste/symboles", "dravenel", "dr5_symboles", "liste"),
    ("dr5/liste/fils", "dravenel", "dr5_fils", "liste"),
    ("dr5/sauver/symboles", "dravenel", "dr5_symboles", "sauver"),
    ("dr5/imprimer/symboles", "dravenel", "dr5_symboles", "imprimer"),
    ("dr5/imprimer/fils", "dravenel", "dr5_fils", "imprimer"),
    ("dr5/renumeroter/symboles", "dravenel", "dr5_symboles", "renumeroter"),
    ("dr5/vre/reseau", "dravenel", "dr5_reseau", "vre"),
    ("dr5/tra/reseau", "dravenel", "dr5_reseau", "tra"),
    ("dr5/calay/reseau", "dravenel", "dr5_reseau", "calay"),
    ("dr5/cir/reseau", "dravenel", "dr5_reseau", "cir"),
    ("dr5/renumeroter/reseau", "dravenel", "dr5_reseau", "renumeroter"),
    ("dr5/liste/reseau", "dravenel", "dr5_reseau", "liste"),
    ("dr5/copier_tout/reseau", "dravenel", "dr5_reseau", "copier_tout"),
    ("dr5/sauver/reseau", "dravenel", "dr5_reseau", "sauver"),
    ("dr5/imprimer/reseau", "dravenel", "dr5_reseau", "imprimer"),
    ("kmg/sauver/broches", "kolmerig", "kmg_broches", "sauver"),
    ("kmg/liste/broches", "kolmerig", "kmg_broches", "liste"),
    ("cps/sauver/pastilles", "riroreraz", "cps_pastilles", "sauver"),
    ("cps/liste/pastilles", "riroreraz", "cps_pastilles", "liste"),
] + [("cps/%s/%s" % (commande, doc), "riroreraz", "cps_" + doc, commande)
     for doc, commandes in (("pastilles", ("sauver_sous", "imprimer", "verifier", "rotation", "retourner", "supprimer",
                                           "bloc_deplacer", "bloc_tourner", "bloc_copier",
                                           "bloc_supprimer", "bloc_annuler", "presse_papiers")),
                            ("cercles", ("sauver", "liste", "imprimer", "rotation", "bloc_deplacer", "bloc_copier",
                                         "bloc_annuler", "presse_papiers")),
                            ("zones", ("sauver", "liste", "imprimer", "rotation", "bloc_deplacer", "bloc_copier",
                                       "bloc_annuler", "presse_papiers")))
     for commande in commandes] + [
    ("kmg/%s/%s" % (commande, doc), "kolmerig", "kmg_" + doc, commande)
    for doc, commandes in (("broches", ("sauver_sous", "rotation", "supprimer", "bloc_deplacer",
                                        "bloc_tourner", "bloc_copier", "bloc_supprimer", "bloc_annuler",
                                        "presse_papiers")),
                           ("cercles", ("sauver", "liste", "rotation", "bloc_deplacer", "bloc_copier", "bloc_annuler",
                                        "presse_papiers")),
                           ("zones", ("sauver", "liste", "rotation", "bloc_deplacer", "bloc_copier", "bloc_annuler",
                                      "presse_papiers")))
    for commande in commandes]


def pile(pid):
    """The main thread's stack, by gdb (the functions, shortest form)."""
    r = subprocess.run(["gdb", "-batch", "-p", str(pid), "-ex", "thread 1", "-ex", "bt 40"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120)
    lignes = []
    for l in r.stdout.decode("utf-8", "replace").splitlines():
        m = re.match(r"#\d+\s+(?:0x[0-9a-f]+ in )?(\S+?)(?:\(| \()", l)
        if m and (not lignes or lignes[-1] != m.group(1)):
            lignes.append(m.group(1))
    return " < ".join(lignes[:25])


def mesurer(argv, env, delai, delai_ouverture, apres=None):
    """Runs argv, reads its BANC lines. (open s, open MiB, command s, peak
    MiB, detail, state, error output). apres: processor seconds into the
    command when the main thread's stack is taken (in the detail)."""
    echantillon = ""
    p = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         start_new_session=True)
    os.set_blocking(p.stdout.fileno(), False)
    debut = time.monotonic()
    ouvert, fait, reste = None, None, ""
    cpu_ouvert, cpu, pic, etat = 0.0, 0.0, 0.0, ""
    try:
        while True:
            time.sleep(0.1)
            morceau = p.stdout.read() or b""
            reste += morceau.decode("utf-8", "replace")
            for l in reste.splitlines():
                if l.startswith("BANC ouvert ") and ouvert is None:
                    ouvert = l.split()
                    cpu_ouvert = D.lire_stat(p.pid)[1] if p.poll() is None else 0.0
                    debut_commande = time.monotonic()
                elif l.startswith("BANC fait "):
                    fait = l.split(maxsplit=4)
            if fait or p.poll() is not None:
                break
            try:
                _, cpu = D.lire_stat(p.pid)
                pic = max(pic, D.vmhwm(p.pid))
            except (FileNotFoundError, ProcessLookupError):
                continue
            maintenant = time.monotonic()
            if apres is not None and ouvert is not None and not echantillon and cpu - cpu_ouvert > apres:
                echantillon = "pile: " + pile(p.pid)
            if ouvert is None and maintenant - debut > delai_ouverture:
                etat = "gelé à l'ouverture"
                break
            # Processor time decides (the machine may be loaded); the wall
            # clock only past four times the delay.
            if ouvert is not None and (cpu - cpu_ouvert > delai or maintenant - debut_commande > 4 * delai):
                etat = "gelé"
                break
    finally:
        if p.poll() is None:
            os.killpg(p.pid, 9)
        p.wait()
    erreurs = p.stderr.read().decode("utf-8", "replace")
    if fait:
        detail = fait[4] if len(fait) > 4 else ""
        return (float(ouvert[2]), float(ouvert[3]), float(fait[2]), float(fait[3]),
                (detail.strip() + " " + echantillon).strip(), "fini", erreurs)
    if not etat:
        etat = "sorti (code %s)" % p.returncode
    return (float(ouvert[2]) if ouvert else 0.0, float(ouvert[3]) if ouvert else 0.0, cpu - cpu_ouvert, pic,
            echantillon, etat, erreurs)


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--filtre", default="", help="regular expression on the row names")
    a.add_argument("--bin", default=os.path.join(D.RACINE, "build", "bin"))
    a.add_argument("--delai", type=float, default=60.0, help="processor seconds before a command is 'gelé'")
    a.add_argument("--garder", action="store_true")
    a.add_argument("--liste", action="store_true")
    a.add_argument("--sortie", default="")
    a.add_argument("--graine", type=int, default=102)
    a.add_argument("--pile", type=float, default=None,
                   help="processor seconds into a command when gdb takes its main thread's stack")
    a.add_argument("--ecran", action="store_true",
                   help="on a real display (Xvfb 1600x1000 with openbox) instead of offscreen")
    o = a.parse_args()
    lignes = [l for l in LIGNES if re.search(o.filtre, l[0])]
    if o.liste:
        print("\n".join(l[0] for l in lignes))
        return
    with contextlib.ExitStack() as pile_ecran:
        ecran = pile_ecran.enter_context(D.Ecran()) if o.ecran else None
        executer(o, lignes, ecran)


def executer(o, lignes, ecran):
    racine = tempfile.mkdtemp(prefix="banc_commandes_")
    entete = ("ligne", "objets", "ouvert s", "ouvert Mo", "proc s", "pic Mo", "état", "détail")
    print("%-30s %7s %8s %9s %8s %7s %-10s %s" % entete, flush=True)
    sortie = open(o.sortie, "w") if o.sortie else None
    if sortie:
        sortie.write("\t".join(entete) + "\n")
    documents = {}
    try:
        for nom, prog, doc, commande in lignes:
            if doc not in documents:
                ext, gen = DOCUMENTS[doc]
                chemin = os.path.join(racine, doc + "." + ext)
                documents[doc] = (chemin, gen(chemin, random.Random(o.graine)))
            source, n = documents[doc]
            # Each row on its own copy (a save or a renumbering changes it),
            # with fresh settings.
            dossier = os.path.join(racine, nom.replace("/", "_"))
            os.makedirs(dossier)
            chemin = os.path.join(dossier, os.path.basename(source))
            shutil.copyfile(source, chemin)
            env = D.environnement(dossier, ecran)
            config = os.path.join(env["XDG_CONFIG_HOME"], "caopvdr")
            os.makedirs(config, exist_ok=True)
            # The associations name this executable, so that no question comes.
            D.registre(os.path.join(config, "registre.ini"),
                       [(os.path.join(o.bin, "banc_commandes_" + p), e) if p == prog else (os.path.join(o.bin, p), e)
                        for p, e in D.PROGRAMMES], False)
            argv = [os.path.join(o.bin, "banc_commandes_" + prog), chemin, commande]
            so, mo, cpu, pic, detail, etat, err = mesurer(argv, env, o.delai, 10 * o.delai, o.pile)
            if cpu > 10 or pic > 1024:
                etat += " HORS"
            print("%-30s %7d %8.2f %9.0f %8.2f %7.0f %-10s %s" % (nom, n, so, mo, cpu, pic, etat, detail), flush=True)
            if err.strip() and os.environ.get("BANC_DIRE"):
                print("    " + err.strip()[:2000].replace("\n", "\n    "), flush=True)
            if sortie:
                sortie.write("%s\t%d\t%.2f\t%.0f\t%.2f\t%.0f\t%s\t%s\n" % (nom, n, so, mo, cpu, pic, etat, detail))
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
