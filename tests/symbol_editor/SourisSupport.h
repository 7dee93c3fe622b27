#pragma once
// Mouse sequences on a symbol window (the shared sequences of
// support/SourisFenetre.h) and the symbol as the window then saves it.
#include <QMouseEvent>
#include <QTest>

#include "Support.h"
#include "symbol_editor/block.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/MiniDessin.h"
#include "support/SourisFenetre.h"

namespace essai {

class TestSouris : public TestSourisFenetre<TestFenetreKG, TSymbole> {
protected:
    TChild& Nouvelle()
    {
        chemin = (env.home / "souris.kmg").string();
        TChild& w = Ouvrir(chemin, mcNouveau);
        // The fields of a new symbol lie away from where the tests draw.
        for (int i = 1; i <= 8; ++i)
            w.Sym().Champ[static_cast<size_t>(i)].Visible = false;
        Rendu();
        return w;
    }
};

// The window's tests that carry objects in the program's blocks.
using TestSourisBlocs = TestSourisBlocsProgramme<TestSouris, TBlock>;

inline TMiniDessin* Mini(const TSymbole& s, int i)
{
    return s.LMd.Objet<TMiniDessin>(i);
}

} // namespace essai
