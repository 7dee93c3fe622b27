// The move and delete tools driven by the mouse on the real drawing area, and
// the undo command: the wires attached to what moves follow it, deletions
// take what the user expects and come back newest first.
#include "OutilsSupport.h"

#include <QLineEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <cstring>

#include "schematic/editor/block.h"
#include "schematic/editor/dial103.h"
#include "schematic/model/DessinDR.h"

using namespace essai_dr;

namespace {

struct Seg {
    TPoint A1, A2;
    friend bool operator==(const Seg&, const Seg&) = default;
};

// Ends in a fixed order: the move tool turns wires end for end.
std::vector<Seg> Fils(const TSchema& s)
{
    std::vector<Seg> r;
    for (int i = 0; i < s.ListF.Count(); ++i) {
        TPoint a = s.ListF.Fil(i)->A1, b = s.ListF.Fil(i)->A2;
        if (b.X < a.X || (b.X == a.X && b.Y < a.Y))
            std::swap(a, b);
        r.push_back({a, b});
    }
    std::sort(r.begin(), r.end(), [](const Seg& x, const Seg& y) {
        return std::tie(x.A1.X, x.A1.Y, x.A2.X, x.A2.Y) < std::tie(y.A1.X, y.A1.Y, y.A2.X, y.A2.Y);
    });
    return r;
}

class OutilsEdition : public TestOutils {
protected:
    TFilBus* Fil(TPoint a, TPoint b, uint8_t tipe = fil, int32_t folio = 0)
    {
        auto* f = new TFilBus(a, b, tipe, folio);
        fenetre->Sch().ListF.Add(f);
        return f;
    }
    TJonction* Jonction(TPoint p, int32_t folio = 0)
    {
        auto* j = new TJonction(p);
        j->Folio = folio;
        fenetre->Sch().ListJ.Add(j);
        return j;
    }
    // Press at `de`, drag with the button held to `a`, release there.
    void Glisser(TPoint de, TPoint a, Qt::MouseButton b = Qt::LeftButton)
    {
        Bouger(de);
        PresserPix(Pix(de), b);
        Evenement(QEvent::MouseMove, Pix(a), Qt::NoButton, b);
        RelacherPix(Pix(a), b);
    }
};

} // namespace

// ---------------------------------------------------------------- move

TEST_F(OutilsEdition, LeMilieuDUnFilLeDeplaceParalleleEtEtireSesVoisins)
{
    TChild& w = FenetreVide();
    Fil({1000, 2000}, {3000, 2000});
    Fil({1000, 1000}, {1000, 2000});
    Fil({3000, 2000}, {3000, 3000});
    w.BtnSB(600, 27);
    Glisser({2000, 2000}, {2000, 2400});
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{1000, 1000}, {1000, 2400}},
                                               {{1000, 2400}, {3000, 2400}},
                                               {{3000, 2400}, {3000, 3000}}}));
    EXPECT_FALSE(w.Valide());
    TamponCommeRepeint();
}

TEST_F(OutilsEdition, UnBoutDeFilEntraineLesBoutsQuiLeRejoignent)
{
    TChild& w = FenetreVide();
    Fil({1000, 2000}, {2000, 2000});
    Fil({2000, 2000}, {2000, 3000});
    Fil({2000, 2000}, {3000, 2000});
    // Passes by without an end there: stays.
    Fil({1600, 1600}, {1600, 3000});
    w.BtnSB(600, 27);
    Glisser({2000, 2000}, {2400, 2400});
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{1000, 2000}, {2400, 2400}},
                                               {{1600, 1600}, {1600, 3000}},
                                               {{2000, 3000}, {2400, 2400}},
                                               {{2400, 2400}, {3000, 2000}}}));
}

TEST_F(OutilsEdition, UneJonctionEntraineLesBoutsPasLesFilsQuiPassentDessous)
{
    TChild& w = FenetreVide();
    Fil({1000, 2000}, {2000, 2000});
    Fil({2000, 1000}, {2000, 3000});
    TJonction* j = Jonction({2000, 2000});
    w.BtnSB(600, 27);
    Glisser({2000, 2000}, {2400, 2400});
    EXPECT_EQ(j->GetPosition(), TPoint(2400, 2400));
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{1000, 2000}, {2400, 2400}}, {{2000, 1000}, {2000, 3000}}}));
}

// R1's pins are at (1400, 2000) and (2600, 2000); its body (y 1900 to 2100)
// is clicked on its top side, above the wire that joins them.
TEST_F(OutilsEdition, UnSymboleSaisiEmporteSesFilsEtRevientApresQuatreQuartsDeTour)
{
    TChild& w = FenetreResistance();
    TFilBus* entre = Fil({1400, 2000}, {2600, 2000});
    TFilBus* dehors = Fil({2600, 2000}, {3400, 2000});
    TSymbole* r1 = w.Sch().ListS.Symbole(0);
    w.Accro = 100;
    w.BtnSB(600, 27);
    Bouger({2000, 1900});
    EXPECT_TRUE(StatutContient("BG: Saisir/Poser \\ BD: Tourner de 90°"));
    Clic({2000, 1900});
    ASSERT_TRUE(w.Valide());
    Bouger({2000, 2300});
    // The snapped mouse decides the step; the wires follow by the same.
    const int32_t y = r1->Origine.Y;
    EXPECT_GE(y, 2300);
    EXPECT_EQ(r1->Origine.X, 2000);
    EXPECT_EQ(Seg(entre->A1, entre->A2), (Seg{{1400, y}, {2600, y}}));
    EXPECT_EQ(Seg(dehors->A1, dehors->A2), (Seg{{3400, 2000}, {2600, y}}));

    Echap();
    EXPECT_EQ(Statuts().back(), "Terminer l'opération en cours");
    EXPECT_EQ(w.Mode(), 27);

    for (int i = 0; i < 4; ++i)
        Clic({2000, 2300}, Qt::RightButton);
    EXPECT_EQ(r1->Origine, TPoint(2000, y));
    EXPECT_EQ(Seg(entre->A1, entre->A2), (Seg{{1400, y}, {2600, y}}));
    EXPECT_EQ(Seg(dehors->A1, dehors->A2), (Seg{{3400, 2000}, {2600, y}}));
    Clic({2000, 2300}, Qt::RightButton);
    EXPECT_EQ(entre->A1.X, entre->A2.X) << "a quarter turn stands the inner wire up";

    Clic({2000, 2300});
    EXPECT_FALSE(w.Valide());
    w.TerminerMode(true);
    TamponCommeRepeint();
}

TEST_F(OutilsEdition, UnCourantNeBougeQuEntierUneTensionParSesBouts)
{
    TChild& w = FenetreVide();
    auto fleche = [&](uint8_t tipe, TPoint a, TPoint b) {
        auto* d = new TDessinDaT(0);
        d->Tipe = tipe;
        d->A1 = a;
        d->A2 = b;
        d->PosT = {a.X, a.Y - 800};
        w.Sch().ListDat.Add(d);
        return d;
    };
    TDessinDaT* i = fleche(flI, {1000, 1000}, {2000, 1000});
    TDessinDaT* u = fleche(flV, {1000, 3000}, {2000, 3000});
    w.BtnSB(600, 27);
    Glisser({1000, 1000}, {1000, 1400});
    EXPECT_EQ(i->A1, TPoint(1000, 1400));
    EXPECT_EQ(i->A2, TPoint(2000, 1400));
    Glisser({2000, 3000}, {2400, 3400});
    EXPECT_EQ(u->A1, TPoint(1000, 3000));
    EXPECT_EQ(u->A2, TPoint(2400, 3400));
    Glisser({1600, 3200}, {1600, 3200});
    TamponCommeRepeint();
}

TEST_F(OutilsEdition, RienSousLaSourisBipe)
{
    FenetreVide().BtnSB(600, 27);
    Clic({4000, 4000});
    EXPECT_EQ(Statuts().back(), "il n'y a pas d'objet ici");
}

// ---------------------------------------------------------------- delete

// A junction goes with a deleted segment only when it no longer joins three.
TEST_F(OutilsEdition, LaJonctionDUnSegmentSupprimeNePartQuInutile)
{
    for (const bool quatreBranches : {false, true}) {
        SCOPED_TRACE(quatreBranches);
        TChild& w = FenetreVide();
        Fil({1000, 2000}, {2000, 2000});
        Fil({2000, 2000}, {3000, 2000});
        Fil({2000, 2000}, {2000, 3000});
        if (quatreBranches)
            Fil({2000, 1000}, {2000, 2000});
        Jonction({2000, 2000});
        w.BtnSB(601, 28);
        Clic({2000, 2600});
        EXPECT_EQ(w.Sch().ListF.Count(), quatreBranches ? 3 : 2);
        EXPECT_EQ(w.Sch().ListJ.Count(), quatreBranches ? 1 : 0);
        EXPECT_TRUE(w.Modifie());
        // Segment and junction were one deletion.
        w.Btn_Undo();
        EXPECT_EQ(w.Sch().ListF.Count(), quatreBranches ? 4 : 3);
        EXPECT_EQ(w.Sch().ListJ.Count(), 1);
        EXPECT_FALSE(w.Undo.Disponible);
    }
}

TEST_F(OutilsEdition, SymboleBoutonDroitGardeSesFilsBoutonGaucheLesEmporte)
{
    TChild& w = FenetreResistance();
    Fil({800, 2000}, {1400, 2000});
    Fil({2600, 2000}, {2600, 3000});
    Fil({2600, 3000}, {3400, 3000});
    w.BtnSB(601, 28);
    Bouger({2000, 1800});
    EXPECT_EQ(Statuts().back(), "BG: Supprimer aussi les fils \\ BD: Garder les fils \\ ESC: Fin");
    Clic({2000, 1800}, Qt::RightButton);
    EXPECT_EQ(w.Sch().ListS.Count(), 0);
    EXPECT_EQ(w.Sch().ListF.Count(), 3);
    w.Btn_Undo();
    ASSERT_EQ(w.Sch().ListS.Count(), 1);
    EXPECT_EQ(w.Mode(), 28) << "undo keeps the tool";
    Clic({2000, 1800});
    EXPECT_EQ(w.Sch().ListS.Count(), 0);
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{2600, 3000}, {3400, 3000}}}));
    TamponCommeRepeint();
}

TEST_F(OutilsEdition, ConfirmationNommeLObjetEtNonNeSupprimeRien)
{
    TChild& w = FenetreResistance();
    Option.ConfirmerDelete = true;
    w.BtnSB(601, 28);
    boite.reponses = {platform::ReponseMessage::Non};
    Clic({2000, 1800});
    ASSERT_FALSE(boite.messages.empty());
    const std::string r1 = w.Sch().ListS.Symbole(0)->Champ[1].Text + " (" + w.Sch().ListS.Symbole(0)->Champ[2].Text + ")";
    EXPECT_EQ(boite.messages.back().texte, "Supprimer " + r1 + " ?");
    EXPECT_EQ(w.Sch().ListS.Count(), 1);
    EXPECT_FALSE(w.Undo.Disponible);
    boite.reponses = {platform::ReponseMessage::Oui};
    Clic({2000, 1800});
    EXPECT_EQ(w.Sch().ListS.Count(), 0);
}

// Eleven deletions, then eleven undos: the ten newest come back newest first;
// a net spread over two sheets answered No deletes nothing and keeps them.
TEST_F(OutilsEdition, OnzeSuppressionsDixRetablissements)
{
    TChild& w = FenetreVide();
    TSchema& s = w.Sch();
    s.InsererUnFolio(1, "Folio 2");
    s.Dive.FActif = 0;
    auto label = [&](TPoint p, int32_t folio) {
        auto* l = new TLabele(p, "NET", 0, 0);
        l->Folio = folio;
        s.ListLa.Add(l);
    };
    std::vector<TJonction*> js;
    for (int i = 0; i < 11; ++i)
        js.push_back(Jonction({400 + 400 * i, 1000}));
    Fil({1000, 3000}, {3000, 3000});
    label({2000, 3000}, 0);
    Fil({1000, 3000}, {3000, 3000}, fil, 1);
    label({2000, 3000}, 1);
    w.BtnSB(601, 28);
    for (TJonction* j : js)
        Clic(j->GetPosition());
    EXPECT_EQ(s.ListJ.Count(), 0);

    boite.reponses = {platform::ReponseMessage::Non};
    Clic({1400, 3000}, Qt::RightButton);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Ce réseau s'étend sur sur plusieurs folios.\nEtes vous sur de vouloir poursuivre ?");
    EXPECT_EQ(s.ListF.Count(), 2);
    EXPECT_EQ(s.ListLa.Count(), 2);

    w.TerminerMode(true);
    w.FichierPropre();
    for (int i = 10; i >= 1; --i) {
        ASSERT_TRUE(w.Undo.Disponible);
        w.Btn_Undo();
        ASSERT_EQ(s.ListJ.Count(), 11 - i);
        EXPECT_EQ(s.ListJ.Items(s.ListJ.Count() - 1), js[size_t(i)]);
    }
    EXPECT_FALSE(w.Undo.Disponible);
    EXPECT_TRUE(w.Modifie());
    w.Btn_Undo();
    EXPECT_EQ(s.ListJ.Count(), 10);

    // Yes: the whole net goes, on both sheets, with its labels.
    w.BtnSB(601, 28);
    boite.reponses = {platform::ReponseMessage::Oui};
    Clic({1400, 3000}, Qt::RightButton);
    EXPECT_EQ(s.ListF.Count(), 0);
    EXPECT_EQ(s.ListLa.Count(), 0);
    // An undo right after a new deletion gives back only that one.
    Clic(js[1]->GetPosition());
    w.Btn_Undo();
    EXPECT_EQ(s.ListJ.Count(), 10);
    EXPECT_EQ(s.ListF.Count(), 0);
    w.Btn_Undo();
    EXPECT_EQ(s.ListF.Count(), 2);
    EXPECT_EQ(s.ListLa.Count(), 2);
}

// A highlighted net deleted, then ten more deletions free it: nothing the
// window paints may still point at it (the sanitizer build checks).
TEST_F(OutilsEdition, UnReseauEnSurbrillanceSupprimeQuitteLaSurbrillance)
{
    TChild& w = FenetreVide();
    Fil({1000, 3000}, {3000, 3000});
    Fil({3000, 3000}, {3000, 4000});
    Jonction({3000, 3000});
    w.ChercherReseau(TPoint{1400, 3000});
    ASSERT_EQ(w.LFilBrille.Count(), 2);
    w.BtnSB(601, 28);
    Clic({1400, 3000}, Qt::RightButton);
    EXPECT_EQ(w.LFilBrille.Count(), 0);
    EXPECT_EQ(w.LJonBrille.Count(), 0);
    for (int i = 0; i < 10; ++i) {
        Jonction({400 + 400 * i, 1000});
        Clic({400 + 400 * i, 1000});
    }
    w.TerminerMode(true);
    TamponCommeRepeint();
}

// ---------------------------------------------------------------- modify

TEST_F(OutilsEdition, UnLabelSeModifieDansSonDialogueEtAnnulerNeChangeRien)
{
    TChild& w = FenetreVide();
    auto* l = new TLabele({2000, 2000}, "IN", 0, 0);
    w.Sch().ListLa.Add(l);
    w.BtnSB(603, 8);
    std::string titre;
    Ensuite("Dlg103", [&titre](QDialog& d) {
        titre = d.windowTitle().toStdString();
        static_cast<TDlg103&>(d).Edit1->setText("OUT");
        return false;
    });
    Clic({2000, 2000});
    EXPECT_EQ(titre, "Modifier un label");
    EXPECT_EQ(l->Text, "IN");
    Ensuite("Dlg103", [](QDialog& d) {
        static_cast<TDlg103&>(d).Edit1->setText("OUT");
        return true;
    });
    Clic({2000, 2000});
    EXPECT_EQ(l->Text, "OUT");
    Clic({4000, 4000});
    EXPECT_EQ(Statuts().back(), "il n'y a pas d'objet ici");
    TamponCommeRepeint();
}

// The right button on a drawing: in front (drawn last) or behind (first).
TEST_F(OutilsEdition, MettreDevantMettreDerriere)
{
    TChild& w = FenetreVide();
    std::vector<TDessinDsT*> d;
    for (int i = 0; i < 3; ++i) {
        d.push_back(new TDessinDsT(0, rect, {1000 + 400 * i, 1000}, {2000 + 400 * i, 2000}, TTraitStyle{}));
        w.Sch().ListDst.Add(d.back());
    }
    w.BtnSB(603, 8);
    auto choisir = [&](int action) {
        w.ExecuterMenu = [action](QMenu& m) { m.actions().at(action)->trigger(); };
    };
    choisir(0);
    Clic({1000, 1400}, Qt::RightButton);
    EXPECT_EQ(w.Sch().ListDst.Items(2), d[0]);
    ASSERT_NE(w.PpMenuNiveau, nullptr);
    EXPECT_EQ(w.PpMenuNiveau->actions().at(0)->text().toStdString(), "Mettre devant");
    EXPECT_EQ(w.PpMenuNiveau->actions().at(1)->text().toStdString(), "Mettre derrière");
    choisir(1);
    Clic({1000, 1400}, Qt::RightButton);
    EXPECT_EQ(w.Sch().ListDst.Items(0), d[0]);
    // Shift held opens nothing.
    w.ExecuterMenu = [](QMenu&) { ADD_FAILURE() << "menu shown"; };
    Bouger({1000, 1400});
    PresserPix(Pix({1000, 1400}), Qt::RightButton, Qt::ShiftModifier);
    RelacherPix(Pix({1000, 1400}), Qt::RightButton);
}

// ---------------------------------------------------------------- blocks

namespace {

class OutilsBlock : public OutilsEdition {
protected:
    ~OutilsBlock() override
    {
        if (fenetre)
            fenetre->TerminerMode(true);
        BlockPressePapier().FreeObjetPointe();
    }
    // R1 and a wire from its right pin to (3400, 2000); the rectangle
    // (1200, 1600)-(2800, 2400) holds R1 and half the wire.
    TChild& FenetreResistanceFil()
    {
        TChild& w = FenetreResistance();
        Fil({2600, 2000}, {3400, 2000});
        return w;
    }
    void Cadre() { Glisser({1200, 1600}, {2800, 2400}); }
};

} // namespace

TEST_F(OutilsBlock, CopierPrendLaResistanceSansSonFilEtPoseDeuxCopies)
{
    TChild& w = FenetreResistanceFil();
    w.BtnSB(700, 20);
    Cadre();
    ASSERT_EQ(w.EtatBlock, 2);
    EXPECT_EQ(BlockTravail().ListDF.Count(), 0);
    Bouger({2800, 4400});
    Clic({2800, 4400});
    Bouger({4800, 4400});
    Clic({4800, 4400});
    EXPECT_EQ(w.Sch().ListS.Count(), 3);
    EXPECT_EQ(w.Sch().ListF.Count(), 1);
    EXPECT_EQ(w.Sch().ListS.Symbole(1)->Origine.Y, w.Sch().ListS.Symbole(2)->Origine.Y);
    Echap();
    EXPECT_EQ(w.EtatBlock, 0);
    EXPECT_FALSE(BlockTravail().Valide);
    TamponCommeRepeint();
}

TEST_F(OutilsBlock, DeplacerEtireLeFilPartielEtEchapRemetEnPlaceTourne)
{
    TChild& w = FenetreResistanceFil();
    TSymbole* r1 = w.Sch().ListS.Symbole(0);
    TFilBus* f = w.Sch().ListF.Fil(0);
    w.BtnSB(701, 21);
    Cadre();
    ASSERT_EQ(w.EtatBlock, 2);
    Bouger({2800, 2800});
    EXPECT_EQ(r1->Origine, TPoint(2000, 2400));
    EXPECT_EQ(Seg(f->A1, f->A2), (Seg{{3400, 2000}, {2600, 2400}}));
    Clic({2800, 2800}, Qt::RightButton);
    Clic({2800, 2800}, Qt::RightButton);
    Echap();
    EXPECT_EQ(r1->Origine, TPoint(2000, 2000));
    EXPECT_EQ(Seg(f->A1, f->A2), (Seg{{3400, 2000}, {1400, 2000}})) << "turned by 180 degrees about its middle";
    // A move dropped with a left press stays.
    w.BtnSB(701, 21);
    Cadre();
    Bouger({2800, 2800});
    Clic({2800, 2800});
    EXPECT_EQ(r1->Origine, TPoint(2000, 2400));
    EXPECT_FALSE(w.Valide());
    TamponCommeRepeint();
}

TEST_F(OutilsBlock, UnCadreVideLeDit)
{
    TChild& w = FenetreResistanceFil();
    w.BtnSB(700, 20);
    Glisser({5000, 5000}, {6000, 5600});
    EXPECT_EQ(Statuts().back(), "Ce bloc est vide");
    EXPECT_EQ(w.EtatBlock, 0);
    EXPECT_FALSE(w.Valide());
}

TEST_F(OutilsBlock, SupprimerUnBlocDeTextesDemandeAvecDesComptesNulsPuisSAnnule)
{
    TChild& w = FenetreResistanceFil();
    Option.ConfirmerDelete = true;
    auto* t = new TTexte();
    t->Text[1] = "note";
    t->Pos = {5000, 5000};
    w.Sch().ListT.Add(t);
    w.BtnSB(702, 22);
    boite.reponses = {platform::ReponseMessage::Oui};
    Glisser({4600, 4600}, {7000, 5800});
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Supprimer: \n\n0 symbole(s),\n0 fil(s) et bus,\n0 jonction(s),\n0 label(s),\n"
                                       "0 entrée(s) de bus\n0 dessin Dst\n0 dessin Dat\n0 image\n0 zone de texte\n ?");
    EXPECT_EQ(w.Sch().ListT.Count(), 0);
    // The resistor and its half wire: the wire goes whole, and both come back at once.
    boite.reponses = {platform::ReponseMessage::Oui};
    Cadre();
    EXPECT_EQ(w.Sch().ListS.Count() + w.Sch().ListF.Count(), 0);
    w.Btn_Undo();
    EXPECT_EQ(w.Sch().ListS.Count(), 1);
    EXPECT_EQ(w.Sch().ListF.Count(), 1);
    w.Btn_Undo();
    EXPECT_EQ(w.Sch().ListT.Count(), 1);
}

// A cut is not undone, a paste brings copies back, also into another window
// on its active sheet; a part copied over nothing empties the clipboard.
TEST_F(OutilsBlock, CouperCollerEtCollerDansUneAutreFenetre)
{
    TChild& w = FenetreResistanceFil();
    w.MenuCouperBlock();
    Cadre();
    EXPECT_EQ(w.Sch().ListS.Count() + w.Sch().ListF.Count(), 0);
    EXPECT_FALSE(w.Undo.Disponible);
    ASSERT_TRUE(BlockPressePapier().Valide);
    w.MenuCollerBlock();
    ASSERT_EQ(w.Mode(), 24);
    Bouger({2000, 2000});
    Clic({2000, 2000});
    EXPECT_EQ(w.Sch().ListS.Count(), 1);
    EXPECT_EQ(w.Sch().ListF.Count(), 1);
    w.TerminerMode(true);

    TChild autre(nullptr, false, "", "Schéma 2", mcNouveau);
    autre.resize(900, 700);
    autre.show();
    autre.Sch().InsererUnFolio(1, "Folio 2");
    autre.ChangerFolio(1);
    autre.ChangerZoom(false, false, 2);
    autre.MenuCollerBlock();
    const TPoint e = autre.GrilleToScreen({3000, 3000});
    autre.SBMouseMove(0, e.X, e.Y);
    autre.SBMouseDown(ssGauche, e.X, e.Y);
    ASSERT_EQ(autre.Sch().ListS.Count(), 1);
    EXPECT_EQ(autre.Sch().ListS.Symbole(0)->Folio, 1);
    EXPECT_EQ(autre.Sch().ListF.Fil(0)->Folio, 1);
    autre.TerminerMode(true);

    w.MenuCopierBlock();
    Glisser({5000, 5000}, {6000, 5600});
    EXPECT_EQ(Statuts().back(), "Ce bloc est vide");
    EXPECT_FALSE(BlockPressePapier().Valide);
    w.MenuCollerBlock();
    EXPECT_NE(w.Mode(), 24);
}

// A part copied goes to the clipboard in its three forms, framed at the
// selection's size, and beside the document as metafiles when asked; a file
// that cannot be written is reported while the clipboard keeps the drawing.
TEST_F(OutilsBlock, CopierUnePartieRemplitLePressePapiersEtLesMetafichiers)
{
    TChild& w = FenetreResistanceFil();
    Option.Edition.Confirmer = false;
    Option.ExportWMF = true;
    Option.ExportEMF = true;
    const std::filesystem::path base = std::filesystem::path(w.Sch().FileName).replace_extension();
    std::filesystem::create_directory(base.string() + ".emf");
    QGuiApplication::clipboard()->clear();
    w.MenuCopierBlock();
    Cadre();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m->hasFormat("image/emf"));
    EXPECT_TRUE(m->hasFormat("image/svg+xml"));
    EXPECT_TRUE(m->hasFormat("image/png"));
    // The EMF header's frame, in hundredths of a millimetre: 16 x 8 mm.
    const QByteArray b = m->data("image/emf");
    auto lire32 = [&b](int i) {
        int32_t v = 0;
        std::memcpy(&v, b.constData() + i, 4);
        return v;
    };
    EXPECT_EQ(lire32(32) - lire32(24), 1600);
    EXPECT_EQ(lire32(36) - lire32(28), 800);
    EXPECT_GT(std::filesystem::file_size(base.string() + ".wmf"), 0u);
    bool averti = false;
    for (const auto& a : sink.appels)
        averti = averti || (a.genre == TMessageSinkEnregistreur::Genre::Avertissement &&
                            a.texte.find(base.string() + ".emf") != std::string::npos);
    EXPECT_TRUE(averti);
    EXPECT_TRUE(BlockPressePapier().Valide);
}

// The held block's ghost after steps, moved as a picture, is the one drawn
// afresh at that place in one inverted group, its half-enclosed wire
// stretched to the resistor's pin; also after a scroll; taking it off gives
// back the sheet.
TEST_F(OutilsBlock, LeFantomeDuBlocDeplaceEstCeluiDessineSurPlace)
{
    TChild& w = FenetreResistanceFil();
    w.Accro = 100;
    w.BtnSB(701, 21);
    Cadre();
    ASSERT_EQ(w.EtatBlock, 2);
    auto dessineSurPlace = [&] {
        const TBlock& b = BlockTravail();
        TListObjet fils;
        for (int i = 0; i < b.ListDF.Count(); ++i)
            fils.Add(b.ListDF.Objet<TDeleteF>(i)->F);
        w.SB->viewport()->repaint();
        const QImage avec = w.SB->Tampon().copy();
        w.EffacerFantome();
        const QImage sans = w.SB->Tampon().copy();
        EXPECT_TRUE(sans == Rendu());
        w.AfficherFantome([&] {
            w.DessinerListe(nullptr, &b.ListS, &fils, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            mdFantome);
        });
        EXPECT_FALSE(avec == sans);
        EXPECT_TRUE(w.SB->Tampon() == avec);
        w.EffacerFantome();
    };
    for (int32_t x : {3000, 3300, 3600})
        Bouger({x, 2700});
    dessineSurPlace();
    Clic({3600, 2700}, Qt::RightButton);
    w.SB->SetPositionH(30);
    w.SB->viewport()->repaint();
    Bouger({3200, 2500});
    dessineSurPlace();
    Echap();
    TamponCommeRepeint();
}

namespace {

// Counts the full paints of the drawing area.
struct CompteurPeintures {
    explicit CompteurPeintures(TChild& w) : w(w), avant(w.SB->OnPaintDocument)
    {
        w.SB->OnPaintDocument = [this](platform::TCanvas& c) {
            ++n;
            avant(c);
        };
    }
    ~CompteurPeintures() { w.SB->OnPaintDocument = avant; }
    TChild& w;
    std::function<void(platform::TCanvas&)> avant;
    int n = 0;
};

} // namespace

TEST_F(OutilsBlock, CeQuiBougeNEstQuUnFantomeEtLesPasNeRepeignentPas)
{
    // The move tool: one paint when the symbol is seized, none per step,
    // and while it moves the buffer is the sheet without it plus its ghost.
    TChild& w = FenetreResistanceFil();
    w.Accro = 100;
    w.BtnSB(600, 27);
    Clic({2000, 1900});
    ASSERT_TRUE(w.Valide());
    {
        CompteurPeintures compte(w);
        for (int32_t y : {2100, 2300, 2500})
            Bouger({2000, y});
        EXPECT_EQ(compte.n, 0);
    }
    EXPECT_TRUE(w.SB->FantomeAffiche());
    w.SB->viewport()->repaint();
    const QImage avecFantome = w.SB->Tampon().copy();
    w.EffacerFantome();
    const QImage sansFantome = w.SB->Tampon().copy();
    EXPECT_FALSE(avecFantome == sansFantome);
    // Without the ghost the resistor is nowhere: the paint of the sheet with
    // the carried objects left out.
    EXPECT_TRUE(sansFantome == Rendu());
    w.MontrerPorte();
    Clic({2000, 2500});
    EXPECT_FALSE(w.Valide());
    EXPECT_TRUE(w.Caches.empty());
    TamponCommeRepeint();

    // The move-block tool the same.
    w.BtnSB(701, 21);
    Glisser({1200, 2200}, {2800, 2800});
    ASSERT_EQ(w.EtatBlock, 2);
    {
        CompteurPeintures compte(w);
        for (int32_t x : {2400, 2800, 3200})
            Bouger({x, 2500});
        EXPECT_EQ(compte.n, 0);
    }
    Clic({3200, 2500});
    EXPECT_EQ(w.EtatBlock, 0);
    EXPECT_TRUE(w.Caches.empty());
    TamponCommeRepeint();
}
