#!/usr/bin/env python3
"""Writes the Rora ".lmc" fixtures of the footprint editor's import tests.

A record is 8 bytes: an unused word, the flags, X and Y (signed, 1/50 mm),
all little-endian. Flags with a bit of 0x0380 make a pad, else bit 0x0001
draws to the point, else the point is a move. Run it in this folder."""
import struct

DEPLACER, TRACER, PASTILLE = 0x0000, 0x0001, 0x0080


def enr(drapeaux, x, y):
    return struct.pack("<HHhh", 0, drapeaux, x, y)


def ecrire(nom, octets):
    with open(nom, "wb") as f:
        f.write(octets)


ecrire("segments.lmc", enr(DEPLACER, 10, 10) + enr(TRACER, 20, 10) + enr(TRACER, 20, 20))
# 0x0081 has the draw bit too: the pad test comes first.
ecrire("pastilles.lmc", enr(0x0081, 10, 20) + enr(0x0100, -5, 30) + enr(0x0200, 40, -50))
ecrire("trace_d_abord.lmc", enr(TRACER, 10, 0) + enr(TRACER, 10, 10))
ecrire("trois_cents.lmc", b"".join(enr(PASTILLE, 5 * i, 0) for i in range(300)))
ecrire("vide.lmc", b"")
ecrire("tronque.lmc", enr(PASTILLE, 1, 1) + b"\x01\x02\x03\x04\x05")
# A DIL-8 like footprint: two rows of four pads 100 mils apart, 300 mils
# between the rows, and its outline.
dil = b""
for i in range(4):
    dil += enr(PASTILLE, 127 * i, 0)
for i in range(4):
    dil += enr(PASTILLE, 127 * (3 - i), -381)
dil += enr(DEPLACER, -40, 30) + enr(TRACER, 421, 30) + enr(TRACER, 421, -411)
dil += enr(TRACER, -40, -411) + enr(TRACER, -40, 30)
ecrire("dil8.lmc", dil)
