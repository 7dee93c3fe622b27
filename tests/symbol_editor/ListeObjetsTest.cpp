// The symbol's object list: its tree, the report written from it, and the
// lines that depend on what the symbol holds.
#include <QPushButton>

#include "Support.h"
#include "schematic/model/ElementsSymbole.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial12.h"

namespace essai {
namespace {

// Each test gives a symbol to TDlg12 through its S pointer, directly or by way of the editor
// window's menu command, and then checks the tree of nodes the dialog builds in Arbre. The dialog
// takes its date and its file chooser from replaceable functions, so fixed answers stand in for
// the clock and for a file dialog wherever the text is compared. The tests set S and the date
// before AfficherListe, since the tree is built from them. The helpers reduce nested nodes to a
// pointer or a list of strings that can be compared whole.
class ListeObjets : public TestFenetreKG {
protected:
    // Looks only at direct children and needs the exact text, count included: "0 contacts:" no
    // longer matches once the label reads "1 contacts:". The result points into the tree, so look
    // it up again after the list is rebuilt.
    static const TNoeudArbre* Noeud(const TNoeudArbre& n, const std::string& texte)
    {
        for (const TNoeudArbre& e : n.Enfants)
            if (e.Texte == texte)
                return &e;
        return nullptr;
    }
    // Accepts the null that Noeud returns for an unknown label and gives an empty list for it, as
    // for a node without children. A caller that must tell the two apart tests the pointer first.
    static std::vector<std::string> Textes(const TNoeudArbre* n)
    {
        std::vector<std::string> r;
        if (n)
            for (const TNoeudArbre& e : n->Enfants)
                r.push_back(e.Texte);
        return r;
    }
    // The date is a line of the tree and so reaches the compared texts; a real one would differ at
    // each run.
    static void Dater(TDlg12& d)
    {
        d.Date = [] { return std::string("Date de création: 12/12/2026 à 10:20:30"); };
    }
};

TEST_F(ListeObjets, ArbreEtRapportDeToutesSortes)
{
    TSymbole s;
    s.LireFichier(Donnees("Essai/toutes_sortes.kmg"));
    TDlg12 d;
    d.S = &s;
    d.FileName = "toutes_sortes.kmg";
    Dater(d);
    d.AfficherListe();
    EXPECT_EQ(d.windowTitle().toStdString(), "Liste des objets");
    EXPECT_EQ(d.Button1->toolTip().toStdString(), "Developper toute la liste");
    EXPECT_EQ(d.Button2->toolTip().toStdString(), "Réduire la liste");
    ASSERT_EQ(d.Arbre.Enfants.size(), 2u);
    EXPECT_EQ(Textes(&d.Arbre.Enfants[0]), (std::vector<std::string>{"KOLMERIG", "Détail du symbole",
                                                                      "toutes_sortes.kmg",
                                                                      "Date de création: 12/12/2026 à 10:20:30"}));
    EXPECT_EQ(d.Arbre.Enfants[1].Image, 0);

    // The two roots open: every category shows its picture.
    d.resize(700, 560);
    // Only the top rows are opened, so the picture shows the categories without their contents.
    for (int i = 0; i < d.TV->NombreHauts(); ++i)
        d.TV->setExpanded(d.TV->Ligne({i}), true);
    ComparerImage(ImageDialogue(d), Donnees("dial12.png"), "symbol_editor");

    const std::string rapport = (env.home / "rapport.txt").string();
    std::string propose;
    d.ChoisirFichier = [&](const std::string&, const std::string& p) {
        propose = p;
        return rapport;
    };
    ASSERT_TRUE(d.SB2Click());
    // Never saved: proposed in the first symbol folder.
    EXPECT_EQ(propose, (env.home / "toutes_sortes.txt").string());
    const std::string attendu = Donnees("toutes_sortes_liste.txt");
    // In approval mode the fresh report replaces the reference before the comparison, which then
    // succeeds by construction; otherwise the stored file decides.
    if (Approuver())
        std::filesystem::copy_file(rapport, attendu, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Lire(rapport), Lire(attendu));
}

TEST_F(ListeObjets, LignesSelonLeContenu)
{
    TSymbole s;
    s.ChaineHestrun = "R %r";
    TDlg12 d;
    d.S = &s;
    Dater(d);
    d.AfficherListe();
    ASSERT_EQ(d.Arbre.Enfants.size(), 2u);
    const TNoeudArbre& sym = d.Arbre.Enfants[1];
    const TNoeudArbre* lies = Noeud(sym, "0 symboles liés:");
    ASSERT_NE(lies, nullptr);
    EXPECT_TRUE(lies->Enfants.empty());
    EXPECT_EQ(lies->Image, 6);
    EXPECT_EQ(Textes(Noeud(sym, "0 paramètres Hestrun:")), std::vector<std::string>{"Chaîne: R %r"});
    EXPECT_TRUE(Textes(Noeud(sym, "0 contacts:")).empty());
    EXPECT_EQ(Noeud(sym, "0 broches:")->Image, 1);

    auto* r = new TRefCroise;
    r->Fichier = {"relais", "contact"};
    s.LRe.Add(r);
    s.RefCroise.Affichage = aListe;
    auto* c = new TContact;
    c->Borne = "13-14";
    s.LCt.Add(c);
    s.RefCroise.Contact.Plusieur = true;
    // The click rebuilds the list and switches to the variant with pointers, which is why the
    // symbol's node is fetched again below.
    d.PanelClick();
    EXPECT_EQ(d.windowTitle().toStdString(), "Liste des objets avec pointeur");
    const TNoeudArbre& sym2 = d.Arbre.Enfants[1];
    // An address changes from run to run, so only the start of the line is checked: rfind with
    // position 0 finds the prefix at the very beginning or nowhere.
    EXPECT_EQ(sym2.Enfants[0].Texte.rfind("Pointeur=", 0), 0u);
    const std::vector<std::string> l = Textes(Noeud(sym2, "1 symboles liés:"));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Affichage: liste");
    EXPECT_EQ(l[1].rfind("Police: ", 0), 0u);
    EXPECT_EQ(l[2].rfind("Trait: ", 0), 0u);
    EXPECT_EQ(l[3], "Réf. croisée 0: relais\\contact, Libre=O, Pos=, NO/NC=Néant, Contacts=0");
    EXPECT_EQ(Textes(Noeud(sym2, "1 contacts:")),
              (std::vector<std::string>{"Plusieurs: vrai",
                                        "Contact 0: NO/NC=Néant, Type=Néant - (  ), Borne=13-14, Pos="}));
}

TEST_F(ListeObjets, LaCommandeDeLaFenetreEtUnRapportImpossible)
{
    TChild& w = Ouvrir(Copie("Essai/croix.kmg"));
    bool vu = false;
    // Takes the place of the modal loop, so the checks inside run during MenuListeObjet; vu proves
    // that they ran at all.
    cadre.modal = [&](QDialog& q) {
        auto* d = qobject_cast<TDlg12*>(&q);
        EXPECT_NE(d, nullptr);
        // A plain return is used because ASSERT macros return void, which a lambda returning int
        // cannot do.
        if (!d) return int(QDialog::Rejected);
        vu = true;
        EXPECT_EQ(d->FileName, w.Chemin());
        EXPECT_EQ(d->S, &w.Sym());
        EXPECT_GT(d->TV->NombreHauts(), 1);
        d->ChoisirFichier = [&](const std::string&, const std::string&) {
            // The folder "absent" does not exist, so the report cannot be created there: the
            // command returns false, one message appears and the folder is still not made.
            return (env.home / "absent" / "r.txt").string();
        };
        EXPECT_FALSE(d->SB2Click());
        return int(QDialog::Accepted);
    };
    w.MenuListeObjet();
    EXPECT_TRUE(vu);
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(env.home / "absent"));
}

} // namespace
} // namespace essai
