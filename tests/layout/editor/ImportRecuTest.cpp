// A netlist or a transfer file handed over to the running program for the
// board typon/NAME.pv5, whatever stands on disk under that name and whatever
// window holds it: the board read whole is updated under its name, one read
// in part or not at all leaves the window untitled, and no save writes over a
// board without a question. The import gone through leaves the window
// modified, so that the update is saved or asked about, never dropped. The
// untitled window's own import never takes the name of a board that is
// another's.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <set>

#include "CarteEssai.h"
#include "EssaiPV.h"
#include "editing/TableCommandes.h"
#include "foundation/Journal.h"
#include "layout/editor/Child.h"
#include "layout/model/widgets/Dlg113.h"
#include "toolbar/zbBarListItem.h"

using namespace essai_pv;
namespace fs = std::filesystem;

namespace {

using platform::ReponseMessage;

enum class Disque { Absent, Entier, Coupe, Illisible };
enum class EtatFenetre { Aucune, NonModifiee, Modifiee };
// What Ctrl+S does right after the import dialog: writes the board, asks a
// name (cancelled), asks whether to replace the file changed on disk (No), or
// nothing at all, the window holding nothing to save.
enum class Sauvegarde { Ecrite, Nom, Remplacer, Inactive };

const char* Libelle(Disque d)
{
    switch (d) {
    case Disque::Absent: return "absent";
    case Disque::Entier: return "entier";
    case Disque::Coupe: return "coupé";
    default: return "illisible";
    }
}

const char* Libelle(EtatFenetre f)
{
    switch (f) {
    case EtatFenetre::Aucune: return "sans fenêtre";
    case EtatFenetre::NonModifiee: return "fenêtre non modifiée";
    default: return "fenêtre modifiée";
    }
}

class ImportRecu : public ::testing::Test {
protected:
    ImportRecu()
    {
        fs::create_directories(net);
        fs::create_directories(typon);
        for (const char* nom : {"essai.tra", "essai.cmp", "essai.net"})
            fs::copy_file(Import + nom, net / nom);
        OptionDossier.PV_RepNet = net.string() + "/";
        OptionDossier.PV_RepEmp1 = Import + "riroreraz1";
        OptionDossier.PV_RepEmp2 = Import + "riroreraz2";
        OptionDossier.PV_RepTyp = typon.string();
        OptionDossier.PV_RepBak = (monde.env.racine / "bak").string();
        mdi.ExecuterDialogue = [this](QDialog& d) {
            auto* dlg = qobject_cast<TDlg113*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            modes.push_back(dlg->Actualiser);
            if (!accepter)
                return int(QDialog::Rejected);
            if (dlg->Format == 0) {
                // The fixture's footprints are named through the correspondence file.
                dlg->CB1->setChecked(true);
                dlg->Edit3->setText(QString::fromStdString(Import + "standart.cor"));
            }
            dlg->BimpClick();
            return dlg->result();
        };
    }
    ~ImportRecu() override { FermerTout(); }

    void FermerTout()
    {
        for (TChild* c : mdi.Childs())
            c->FermerSansQuestion();
        Traiter();
    }
    // The board: R1 at 1k, which the netlists set to 10k, X9, which they no
    // longer have, a routed track and a text, which only an update keeps.
    std::string EcrireCarte() const
    {
        TTypon t;
        TComposant* r1 = carte::Composant(t, "R1", "1k", 3, {5080, 5080});
        carte::Pad(*r1, 1, {5080, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Pad(*r1, 2, {6096, 5080}, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
        carte::Composant(t, "X9", "", 3, {0, 0});
        t.LSeg.Add(new TSegment({5080, 5080}, {6096, 5080}, 0, 0, fCu, 60));
        AjouterTexte(t, "ROUTEE");
        t.NomFichier = Carte;
        t.EcrireFichier();
        return essai::LireTout(Carte);
    }
    static void AjouterTexte(TTypon& t, const std::string& texte)
    {
        auto* x = new TTexteT();
        x->Pos = {2000, 2000};
        x->Text = texte;
        x->Police.Haut = 300;
        t.LTexte.Add(x);
    }
    static bool ATexte(const TTypon& t, const std::string& texte)
    {
        for (int i = 0; i < t.LTexte.Count(); ++i)
            if (const auto* x = dynamic_cast<const TTexteT*>(t.LTexte.Items(i)); x && x->Text == texte)
                return true;
        return false;
    }
    std::vector<std::string> Fenetres()
    {
        toolbar::TzbBarListItem* liste = mdi.Liste(NomListeFenetre);
        liste->OnGetData(liste);
        return liste->Items();
    }
    // The files beside the board and in the backup folder: copies of it.
    std::set<std::string> Copies() const
    {
        std::set<std::string> r;
        for (const fs::path& d : {typon, monde.env.racine / "bak"})
            if (fs::exists(d))
                for (const auto& e : fs::directory_iterator(d))
                    if (e.path().filename() != "essai.pv5")
                        r.insert(e.path().filename().string());
        return r;
    }

    const std::string Import = std::string(SUITE_TEST_DATA) + "/layout/import/";
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const fs::path net = monde.env.racine / "net";
    const fs::path typon = monde.env.racine / "typon";
    const std::string Carte = (typon / "essai.pv5").string();
    // The mode of each import dialog shown: 1 update, 0 a new board.
    std::vector<int> modes;
    // "Importer" pressed, else "Annuler".
    bool accepter = true;
};

} // namespace

TEST_F(ImportRecu, LaCarteDuNomEstActualiseeOuLaSauvegardeDemande)
{
    const struct {
        Disque disque;
        EtatFenetre fenetre;
        bool importe;           // "Importer", else "Annuler"
        int mode;               // of the dialog
        bool nommee;            // the window named after the board, else untitled
        const char* message;    // the first message, nullptr for none
        bool modifie;           // after the dialog: "Sauver" on, closing asks
        Sauvegarde sauvegarde;  // Ctrl+S then
    } lignes[] = {
        // No board: a new one, never saved. A window left on the board the
        // file has gone from updates its own; writing it again replaces
        // nobody's work.
        {Disque::Absent, EtatFenetre::Aucune, true, 0, true, nullptr, true, Sauvegarde::Ecrite},
        {Disque::Absent, EtatFenetre::NonModifiee, true, 1, true, nullptr, true, Sauvegarde::Ecrite},
        {Disque::Absent, EtatFenetre::Modifiee, true, 1, true, "mais pas sauvé", true, Sauvegarde::Ecrite},
        // The board read whole is updated, and Ctrl+S writes the update under
        // its name.
        {Disque::Entier, EtatFenetre::Aucune, true, 1, true, nullptr, true, Sauvegarde::Ecrite},
        {Disque::Entier, EtatFenetre::NonModifiee, true, 1, true, nullptr, true, Sauvegarde::Ecrite},
        {Disque::Entier, EtatFenetre::Modifiee, true, 1, true, "mais pas sauvé", true, Sauvegarde::Ecrite},
        // Cancelled, the import changed nothing: the window keeps its state.
        {Disque::Entier, EtatFenetre::NonModifiee, false, 1, true, nullptr, false, Sauvegarde::Inactive},
        {Disque::Entier, EtatFenetre::Modifiee, false, 1, true, "mais pas sauvé", true, Sauvegarde::Ecrite},
        // Cut short on disk since the window read it: an unmodified window
        // gives way to the file as it is, which is updated after its warning
        // and stays untitled; a modified one takes the import, and its save
        // asks before replacing the file changed on disk.
        {Disque::Coupe, EtatFenetre::Aucune, true, 1, false, "semble incomplet", true, Sauvegarde::Nom},
        {Disque::Coupe, EtatFenetre::NonModifiee, true, 1, false, "semble incomplet", true, Sauvegarde::Nom},
        {Disque::Coupe, EtatFenetre::Modifiee, true, 1, true, "mais pas sauvé", true, Sauvegarde::Remplacer},
        // Unreadable: a new board after the error, untitled.
        {Disque::Illisible, EtatFenetre::Aucune, true, 0, false, "", true, Sauvegarde::Nom},
        {Disque::Illisible, EtatFenetre::NonModifiee, true, 0, false, "", true, Sauvegarde::Nom},
        {Disque::Illisible, EtatFenetre::Modifiee, true, 1, true, "mais pas sauvé", true, Sauvegarde::Remplacer},
    };
    for (const char* recu : {"essai.net", "essai.tra"}) {
        for (const auto& l : lignes) {
            SCOPED_TRACE(std::string(recu) + ", " + Libelle(l.disque) + ", " + Libelle(l.fenetre)
                         + (l.importe ? "" : ", annulé"));
            FermerTout();
            fs::remove_all(typon);
            fs::remove_all(monde.env.racine / "bak");
            fs::create_directories(typon);
            modes.clear();
            accepter = true;

            // The window read the board whole; the file changed since.
            const std::string entier = EcrireCarte();
            if (l.fenetre != EtatFenetre::Aucune) {
                mdi.RecevoirFichier(Carte);
                ASSERT_EQ(mdi.Childs().size(), 1u);
                if (l.fenetre == EtatFenetre::Modifiee) {
                    AjouterTexte(mdi.Childs()[0]->Zoduv(), "AVANT");
                    mdi.Childs()[0]->FichierSale();
                }
            }
            std::string coupe = entier;
            coupe.resize(coupe.rfind("\xA4#FIN\xA4"));
            switch (l.disque) {
            case Disque::Absent: fs::remove(Carte); break;
            case Disque::Entier: break;
            case Disque::Coupe: essai::EcrireTout(Carte, coupe); break;
            case Disque::Illisible: essai::EcrireTout(Carte, "\xA4#Version\xA4\r\nabc\r\n"); break;
            }
            const bool existait = fs::exists(Carte);
            const std::string avant = existait ? essai::LireTout(Carte) : std::string();
            monde.boite.messages.clear();
            monde.boite.reponses = {ReponseMessage::Oui};

            accepter = l.importe;
            mdi.RecevoirFichier((net / recu).string());
            ASSERT_EQ(modes.size(), 1u) << "one import dialog";
            EXPECT_EQ(modes[0], l.mode);
            ASSERT_EQ(mdi.Childs().size(), 1u) << "one window on the board";
            TChild& c = *mdi.ChildActif();
            EXPECT_EQ(c.SansTitre(), !l.nommee);
            EXPECT_EQ(c.Caption(), Carte) << "named after the board, never the netlist";
            EXPECT_EQ(Fenetres(), std::vector<std::string>{Carte});
            ASSERT_NE(c.Zoduv().LCom.ChercherNom("R1"), nullptr);
            EXPECT_EQ(c.Zoduv().LCom.ChercherNom("R1")->Champ(2).Text, l.importe ? "10k" : "1k");
            if (l.message) {
                EXPECT_FALSE(monde.boite.messages.empty());
                if (!monde.boite.messages.empty()) {
                    EXPECT_NE(monde.boite.messages[0].texte.find(l.message), std::string::npos)
                        << monde.boite.messages[0].texte;
                }
            } else {
                EXPECT_TRUE(monde.boite.messages.empty()) << monde.boite.messages[0].texte;
            }
            if (existait) {
                EXPECT_TRUE(essai::LireTout(Carte) == avant) << "the import is the window's, not yet the file's";
            }

            // The window holds what no file holds: "Sauver" is on, and
            // closing (as Ctrl+Q does) asks, Cancel keeping it open.
            EXPECT_EQ(c.Modifie(), l.modifie);
            EXPECT_EQ(mdi.Item("CM3")->Enabled(), l.modifie);
            monde.boite.messages.clear();
            monde.boite.reponses = {ReponseMessage::Annuler};
            EXPECT_EQ(c.FermetureAcceptee(), !l.modifie);
            const std::vector<std::string> fermeture = monde.boite.Textes();
            EXPECT_EQ(fermeture.size(), l.modifie ? 1u : 0u);
            if (l.modifie && !fermeture.empty()) {
                EXPECT_EQ(fermeture[0],
                          "Le fichier " + Carte + " a été modifié, mais pas sauvé.\n\nSauver ce fichier ?");
            }

            // Ctrl+S, no change made since the dialog.
            bool nomDemande = false;
            c.ChoisirFichierSauvegarde = [&](const std::string&, const std::string& propose) {
                nomDemande = true;
                EXPECT_EQ(ExtractFileName(propose), "essai.pv5");
                return std::string();
            };
            monde.boite.messages.clear();
            monde.boite.reponses = {ReponseMessage::Non};
            CtrlS(mdi);
            EXPECT_EQ(nomDemande, l.sauvegarde == Sauvegarde::Nom);
            const std::vector<std::string> questions = monde.boite.Textes();
            EXPECT_EQ(questions.size(), l.sauvegarde == Sauvegarde::Remplacer ? 1u : 0u);
            if (l.sauvegarde == Sauvegarde::Remplacer && !questions.empty()) {
                EXPECT_NE(questions[0].find("a été modifié sur le disque"), std::string::npos) << questions[0];
            }
            if (l.sauvegarde != Sauvegarde::Ecrite) {
                if (existait) {
                    EXPECT_TRUE(essai::LireTout(Carte) == avant) << "written over without a question";
                } else {
                    EXPECT_FALSE(fs::exists(Carte));
                }
                EXPECT_TRUE(Copies().empty()) << *Copies().begin();
                EXPECT_EQ(c.Modifie(), l.modifie);
                continue;
            }
            // The update of the board the window read: its track and text
            // kept, X9 gone, R1 at its new value; a new board holds the
            // import only. Cancelled, the window's own board.
            EXPECT_FALSE(c.Modifie());
            EXPECT_FALSE(mdi.Item("CM3")->Enabled());
            if (!fs::exists(Carte)) {
                ADD_FAILURE() << "Ctrl+S wrote nothing";
                continue;
            }
            const std::unique_ptr<TTypon> ecrit = TTypon::Ouvrir(Carte);
            ASSERT_TRUE(ecrit);
            EXPECT_EQ(ecrit->LCom.Count(), l.importe ? 3 : 2);
            EXPECT_EQ(ecrit->LCom.ChercherNom("X9") != nullptr, !l.importe);
            ASSERT_NE(ecrit->LCom.ChercherNom("R1"), nullptr);
            EXPECT_EQ(ecrit->LCom.ChercherNom("R1")->Champ(2).Text, l.importe ? "10k" : "1k");
            const bool miseAJour = l.mode == 1;
            EXPECT_EQ(ecrit->LSeg.Count(), miseAJour ? 1 : 0);
            EXPECT_EQ(ATexte(*ecrit, "ROUTEE"), miseAJour);
            EXPECT_EQ(ATexte(*ecrit, "AVANT"), l.fenetre == EtatFenetre::Modifiee);
            // Saved, it closes without a question.
            monde.boite.messages.clear();
            EXPECT_TRUE(c.FermetureAcceptee());
            EXPECT_TRUE(monde.boite.messages.empty()) << monde.boite.messages[0].texte;
        }
    }
}

// The window's own "Importer une netlist..." in an untitled window: named
// after the board only while that board is nobody's, on disk or in another
// window; else it keeps its own name, and its save asks for one.
TEST_F(ImportRecu, UneFenetreSansTitreNePrendPasLeNomDUneCarte)
{
    const struct {
        const char* nom;
        bool surDisque, enFenetre;
        bool prendLeNom;
    } cas[] = {
        {"libre", false, false, true},
        {"sur le disque", true, false, false},
        {"dans une autre fenêtre", true, true, false},
        {"dans une autre fenêtre, pas encore sauvée", false, true, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        FermerTout();
        fs::remove_all(typon);
        fs::create_directories(typon);
        const std::string entier = EcrireCarte();
        if (k.enFenetre) {
            mdi.RecevoirFichier(Carte);
            ASSERT_EQ(mdi.Childs().size(), 1u);
        }
        if (!k.surDisque)
            fs::remove(Carte);
        // "Fichier" > "Nouveau".
        ASSERT_TRUE(cadre.Cliquer(0, "CM1"));
        TChild* nouveau = mdi.ChildActif();
        ASSERT_NE(nouveau, nullptr);
        const std::string sonNom = nouveau->Caption();
        nouveau->ExecuterDialogue = [&](QDialog& d) {
            auto* dlg = qobject_cast<TDlg113*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            dlg->Edit1->setText(QString::fromStdString((net / "essai.tra").string()));
            dlg->BimpClick();
            return dlg->result();
        };
        // "Fichier" > "Importer une netlist...".
        mdi.ChildMenu(14);
        EXPECT_EQ(nouveau->Zoduv().LCom.Count(), 3) << "imported";
        EXPECT_TRUE(nouveau->SansTitre());
        EXPECT_EQ(nouveau->Caption(), k.prendLeNom ? Carte : sonNom);
        const std::vector<std::string> liste = Fenetres();
        EXPECT_EQ(std::set<std::string>(liste.begin(), liste.end()).size(), liste.size()) << "a name listed twice";

        std::string propose;
        nouveau->ChoisirFichierSauvegarde = [&](const std::string&, const std::string& nom) {
            propose = nom;
            return std::string();
        };
        CtrlS(mdi);
        EXPECT_EQ(ExtractFileName(propose), k.prendLeNom ? "essai.pv5" : sonNom) << "the save asks a name";
        if (k.surDisque) {
            EXPECT_TRUE(essai::LireTout(Carte) == entier);
        } else {
            EXPECT_FALSE(fs::exists(Carte));
        }
    }
}

// A Calay netlist whose files hold no line (a failed or interrupted export)
// is refused, handed over to the program or imported by the window's own
// command: the board keeps every part, the window stays unmodified, and
// Ctrl+S writes nothing.
TEST_F(ImportRecu, UneNetlistCalayVideLaisseLaCarteEntiere)
{
    TJournalEnregistreur jou;
    TJournalTemporaire jouT{jou};
    enum class Route { Recue, RecueDansLaFenetre, Commande };
    // Files of no line and of blank lines alike: the model's tests take
    // every kind on every file.
    const struct {
        Route route;
        const char* contenu;
    } cas[] = {{Route::Recue, ""}, {Route::RecueDansLaFenetre, "\r\n \t\r\n"}, {Route::Commande, ""}};
    for (const auto& f : cas) {
        const Route route = f.route;
        SCOPED_TRACE("route " + std::to_string(int(route)) + (*f.contenu ? ", lignes blanches" : ", vides"));
        FermerTout();
        fs::remove_all(typon);
        fs::remove_all(monde.env.racine / "bak");
        fs::create_directories(typon);
        const std::string entier = EcrireCarte();
        for (const char* nom : {"essai.cmp", "essai.net"})
            essai::EcrireTout(net / nom, f.contenu);
        modes.clear();
        accepter = true;
        if (route != Route::Recue) {
            mdi.RecevoirFichier(Carte);
            ASSERT_EQ(mdi.Childs().size(), 1u);
        }
        jou.Lignes.clear();
        monde.boite.messages.clear();
        if (route == Route::Commande) {
            TChild& c = *mdi.Childs()[0];
            c.ExecuterDialogue = [&](QDialog& d) {
                auto* dlg = qobject_cast<TDlg113*>(&d);
                if (!dlg)
                    return int(QDialog::Rejected);
                modes.push_back(dlg->Actualiser);
                dlg->Combo1->setCurrentIndex(1);
                dlg->Combo1Change();
                dlg->CB1->setChecked(true);
                dlg->Edit3->setText(QString::fromStdString(Import + "standart.cor"));
                EXPECT_EQ(dlg->Edit1->text().toStdString(), (net / "essai.cmp").string());
                dlg->BimpClick();
                return dlg->result();
            };
            // "Fichier" > "Importer une netlist...".
            mdi.ChildMenu(14);
        } else {
            mdi.RecevoirFichier((net / "essai.net").string());
        }
        EXPECT_EQ(modes, std::vector<int>{1}) << "the update of the board";
        std::vector<std::string> journal;
        for (const auto& l : jou.Lignes)
            journal.push_back(l.Texte);
        const auto bloc = std::find(journal.begin(), journal.end(), "<<<   ERREUR RENCONTREE !  >>>");
        ASSERT_NE(bloc, journal.end());
        ASSERT_GE(journal.end() - bloc, 4);
        EXPECT_EQ(*(bloc + 1), "Problème lors de la lecture du fichier");
        EXPECT_EQ(*(bloc + 2), (net / "essai.cmp").string());
        EXPECT_EQ(*(bloc + 3), "---> Le traitement est inachevé.");
        EXPECT_TRUE(monde.boite.messages.empty()) << monde.boite.messages[0].texte;

        // Refused as a cancel is: a window made for the netlist goes.
        ASSERT_EQ(mdi.Childs().size(), route == Route::Recue ? 0u : 1u);
        for (TChild* c : mdi.Childs()) {
            EXPECT_EQ(c->Caption(), Carte);
            EXPECT_FALSE(c->Modifie());
            ASSERT_NE(c->Zoduv().LCom.ChercherNom("R1"), nullptr);
            EXPECT_EQ(c->Zoduv().LCom.ChercherNom("R1")->Champ(2).Text, "1k");
            EXPECT_NE(c->Zoduv().LCom.ChercherNom("X9"), nullptr);
            EXPECT_EQ(c->Zoduv().LSeg.Count(), 1);
        }
        if (!mdi.Childs().empty())
            CtrlS(mdi);
        EXPECT_TRUE(essai::LireTout(Carte) == entier) << "written over";
        EXPECT_TRUE(Copies().empty()) << *Copies().begin();
    }
}
