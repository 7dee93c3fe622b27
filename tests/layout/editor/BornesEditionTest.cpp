// Every edit that would take a series of the board past its bound is refused
// at once with the bound's message: nothing applied, and a board that was not
// modified stays so. A save past a bound is refused, the file on disk and the
// work in the window kept. The bounds are lowered to the board's own counts
// (TBorneEssai), the same code as at their real size.
#include <QApplication>

#include <cstdint>
#include <memory>

#include "BlocCarte.h"
#include "EditionCarte.h"
#include "layout/editor/Bloc.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/Dial126.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/LogoPV.h"
#include "layout/model/TexteT.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

using namespace petite;

int Compte(const TTypon& t, TSerieTypon s)
{
    switch (s) {
    case TSerieTypon::Composants: return t.LCom.Count();
    case TSerieTypon::PlansMasse: return t.LPlanM.Count();
    case TSerieTypon::Segments: return t.LSeg.Count();
    case TSerieTypon::Bordures: return t.LBor.Count();
    case TSerieTypon::Textes: return t.LTexte.Count();
    case TSerieTypon::Logos: return t.LLogo.Count();
    default: return 0;
    }
}

TTexteT* NouveauTexte(TTypon& t, TPoint pos)
{
    auto* x = new TTexteT;
    x->Pos = pos;
    x->Text = "ABC";
    x->Police.Haut = 300;
    x->Face = sfCu;
    t.LTexte.Add(x);
    return x;
}

class BornesEdition : public Edition {
protected:
    BornesEdition()
    {
        Option.exp_confi = false;
        Option.chevelu = false;
        Option.juxtaposition = false;
        BlocOutilProgramme().Clear();
        BlocPressePapierProgramme().FreeObjetPointe();
    }
    ~BornesEdition() override { BlocPressePapierProgramme().FreeObjetPointe(); }

    // The board's lines, whatever bound it passes.
    std::vector<std::string> Document() const
    {
        std::vector<std::unique_ptr<TBorneEssai>> sansBorne;
        for (TSerieTypon s : SeriesTypon)
            sansBorne.push_back(std::make_unique<TBorneEssai>(s, INT32_MAX));
        platform::TStringList l;
        fenetre->Zoduv().Ecrire(l);
        return l.Lignes();
    }
    void Rectangle(TPoint a, TPoint b)
    {
        Aller(a);
        Appuyer(a);
        Aller({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, Qt::LeftButton);
        Aller(b, Qt::LeftButton);
        Relacher(b);
    }

    struct Route {
        const char* nom;
        TSerieTypon serie;
        // The board the window opens.
        std::function<std::unique_ptr<TTypon>()> carte;
        // Brings the window to the edit (a tool chosen, a track started...).
        std::function<void(TChild&)> preparer;
        // The edit itself, with the board at its bound.
        std::function<void(TChild&)> geste;
    };

    // The edit at the bound: the bound's warning, the board as it was and
    // not marked modified; the tool still there for another try.
    void Refusee(const Route& r)
    {
        SCOPED_TRACE(r.nom);
        TChild& w = Carte(r.carte());
        r.preparer(w);
        // As saved: what the preparation marked is not the edit's.
        w.FichierPropre();
        const TBorneEssai borne(r.serie, Compte(Doc(), r.serie));
        const std::vector<std::string> avant = Document();
        const size_t appels = sink.appels.size();
        r.geste(w);
        std::vector<std::string> avertis;
        for (size_t i = appels; i < sink.appels.size(); ++i)
            if (sink.appels[i].genre == TMessageSinkEnregistreur::Genre::Avertissement)
                avertis.push_back(sink.appels[i].texte);
        EXPECT_EQ(avertis, std::vector<std::string>{TexteBorneSerie(r.serie)});
        EXPECT_EQ(Document(), avant);
        EXPECT_FALSE(w.Modifie());
        EXPECT_FALSE(cadre.sauver);
    }

    // The same with the board's texts at the bound on their characters:
    // whatever text the edit adds passes it.
    void RefuseeCaracteres(const Route& r)
    {
        SCOPED_TRACE(r.nom);
        TChild& w = Carte(r.carte());
        r.preparer(w);
        w.FichierPropre();
        const TBorneCaracteresEssai borne(Doc().CaracteresTextes());
        const std::vector<std::string> avant = Document();
        const size_t appels = sink.appels.size();
        r.geste(w);
        std::vector<std::string> avertis;
        for (size_t i = appels; i < sink.appels.size(); ++i)
            if (sink.appels[i].genre == TMessageSinkEnregistreur::Genre::Avertissement)
                avertis.push_back(sink.appels[i].texte);
        EXPECT_EQ(avertis, std::vector<std::string>{TexteBorneCaracteresTextes()});
        EXPECT_EQ(Document(), avant);
        EXPECT_FALSE(w.Modifie());
    }
};

TEST_F(BornesEdition, ChaqueRouteRefuseeALaBorne)
{
    auto petite = [] { return Construire(); };
    auto avecTextes = [] {
        auto t = Construire();
        NouveauTexte(*t, {6096, 1524});
        NouveauTexte(*t, {6096, 2540});
        return t;
    };
    auto bloc = [] { return bloc::ConstruireBloc(); };
    const TPoint a{7620, 5080}, b{8636, 5080}, c{8636, 6096};
    const Route routes[] = {
        {"outil texte", TSerieTypon::Textes, avecTextes,
         [this](TChild& w) {
             w.ExecuterDialogue = [](QDialog& d) {
                 auto& t = dynamic_cast<TDlg105&>(d);
                 t.Edit1->setText("XYZ");
                 t.OK();
                 return d.result();
             };
             w.Btn_Texte();
             Aller({7112, 5588});
         },
         [this](TChild& w) {
             Cliquer({7112, 5588});
             EXPECT_EQ(w.Mode(), 11);
         }},
        {"outil texte choisi", TSerieTypon::Textes, avecTextes, [](TChild&) {},
         [](TChild& w) {
             int ouverts = 0;
             w.ExecuterDialogue = [&](QDialog&) { return ++ouverts, int(QDialog::Rejected); };
             w.Btn_Texte();
             EXPECT_EQ(ouverts, 0);
             EXPECT_NE(w.Mode(), 11);
         }},
        {"outil image", TSerieTypon::Logos,
         [] {
             auto t = Construire();
             auto* l = new TLogoPV;
             l->Pos = {6096, 1524};
             t->LLogo.Add(l);
             return t;
         },
         [this](TChild& w) {
             w.BtnSB(-1, 12);
             Aller({7112, 5588});
         },
         [this](TChild&) { Cliquer({7112, 5588}); }},
        {"copie de bloc", TSerieTypon::Composants, bloc,
         [this](TChild& w) {
             w.BtnSB(700, 14);
             Rectangle(bloc::Coin1, bloc::Coin2);
             ASSERT_TRUE(w.Selection.PhaseTransport);
         },
         [this](TChild& w) {
             const TPoint p{bloc::Coin2.X, bloc::Coin2.Y + 5080};
             Aller(p);
             Appuyer(p);
             Relacher(p);
             EXPECT_TRUE(w.Selection.PhaseTransport);
         }},
        {"coller", TSerieTypon::Segments, bloc,
         [this](TChild& w) {
             w.MenuCouperBlock();
             Rectangle(bloc::Coin1, bloc::Coin2);
             ASSERT_TRUE(BlocPressePapierProgramme().Valide);
             w.MenuCollerBlock();
             ASSERT_EQ(w.Mode(), 18);
         },
         [this](TChild&) {
             const TPoint p{3048, 3048};
             Aller(p);
             Appuyer(p);
             Relacher(p);
         }},
        {"composant", TSerieTypon::Composants, petite,
         [this](TChild& w) {
             w.EntrerPlacement(*Doc().LCom.GetComposant(0), 303);
             Aller({7620, 6096});
         },
         [this](TChild&) { Cliquer({7620, 6096}); }},
        {"piste", TSerieTypon::Segments, petite,
         [this, a](TChild& w) {
             w.BtnSB(400, 1);
             Cliquer(a);
             ASSERT_TRUE(w.OperationOuverte());
         },
         [this, b](TChild& w) {
             Cliquer(b);
             EXPECT_TRUE(w.OperationOuverte());
         }},
        {"angle", TSerieTypon::Segments,
         [] {
             auto t = Construire();
             t->LSeg.Add(new TSegment({7620, 5080}, {9652, 5080}, 0, 0, 0, 100));
             return t;
         },
         [](TChild& w) { w.BtnSB(401, 2); }, [this](TChild&) { Cliquer({8636, 5080}); }},
        {"bordure", TSerieTypon::Bordures, petite,
         [this, a](TChild& w) {
             w.BtnSB(341, 8);
             Cliquer(a);
         },
         [this, b](TChild&) { Cliquer(b); }},
        {"plan de masse", TSerieTypon::PlansMasse, petite,
         [this, a, b, c](TChild& w) {
             w.BtnSB(340, 7);
             for (TPoint p : {a, b, c})
                 Cliquer(p);
         },
         [this, a](TChild& w) {
             Cliquer(a);
             EXPECT_TRUE(w.OperationOuverte());
         }},
        {"annuler une suppression", TSerieTypon::Textes, avecTextes,
         [this](TChild& w) {
             w.SupprimerTexte(Doc().LTexte.Objet<TTexteT>(0));
             NouveauTexte(Doc(), {6096, 3556});
         },
         [](TChild& w) { w.Btn_Undo(); }},
        {"spirale", TSerieTypon::Segments, petite, [](TChild&) {},
         [](TChild& w) {
             bool acceptee = true;
             w.ExecuterDialogue = [&](QDialog& d) {
                 auto& s = dynamic_cast<TDlg126&>(d);
                 s.SN1->SetValeurR(20);
                 s.SN2->SetValeurR(10);
                 s.SN3->SetValeurR(0.5);
                 s.SN4->SetValeurR(0.5);
                 s.OKClick();
                 acceptee = d.result() == QDialog::Accepted;
                 return d.result();
             };
             w.MenuGenererSelf();
             EXPECT_FALSE(acceptee);
         }},
    };
    for (const Route& r : routes)
        Refusee(r);
}

// The texts' characters: the text tool, a block copied or pasted and a
// component placed, each adding texts to a board at that bound.
TEST_F(BornesEdition, CaracteresDesTextesALaBorne)
{
    auto avecTextes = [] {
        auto t = Construire();
        NouveauTexte(*t, {6096, 1524});
        return t;
    };
    auto bloc = [] { return bloc::ConstruireBloc(); };
    const Route routes[] = {
        {"outil texte", TSerieTypon::Textes, avecTextes,
         [this](TChild& w) {
             w.ExecuterDialogue = [](QDialog& d) {
                 auto& t = dynamic_cast<TDlg105&>(d);
                 t.Edit1->setText("X");
                 t.OK();
                 return d.result();
             };
             w.Btn_Texte();
             ASSERT_EQ(w.Mode(), 11);
             Aller({7112, 5588});
         },
         [this](TChild& w) {
             Cliquer({7112, 5588});
             EXPECT_EQ(w.Mode(), 11);
         }},
        {"copie de bloc", TSerieTypon::Composants, bloc,
         [this](TChild& w) {
             w.BtnSB(700, 14);
             Rectangle(bloc::Coin1, bloc::Coin2);
             ASSERT_TRUE(w.Selection.PhaseTransport);
         },
         [this](TChild&) {
             const TPoint p{bloc::Coin2.X, bloc::Coin2.Y + 5080};
             Aller(p);
             Appuyer(p);
             Relacher(p);
         }},
        {"coller", TSerieTypon::Composants, bloc,
         [this](TChild& w) {
             w.MenuCopierBlock();
             Rectangle(bloc::Coin1, bloc::Coin2);
             ASSERT_TRUE(BlocPressePapierProgramme().Valide);
             w.MenuCollerBlock();
             ASSERT_EQ(w.Mode(), 18);
         },
         [this](TChild&) {
             const TPoint p{3048, 3048};
             Aller(p);
             Appuyer(p);
             Relacher(p);
         }},
        {"composant", TSerieTypon::Composants, [] { return Construire(); },
         [this](TChild& w) {
             w.EntrerPlacement(*Doc().LCom.GetComposant(0), 303);
             Aller({7620, 6096});
         },
         [this](TChild&) { Cliquer({7620, 6096}); }},
    };
    for (const Route& r : routes)
        RefuseeCaracteres(r);
}

// A text's dialog whose OK would take the board past the bound on the texts'
// characters says so and stays open, the text as it was; a text no longer
// than before is taken.
TEST_F(BornesEdition, DialogueDeTexteAuDelaDesCaracteres)
{
    auto t = Construire();
    NouveauTexte(*t, {6096, 1524});
    TChild& w = Carte(std::move(t));
    const TBorneCaracteresEssai borne(Doc().CaracteresTextes());
    const std::string message = TexteBorneCaracteresTextes();
    TTexteT* x = Doc().LTexte.Objet<TTexteT>(0);
    const std::vector<std::string> avant = Document();
    auto avertis = [this, &message] {
        int n = 0;
        for (const auto& a : sink.appels)
            n += a.genre == TMessageSinkEnregistreur::Genre::Avertissement && a.texte == message;
        return n;
    };
    struct Essai {
        const char* texte;
        bool pris;
    };
    for (const Essai e : {Essai{"ABCD", false}, Essai{"XYZ", true}}) {
        SCOPED_TRACE(e.texte);
        bool ouvert = false;
        const int avertisAvant = avertis();
        w.ExecuterDialogue = [&](QDialog& d) {
            auto& t = dynamic_cast<TDlg105&>(d);
            // As a run of the dialog starts: not yet accepted.
            t.setResult(0);
            t.Edit1->setText(e.texte);
            t.OK();
            ouvert = d.result() != QDialog::Accepted;
            return d.result();
        };
        w.ModifierTexte(x);
        EXPECT_EQ(ouvert, !e.pris);
        EXPECT_EQ(avertis() - avertisAvant, e.pris ? 0 : 1);
        EXPECT_EQ(x->Text, e.pris ? e.texte : "ABC");
        if (!e.pris) {
            EXPECT_EQ(Document(), avant);
            EXPECT_FALSE(w.Modifie());
        }
    }
    // A new text: its dialog refuses it too, nothing to place.
    const std::vector<std::string> apres = Document();
    w.ExecuterDialogue = [](QDialog& d) {
        auto& t = dynamic_cast<TDlg105&>(d);
        t.setResult(0);
        t.Edit1->setText("Q");
        t.OK();
        EXPECT_NE(d.result(), QDialog::Accepted);
        return d.result();
    };
    const int avertisAvant = avertis();
    w.Btn_Texte();
    EXPECT_EQ(avertis() - avertisAvant, 1);
    EXPECT_NE(w.Mode(), 11);
    EXPECT_EQ(Document(), apres);
}

// The deletion refused past the bound is still there to give back once the
// board has room.
TEST_F(BornesEdition, SuppressionRendueQuandLaPlaceRevient)
{
    auto t = Construire();
    NouveauTexte(*t, {6096, 1524});
    TChild& w = Carte(std::move(t));
    w.SupprimerTexte(Doc().LTexte.Objet<TTexteT>(0));
    NouveauTexte(Doc(), {6096, 3556});
    {
        const TBorneEssai borne(TSerieTypon::Textes, 1);
        w.Btn_Undo();
        EXPECT_EQ(Doc().LTexte.Count(), 1);
    }
    w.Btn_Undo();
    EXPECT_EQ(Doc().LTexte.Count(), 2);
}

// Ctrl+S and "Sauver sous" on a board past a bound: refused with the bound,
// nothing written, the file on disk as it was and the window's work kept
// under its name, still to be saved.
TEST_F(BornesEdition, SauvegardeAuDelaDUneBorneRefuseeLeTravailGarde)
{
    TChild& w = Carte(Construire());
    const std::string fichier = Doc().NomFichier;
    const std::string surDisque = essai::Lire(fichier);
    const TBorneEssai borne(TSerieTypon::Textes, 2);
    for (int i = 0; i < 3; ++i)
        NouveauTexte(Doc(), {6096, 1524 + 508 * i});
    w.FichierSale();
    const std::vector<TObject*> travail = Doc().LTexte.Elements();
    const std::string message = "Le fichier " + fichier + " n'a pas pu \u00EAtre \u00E9crit:\n"
                                + "Le nombre de textes ne peut d\u00E9passer 2.";

    EXPECT_FALSE(w.CommandeSauver());
    EXPECT_EQ(boite.Textes().back(), message);
    EXPECT_EQ(essai::Lire(fichier), surDisque);

    const std::string autre = (env.home / "autre.pv5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return autre; };
    EXPECT_FALSE(w.MenuFichierSauverSous());
    EXPECT_EQ(boite.Textes().back(), "Le fichier " + autre + " n'a pas pu \u00EAtre \u00E9crit:\n"
                                         + "Le nombre de textes ne peut d\u00E9passer 2.");
    EXPECT_FALSE(std::filesystem::exists(autre));
    EXPECT_EQ(w.Chemin(), fichier);
    EXPECT_EQ(Doc().NomFichier, fichier);

    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(Doc().LTexte.Elements(), travail);
    // Once within the bound again, it saves.
    delete Doc().LTexte.Items(0);
    Doc().LTexte.Delete(0);
    EXPECT_TRUE(w.CommandeSauver());
    EXPECT_FALSE(w.Modifie());
}

} // namespace
