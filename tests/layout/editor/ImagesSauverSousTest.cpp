// A board's pictures named relative to its folder stay its own when it is
// saved under another name: the file written names the same pictures from
// wherever it lies, and opened again from a folder holding namesakes it
// draws them; missing ones stay missing there, and are said to be.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <filesystem>

#include "EditionCarte.h"
#include "support/ComparaisonImages.h"
#include "foundation/Backup.h"
#include "layout/editor/Dial129.h"
#include "layout/model/LogoPV.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

using namespace petite;
namespace fs = std::filesystem;

const QColor CouleurLogo(230, 120, 20), CouleurFond(20, 160, 160), CouleurHomonyme(255, 0, 255);

class ImagesSauverSous : public Edition {
protected:
    ImagesSauverSous() : projets(env.home / "projets"), avant(fs::current_path()) {}
    ~ImagesSauverSous() override { fs::current_path(avant); }

    // The board of folder A: a logo and a background picture under these names.
    std::string Carte(const std::string& logo, const std::string& fond)
    {
        auto t = Construire();
        auto* l = new TLogoPV;
        l->Fichier = logo;
        l->Pos = {6100, 1500};
        l->L = 3000;
        l->H = 1000;
        l->Face = sfCu;
        t->LLogo.Add(l);
        TBmpFond& f = *t->Div->BmpFond;
        f.NomFichier = fond;
        f.L = 20000;
        f.H = 20000;
        f.Visible = true;
        t->NomFichier = (projets / "A" / "carte.pv5").string();
        t->EcrireFichier();
        return t->NomFichier;
    }
    // A field of the first line of a section of the file.
    static std::string Champ(const std::string& chemin, const std::string& section, int champ)
    {
        const std::string texte = essai::Lire(chemin);
        const size_t entete = texte.find("\xA4" + section + "\xA4");
        if (entete == std::string::npos) return {};
        size_t debut = texte.find('\n', entete) + 1;
        for (int i = 0; i < champ; ++i) debut = texte.find('\xB7', debut) + 1;
        return texte.substr(debut, texte.find('\xB7', debut) - debut);
    }
    static std::string NomLogo(const std::string& chemin) { return Champ(chemin, "#Logo", 4); }
    static std::string NomFond(const std::string& chemin) { return Champ(chemin, "#BMPFond", 0); }
    // The board at chemin, opened from a folder holding a namesake under
    // every name a save could write, draws its own pictures, or warns that
    // they are missing and draws none.
    void RouvrirDepuisUnTiers(const std::string& chemin, bool absentes = false)
    {
        fenetre.reset();
        sink.appels.clear();
        const fs::path tiers = projets / "t" / "c";
        fs::create_directories(tiers);
        fs::current_path(tiers);
        TChild& w = Ouvrir(chemin);
        fs::current_path(avant);
        ASSERT_EQ(Doc().LLogo.Count(), 1);
        const TCustomLogo& l = *Doc().LLogo.Logo(0);
        EXPECT_EQ(l.FichierValide, !absentes) << l.Fichier;
        EXPECT_EQ(l.Gra ? l.Gra->Width() : 0, absentes ? 0 : 30) << l.Fichier;
        EXPECT_EQ(Doc().Div->BmpFond->Bitmap.Largeur, absentes ? 0 : 40) << Doc().Div->BmpFond->NomFichier;
        if (absentes)
            EXPECT_EQ(Avertissements(), std::vector<std::string>{"Nombre de fichiers image introuvables: 2\n"
                                                                 "Consulter le Journal pour plus de détails."});
        else
            EXPECT_TRUE(Avertissements().empty());
        const QImage rendu = Rendu();
        rendu.save(essai::DossierSortie("layout_editor") + "/images_sauver_sous_carte_"
                   + QString::fromStdString(fs::path(chemin).stem().string()) + ".png");
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurLogo) > 100, !absentes);
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurFond) > 1000, !absentes);
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurHomonyme), 0);
        (void)w;
    }

    const fs::path projets;
    const fs::path avant;
};

TEST_F(ImagesSauverSous, UneCarteSauveeAilleursGardeSesImages)
{
    essai::BmpUni(projets / "A/logo.bmp", 30, 10, CouleurLogo);
    essai::BmpUni(projets / "A/fond.bmp", 40, 20, CouleurFond);
    // The bare names stand in the other folder too, and under every name a
    // save may write, seen from the folder the board is opened from again.
    for (const char* d : {"B/", "t/c/", "t/c/A/", "t/A/"})
        for (const char* n : {"logo.bmp", "fond.bmp", "perdu.bmp", "fond-perdu.bmp"})
            essai::BmpUni(projets / d / n, 7, 7, CouleurHomonyme);
    const std::string logoEntier = (projets / "A/logo.bmp").string(), fondEntier = (projets / "A/fond.bmp").string();
    struct Cas {
        const char* quoi;
        std::string logo, fond; // as the board names them
        fs::path dest;
        std::string logoEcrit, fondEcrit;
        bool absentes = false;
    };
    const Cas cas[] = {
        {"même dossier", "logo.bmp", "fond.bmp", projets / "A/copie.pv5", "logo.bmp", "fond.bmp"},
        {"autre dossier", "logo.bmp", "fond.bmp", projets / "B/copie.pv5", "../A/logo.bmp", "../A/fond.bmp"},
        {"au-dessus", "logo.bmp", "fond.bmp", projets / "copie.pv5", "A/logo.bmp", "A/fond.bmp"},
        {"nom absolu", logoEntier, fondEntier, projets / "B/absolu.pv5", logoEntier, fondEntier},
        // Missing from A, with namesakes in B.
        {"images absentes", "perdu.bmp", "fond-perdu.bmp", projets / "B/absentes.pv5", "../A/perdu.bmp",
         "../A/fond-perdu.bmp", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        TChild& w = Ouvrir(Carte(c.logo, c.fond));
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return c.dest.string(); };
        ASSERT_TRUE(w.MenuFichierSauverSous());
        EXPECT_EQ(w.Chemin(), c.dest.string());
        // The window's board keeps the names it read, and its pictures: the
        // I key still finds the background, and no namesake of a missing one.
        EXPECT_EQ(Doc().LLogo.Logo(0)->Fichier, c.logo);
        EXPECT_EQ(Doc().Div->BmpFond->NomFichier, c.fond);
        Touche(Qt::Key_I);
        EXPECT_EQ(Doc().Div->BmpFond->Visible, c.absentes);
        Touche(Qt::Key_I);
        EXPECT_TRUE(Doc().Div->BmpFond->Visible);
        EXPECT_EQ(NomLogo(c.dest.string()), c.logoEcrit);
        EXPECT_EQ(NomFond(c.dest.string()), c.fondEcrit);
        // Saved again where it now lies, it names them the same way.
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver());
        EXPECT_EQ(NomLogo(c.dest.string()), c.logoEcrit);
        RouvrirDepuisUnTiers(c.dest.string(), c.absentes);
    }
}

// An untitled board names its pictures by relative names it has no folder
// for: missing until its first save, which gives it one. From then on the
// window draws them from that folder, as the file written draws them when
// opened again.
TEST_F(ImagesSauverSous, UneCarteSansTitreSauveeDessineLesImagesDeSonDossier)
{
    essai::BmpUni(projets / "B/logo.bmp", 30, 10, CouleurLogo);
    essai::BmpUni(projets / "B/fond.bmp", 40, 20, CouleurFond);
    fs::create_directories(projets / "vide");
    fs::current_path(projets / "vide");
    TChild& w = Ouvrir("Zoduv 1", 800, 600, gcNouveau);
    auto* l = new TLogoPV;
    l->Fichier = "logo.bmp";
    l->Pos = {6100, 1500};
    l->L = 3000;
    l->H = 1000;
    l->Face = sfCu;
    l->ChargerFichier();
    Doc().LLogo.Add(l);
    TBmpFond& f = *Doc().Div->BmpFond;
    f.NomFichier = "fond.bmp";
    f.L = 20000;
    f.H = 20000;
    f.Visible = true;
    f.ChargerFichier(Doc().NomFichier, false);
    ASSERT_FALSE(l->FichierValide);
    ASSERT_TRUE(f.Bitmap.Vide());
    const std::string dest = (projets / "B/carte.pv5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return dest; };
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauverSous());
    fs::current_path(avant);
    EXPECT_EQ(NomLogo(dest), "logo.bmp");
    EXPECT_EQ(NomFond(dest), "fond.bmp");
    const TCustomLogo& pose = *Doc().LLogo.Logo(0);
    EXPECT_TRUE(pose.FichierValide);
    EXPECT_EQ(pose.Gra ? pose.Gra->Width() : 0, 30);
    EXPECT_EQ(Doc().Div->BmpFond->Bitmap.Largeur, 40);
    const QImage rendu = Rendu();
    rendu.save(essai::DossierSortie("layout_editor") + "/images_sans_titre_sauvees.png");
    EXPECT_GT(essai::PixelsDeCouleur(rendu, CouleurLogo), 100);
    EXPECT_GT(essai::PixelsDeCouleur(rendu, CouleurFond), 1000);
    RouvrirDepuisUnTiers(dest);
}

// Copy 0 in the backup folder is a copy elsewhere: it names the pictures from
// there, while the board itself keeps its bare names.
TEST_F(ImagesSauverSous, LaCopieDansLeDossierDesSauvegardesGardeSesImages)
{
    essai::BmpUni(projets / "A/logo.bmp", 30, 10, CouleurLogo);
    essai::BmpUni(projets / "A/fond.bmp", 40, 20, CouleurFond);
    Option.bak_userep = true;
    fs::create_directories(OptionDossier.PV_RepBak);
    const std::string chemin = Carte("logo.bmp", "fond.bmp");
    TChild& w = Ouvrir(chemin);
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(w.Chemin(), chemin);
    EXPECT_EQ(NomLogo(chemin), "logo.bmp");
    EXPECT_EQ(NomFond(chemin), "fond.bmp");
    const std::string copie = CheminFichierBackup(chemin, "pv5", 0, OptionDossier.PV_RepBak, true);
    ASSERT_EQ(fs::path(copie).parent_path(), fs::path(OptionDossier.PV_RepBak));
    ASSERT_TRUE(fs::exists(copie));
    EXPECT_EQ(NomLogo(copie), "../projets/A/logo.bmp");
    EXPECT_EQ(NomFond(copie), "../projets/A/fond.bmp");
    RouvrirDepuisUnTiers(copie);
}

// "Placer une image" takes a relative name as the board's own pictures are
// taken, from the board's folder whatever folder the program runs in: the
// window draws what the board saved and opened again draws. A name found
// nowhere there is placed as a missing picture, without a message.
TEST_F(ImagesSauverSous, LOutilImageTrouveLImageDuDossierDeLaCarte)
{
    essai::BmpUni(projets / "A/logo.bmp", 30, 10, CouleurLogo);
    essai::BmpUni(projets / "A/fond.bmp", 40, 20, CouleurFond);
    const fs::path tiers = projets / "t";
    for (const char* n : {"logo.bmp", "perdu.bmp"})
        essai::BmpUni(tiers / n, 7, 7, CouleurHomonyme);
    const std::string chemin = Carte("logo.bmp", "fond.bmp");
    fs::current_path(tiers);
    TChild& w = Ouvrir(chemin);
    const TPoint ici{6096, 5080}, la{1016, 5080};
    for (const auto& [nom, ou] : {std::pair{"logo.bmp", ici}, std::pair{"perdu.bmp", la}}) {
        w.ExecuterDialogue = [nom = std::string(nom)](QDialog& d) {
            auto& g = dynamic_cast<TDlg129&>(d);
            g.Edit1->setText(QString::fromStdString(nom));
            g.CB10->setChecked(false);
            g.SN1->SetValeurR(30);
            g.SN2->SetValeurR(10);
            g.OK();
            return d.result();
        };
        w.Btn_Logo();
        ASSERT_EQ(w.Mode(), 12) << nom;
        Cliquer(ou);
        Cliquer(ou, Qt::RightButton);
    }
    ASSERT_EQ(Doc().LLogo.Count(), 3);
    // The picture's own middle, and the middle of the frame's top edge
    // where a missing one writes its name.
    auto centre = [&](TPoint p) { return Ecran({p.X + 1500, p.Y + 500}); };
    auto verifier = [&](const char* quand, const std::vector<std::string>& avertis) {
        SCOPED_TRACE(quand);
        const TCustomLogo& pose = *Doc().LLogo.Logo(1);
        const TCustomLogo& perdu = *Doc().LLogo.Logo(2);
        EXPECT_EQ(pose.Fichier, "logo.bmp");
        EXPECT_TRUE(pose.FichierValide);
        EXPECT_EQ(pose.Gra ? pose.Gra->Width() : 0, 30);
        EXPECT_EQ(perdu.Fichier, "perdu.bmp");
        EXPECT_FALSE(perdu.FichierValide);
        const QImage rendu = Rendu();
        rendu.save(essai::DossierSortie("layout_editor") + "/outil_image_" + quand + ".png");
        EXPECT_EQ(rendu.pixelColor(centre(ici)).rgb(), CouleurLogo.rgb());
        EXPECT_NE(rendu.pixelColor(centre(la)).rgb(), CouleurLogo.rgb());
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurHomonyme), 0);
        EXPECT_EQ(Avertissements(), avertis);
    };
    verifier("placées", {});
    ASSERT_TRUE(w.MenuFichierSauver());
    fenetre.reset();
    sink.appels.clear();
    Ouvrir(chemin);
    fs::current_path(avant);
    // Opening counts the missing one, as for any picture of the board.
    verifier("rouvertes", {"Nombre de fichiers image introuvables: 1\nConsulter le Journal pour plus de détails."});
}

} // namespace
