#!/usr/bin/env python3
# Makes the hand-made seeds (graines/) and the hostile inputs that once hung,
# blew up or crashed a reader (regressions/). Run it from this folder to remake
# them; the inputs scripts/fuzz adds to regressions/ are kept as they are.
import os
import struct

S = "\u00b7"  # field separator
def sec(n): return "\u00a4" + n + "\u00a4"
def champs(*v): return "".join(str(x) + S for x in v)

def ecrire(chemin, lignes, fin="\r\n", codage="cp1252"):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "wb") as f:
        f.write((fin.join(lignes) + fin).encode(codage))

def ecrire_octets(chemin, octets):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "wb") as f:
        f.write(octets)

def entete(titre):
    return [titre, sec("#Version"), champs(5, 2), champs("Varnosti Labs", "Varnosti"), champs("V5.2")]

TYPON = "<< Zoduv Plavirex >>"
SCHEMA = "<< Sch\u00e9ma Dravenel >>"
FEUILLE = champs(29700, 21000, 0, 0, 0, 0, 0, 0, "Essai", "arial", 500, 0, 0, 4, 0, 1)

# A component; entier adds the lines of its value and two free texts, which
# a component read whole has (without them, the block is cut short).
def composant(n, entier=False):
    textes = [champs(t, 762, 812 + 300 * i, 1 if i < 2 else 0, 0, "arial", 300, 0, 0, 0, 0)
              for i, t in enumerate(["R" + str(n), "10k", "", ""])]
    return [sec("#Composant" + S + str(n)), sec("#Autre"), champs(762, 762),
            champs(n + 1, 0, 0, 100, "", "", "R", 0, "", "", "", 0)] + (textes if entier else textes[:1]) + [
            sec("#Pastille"),
            champs(2540, 2540, 1, 0, 0, "", 0, 3, 1, 160, 160, 0, 160, 160, 0, 80, 80, 0, 0, 0, 0, 0)]

# ---- Pictures that documents name (the targets' folder links to them).
# A small one, which a seed names and the dictionaries offer: the fuzzer
# reaches the decoding of a document's pictures at little cost. The large
# one (grande.jpg) is named by a slow input only, never by a seed or a word:
# every input that named it took seconds.
def bmp24(largeur, hauteur):
    ligne = (largeur * 3 + 3) // 4 * 4
    pixels = b"".join(bytes((x * 40 + y) % 256 for x in range(largeur * 3)).ljust(ligne, b"\0")
                      for y in range(hauteur))
    return (b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
            + struct.pack("<IiiHHIIiiII", 40, largeur, hauteur, 1, 24, 0, len(pixels), 2835, 2835, 0, 0) + pixels)
ecrire_octets("images/petite.bmp", bmp24(4, 3))

# ---- Seeds: small files that reach each reader's sections.
ecrire("graines/typon/petit.pv5",
       entete(TYPON) + [sec("#Zoduv"), champs(1016, 2540), sec("#Feuille"), FEUILLE,
                        sec("#NombreComposant"), champs(1)] + composant(0, entier=True) + [sec("#FIN"),
                        sec("#Segment"), champs(2540, 2540, 5080, 2540, 1, 1, 0, 30, 0, 0, 0),
                        sec("#Logo"), champs(100, 100, 800, 400, "petite.bmp", 1, 2000, 6, 0),
                        sec("#FIN")])
ecrire("graines/calay/deux_fichiers.txt",
       ["74HC00\tU1\tDIL14", "10k\tR1\tRES", "%%NET%%", "/N1\tU1(1) R1(2);", "/N2\tU1(14) R1(1);"], fin="\n")
ecrire("graines/comparaison/deux_fichiers.txt",
       entete("C:\\essai.tra") + [sec("#Symbole"), champs("U1", "74HC00", "dil14"), sec("#FIN"),
                                  sec("#Reseaux"), champs(1, "U1", 1), sec("#FIN"), "%%TRC%%",
                                  sec("#Symbole"), champs("U1", "74HC00", "dil14"), sec("#FIN"),
                                  sec("#Reseaux"), champs(1, "U1", 1), champs(1, "U1", 2), sec("#FIN")], fin="\n")
ecrire("graines/magasin/outils.mag",
       ["[Usinage]", "p_O_diam1=50", "p_O_vite1=100", "p_O_diam2=1e308", "p_O_vite2=-5",
        "p_O_diam3=nan", "p_O_vite3=abc", "p_O_diam20=-2147483649"], codage="utf-8")
ecrire("graines/options_plavirex/options.ini",
       ["[Couleur]", "ncolor0=255", "[Preference]", "Sou_Zo=1", "Sou_Kz=1e400", "[Usinage]",
        "p_O_diam1=80", "p_O_vite20=9999999999", "[Dlg_wait]", "Left=-5"], codage="utf-8")
ecrire("graines/ini/melange.ini",
       ["; commentaire", "[A.b]", "cle=valeur", "CLE=deuxieme", "sans_egal", "[a.B]", "x=1",
        "[", "]=", "[vide]", "=sans_cle", "\u00e9t\u00e9=\u00b7\u00a4"], codage="utf-8")

# Rora ".lmc" footprints: 8-byte records (unused word, flags, X, Y; signed,
# little-endian). A flag in 0x0380 makes a pad, else bit 0x0001 draws, else
# the point is a move.
def rora(drapeaux, x, y, libre=0): return struct.pack("<HHhh", libre, drapeaux, x, y)
genres = (rora(0x0000, 10, 10) + rora(0x0001, 20, 10) + rora(0x0080, 20, 20) + rora(0x0100, -5, 30)
          + rora(0x0200, 40, -50) + rora(0x0381, 0, 0) + rora(0xFFFF, 1, 1, 0xFFFF) + rora(0xFC7E, 2, 2))
ecrire_octets("graines/rora/tous_les_genres.lmc", genres)
# The same file cut inside each of its records.
for n in range(8):
    for coupe in (1, 3, 7):
        ecrire_octets("graines/rora/coupe_%d_%d.lmc" % (n, coupe), genres[:8 * n + coupe])
ecrire_octets("graines/rora/extremes.lmc",
              rora(0x0080, 32767, -32768) + rora(0x0000, -32768, -32768) + rora(0x0001, 32767, 32767)
              + rora(0x0001, -32768, 32767) + rora(0x0100, -1, -1))
# Many records: ten thousand pads in a row, and as many strokes.
ecrire_octets("graines/rora/dix_mille_pastilles.lmc",
              b"".join(rora(0x0080, i % 32768, -(i // 32768)) for i in range(10000)))
ecrire_octets("graines/rora/dix_mille_traits.lmc",
              b"".join(rora(0x0001, (i * 37) % 65536 - 32768, (i * 91) % 65536 - 32768) for i in range(10000)))
ecrire_octets("graines/rora/un_octet.lmc", b"\x80")

# ---- Regressions: the hostile files that hung the readers or exhausted memory.
# A background picture that is a device, and one that is a named pipe
# (the targets make "tube.bmp" in their folder).
for nom, fichier in (("fond_dev_zero.pv5", "/dev/zero"), ("fond_tube.pv5", "tube.bmp")):
    ecrire("regressions/typon/" + nom,
           entete(TYPON) + [sec("#Feuille"), FEUILLE, sec("#BMPFond"), champs(fichier, 100, 200, 5000, 4000, 0),
                            sec("#FIN")])
# Numbered blocks without their "#FIN": each used to run to the end of the file.
blocs = []
for n in range(4000):
    blocs += composant(n)[:-2]
ecrire("regressions/typon/blocs_sans_fin.pv5",
       entete(TYPON) + [sec("#NombreComposant"), champs(4000)] + blocs + [sec("#FIN")])
folios = []
for n in range(4000):
    folios += [sec("#Folio" + S + str(n)), sec("#Autre"),
               champs(21000, 29700, 21000, 29700, 0, 0, 0, 0, 3, 0, "F", 0, 0, 500, 500, 500, 500, 1, 0, 0)]
ecrire("regressions/schema/blocs_sans_fin.dr5",
       entete(SCHEMA) + [sec("#Schema"), champs(400, 400, 0), sec("#NombreFolio"), champs(4000)] + folios
       + [sec("#FIN")])
# Frame cells of a huge page: two thousand million cells of length 1.
ecrire("regressions/schema/cases_page_immense.dr5",
       entete(SCHEMA) + [sec("#Schema"), champs(400, 400, 0), sec("#NombreFolio"), champs(1),
                         sec("#Folio" + S + "0"), sec("#Autre"),
                         champs(2000000000, 2000000000, 2000000000, 2000000000, 0, 0, 0, 0, 3, 0, "F", 0, 0,
                                500, 500, 500, 500, 1, 0, 0),
                         champs(1, 1, 500, 1, 0, 1, "arial", 300, 0, 0, 0, 0, 5, 0, 0, 1, 16777215, 0, 0),
                         champs(1, 1, 500, 1, 0, 0, "arial", 300, 0, 0, 0, 0, 5, 0, 0, 1, 16777215, 0, 0),
                         sec("#FIN"), sec("#FIN")])
# A Calay connection file without ";": every line joins the one before.
ecrire("regressions/calay/sans_point_virgule.net",
       ["/N1\tU1(1)"] + ["R1(2) C3(1)" for _ in range(30000)], fin="\n")
# An INI file of many sections.
ecrire("regressions/ini/nombreuses_sections.ini",
       [l for n in range(40000) for l in ("[S%d]" % n, "k=%d" % n)], codage="utf-8")
# Slow inputs (lentes/): replayed by the test run like the regressions, but
# never handed to the fuzzer, which would spend seconds on each input made
# from them. Nine logos naming one large picture (8000 x 8000, a few hundred
# bytes): decoded once, at a reduced scale, within the replay's time.
ecrire("lentes/typon/neuf_logos.pv5",
       entete(TYPON) + [sec("#Feuille"), FEUILLE, sec("#Logo")]
       + [champs(100 * i, 100, 800, 400, "grande.jpg", 1, 2000, 6, 0) for i in range(9)] + [sec("#FIN")])
