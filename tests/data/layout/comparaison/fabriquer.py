#!/usr/bin/env python3
# A schematic's transfer file and a layout's snapshot that differ in every way
# the comparison reports. Run it from this folder to remake them.
S = "\u00b7"
def sec(n): return "\u00a4" + n + "\u00a4"
def champs(*v): return "".join(str(x) + S for x in v)
def ecrire(chemin, lignes):
    with open(chemin, "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))

reseaux_schema = [(1, "U1", 1), (1, "R1", 1), (2, "U1", 2), (2, "C1", 1), (3, "R1", 2), (3, "C1", 2),
                  (4, "U1", 7), (4, "U1", 8), (4, "U1", 9)]
ecrire("schema.tra", ["C:\\Schemas\\schema.tra", sec("#Version"), champs(5, 2), champs("Varnosti Labs", "Varnosti"),
                      sec("#Reseaux")] + [champs(n, s, p, 0, "") for n, s, p in reseaux_schema] +
       [sec("#NombreReseaux"), champs(4), sec("#Symbole"),
        champs("U1", "74HC00", "DIL14", "SO14", 0, 0, 1, 1, 0, 0),
        champs("R1", "10k", "R400", "R0805", 0, 0, 1, 1, 0, 0),
        champs("R11", "1k", "R400", "R0805", 0, 0, 1, 1, 0, 0),
        "",
        champs("C1", "100n", "C200", "C0805", 0, 0, 1, 1, 0, 0),
        sec("#NombreSymbole"), champs(4), sec("#Parametre"), champs(1, 0), sec("#FIN")])

# The layout: R11 renamed R10, R1's value in capitals, C1 on another
# footprint, U1's footprint in lower case; schematic nets 2 and 3 joined into
# one, net 4 split in two.
reseaux_typon = [(1, "U1", 1), (1, "R1", 1), (2, "U1", 2), (2, "C1", 1), (2, "R1", 2), (2, "C1", 2),
                 (3, "U1", 7), (3, "U1", 8), (4, "U1", 9), (4, "U1", 10)]
ecrire("typon.trc", [sec("#Symbole"), champs("U1", "74HC00", "dil14"), champs("R1", "10K", "R400"),
                     champs("R10", "1k", "R400"), champs("C1", "100n", "C300"), sec("#FIN"),
                     sec("#NombreSymbole"), champs(4), sec("#FIN"), sec("#Reseaux")] +
       [champs(n, s, p) for n, s, p in reseaux_typon] + [sec("#FIN")])
