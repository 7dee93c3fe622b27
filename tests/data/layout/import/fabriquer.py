#!/usr/bin/env python3
# Makes the import fixtures: a footprint tree of two folders, a transfer file
# written as the schematic program writes it, and a Calay netlist with a
# correspondence file. Run it from this folder to remake them.
import os

S = "\u00b7"  # field separator
def sec(n): return "\u00a4" + n + "\u00a4"

def ecrire(chemin, lignes):
    os.makedirs(os.path.dirname(chemin) or ".", exist_ok=True)
    with open(chemin, "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))

def champs(*v): return "".join(str(x) + S for x in v)

def pad(x, y, n, face=3, idem=1, forme=(160, 160, 0), co=None, trou=(80, 80, 0)):
    co = co or forme
    return champs(x, y, n, 0, 0, "", 0, face, idem, *forme, *co, *trou, 0, 0, 0, 0)

def cps(chemin, pads, type_, prefixe="U", casse=False):
    l = ["<< Composant Plavirex >>", "", sec("#Version"), champs(5, 1), champs("Varnosti Labs", "Varnosti"),
         champs("V5.1"), "", sec("#Autre"), champs(0, 0),
         champs(0, 3, 0, 100, "", type_, prefixe, 0, "", "", "", 0)]
    for i, t in enumerate(["Nom", "Valeur", "", ""]):
        l.append(champs(t, 0, -300 * (i + 1), 1, 0, "arial", 300, 0, 0, 0, 0))
    l += [sec("#Contour"), champs(-100, -100, 600, -100, 20, 0, 16711680, 0, 0)]
    l.append(sec("#Pastille"))
    l += pads
    if casse:
        l.append(champs(0, "x12", 9) + "0" * 3)
    l.append(sec("#FIN"))
    ecrire(chemin, l)

dip = lambda n: [pad(254 * i, 0, i + 1) for i in range(n // 2)] + \
                [pad(254 * (n // 2 - 1 - i), 762, n // 2 + i + 1) for i in range(n // 2)]

# First footprint folder: discrete parts, surface-mounted ones.
cps("riroreraz1/discrets/R400.cps", [pad(0, 0, 1), pad(1016, 0, 2)], "RES", "R")
cps("riroreraz1/discrets/C200.cps", [pad(0, 0, 1), pad(508, 0, 2)], "CAP", "C")
cps("riroreraz1/cms/r0805.CPS", [pad(0, 0, 1, face=1, forme=(120, 140, 1)), pad(200, 0, 2, face=1, forme=(120, 140, 1))],
    "RES", "R")
# Second footprint folder: integrated circuits; its R400 has three pads, so
# that a test sees which folder gave the footprint.
cps("riroreraz2/ci/DIP14.cps", dip(14), "DIP")
cps("riroreraz2/ci/dip8.CPS", dip(8), "DIP")
cps("riroreraz2/ci/R400.cps", [pad(0, 0, 1), pad(508, 0, 2), pad(1016, 0, 3)], "RES", "R")
cps("riroreraz2/ci/CASSE.cps", [pad(0, 0, 1)], "DIP", casse=True)
# Not a footprint file.
ecrire("riroreraz2/ci/lisezmoi.txt", ["rien"])

# The transfer file: line 1 its own path, as the writer was given it.
ecrire("essai.tra", [
    "C:\\Schemas\\essai.tra",
    sec("#Version"), champs(5, 2), champs("Varnosti Labs", "Varnosti"),
    sec("#Reseaux"),
    champs(1, "U1", 1, 0, "A"), champs(1, "R1", 2, 0, ""), champs(1, "C3", 1, 0, ""),
    champs(3, "U1", 14, 4, "VCC"), champs(3, "R1", 1, 0, ""),
    sec("#NombreReseaux"), champs(3),
    sec("#Symbole"),
    champs("U1", "74HC00", "dip14", "SO14", 1000, 2000, 1, 1, 0, 1),
    champs("R1", "10k", "R400", "r0805", 3000, 2000, 1, 0, 0, 0),
    champs("C3", "100n", "C200", "C200", 5000, 2000, 1, 1, 0, 0),
    sec("#NombreSymbole"), champs(3),
    sec("#Parametre"), champs(1, 0),
    sec("#FIN")])

# The Calay netlist: a net over three lines, a net of one pin.
ecrire("essai.cmp", ["- DRAVENEL", "- C:\\Netlist\\essai.cmp", "- Date de création: 01/02/2024 à 10:00:00",
                     "74HC00\tU1\tDIL14", "10k\tR1\tRES", "100n, C3\tC200"])
ecrire("essai.net", ["- DRAVENEL", "- C:\\Netlist\\essai.net", "- Date de création: 01/02/2024 à 10:00:00",
                     "/N1\tU1(1) ", "R1(2)\t", "C3(1);", "/N2\tU1(14) R1(1);", "/N3\tC3(2);", ""])
ecrire("standart.cor", ["* Correspondances", "", "DIL14 DIP14", "RES R400", "C200 C200"])
