// The component palette: filters, sorts and hints, the actions on the
// selected entry, dragging a copy into the layout, and a closing window.
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "PetiteCarte.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/ToolC.h"
#include "layout/model/Composant.h"

namespace {

using namespace petite;

class Palette : public Outils {
protected:
    Palette()
    {
        Option.juxtaposition = true;
        palette = std::make_unique<TToolC>();
        palette->ActiveChild = [this] { return fenetre.get(); };
    }
    ~Palette() override { palette.reset(); }
    std::vector<std::string> Entrees() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < palette->LB->count(); ++i)
            r.push_back(palette->LB->item(i)->text().toStdString());
        return r;
    }
    void Selectionner(const std::string& debut)
    {
        for (int i = 0; i < palette->LB->count(); ++i)
            if (palette->LB->item(i)->text().toStdString().rfind(debut, 0) == 0) {
                palette->LB->setCurrentRow(i);
                return;
            }
        FAIL() << debut;
    }
    std::unique_ptr<TToolC> palette;
};

// Placements 0 to 4, one or two pads.
std::unique_ptr<TTypon> Melange()
{
    auto t = std::make_unique<TTypon>();
    struct P {
        const char* nom;
        uint8_t placement;
        int pads;
    };
    for (P p : {P{"Z1", 3, 2}, P{"A1", 0, 2}, P{"M1", 1, 3}, P{"B1", 2, 2}, P{"X1", 4, 2}, P{"T1", 2, 1},
                P{"C1", 4, 4}}) {
        TComposant* c = carte::Composant(*t, p.nom, "v", p.placement, {0, 0});
        for (int i = 0; i < p.pads; ++i)
            carte::Pad(*c, i + 1, {2540 * (i + 1), 2540 * (t->LCom.Count())}, sfCuCo, {180, 180, fRonde},
                       {180, 180, fRonde});
        c->Divers.Face = p.placement;
    }
    return t;
}

TEST_F(Palette, FiltresTrisEtIndices)
{
    Carte(Melange(), "melange.pv5");
    palette->Init(&Doc());
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"A1 - v", "B1 - v", "C1 - v", "M1 - v", "T1 - v", "X1 - v",
                                                   "Z1 - v"}));
    palette->SB3Click();
    EXPECT_EQ(Entrees().front(), "T1 - v");
    EXPECT_EQ(Entrees().back(), "C1 - v");
    palette->SB2Click();

    // SB10 down: all four filters, the four buttons up.
    palette->SB10->setChecked(true);
    palette->SB10Click();
    EXPECT_EQ(palette->Filtres, (std::array<bool, 4>{true, true, true, true}));
    for (QToolButton* b : palette->SB11_14)
        EXPECT_FALSE(b->isChecked());
    // Placements 2 and 4 with more than one pad remain.
    EXPECT_EQ(Entrees(), (std::vector<std::string>{"B1 - v", "C1 - v", "X1 - v"}));
    EXPECT_EQ(palette->SB10->toolTip().toStdString(), "Afficher tous les composants");
    EXPECT_EQ(palette->SB11_14[0]->toolTip().toStdString(), "Afficher les composants à 1 pastille");

    // One button then recomputes the filters from the four buttons alone.
    palette->SB11_14[2]->setChecked(true);
    palette->SB11Click();
    EXPECT_EQ(palette->Filtres, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(palette->SB10->isChecked());
    EXPECT_EQ(Entrees().size(), 6u);
    EXPECT_EQ(palette->SB11_14[0]->toolTip().toStdString(), "Cacher les composants à 1 pastille");
    EXPECT_EQ(palette->SB11_14[2]->toolTip().toStdString(), "Afficher les composants CMS côté cuivre");
}

TEST_F(Palette, ActionsSurLaSelection)
{
    TChild& w = Carte();
    palette->Init(&Doc());
    Selectionner("R2");
    // A right click highlights the pads.
    palette->LBClicDroit(palette->LB->currentRow());
    EXPECT_EQ(w.BrillePastille.Count(), 2);
    EXPECT_TRUE(w.BrillePastilleOn);
    // Delete opens the deletion menu on it.
    std::string menu;
    w.OuvrirMenu = [&](QMenu& m, const QPoint&) { menu = m.objectName().toStdString(); };
    palette->LBSuppr();
    EXPECT_EQ(menu, "PpMenuSupCom");
    // A double click opens the modification dialog.
    std::string titre;
    w.ExecuterDialogue = [&](QDialog& d) {
        titre = d.windowTitle().toStdString();
        return int(QDialog::Rejected);
    };
    palette->LBDblClick();
    EXPECT_EQ(titre, "Modifier un composant");
    // A component that left the document: nothing, and the list is rebuilt.
    TComposant* r2 = Doc().LCom.ChercherNom("R2");
    Doc().LCom.Remove(r2);
    delete r2;
    titre.clear();
    palette->LBDblClick();
    EXPECT_EQ(titre, "");
    EXPECT_EQ(Entrees().size(), 2u);
}

TEST_F(Palette, GlisserUneCopie)
{
    TChild& w = Carte();
    palette->Init(&Doc());
    Selectionner("R2");
    const TPoint e = w.GrilleToScreen({7620, 7620});
    ASSERT_TRUE(w.SBDragOver(sgPalette, e.X, e.Y));
    w.SBDragDrop(e.X, e.Y);
    ASSERT_EQ(Doc().LCom.Count(), 4);
    TComposant* copie = Doc().LCom.GetComposant(3);
    EXPECT_EQ(copie->Champ(1).Text, "R3");
    EXPECT_EQ(copie->Divers.ID, 4);
    // The frame gives the palette its document again.
    ASSERT_EQ(cadre.palette, &Doc());
    palette->Init(cadre.palette);
    EXPECT_EQ(Entrees().size(), 4u);

    // A drop refused for juxtaposition leaves no ghost and no change.
    const QImage propre = Rendu();
    Selectionner("R1");
    const TPoint sur = w.GrilleToScreen(Doc().LCom.ChercherNom("R1")->Origine);
    ASSERT_TRUE(w.SBDragOver(sgPalette, sur.X, sur.Y));
    w.SBDragDrop(sur.X, sur.Y);
    EXPECT_TRUE(ABipe("Juxtaposition du composant"));
    EXPECT_EQ(Doc().LCom.Count(), 4);
    EXPECT_EQ(w.SB->Tampon(), propre);

    // Another document's palette is refused.
    TTypon autre;
    palette->Init(&autre);
    EXPECT_FALSE(w.SBDragOver(sgPalette, e.X, e.Y));
}

TEST_F(Palette, LaFenetreQuiSeFermeVideLaPalette)
{
    Carte();
    palette->Init(&Doc());
    EXPECT_EQ(Entrees().size(), 3u);
    fenetre.reset();
    EXPECT_TRUE(Entrees().empty());
    EXPECT_FALSE(palette->SB2->isEnabled());
}

} // namespace
