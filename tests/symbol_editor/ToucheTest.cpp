// The keys of a symbol window and its whole-symbol commands, case by case.
#include <QKeyEvent>

#include "Support.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/MiniDessin.h"

namespace {

using platform::ReponseMessage;

// Each test starts from the same view: a copy of one symbol file, zoom 1, both scroll bars at 0
// and a fixed mouse. At zoom 1 a pixel is 20 units, which gives the mouse (20060, 10040) in the
// coordinates the tests expect.
class Touche : public essai::TestFenetreKG {
protected:
    Touche()
    {
        TChild& w = Ouvrir(Copie("Essai/toutes_sortes.kmg"));
        w.ChangerZoom(1, true, false);
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
        // The mouse at (1003 px, 502 px): 200.6 mm, 100.4 mm.
        w.PositionSouris = [] { return QPoint(1003, 502); };
    }
    TChild& W() { return *fenetre; }
    TSymbole& S() { return fenetre->Sym(); }
    void Taper(char32_t c)
    {
        // The key-down handler runs before the character handler, as for a real key. Code 0 is
        // none of the arrow or function keys, so the character alone decides what happens.
        W().FormKeyDown(0);
        W().FormKeyPress(c);
    }
};

TEST_F(Touche, LesChiffresDonnentLaLongueurEnGardantLeBoutInterieur)
{
    // Taken before any change of length: the pin may only grow or shrink at its other end.
    const TPoint bout = S().Broche(0)->BoutCorps();
    // The length is the digit times 100, so '6' gives 600 and '0' gives a pin of no length. The
    // loop ends on '8', which leaves 800 for the refused digits below.
    for (char c : std::string("0123468")) {
        sink.appels.clear();
        Taper(static_cast<char32_t>(c));
        for (int i = 0; i < S().LBr.Count(); ++i)
            ASSERT_EQ(S().Broche(i)->Long, (c - '0') * 100) << c;
        EXPECT_EQ(S().Broche(0)->BoutCorps(), bout) << c;
        EXPECT_TRUE(Statuts().empty()) << c;
    }
    for (char c : std::string("57")) {
        Taper(static_cast<char32_t>(c));
        EXPECT_EQ(DernierStatut(), "Touche non active");
        EXPECT_EQ(S().Broche(0)->Long, 800);
    }
    EXPECT_TRUE(W().Modifie());
}

TEST_F(Touche, LesLettresDeLaTable)
{
    TSymbole& s = S();
    TBroche& b = *s.Broche(0);
    // Both positions start at zero so that a change shows, and so that B can be seen to leave the
    // number where it was.
    b.PosNom = {0, 0};
    b.PosNum = {0, 0};
    Taper('b');
    EXPECT_NE(b.PosNom, (TPoint{0, 0}));
    EXPECT_EQ(b.PosNum, (TPoint{0, 0}));
    Taper('N');
    EXPECT_NE(b.PosNum, (TPoint{0, 0}));

    // A colour set just before the key proves that D reads the current option.
    Option.Couleur[coContour] = 0x123456;
    Taper('D');
    EXPECT_EQ(s.LCo.Objet<TContour>(0)->Color, 0x123456);
    EXPECT_EQ(s.LAr.Objet<TArc>(0)->Color, 0x123456);
    EXPECT_EQ(s.LZo.Objet<TZoneDessin>(1)->Color, 0x123456);

    // O, S and T take the snapped point under the mouse.
    Taper('o');
    // The mouse at (20060, 10040) snaps to the nearest multiple of 100: 20060 goes up to 20100 and
    // 10040 down to 10000.
    EXPECT_EQ(W().Origine, (TPoint{20100, 10000}));
    Taper('S');
    EXPECT_EQ(s.Origine, (TPoint{20100, 10000}));
    Taper('t');
    EXPECT_EQ(s.RefCroise.Tableau.Pos, (TPoint{20100, 10000}));

    // P stacks the visible fields under field 1, Q all of them.
    s.Champ[5].Visible = false;
    const TPoint cinq = s.Champ[5].Pos;
    Taper('P');
    EXPECT_EQ(s.Champ[2].Pos.X, s.Champ[1].Pos.X);
    EXPECT_EQ(s.Champ[5].Pos, cinq);
    Taper('Q');
    EXPECT_EQ(s.Champ[5].Pos.X, s.Champ[1].Pos.X);

    // E centres the view on the point under the mouse.
    Taper('E');
    // The unsnapped point is expected here, unlike for O, S and T.
    EXPECT_EQ(W().GrilleToScreen({20060, 10040}),
              (TPoint{W().SB->ClientLargeur() / 2, W().SB->ClientHauteur() / 2}));
    sink.appels.clear();
    Taper('Z');
    EXPECT_EQ(DernierStatut(), "Touche non active");
}

TEST_F(Touche, LesFlechesEtLesTouchesDeFonction)
{
    TSymbole& s = S();
    // One sample of each kind of object, to show that an arrow moves the symbol as a whole.
    const TPoint broche = s.Broche(3)->Pos, champ = s.Champ[4].Pos, origine = s.Origine,
                 tableau = s.RefCroise.Tableau.Pos;
    const TPoint a1 = s.LCo.Objet<TContour>(2)->A1;
    struct Cas {
        int touche;
        TPoint d;
    };
    for (const Cas c : {Cas{Qt::Key_Left, {-100, 0}}, Cas{Qt::Key_Up, {0, -100}}, Cas{Qt::Key_Right, {100, 0}},
                        Cas{Qt::Key_Down, {0, 100}}}) {
        W().FormKeyDown(c.touche);
        EXPECT_TRUE(W().ToucheOK);
        EXPECT_EQ(s.Broche(3)->Pos, (TPoint{broche.X + c.d.X, broche.Y + c.d.Y}));
        EXPECT_EQ(s.Champ[4].Pos, (TPoint{champ.X + c.d.X, champ.Y + c.d.Y}));
        EXPECT_EQ(s.Origine, (TPoint{origine.X + c.d.X, origine.Y + c.d.Y}));
        EXPECT_EQ(s.RefCroise.Tableau.Pos, (TPoint{tableau.X + c.d.X, tableau.Y + c.d.Y}));
        EXPECT_EQ(s.LCo.Objet<TContour>(2)->A1, (TPoint{a1.X + c.d.X, a1.Y + c.d.Y}));
        // The opposite arrow undoes the move, so each case is measured from the same saved
        // positions.
        W().FormKeyDown(c.touche == Qt::Key_Left ? Qt::Key_Right : c.touche == Qt::Key_Right ? Qt::Key_Left
                        : c.touche == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
    }
    // The switches are compared with their starting values, so the test does not depend on what
    // the symbol file holds.
    const bool noms = s.Divers.AfficherNomBroche, nums = s.Divers.AfficherNumeroBroche, alim = s.Divers.AfficherAlim;
    W().FormKeyDown(Qt::Key_F1);
    W().FormKeyDown(Qt::Key_F2);
    W().FormKeyDown(Qt::Key_F3);
    EXPECT_EQ(s.Divers.AfficherNomBroche, !noms);
    EXPECT_EQ(s.Divers.AfficherNumeroBroche, !nums);
    EXPECT_EQ(s.Divers.AfficherAlim, !alim);
    W().FormKeyDown(Qt::Key_F5);
    W().FormKeyDown(Qt::Key_F6);
    EXPECT_EQ(cadre.clics, (std::vector<int>{700, 701}));
    W().FormKeyDown(Qt::Key_A);
    EXPECT_FALSE(W().ToucheOK) << "left to the character handler";
}

TEST_F(Touche, LesCommandesDuSymboleEntier)
{
    TSymbole& s = S();
    // 51 turns about the reference origin, after its question.
    W().Origine = {1000, 1000};
    // With Y pointing down, a pin at (1300, 1000) would go to (1000, 1300): its offset (300, 0)
    // becomes (0, 300).
    const TPoint p = s.Broche(0)->Pos;
    // A refusal must leave the symbol untouched.
    boite.reponses = {ReponseMessage::Non};
    W().MenuRotation();
    EXPECT_EQ(s.Broche(0)->Pos, p);
    boite.reponses = {ReponseMessage::Oui};
    W().MenuRotation();
    // A quarter turn clockwise on screen about (1000, 1000).
    EXPECT_EQ(s.Broche(0)->Pos, (TPoint{1000 - (p.Y - 1000), 1000 + (p.X - 1000)}));
    EXPECT_EQ(boite.messages.back().texte,
              "Le symbole va effectuer une rotation de 90°,\ndans le sens horaire, par rapport à l'origine du "
              "repère.\n  ( Rappel: Touche O [ou R] pour changer l'origine )\n\n Continuer ?");

    // 52: the segments and arcs, not the zones.
    const int zones = s.LZo.Count();
    // The default reply accepts the deletions below without a queue of answers.
    boite.reponseParDefaut = ReponseMessage::Oui;
    W().MenuSupContour();
    EXPECT_EQ(s.LCo.Count() + s.LAr.Count(), 0);
    EXPECT_EQ(s.LZo.Count(), zones);
    EXPECT_EQ(boite.messages.back().texte, "Supprimer TOUS les contours ?");
    W().MenuSupMiniDes();
    EXPECT_EQ(s.LMd.Count(), 0);
    // Any value other than 1 would do: deleting the pins must start the numbering again.
    W().NumBroche = 9;
    W().MenuSupBroches();
    EXPECT_EQ(s.LBr.Count(), 0);
    EXPECT_EQ(W().NumBroche, 1);
    EXPECT_EQ(boite.messages.back().texte, "Supprimer TOUTES les broches ?");
}

TEST_F(Touche, LaRepetitionDeLaDerniereBroche)
{
    TSymbole& s = S();
    const int n = s.LBr.Count();
    sink.appels.clear();
    // No pin has been placed in this window yet, so there is no step to repeat and nothing may be
    // added.
    Taper('R');
    EXPECT_EQ(DernierStatut(), "Placement automatique impossible");
    EXPECT_EQ(s.LBr.Count(), n);

    TBroche a, b;
    // The two pins set the step: number +2 (A1, A3), name +1 (D0, D1) and Y +400. The repeats
    // therefore give A5, D2 at 1800, then A7 at 2200.
    for (auto [p, num, nom, y] : {std::tuple{&a, "A1", "D0", 1000}, std::tuple{&b, "A3", "D1", 1400}}) {
        p->Num = num;
        p->Nom = nom;
        p->Pos = {500, y};
        p->Sens = droite;
        p->Long = 300;
    }
    W().BrochePlacee(a);
    W().BrochePlacee(b);
    // Both letter cases repeat the pin, and the second repeat goes on from the first.
    Taper('r');
    Taper('R');
    ASSERT_EQ(s.LBr.Count(), n + 2);
    EXPECT_EQ(s.Broche(n)->Num, "A5");
    EXPECT_EQ(s.Broche(n)->Nom, "D2");
    EXPECT_EQ(s.Broche(n + 1)->Num, "A7");
    EXPECT_EQ(s.Broche(n + 1)->Pos, (TPoint{500, 2200}));
    EXPECT_EQ(W().DerniereBroche.Num, "A3") << "the repeated pins change neither the last pin";
}

} // namespace
