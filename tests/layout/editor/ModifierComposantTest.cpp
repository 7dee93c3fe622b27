// The component dialogs opened from a layout window: the modification dialog
// with its scopes and footprint replacement, the placement and position
// dialog, and the lone pad of command 305.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "PetiteCarte.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Dial101.h"
#include "layout/editor/Dial103.h"
#include "layout/editor/Dial127.h"
#include "layout/editor/Dial128.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"
#include "primitives/widgets/PanelControl.h"

namespace {

using namespace petite;
using essai::Lire;
using essai::SansVersion;

// Opens the component dialogs of a layout window and checks what OK and Cancel do to the document.
// A test builds a small board with Carte, gives Repondre a lambda that plays the user, then calls
// ModifierComposant or Btn_Pastille; the command hands its dialog to the lambda and gets back the
// dialog's result. When a dialog opens another one, the same lambda is entered again and must
// recognise which it was given. Two tests open TDlg103 themselves, because they need real windows
// on screen. Results are read from Doc(), the recorded messages and the saved file.
class Modifier : public Outils {
protected:
    Modifier() { Option.modifier = false; }
    // Searches the current document at each call. Ask again after a command rather than keep the
    // pointer, since a command can rename the component or replace its footprint.
    TComposant* Nomme(const std::string& nom) { return Doc().LCom.ChercherNom(nom); }
    // The window's dialogs are answered by f, which gets each one.
    void Repondre(std::function<int(QDialog&)> f) { fenetre->ExecuterDialogue = std::move(f); }
};

// Three components: A and B of type "T" from files a and b, C without type
// from file a; two pads each.
std::unique_ptr<TTypon> TroisComposants()
{
    auto t = std::make_unique<TTypon>();
    // Type and file are crossed on purpose: A shares its type with B only and its file with C
    // only, so a scope by type and a scope by file give different lists.
    auto ajouter = [&](const std::string& nom, const std::string& type, const std::string& fichier, int32_t y) {
        TComposant* c = Piece(*t, nom, {{2540, y}, {5080, y}});
        c->Divers.NomType = type;
        c->Divers.NomFichier = fichier;
    };
    ajouter("A", "T", "a", 2540);
    ajouter("B", "T", "b", 5080);
    ajouter("C", "", "a", 7620);
    return t;
}

TEST_F(Modifier, LesPorteesDuChangementDeForme)
{
    struct Cas {
        // The expected lists show the scopes: 0 is the clicked pad, 1 its component, 2 the pads of
        // that component numbered min to max, 3 the components of the same type, 4 those of the
        // same file, 5 the whole board. The range 2..1 is empty and changes nothing, while the
        // scopes given 0..0 are not limited by it.
        int32_t aQui, min, max;
        std::vector<std::string> changes; // "A1": pad 1 of A
    };
    const std::vector<Cas> cas = {
        {0, 0, 0, {"A1"}},
        {1, 0, 0, {"A1", "A2"}},
        {2, 2, 2, {"A2"}},
        {2, 2, 1, {}},
        {3, 0, 0, {"A1", "A2", "B1", "B2"}},
        {4, 0, 0, {"A1", "A2", "C1", "C2"}},
        {5, 0, 0, {"A1", "A2", "B1", "B2", "C1", "C2"}},
    };
    for (const Cas& k : cas) {
        // Each case gets a new board, otherwise the pads squared by the previous scope would be
        // counted again.
        TChild& w = Carte(TroisComposants(), "trois.pv5");
        Repondre([&](QDialog& d) {
            auto* m = qobject_cast<TDlg103*>(&d);
            if (!m)
                return int(QDialog::Rejected);
            // The lambda gets the dialog without showing it, so FormShow is called by hand, before
            // any field is touched.
            m->FormShow();
            m->CBox11->setCurrentIndex(fCarre);
            // The model holds a hundred times the number typed: 3 here is the 300 checked in
            // DimCu.L.
            m->SN1->SetValeurR(3);
            m->SetForme.AQui = k.aQui;
            m->SetForme.Min = k.min;
            m->SetForme.Max = k.max;
            // The face and Gerber scopes stay on the pad with its own values.
            m->OK();
            return m->result();
        });
        // ssGauche leads to the modification dialog, TDlg103; the tests that pass ssDroit get
        // TDlg128. GetPastille counts from 0 and Numero from 1, so index 0 is the pad written A1.
        w.ModifierComposant(Nomme("A"), Nomme("A")->GetPastille(0), ssGauche, 1);
        std::vector<std::string> changes;
        for (const char* n : {"A", "B", "C"})
            for (int i = 0; i < 2; ++i) {
                const TPastille* p = Nomme(n)->GetPastille(i);
                // The square shape is the mark of a change. The case with the empty range also
                // proves that no pad starts out square.
                if (p->DimCu.Forme == fCarre) {
                    EXPECT_EQ(p->DimCu.L, 300);
                    changes.push_back(std::string(n) + std::to_string(p->Numero));
                }
            }
        EXPECT_EQ(changes, k.changes) << "portée " << k.aQui << " " << k.min << ".." << k.max;
        // This holds for the empty range too: OK marks the document even when no pad became
        // square.
        EXPECT_TRUE(w.Modifie());
    }
}

TEST_F(Modifier, FacesEtGerberParLeursPortees)
{
    TChild& w = Carte(TroisComposants(), "trois.pv5");
    Repondre([&](QDialog& d) {
        auto* m = qobject_cast<TDlg103*>(&d);
        m->FormShow();
        // Copper-side SMD with holes forced to 0 for the whole type; a thermal
        // relief on pad 2 only; the shape scope on the pad (unchanged shape).
        m->RB101->setChecked(true);
        m->CBForcer->setChecked(true);
        m->SetPlacement.AQui = 3;
        m->RB201->setChecked(true);
        m->SNDGerber->SetValeurR(0.5);
        // The command is called without a pad, so the scope is written out in full: no pad, the
        // component, then scope 2 with the range 2..2. B has the same type but is another
        // component, so its pad 2 must keep Gerber at 0.
        m->SetGerber = {nullptr, m->Composant, 2, 2, 2};
        m->OK();
        return m->result();
    });
    w.ModifierComposant(Nomme("A"), nullptr, ssGauche, 1);
    for (const char* n : {"A", "B"}) {
        EXPECT_EQ(Nomme(n)->GetPastille(0)->Face, sfCu) << n;
        EXPECT_EQ(Nomme(n)->GetPastille(1)->DimTP, (TDimPastille{0, 0, 0})) << n;
        EXPECT_EQ(Nomme(n)->Divers.Face, 0) << n;
    }
    // C has no type, so the face scope by type, started from A, must leave it as it was.
    EXPECT_EQ(Nomme("C")->GetPastille(0)->Face, sfCuCo);
    EXPECT_EQ(Nomme("A")->GetPastille(0)->Gerber, 0);
    EXPECT_EQ(Nomme("A")->GetPastille(1)->Gerber, 1);
    EXPECT_EQ(Nomme("A")->GetPastille(1)->DGerber, 50);
    EXPECT_EQ(Nomme("B")->GetPastille(1)->Gerber, 0);
}

TEST_F(Modifier, ChampsPolicesEtAnnulation)
{
    TChild& w = Carte();
    const std::string chemin = Doc().NomFichier;
    ASSERT_TRUE(w.MenuFichierSauver());
    const std::string avant = Lire(chemin);
    // The ohm sign asks for the suite's font: yes.
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    // A font chosen then Cancel: nothing reaches the component.
    Repondre([&](QDialog& d) {
        // BtnPoliceClick below opens the font dialog through this same hook, so this branch runs
        // inside the outer call, before it returns.
        if (auto* p = qobject_cast<TDlgPolice*>(&d)) {
            p->Police.Nom = "courier new";
            return int(QDialog::Accepted);
        }
        auto* m = qobject_cast<TDlg103*>(&d);
        m->FormShow();
        m->BtnPoliceClick(1);
        // The dialog notes the font change at once. Rejecting it afterwards must still keep that
        // change away from the component.
        EXPECT_TRUE(m->ComposantModifie);
        m->SB1Click(); // the name field has the focus (ChampActif 1)
        EXPECT_EQ(m->Edit[1]->text().toStdString(), "R1Ω");
        return int(QDialog::Rejected);
    });
    w.ModifierComposant(Nomme("R1"), nullptr, ssGauche, 1);
    w.FichierPropre();
    ASSERT_TRUE(w.MenuFichierSauver());
    // Comparing the whole file, and not just the fields tried, catches anything the cancelled
    // dialog may have let through.
    EXPECT_EQ(SansVersion(Lire(chemin)), SansVersion(avant));

    // OK: the font and the ohm sign go in; an emptied field becomes invisible.
    Repondre([&](QDialog& d) {
        if (auto* p = qobject_cast<TDlgPolice*>(&d)) {
            p->Police.Nom = "courier new";
            return int(QDialog::Accepted);
        }
        auto* m = qobject_cast<TDlg103*>(&d);
        m->FormShow();
        // The font goes to field 2 and the ohm sign to field 1, the active one, so that the two
        // sources of a font can be told apart in the checks.
        m->BtnPoliceClick(2);
        m->SB1Click();
        m->Edit[2]->setText("");
        // Ticked on purpose: the empty text must win over the box, and Visible must come out
        // false.
        m->CBVisible[2]->setChecked(true);
        m->OK();
        return m->result();
    });
    w.ModifierComposant(Nomme("R1"), nullptr, ssGauche, 1);
    // The name has changed, and the model keeps the ohm sign as the character £, so the component
    // is found under that name and not under the one the field displayed.
    TComposant* r1 = Nomme("R1£");
    ASSERT_NE(r1, nullptr);
    // Field 1 owes this font to the Yes given when the ohm sign was inserted; field 2 has the one
    // picked in the font dialog.
    EXPECT_EQ(r1->Champ(1).Police.Nom, "varnosti cao");
    EXPECT_EQ(r1->Champ(2).Police.Nom, "courier new");
    EXPECT_FALSE(r1->Champ(2).Visible);
    // The edit showed "R1Ω": the file holds the suite font's byte 0xA3.
    w.FichierPropre();
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_NE(Lire(chemin).find("R1\xA3"), std::string::npos);
}

TEST_F(Modifier, SymboleOhmSansChampActif)
{
    TChild& w = Carte();
    Repondre([&](QDialog& d) {
        auto* m = qobject_cast<TDlg103*>(&d);
        m->FormShow();
        m->SB1Click();
        return int(QDialog::Rejected);
    });
    // The last argument is the field active on opening. The 0 gives none, so the ohm sign has
    // nowhere to go; the other tests pass 1, the name.
    w.ModifierComposant(Nomme("R1"), nullptr, ssGauche, 0);
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Aucun champ actif.");
}

TEST_F(Modifier, RemplacerLEmpreinte)
{
    // R1 pin 2 gets a second connection, to R2 pin 1; the new footprint has
    // no pad 2, so both connections of that pin go.
    auto t = Construire();
    auto* g = new TGuide(R1_2, R2_1);
    g->ID1 = 1;
    g->Num1 = 2;
    g->ID2 = 2;
    g->Num2 = 1;
    t->LGui.Add(g);
    t->LCom.GetComposant(0)->Champ(2).Text = "10k";
    TChild& w = Carte(std::move(t));
    std::filesystem::create_directories(env.home / "emp" / "sous");
    {
        TComposant nouveau;
        nouveau.Origine = {0, 0};
        nouveau.Champ(1).Text = "X";
        // Pad 1 of the new footprint must land on the old pin 1. Pad 3 lies 1500 - 500 = 1000 to
        // its right, hence the R1_1.X + 1000 expected after the replacement.
        carte::Pad(nouveau, 1, {500, 500}, sfCuCo, {200, 200, fCarre}, {200, 200, fCarre});
        carte::Pad(nouveau, 3, {1500, 500}, sfCuCo, {200, 200, fCarre}, {200, 200, fCarre});
        nouveau.Divers.NomFichier = "nouveau.cps";
        nouveau.EcrireFichier((env.home / "emp" / "sous" / "nouveau.cps").string());
    }
    OptionDossier.PV_RepEmp1 = (env.home / "emp").string();
    // Its existence is enough for the modification dialog to use it: the hook is handed this very
    // object, which is why the lambda compares addresses.
    TDlg100 navigateur;
    // Pad 2 is highlighted because the replacement frees it. If it stayed in the set, the final
    // repaint would follow a dangling pointer.
    w.BrillePastille.Add(Nomme("R1")->GetPastille(1));
    w.BrillePastilleOn = true;
    Repondre([&](QDialog& d) {
        if (&d == &navigateur) {
            EXPECT_EQ(navigateur.PrefixeCaption, "Changer R1 par: ");
            navigateur.LBDir->setCurrentRow(0);
            return int(QDialog::Accepted);
        }
        auto* m = qobject_cast<TDlg103*>(&d);
        m->FormShow();
        // Typed but not confirmed: Button5Click replaces the footprint without a call to OK, so
        // the component must keep its text 10k.
        m->Edit[2]->setText("ignoré");
        m->Button5Click();
        EXPECT_TRUE(m->RirorerazChangee);
        return m->result();
    });
    w.ModifierComposant(Nomme("R1"), nullptr, ssGauche, 1);
    TComposant* r1 = Nomme("R1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->Champ(2).Text, "10k");
    // The component keeps its name, ID and texts; the pads and the file name are what the new
    // footprint brings.
    EXPECT_EQ(r1->Divers.ID, 1);
    EXPECT_EQ(r1->Divers.NomFichier, "nouveau.cps");
    ASSERT_EQ(r1->LPa.Count(), 2);
    EXPECT_EQ(r1->PastilleExiste(1)->Pos, R1_1);
    EXPECT_EQ(r1->PastilleExiste(3)->Pos, (TPoint{R1_1.X + 1000, R1_1.Y}));
    EXPECT_EQ(Doc().LGui.Count(), 0);
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Le changement d'riroreraz à provoqué la suppression de 2 connexion(s).");
    // The freed pad left the highlight set before the repaint.
    EXPECT_EQ(w.BrillePastille.Count(), 0);
    Rendu();
}

// "Sélectionner la nouvelle riroreraz..." while the browser is already open
// beside the layout: the browser is run modal, Cancel applies nothing even with a footprint chosen, and the
// browser comes back as it was, ready to place again.
TEST_F(Modifier, LeNavigateurDejaOuvertDevientModalEtAnnulerNAppliqueRien)
{
    TChild& w = Carte();
    std::filesystem::create_directories(env.home / "emp" / "sous");
    {
        TComposant nouveau;
        nouveau.Origine = {0, 0};
        nouveau.Champ(1).Text = "X";
        carte::Pad(nouveau, 1, {500, 500}, sfCuCo, {200, 200, fCarre}, {200, 200, fCarre});
        nouveau.Divers.NomFichier = "nouveau.cps";
        nouveau.EcrireFichier((env.home / "emp" / "sous" / "nouveau.cps").string());
    }
    OptionDossier.PV_RepEmp1 = (env.home / "emp").string();
    TDlg100 navigateur;
    int placements = 0;
    // Counts the requests to place a component on the board. It must stay at 0, since both buttons
    // here only end the choice of a replacement.
    navigateur.OnPlacer = [&] { ++placements; };
    navigateur.show();
    QApplication::processEvents();
    // Read once the pending events are processed, so that it is the place the shown window really
    // has, to be compared after each modal run.
    const QRect place = navigateur.geometry();
    TComposant* r1 = Nomme("R1");
    const std::string fichier = r1->Divers.NomFichier;
    // No window command opens this dialog, so its component, pad and document are set by hand
    // before it is shown.
    TDlg103 d(&w);
    d.Composant = r1;
    d.Pastille = r1->GetPastille(0);
    d.Zoduv = &Doc();
    d.show();
    QApplication::processEvents();

    struct Cas {
        const char* nom;
        QPushButton* TDlg100::*bouton;
        bool remplace;
    };
    // Cancel goes first: OK gives R1 the new file, after which the name kept in fichier would no
    // longer be the one to expect.
    for (const Cas& k : {Cas{"Annuler", &TDlg100::BitBtn2, false}, Cas{"OK", &TDlg100::BtnOK, true}}) {
        SCOPED_TRACE(k.nom);
        QWidget* modal = nullptr;
        std::string titre;
        // The timer must be armed before the click on Button5. That click does not return until
        // the modal browser is closed, so the lambda has to run from inside the browser's own
        // event loop, where it can press the button that ends it.
        QTimer::singleShot(0, &navigateur, [&] {
            modal = QApplication::activeModalWidget();
            navigateur.LBDir->setCurrentRow(0);
            titre = navigateur.windowTitle().toStdString();
            if (k.remplace) {
                const QImage image = navigateur.grab().toImage();
                EXPECT_GT(image.width(), 200);
                image.save(essai::DossierSortie("layout_editor") + "/navigateur_depuis_modifier.png");
            }
            QTest::mouseClick(navigateur.*k.bouton, Qt::LeftButton);
        });
        QTest::mouseClick(d.Button5, Qt::LeftButton);
        EXPECT_EQ(modal, &navigateur);
        // Only the start of the title is compared, as the prefix may be followed by the chosen
        // footprint.
        EXPECT_EQ(titre.rfind("Changer R1 par: ", 0), 0u) << titre;
        EXPECT_EQ(d.RirorerazChangee, k.remplace);
        EXPECT_EQ(Nomme("R1")->Divers.NomFichier, k.remplace ? "nouveau.cps" : fichier);
        // The browser is back beside the layout, modeless, placing again.
        EXPECT_TRUE(navigateur.isVisible());
        EXPECT_FALSE(navigateur.isModal());
        EXPECT_EQ(navigateur.geometry(), place);
        EXPECT_TRUE(navigateur.PlacerSurOK);
        EXPECT_EQ(navigateur.PrefixeCaption, "Placer un composant: ");
        EXPECT_EQ(placements, 0);
    }
}

TEST_F(Modifier, PlacementEtPosition)
{
    TChild& w = Carte();
    Doc().Div->Origine = {1000, 1000};
    // The position page moves at once; Cancel keeps the move and the mark.
    w.FichierPropre();
    Repondre([&](QDialog& d) {
        auto* m = qobject_cast<TDlg128*>(&d);
        m->FormShow();
        EXPECT_EQ(m->windowTitle().toStdString(), "Modifier le placement & la position: R1");
        // Positions are shown from the document's origin, in hundredths: pad 1 at X 2540 gives
        // (2540 - 1000) / 100 = 15.40, and pad 2 at 3556 gives 25.56.
        EXPECT_DOUBLE_EQ(m->SNX->GetValeurR(), 15.40);
        m->CB1->setCurrentIndex(1);
        EXPECT_DOUBLE_EQ(m->SNX->GetValeurR(), 25.56);
        m->SB1Click(); // the current position: nothing
        EXPECT_FALSE(m->Deplace);
        m->SNX->SetValeurR(40);
        m->SNY->SetValeurR(30);
        m->CBox20->setChecked(true);
        m->SB1Click();
        EXPECT_TRUE(m->Deplace);
        return int(QDialog::Rejected);
    });
    w.ModifierComposant(Nomme("R1"), nullptr, ssDroit, 1);
    // The way back adds the origin: 40 * 100 + 1000 = 5000 and 30 * 100 + 1000 = 4000. Pad 2 is
    // the one selected in CB1, so it takes the typed position and pad 1 follows at its old
    // distance, 5000 - 1016 = 3984.
    EXPECT_EQ(Nomme("R1")->GetPastille(1)->Pos, (TPoint{5000, 4000}));
    EXPECT_EQ(Nomme("R1")->GetPastille(0)->Pos, (TPoint{3984, 4000}));
    EXPECT_TRUE(w.Modifie());
    // The connection followed its pad.
    const TGuide& g = *Doc().LGui.GetGuide(0);
    // Either end may be the one on R1, so both are accepted.
    EXPECT_TRUE(g.A1 == (TPoint{5000, 4000}) || g.A2 == (TPoint{5000, 4000}));

    // An invalid angle keeps the dialog open and changes nothing.
    Repondre([&](QDialog& d) {
        auto* m = qobject_cast<TDlg128*>(&d);
        m->FormShow();
        // A placement is chosen along with the bad angle to show that OK applies nothing when one
        // entry is refused: the pad must keep sfCuCo.
        m->RB2->setChecked(true);
        m->SNRot->E->setText("abc");
        m->OK();
        EXPECT_EQ(m->result(), 0);
        return m->result();
    });
    w.ModifierComposant(Nomme("R2"), nullptr, ssDroit, 1);
    EXPECT_EQ(Nomme("R2")->GetPastille(0)->Face, sfCuCo);

    // Placement and a quarter turn about pad 2.
    Repondre([&](QDialog& d) {
        auto* m = qobject_cast<TDlg128*>(&d);
        m->FormShow();
        m->RB3->setChecked(true);
        m->CBox10->setChecked(true);
        m->SNRot->SetValeurI(90);
        m->CB2->setCurrentIndex(1);
        m->OK();
        return m->result();
    });
    w.ModifierComposant(Nomme("R2"), nullptr, ssDroit, 1);
    TComposant* r2 = Nomme("R2");
    EXPECT_EQ(r2->GetPastille(0)->Face, sfCo);
    EXPECT_EQ(r2->Divers.Face, 1);
    EXPECT_EQ(r2->GetPastille(0)->DimTP, (TDimPastille{0, 0, 0}));
    EXPECT_EQ(r2->GetPastille(1)->Pos, R2_2);
    // The two pads lay on one row, so a quarter turn about pad 2 brings pad 1 to the same X. The
    // direction of the turn is not checked.
    EXPECT_EQ(r2->GetPastille(0)->Pos.X, R2_2.X);
}

TEST_F(Modifier, UnComposantSansPastilleTourneAutourDeSaReference)
{
    auto t = Construire();
    TComposant* logo = carte::Composant(*t, "L1", "", 3, {6000, 6000});
    logo->Origine = {6000, 6000};
    // Wider than high, 1000 by 500, so that the width alone reveals the quarter turn: it must be
    // 500 afterwards.
    carte::Rect(*logo, {6000, 6000}, {7000, 6500});
    TChild& w = Carte(std::move(t));
    Repondre([&](QDialog& d) {
        auto* m = qobject_cast<TDlg128*>(&d);
        m->FormShow();
        // Without a pad there is nothing to position by, so the position fields are off and the
        // origin is the one axis left for the turn.
        EXPECT_FALSE(m->CB1->isEnabled());
        EXPECT_FALSE(m->SNX->Enabled());
        EXPECT_EQ(m->CB2->count(), 1);
        EXPECT_EQ(m->CB2->itemText(0).toStdString(), "Axe= Origine du composant");
        m->SNRot->SetValeurI(90);
        m->OK();
        return m->result();
    });
    w.ModifierComposant(Nomme("L1"), nullptr, ssDroit, 1);
    TComposant* l = Nomme("L1");
    EXPECT_EQ(l->Origine, (TPoint{6000, 6000}));
    TTaille r;
    l->CalculerTaille(r);
    EXPECT_EQ(r.Xmax - r.Xmin, 500);
}

TEST_F(Modifier, UnePastilleSeule)
{
    TChild& w = Carte(std::make_unique<TTypon>(), "vide.pv5");
    int questions = 0;
    Repondre([&](QDialog& d) {
        auto* p = qobject_cast<TDlg101*>(&d);
        p->FormShow();
        p->SN1->SetValeurR(1);
        // A hole of 1.2 in a pad of 1 raises the question. The second try, 0.6, fits and raises
        // none, hence the single message expected below.
        p->SN5->SetValeurR(1.2);
        // The hole is as large as the pad: the question, No keeps it open.
        boite.reponses.push_back(platform::ReponseMessage::Non);
        p->OK();
        ++questions;
        EXPECT_NE(p->result(), QDialog::Accepted);
        p->SN5->SetValeurR(0.6);
        p->OK();
        return p->result();
    });
    w.Btn_Pastille();
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Le diamètre du trou de perçage est égale ou supérieur aux dimensions de la "
                                 "pastille.\n\nPoursuivre  ?");
    // Accepting the dialog places nothing yet: the window enters a placing mode, and the click
    // that follows puts the pad down.
    ASSERT_EQ(w.Mode(), 6);
    EXPECT_EQ(w.MDIStateTag(), 305);
    Cliquer({2540, 2540});
    ASSERT_EQ(Doc().LCom.Count(), 1);
    TComposant* c = Doc().LCom.GetComposant(0);
    ASSERT_EQ(c->LPa.Count(), 1);
    EXPECT_EQ(c->GetPastille(0)->DimCu.L, 100);
    EXPECT_EQ(c->GetPastille(0)->DimTP.L, 60);
    EXPECT_EQ(c->GetPastille(0)->Pos, (TPoint{2540, 2540}));
    // Its square outline.
    EXPECT_EQ(c->LCo.Count(), 4);
}

} // namespace

namespace {

// The dialogs as the user sees them, saved beside the build for a look.
TEST_F(Modifier, CapturesDesDialogues)
{
    TChild& w = Carte();
    const QString dossier = essai::DossierSortie("layout_editor");
    // Shows the dialog without a modal loop, so the events must be processed by hand before the
    // grab for it to be laid out and painted.
    auto capturer = [&](QDialog& d, const char* nom) {
        d.show();
        QApplication::processEvents();
        const QImage im = d.grab().toImage();
        EXPECT_GT(im.width(), 200);
        im.save(dossier + "/" + nom);
        d.hide();
    };
    TComposant* r1 = Nomme("R1");
    TDlg103 d103(&w);
    d103.Composant = r1;
    d103.Pastille = r1->GetPastille(0);
    d103.Zoduv = &Doc();
    d103.ChampActif = 1;
    capturer(d103, "dlg103.png");
    d103.PageControl1->setCurrentIndex(1);
    capturer(d103, "dlg103_pastille.png");
    TDlg127 d127(&w);
    // The scope dialog borrows the shape scope of d103, which must therefore have been filled
    // first.
    d127.SetP = d103.SetForme;
    d127.Libelle = "Forme + dimensions";
    capturer(d127, "dlg127.png");
    TDlg128 d128(&w);
    d128.Composant = r1;
    d128.Zoduv = &Doc();
    capturer(d128, "dlg128.png");
    TDlg101 d101(&w);
    capturer(d101, "dlg101.png");
}

} // namespace
