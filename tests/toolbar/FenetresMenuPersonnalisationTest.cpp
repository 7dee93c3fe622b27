// The customizing popup: the right-button menu of a link while the manager customizes.
#include <gtest/gtest.h>

#include "Galerie.h"
#include "support/FormePersonnalisationFictive.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

struct EnPersonnalisation {
    Galerie g;
    essai::FormePersonnalisationFictive forme{g.fenetres.get()};
    std::vector<std::string> erreurs;
    EnPersonnalisation()
    {
        zbBarSetErrorBox([this](const std::string& t) { erreurs.push_back(t); });
        AttendrePlace(g);
        g.manager->Customizing(true);
    }
    ~EnPersonnalisation()
    {
        if (auto* p = zbBarCustomizingPopup())
            p->Hide();
        Traiter();
        g.manager->Customizing(false);
        zbBarSetErrorBox(nullptr);
    }
    // Right-clicks the control of an item on a bar and returns the popup that opened.
    TzbBarCustomizingPopup* Ouvrir(TzbBarControl* barre, const std::string& nomItem)
    {
        TzbBarItemControl* c = g.CadreEmpreintes::Controle(barre->ItemLinks(), nomItem);
        if (!c)
            return nullptr;
        Appuyer(barre, Centre(barre, c), Qt::RightButton);
        Relacher(barre, Centre(barre, c), Qt::RightButton);
        Traiter();
        return zbBarCustomizingPopup();
    }
    TzbBarItemLink* Lien(TzbBarControl* barre, const std::string& nomItem) const
    {
        TzbBarItemControl* c = g.CadreEmpreintes::Controle(barre->ItemLinks(), nomItem);
        return c ? c->ItemLink() : nullptr;
    }
    void Choisir(TzbBarCustomizingPopup* p, int tag)
    {
        Clic(p, p->ItemLinks()->Items(tag)->Control());
        Traiter();
    }
};

// Clicks the name entry of the popup, erases its text with the keys, types a lower-case
// name (letters only) and confirms with Enter; the keys are typed where the focus is.
void TaperNom(TzbBarCustomizingPopup* p, QWidget* cible, size_t longueur, const std::string& nom)
{
    Clic(p, p->ItemLinks()->Items(2)->Control());
    Traiter();
    Touche(cible, Qt::Key_End);
    for (size_t i = 0; i < longueur + 2; ++i)
        Touche(cible, Qt::Key_Backspace);
    for (char c : nom)
        Touche(cible, Qt::Key_A + (c - 'a'));
    Touche(cible, Qt::Key_Return);
    Traiter();
}

bool Enfonce(TzbBarCustomizingPopup* p, int tag)
{
    return static_cast<TzbBarButton*>(p->Entry(tag))->Down();
}

TEST(FenetresMenuPersonnalisation, EntreesSelonLeLien)
{
    EnPersonnalisation e;
    ASSERT_TRUE(e.g.manager->IsCustomizing());
    TzbBarControl* fichier = e.g.BarreNommee("Fichier");
    ASSERT_NE(fichier, nullptr);

    TzbBarCustomizingPopup* p = e.Ouvrir(fichier, "BtnNouveau");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsCustomizing());
    EXPECT_EQ(zbBarCustomizingPopupItemLink(), e.Lien(fichier, "BtnNouveau"));
    std::vector<std::string> captions;
    for (int i = 0; i < p->ItemLinks()->Count(); ++i)
        captions.push_back(p->ItemLinks()->Items(i)->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"&Réinitialiser", "&Effacer", "&Nom:", "Style par défa&ut",
                                                  "&Texte seulement (Toujours)", "Texte seulement (dans les menus)",
                                                  "Image et Texte", "Commencer un groupe"}));
    EXPECT_EQ(static_cast<TzbBarEdit*>(p->Entry(2))->Text(), "&Nouveau");
    // The first link of a bar cannot start a group; a button shows its own paint style.
    EXPECT_FALSE(p->Entry(7)->GetEnabled());
    EXPECT_TRUE(p->Entry(3)->GetEnabled());
    EXPECT_TRUE(Enfonce(p, 3));
    EXPECT_FALSE(Enfonce(p, 4));
    const QImage image = e.g.Capture();
    image.save(QString::fromStdString(DossierCaptures() + "/personnalisation_popup.png"));
    // On a real display, the popup over its bar as the window system shows them.
    SauverEcran(e.g, "personnalisation_popup.png");
    essai::ComparerImage(p->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/personnalisation_popup.png",
                         "toolbar");

    // The button the popup acts on wears the customizing selection frame, 2 pixels of window text.
    {
        TzbBarItemControl* c = e.g.CadreEmpreintes::Controle(fichier->ItemLinks(), "BtnNouveau");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(e.g.manager->SelectedItem(), c);
        const QImage barre = fichier->grab().toImage();
        const QRect r = fichier->GetItemRect(c).translated(fichier->ClientArea().topLeft());
        const QRgb texte = SysColor(sc::WindowText).rgb();
        for (const QPoint& pt : {r.topLeft(), r.topLeft() + QPoint(1, 1), r.bottomLeft(), r.topRight() - QPoint(1, -1)})
            EXPECT_EQ(barre.pixel(pt), texte) << pt.x() << "," << pt.y();
        EXPECT_NE(barre.pixel(r.topLeft() + QPoint(2, 2)), texte);
        essai::ComparerImage(barre, std::string(SUITE_TEST_DATA) + "/toolbar/personnalisation_selection.png", "toolbar");
    }

    // The second link can; its group start shows down.
    p = e.Ouvrir(fichier, "BtnImprimer");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Entry(7)->GetEnabled());
    EXPECT_TRUE(Enfonce(p, 7));

    // An edit or combo link: the four paint styles are disabled, "Style par défaut" down.
    for (const char* nom : {"ComboLignes", "EditAvec"}) {
        p = e.Ouvrir(e.g.BarreGalerie(), nom);
        ASSERT_NE(p, nullptr) << nom;
        for (int tag = 3; tag <= 6; ++tag)
            EXPECT_FALSE(p->Entry(tag)->GetEnabled()) << nom << " " << tag;
        EXPECT_TRUE(Enfonce(p, 3)) << nom;
    }
}

TEST(FenetresMenuPersonnalisation, StyleNomEtReinitialisation)
{
    EnPersonnalisation e;
    TzbBarControl* fichier = e.g.BarreNommee("Fichier");
    TzbBarItemLink* lien = e.Lien(fichier, "BtnOuvrir");
    ASSERT_NE(lien, nullptr);
    const std::string propre = lien->Caption();

    TzbBarCustomizingPopup* p = e.Ouvrir(fichier, "BtnOuvrir");
    ASSERT_NE(p, nullptr);
    e.Choisir(p, 4);
    EXPECT_EQ(zbBarCustomizingPopup(), nullptr) << "a click closes the popup";
    EXPECT_EQ(lien->PaintStyle(), psCaption);
    EXPECT_TRUE(lien->UserDefine().Contains(udPaintStyle));

    // Renamed through the name entry; the popup shows the new state when opened again.
    p = e.Ouvrir(fichier, "BtnOuvrir");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Enfonce(p, 4));
    static_cast<TzbBarEdit*>(p->Entry(2))->SetText("Lire");
    EXPECT_EQ(lien->Caption(), "Lire");
    EXPECT_TRUE(lien->UserDefine().Contains(udCaption));

    // An empty name is refused: the popup closes, the box tells why, the caption stays.
    static_cast<TzbBarEdit*>(p->Entry(2))->SetText("");
    Traiter();
    EXPECT_EQ(zbBarCustomizingPopup(), nullptr);
    EXPECT_EQ(e.erreurs, std::vector<std::string>{"Un nom de commande ne peut être vide. Entrer un nom."});
    EXPECT_EQ(lien->Caption(), "Lire");

    // "Réinitialiser" gives the link back its item's caption and paint style.
    p = e.Ouvrir(fichier, "BtnOuvrir");
    ASSERT_NE(p, nullptr);
    e.Choisir(p, 0);
    EXPECT_EQ(lien->Caption(), propre);
    EXPECT_EQ(lien->PaintStyle(), psStandard);
    EXPECT_TRUE(lien->UserDefine().Empty());
}

TEST(FenetresMenuPersonnalisation, NomVideAuClavier)
{
    EnPersonnalisation e;
    TzbBarControl* fichier = e.g.BarreNommee("Fichier");
    TzbBarItemLink* lien = e.Lien(fichier, "BtnAide");
    ASSERT_NE(lien, nullptr);
    const std::string avant = lien->Caption();
    TzbBarCustomizingPopup* p = e.Ouvrir(fichier, "BtnAide");
    ASSERT_NE(p, nullptr);
    // Into the name entry, everything erased, then Enter.
    TaperNom(p, e.g.fenetre.get(), avant.size(), "");
    EXPECT_EQ(e.erreurs, std::vector<std::string>{"Un nom de commande ne peut être vide. Entrer un nom."});
    EXPECT_EQ(zbBarCustomizingPopup(), nullptr);
    EXPECT_EQ(lien->Caption(), avant);

    // A name typed and confirmed renames the link.
    p = e.Ouvrir(fichier, "BtnAide");
    ASSERT_NE(p, nullptr);
    TaperNom(p, e.g.fenetre.get(), avant.size(), "note");
    EXPECT_EQ(lien->Caption(), "note");
    EXPECT_TRUE(lien->UserDefine().Contains(udCaption));
}

TEST(FenetresMenuPersonnalisation, GroupeEtEffacement)
{
    EnPersonnalisation e;
    TzbBarControl* fichier = e.g.BarreNommee("Fichier");
    TzbBarItemLink* lien = e.Lien(fichier, "BtnSauver");
    ASSERT_NE(lien, nullptr);
    ASSERT_FALSE(lien->OwnBeginGroup());
    TzbBarCustomizingPopup* p = e.Ouvrir(fichier, "BtnSauver");
    ASSERT_NE(p, nullptr);
    e.Choisir(p, 7);
    EXPECT_TRUE(lien->OwnBeginGroup());

    const int avant = fichier->ItemLinks()->Count();
    p = e.Ouvrir(fichier, "BtnSauver");
    ASSERT_NE(p, nullptr);
    e.Choisir(p, 1);
    EXPECT_EQ(fichier->ItemLinks()->Count(), avant - 1);
    EXPECT_EQ(e.g.CadreEmpreintes::Controle(fichier->ItemLinks(), "BtnSauver"), nullptr);
    EXPECT_EQ(zbBarCustomizingPopupItemLink(), nullptr);
}

TEST(FenetresMenuPersonnalisation, HorsPersonnalisationLeClicDroitOuvreLaListeDesBarres)
{
    Galerie g;
    TzbBarControl* fichier = g.BarreNommee("Fichier");
    TzbBarItemControl* c = g.CadreEmpreintes::Controle(fichier->ItemLinks(), "BtnNouveau");
    Appuyer(fichier, Centre(fichier, c), Qt::RightButton);
    Relacher(fichier, Centre(fichier, c), Qt::RightButton);
    Traiter();
    EXPECT_EQ(zbBarCustomizingPopup(), nullptr);
    TzbBarSubMenuControl* m = CadreEmpreintes::DernierMenu();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->m_animate);
    m->HideAll();
    Traiter();
}

} // namespace
} // namespace essai_fenetres
