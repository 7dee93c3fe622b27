// Pictures of the editing tools at work, kept as reference images: a track
// drawn with the 45-degree rubber band, a route in progress with its net
// highlighted, and the detection filter dialog.
#include "PetiteCarte.h"
#include "support/ComparaisonImages.h"
#include "layout/editor/Dial131.h"

namespace {

using namespace petite;

class CapturesOutils : public Outils {
protected:
    TChild& Zoom2()
    {
        TChild& w = Carte();
        EXPECT_TRUE(w.ChangerZoom(true, false, 2));
        w.CentrerSurPoint({4064, 3556});
        QApplication::processEvents();
        return w;
    }
};

TEST_F(CapturesOutils, PisteEnCoursAvecCoude)
{
    Option.piste45 = true;
    TChild& w = Zoom2();
    w.BtnSB(400, 1);
    Cliquer(R1_1);
    Aller({2540, 3302});
    Cliquer({2540, 3302});
    Aller({4318, 4064});
    ASSERT_TRUE(w.SB->FantomeAffiche());
    // A full paint puts the rubber band back over the document.
    essai::ComparerImage(Rendu(), essai::Donnees("outils/piste_en_cours.png"), "layout_editor");
}

TEST_F(CapturesOutils, RouteEnCoursAvecSonReseau)
{
    Option.piste45 = true;
    auto t = Construire();
    auto* g = new TGuide(J1_2, R2_2);
    g->Num1 = 2;
    g->ID1 = 3;
    g->Num2 = 2;
    g->ID2 = 2;
    t->LGui.Add(g);
    auto* h = new TGuide(R1_2, J1_2);
    h->Num1 = 2;
    h->ID1 = 1;
    h->Num2 = 2;
    h->ID2 = 3;
    t->LGui.Add(h);
    TChild& w = Carte(std::move(t));
    ASSERT_TRUE(w.ChangerZoom(true, false, 2));
    w.CentrerSurPoint({4064, 3556});
    QApplication::processEvents();
    w.BtnSB(406, 10);
    Cliquer({3810, 2540});
    Aller({4064, 3302});
    Cliquer({4064, 3302});
    Aller({4572, 3810});
    const QImage tampon = w.SB->Tampon().copy();
    // A full paint keeps the highlighted net and the rubber band.
    EXPECT_LT(essai::PartDifferente(Rendu().convertToFormat(QImage::Format_RGB32),
                                    tampon.convertToFormat(QImage::Format_RGB32)),
              0.001);
    essai::ComparerImage(tampon, essai::Donnees("outils/route_en_cours.png"), "layout_editor");
}

TEST_F(CapturesOutils, DialogueObjetsDetectes)
{
    TDetection d;
    d[TDetection::Piste] = false;
    TDlg131 dlg(d);
    dlg.show();
    QApplication::processEvents();
    const QImage rendu = dlg.grab().toImage();
    const std::string reference = essai::Donnees("outils/dlg131.png");
    if (essai::Approuver()) {
        rendu.save(QString::fromStdString(reference));
        return;
    }
    const QImage attendu(QString::fromStdString(reference));
    ASSERT_FALSE(attendu.isNull());
    // Fonts differ between machines more than drawings do.
    EXPECT_LT(essai::PartDifferente(rendu.convertToFormat(QImage::Format_RGB32),
                                    attendu.convertToFormat(QImage::Format_RGB32)),
              0.05);
}

} // namespace
