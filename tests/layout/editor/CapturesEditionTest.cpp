// Pictures of the text, picture, outline, background and ground-plane
// dialogs, page by page, and of mirrored texts, kept as reference images.
#include "EditionCarte.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/Dial108.h"
#include "layout/editor/Dial112.h"
#include "layout/editor/Dial120.h"
#include "layout/editor/Dial122.h"
#include "layout/editor/Dial129.h"
#include "layout/editor/Dial130.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/TexteT.h"
#include "primitives/widgets/PanelControl.h"
#include "support/ComparaisonImages.h"

namespace {

using namespace petite;

// Shows dialogs and boards, grabs what they paint and holds it against PNG references in the test
// data. A dialog goes through Capturer directly, or through Pages, which calls Capturer for each
// visible tab. The mirrored texts go through ComparerImage instead, once per setting of
// texte_rapide. Dialogs that need a document take Doc(), so Carte() has to run before they are
// built.
class CapturesEdition : public Edition {
protected:
    void Capturer(QWidget& w, const std::string& nom)
    {
        w.show();
        QApplication::processEvents();
        const QImage rendu = w.grab().toImage();
        rendu.save(essai::DossierSortie("layout_editor") + "/" + QString::fromStdString(nom));
        const std::string reference = essai::Donnees("outils/" + nom);
        // In approval mode the picture just grabbed becomes the reference and nothing is compared,
        // so such a run passes whatever the dialog looks like.
        if (essai::Approuver()) {
            rendu.save(QString::fromStdString(reference));
            return;
        }
        const QImage attendu(QString::fromStdString(reference));
        // A fatal assertion leaves only Capturer: a missing reference fails the test, yet the
        // caller goes on to its next page or dialog.
        ASSERT_FALSE(attendu.isNull()) << nom;
        // Fonts differ between machines more than drawings do.
        EXPECT_LT(essai::PartDifferente(rendu.convertToFormat(QImage::Format_RGB32),
                                        attendu.convertToFormat(QImage::Format_RGB32)),
                  0.05)
            << nom;
    }
    void Pages(QWidget& w, TJppPageControl& pages, const std::string& nom)
    {
        for (int i = 0; i < pages.count(); ++i) {
            if (!pages.isTabVisible(i))
                continue;
            pages.setCurrentIndex(i);
            // The number is the tab's position plus one, hidden tabs counted: with the second of
            // three tabs hidden, the files end in _1 and _3.
            Capturer(w, nom + "_" + std::to_string(i + 1) + ".png");
        }
    }
};

TEST_F(CapturesEdition, DialoguesDeTexteTitreEtImage)
{
    TTexteT t;
    t.Text = "R1 Plavirex";
    t.Face = sfCu | sfIm;
    t.Align = 6;
    TDlg105 d105;
    d105.Charger(t);
    Capturer(d105, "dlg105.png");
    TTitreFeuille titre{"Carte d'essai", {}};
    TDlg112 d112(titre);
    Capturer(d112, "dlg112.png");
    TLogoPV l;
    l.L = 300;
    l.H = 100;
    l.Face = sfCu;
    l.Prop_Garder = true;
    TDlg129 d129(l);
    Capturer(d129, "dlg129.png");
}

TEST_F(CapturesEdition, DialoguesAPages)
{
    TChild& w = Carte();
    TDlg108 d108(Doc());
    Pages(d108, *d108.Pages, "dlg108");
    TDlg120 d120(Doc());
    Pages(d120, *d120.Pages, "dlg120");
    d120.Annuler();
    TDlg122 d122(Doc(), *Doc().PlanMasse, false);
    Pages(d122, *d122.Pages, "dlg122");
    TPlanMasse p;
    TDlg130 d130(Doc(), p);
    Capturer(d130, "dlg130.png");
    (void)w;
}

TEST_F(CapturesEdition, TextesEnMiroir)
{
    auto t = Construire();
    // The lambda reaches t by reference, so it must not be called once t has been moved into Carte
    // below.
    auto texte = [&](TPoint pos, int32_t angle, int32_t align) {
        auto* x = new TTexteT;
        x->Pos = pos;
        x->Text = "Miroir 42";
        x->Police.Haut = 400;
        x->Police.Angle = angle;
        x->Align = align;
        x->Face = sfCu;
        x->EnMiroir = true;
        x->Police.Color = Option.ncolor[1];
        t->LTexte.Add(x);
    };
    texte({6096, 1524}, 0, 0);
    texte({9144, 3048}, 0, 2);
    texte({7112, 6096}, 90, 0);
    texte({8128, 5080}, 90, 6);
    TChild& w = Carte(std::move(t));
    ASSERT_TRUE(w.ChangerZoom(true, false, 2));
    w.CentrerSurPoint({7620, 4064});
    // Saved before the first rendering, so that the comparison at the end covers both ways of
    // drawing the texts.
    const std::string avant = Sauver();
    Option.texte_rapide = false;
    essai::ComparerImage(Rendu(), essai::Donnees("outils/textes_miroir.png"), "layout_editor");
    Option.texte_rapide = true;
    essai::ComparerImage(Rendu(), essai::Donnees("outils/textes_miroir_rapide.png"), "layout_editor");
    // Painting changes nothing of the document.
    EXPECT_EQ(Sauver(), avant);
}

} // namespace
