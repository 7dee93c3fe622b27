// The connecting tools driven by the mouse on the real drawing area: wires
// cut at symbols and given their junctions, buses, junctions, labels and bus
// entries with the repetition key; then the document's lists are compared
// with what a user expects.
#include "OutilsSupport.h"

#include "platform/BoiteMessage.h"
#include "schematic/editor/Dial117.h"
#include "schematic/editor/dial103.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace essai_dr;

namespace {

struct Seg {
    TPoint A1, A2;
    friend bool operator==(const Seg&, const Seg&) = default;
};

std::vector<Seg> Fils(const TSchema& s)
{
    std::vector<Seg> r;
    // Pieces of a cut wire may run either way: ends in a fixed order.
    for (int i = 0; i < s.ListF.Count(); ++i) {
        TPoint a = s.ListF.Fil(i)->A1, b = s.ListF.Fil(i)->A2;
        if (b.X < a.X || (b.X == a.X && b.Y < a.Y))
            std::swap(a, b);
        r.push_back({a, b});
    }
    return r;
}

std::vector<TPoint> Jonctions(const TSchema& s)
{
    std::vector<TPoint> r;
    for (int i = 0; i < s.ListJ.Count(); ++i)
        r.push_back(s.ListJ.Jonction(i)->GetPosition());
    return r;
}

class OutilsFil : public TestOutils {};

} // namespace

TEST_F(OutilsFil, UnFilAuTraversDUneResistanceEstCoupeAuxBroches)
{
    TChild& w = FenetreResistance();
    w.BtnSB(400, 1);
    EXPECT_EQ(Statuts().back(), "BG: Nouvel angle \\ BD: Nouveau fil \\ ESC: Fin");
    Clic({800, 2000});
    Bouger({1000, 2000});
    Bouger({3400, 2000});
    Clic({3400, 2000});
    Clic({3400, 2000}, Qt::RightButton);
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{800, 2000}, {1400, 2000}}, {{2600, 2000}, {3400, 2000}}}));
    EXPECT_TRUE(w.Modifie());
    TamponCommeRepeint();
}

TEST_F(OutilsFil, UnFilQuiToucheUneSeuleBrocheNEstPasCoupe)
{
    TChild& w = FenetreResistance();
    w.BtnSB(400, 1);
    Clic({400, 2000});
    Bouger({600, 2000});
    Bouger({1400, 2000});
    // The pin ends the wire.
    Clic({1400, 2000});
    EXPECT_FALSE(w.Valide());
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{400, 2000}, {1400, 2000}}}));
    EXPECT_TRUE(Jonctions(w.Sch()).empty());
}

// Where a wire starts or ends decides its junctions: the free end of one
// wire continues it, the inside of a wire or a T gets a dot.
TEST_F(OutilsFil, JonctionsAutomatiques)
{
    TChild& w = FenetreVide();
    TSchema& s = w.Sch();
    s.ListF.Add(new TFilBus({2000, 4000}, {4000, 4000}, fil, 0));
    s.ListF.Add(new TFilBus({6000, 3000}, {6000, 4000}, fil, 0));
    w.BtnSB(400, 1);

    // From the free end of a wire, to a free point: no junction.
    Clic({4000, 4000});
    EXPECT_TRUE(Jonctions(s).empty());
    Clic({4000, 4000}, Qt::RightButton);

    // From the inside of a wire: one junction at once.
    Clic({3000, 4000});
    EXPECT_EQ(Jonctions(s), (std::vector<TPoint>{{3000, 4000}}));
    Bouger({3000, 3800});
    Bouger({3000, 2000});
    // Ending inside the first wire again adds nothing new at the start and
    // one where it ends.
    Clic({3000, 2000}, Qt::RightButton);

    // A wire passing over the end of the vertical one makes a T: the dot
    // comes at the end of the click that fixes it.
    Clic({5000, 4600});
    Clic({5000, 4600}, Qt::RightButton);
    Clic({5000, 4000});
    Bouger({5200, 4000});
    Bouger({7000, 4000});
    const size_t avant = s.ListJ.Count();
    Clic({7000, 4000});
    ASSERT_EQ(static_cast<size_t>(s.ListJ.Count()), avant + 1);
    EXPECT_EQ(s.ListJ.Jonction(s.ListJ.Count() - 1)->GetPosition(), (TPoint{6000, 4000}));

    // A second click on the start point, the mouse still: nothing placed,
    // the wire still in progress on a free point.
    // The end just placed is a connection: a click there ends the wire.
    Clic({7000, 4000});
    EXPECT_FALSE(w.Valide());
    Clic({7000, 5000});
    const size_t fils = s.ListF.Count();
    Clic({7000, 5000});
    EXPECT_EQ(static_cast<size_t>(s.ListF.Count()), fils);
    EXPECT_TRUE(w.Valide());
    Echap();
    EXPECT_FALSE(w.Valide());
    EXPECT_EQ(w.Mode(), 0);
    TamponCommeRepeint();
}

TEST_F(OutilsFil, FinirUnFilSurLeMilieuDUnAutre)
{
    TChild& w = FenetreVide();
    TSchema& s = w.Sch();
    s.ListF.Add(new TFilBus({2000, 4000}, {4000, 4000}, fil, 0));
    w.BtnSB(400, 1);
    Clic({3000, 2000});
    Bouger({3000, 2200});
    Bouger({3000, 4000});
    Clic({3000, 4000});
    EXPECT_FALSE(w.Valide());
    EXPECT_EQ(Jonctions(s), (std::vector<TPoint>{{3000, 4000}}));
}

TEST_F(OutilsFil, BusCliqueDeuxFoisAuMemePoint)
{
    TChild& w = FenetreVide();
    w.BtnSB(405, 4);
    Clic({1000, 1000});
    Clic({1000, 1000});
    EXPECT_EQ(w.Sch().ListF.Count(), 0);
    Bouger({1200, 1000});
    Bouger({3000, 1000});
    Clic({3000, 1000});
    ASSERT_EQ(w.Sch().ListF.Count(), 1);
    EXPECT_EQ(w.Sch().ListF.Fil(0)->Tipe, bus);
    EXPECT_EQ(Fils(w.Sch()), (std::vector<Seg>{{{1000, 1000}, {3000, 1000}}}));
    w.BtnSB(402, 2); // another tool ends the rubber band
    TamponCommeRepeint();
}

TEST_F(OutilsFil, JonctionsRefusees)
{
    TChild& w = FenetreResistance();
    w.BtnSB(402, 2);
    Clic({1400, 2000});
    EXPECT_EQ(boite.Textes().back(), "Inutile de placer une jonction sur une broche.");
    EXPECT_EQ(w.Sch().ListJ.Count(), 0);
    // A junction may stand where there is no wire.
    Clic({5000, 5000});
    ASSERT_EQ(w.Sch().ListJ.Count(), 1);
    w.PlacerJonctionAuPoint({5099, 5000});
    EXPECT_EQ(boite.Textes().back(), "Il y a déja une jonction ici.");
    EXPECT_EQ(w.Sch().ListJ.Count(), 1);
    w.PlacerJonctionAuPoint({5100, 5000});
    EXPECT_EQ(w.Sch().ListJ.Count(), 2);
}

TEST_F(OutilsFil, LabelSurUnCroisement)
{
    TChild& w = FenetreVide();
    TSchema& s = w.Sch();
    s.ListF.Add(new TFilBus({2000, 3000}, {4000, 3000}, fil, 0));
    s.ListF.Add(new TFilBus({3000, 2000}, {3000, 4000}, fil, 0));
    w.BtnSB(403, 3);
    Clic({3000, 3000});
    EXPECT_EQ(boite.Textes().back(), "Il y a un croisement de fil ici.");
    EXPECT_EQ(s.ListLa.Count(), 0);
    s.ListJ.Add(new TJonction({3000, 3000}));
    Clic({3000, 3000});
    ASSERT_EQ(s.ListLa.Count(), 1);
    EXPECT_EQ(s.ListLa.Label(0)->Text, "Label1");
    EXPECT_EQ(s.ListLa.Label(0)->GetPosition(), (TPoint{3000, 3000}));
    Clic({3000, 3000});
    EXPECT_EQ(boite.Textes().back(), "Il y a déja un label ici.");
}

namespace {

// Two resistors whose left pins stand one above the other, 400 apart, with
// a vertical bus on their left.
class EntreesBus : public TestOutils {
protected:
    TChild& Fenetre()
    {
        TChild& w = FenetreResistance();
        auto r = Resistance();
        r->Deplacer({0, 400});
        w.Sch().ListS.Add(r.release());
        w.Sch().ListF.Add(new TFilBus({600, 1000}, {600, 5000}, bus, 0));
        return w;
    }
    void Entree(TPoint broche, const std::string& nom = {}, bool petite = false)
    {
        if (!nom.empty() || petite)
            Ensuite("Dlg117", [nom, petite](QDialog& d) {
                auto& dlg = static_cast<TDlg117&>(d);
                if (!nom.empty())
                    dlg.Edit1->setText(QString::fromStdString(nom));
                if (petite)
                    dlg.RB1->setChecked(true);
                return true;
            });
        Clic(broche);
        Bouger({broche.X - 200, broche.Y});
        Bouger({600, broche.Y});
        Clic({600, broche.Y});
    }
    std::vector<std::string> Noms()
    {
        std::vector<std::string> r;
        for (int i = 0; i < fenetre->Sch().ListE.Count(); ++i)
            r.push_back(fenetre->Sch().ListE.Entree(i)->Text);
        return r;
    }
};

} // namespace

TEST_F(EntreesBus, RepetitionDeD0D1)
{
    TChild& w = Fenetre();
    w.BtnSB(406, 6);
    EXPECT_EQ(Statuts().back(), "BG: Placer \\ BD: Annuler \\ ESC: Fin");
    // A first click off a pin is refused.
    Clic({3000, 3000});
    EXPECT_EQ(boite.Textes().back(), "Une entrée de bus doit débuter sur une broche.");
    Entree({1400, 2000});
    Entree({1400, 2400});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"D0", "D1"}));
    const TEntreBus& d1 = *w.Sch().ListE.Entree(1);
    EXPECT_EQ(d1.A1, (TPoint{1400, 2400}));
    w.FichierPropre();
    for (int i = 0; i < 3; ++i)
        Touche(Qt::Key_R, QStringLiteral("r"), {3000, 3000});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"D0", "D1", "D2", "D3", "D4"}));
    for (int i = 2; i < 5; ++i) {
        const TEntreBus& e = *w.Sch().ListE.Entree(i);
        EXPECT_EQ(e.A1, (TPoint{1400, 2400 + 400 * (i - 1)}));
        EXPECT_EQ(e.A2.X, d1.A2.X);
        EXPECT_EQ(e.A2.Y - e.A1.Y, d1.A2.Y - d1.A1.Y);
        EXPECT_EQ(e.Police, d1.Police) << "a repeated entry shows its name like D1";
    }
    EXPECT_EQ(d1.Police.Haut, 400);
    // The key changed the document without a press.
    EXPECT_TRUE(w.Modifie());
    EXPECT_FALSE(w.Sch().ParamT.VerifOK);
    TamponCommeRepeint();
}

TEST_F(EntreesBus, NumerosDecroissantsEtTaillesDifferentes)
{
    TChild& w = Fenetre();
    w.BtnSB(406, 6);
    Entree({1400, 2000}, "A3");
    Entree({1400, 2400}, "A1");
    Touche(Qt::Key_R, QStringLiteral("R"), {3000, 3000});
    Touche(Qt::Key_R, QStringLiteral("R"), {3000, 3000});
    EXPECT_EQ(Noms(), (std::vector<std::string>{"A3", "A1", "A-1", "A-3"}));

    Entree({1400, 2000}, "B0");
    Entree({1400, 2400}, "B1", true);
    const size_t avant = w.Sch().ListE.Count();
    Touche(Qt::Key_R, QStringLiteral("R"), {3000, 3000});
    EXPECT_EQ(static_cast<size_t>(w.Sch().ListE.Count()), avant);
    EXPECT_EQ(Statuts().back(), "Placement automatique impossible");
}

TEST_F(EntreesBus, PremiersNomsProposes)
{
    TChild& w = Fenetre();
    std::string propose;
    Ensuite("Dlg117", [&propose](QDialog& d) {
        propose = static_cast<TDlg117&>(d).Edit1->text().toStdString();
        return false;
    });
    w.BtnSB(406, 6);
    Entree({1400, 2000});
    EXPECT_EQ(propose, "D0");
    EXPECT_EQ(w.Sch().ListE.Count(), 0);
    Ensuite("Dlg103", [&propose](QDialog& d) {
        propose = static_cast<TDlg103&>(d).Edit1->text().toStdString();
        return false;
    });
    w.BtnSB(403, 3);
    Clic({5000, 5000});
    EXPECT_EQ(propose, "Label1");
    EXPECT_EQ(w.Sch().ListLa.Count(), 0);
    TamponCommeRepeint();
}

TEST_F(EntreesBus, LongueurNulleEtAnnulation)
{
    TChild& w = Fenetre();
    w.BtnSB(406, 6);
    Clic({1400, 2000});
    Clic({1400, 2000});
    EXPECT_EQ(boite.Textes().back(), "Une entrée de bus ne peut avoir une longueur nulle.");
    Clic({1400, 2000});
    Bouger({1000, 2000});
    Clic({1000, 2000}, Qt::RightButton);
    EXPECT_FALSE(w.Valide());
    EXPECT_EQ(w.Sch().ListE.Count(), 0);
    TamponCommeRepeint();
}

TEST_F(EntreesBus, RepetitionHorsDesCoordonnees)
{
    TChild& w = Fenetre();
    w.Ent2 = std::make_unique<TEntreBus>(TPoint{1400, 0}, TPoint{600, 0}, "D0", 4);
    w.Ent1 = std::make_unique<TEntreBus>(TPoint{1400, 2000000000}, TPoint{600, 2000000000}, "D1", 4);
    Touche(Qt::Key_R, QStringLiteral("r"), {3000, 3000});
    EXPECT_EQ(w.Sch().ListE.Count(), 0);
    EXPECT_EQ(Statuts().back(), "Placement automatique impossible");
}
