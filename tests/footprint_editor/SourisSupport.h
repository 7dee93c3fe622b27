#pragma once
// Mouse sequences on a footprint window (the shared sequences of
// support/SourisFenetre.h) and the footprint as the window then saves it.
#include <QMouseEvent>
#include <QTest>

#include "Support.h"
#include "footprint_editor/Block.h"
#include "footprint_editor/Dial03.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "support/SourisFenetre.h"

namespace essai {

class TestSouris : public TestSourisFenetre<TestFenetreRZ, TComposant> {
protected:
    TChild& Nouvelle()
    {
        chemin = (env.home / "souris.cps").string();
        return Ouvrir(chemin, mcNouveau);
    }
};

// The window's tests that carry objects in the program's blocks.
using TestSourisBlocs = TestSourisBlocsProgramme<TestSouris, TBlock>;

} // namespace essai
