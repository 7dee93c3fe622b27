// The layout window driven by simulated mouse and key events: the tool modes
// and Esc, the zoom window, the pan, the coordinate read-out, the zoom limits,
// the remembered views, the faces and the visible-layers dialog.
#include <QCheckBox>
#include <QMouseEvent>
#include <QWheelEvent>

#include "Support.h"
#include "editing/Accrochage.h"
#include "layout/editor/DlgCouches.h"
#include "primitives/widgets/Regle.h"
#include "layout/model/Segment.h"
#include "platform/Conversions.h"

namespace {

using essai::TestFenetre;

class Fenetre : public TestFenetre {
protected:
    QWidget* Zone() { return fenetre->SB->viewport(); }
    void Souris(QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons tenus,
                Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QMouseEvent e(type, p, Zone()->mapToGlobal(p), bouton, tenus, mod);
        QApplication::sendEvent(Zone(), &e);
    }
    void Appuyer(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Souris(QEvent::MouseButtonPress, p, b, b); }
    void Glisser(QPoint p, Qt::MouseButtons b = Qt::LeftButton) { Souris(QEvent::MouseMove, p, Qt::NoButton, b); }
    void Relacher(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Souris(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
    void Touche(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(fenetre->SB, Qt::Key(key), mod); }
    // The messages beeped on the status line, in order.
    std::vector<std::string> Bips() const
    {
        std::vector<std::string> r;
        for (size_t i = 0; i + 1 < sink.appels.size(); ++i)
            if (sink.appels[i].genre == TMessageSinkEnregistreur::Genre::Bip
                && sink.appels[i + 1].genre == TMessageSinkEnregistreur::Genre::TexteStatut
                && sink.appels[i + 1].valeur == 3)
                r.push_back(sink.appels[i + 1].texte);
        return r;
    }
    bool ABipe(const std::string& texte) const
    {
        const auto b = Bips();
        return std::find(b.begin(), b.end(), texte) != b.end();
    }
    TChild& Carte(int l = 800, int h = 600)
    {
        TChild& w = Ouvrir(Copie("carte_essai.pv5"), l, h);
        EXPECT_EQ(w.SB->ClientLargeur(), l);
        EXPECT_EQ(w.SB->ClientHauteur(), h);
        return w;
    }
};

TEST_F(Fenetre, EchapPendantUnRectangleDeZoomPuisRelacher)
{
    TChild& w = Carte();
    ASSERT_DOUBLE_EQ(w.Zoom(), 1);
    w.BtnSB(201, 3);
    EXPECT_EQ(Statuts().back(), "BG: Zoomer \\ ESC: Fin");
    Appuyer({100, 100});
    EXPECT_TRUE(w.OperationOuverte());
    Glisser({300, 400});
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(ABipe("Terminer l'opération en cours"));
    EXPECT_EQ(w.Mode(), 3);
    EXPECT_TRUE(ArretCalcul);
    ArretCalcul = false;
    // The rectangle keeps the proportions of the area: 200 wide, 150 high.
    const TPoint coin = w.Grille(100, 100, 3);
    Relacher({300, 400});
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(w.Mode(), 3);
    EXPECT_DOUBLE_EQ(w.Zoom(), 1.0 * 800 / 200);
    EXPECT_DOUBLE_EQ(cadre.zoom, w.Zoom());
    // The corner comes to the top left of the area.
    EXPECT_EQ(w.SB->PositionH(), platform::Round(coin.X * 4.0 * 10 / 254));
    EXPECT_EQ(w.SB->PositionV(), platform::Round(coin.Y * 4.0 * 10 / 254));
    // Now Esc ends the mode.
    Touche(Qt::Key_Escape);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_GE(cadre.releves, 1);
}

TEST_F(Fenetre, UnClicDeZoomAgranditAutourDuPoint)
{
    TChild& w = Carte();
    w.BtnSB(201, 3);
    const TPoint p = w.Grille(600, 450, 3);
    Appuyer({600, 450});
    Relacher({600, 450});
    EXPECT_DOUBLE_EQ(w.Zoom(), 1 * Option.Sou_Kz * 1.5);
    // The point comes to the centre of the area.
    const TPoint e = w.GrilleToScreen(p);
    EXPECT_NEAR(e.X, 400, 1);
    EXPECT_NEAR(e.Y, 300, 1);
    // The view is remembered: the previous view is zoom 1 again.
    w.Btn_VuePr();
    EXPECT_DOUBLE_EQ(w.Zoom(), 1);
    EXPECT_EQ(w.Mode(), 3);
}

TEST_F(Fenetre, LaMainFaitSuivreLeDessin)
{
    TChild& w = Carte();
    ASSERT_TRUE(w.ChangerZoom(true, false, 4));
    w.SB->SetPositionH(1000);
    w.SB->SetPositionV(800);
    w.BtnSB(204, 22);
    EXPECT_EQ(Statuts().back(), "BG: Glisser \\ ESC: Fin");
    const TPoint sous = w.Grille(300, 300, 3);
    Appuyer({300, 300});
    Glisser({250, 280});
    Glisser({200, 200});
    Relacher({200, 200});
    EXPECT_EQ(w.SB->PositionH(), 1100);
    EXPECT_EQ(w.SB->PositionV(), 900);
    // The point that was under the mouse is still under it.
    EXPECT_EQ(w.Grille(200, 200, 3), sous);
    // Moving without the button scrolls nothing.
    Glisser({100, 100}, Qt::NoButton);
    EXPECT_EQ(w.SB->PositionH(), 1100);
}

TEST_F(Fenetre, LectureDesCoordonnees)
{
    TChild& w = Carte();
    ASSERT_DOUBLE_EQ(w.Zoom(), 1);
    ASSERT_EQ(w.SB->PositionH(), 0);
    // Pixel (100, 50) is (2540, 1270), snapped to the pitch; the origin is (2032, 2032).
    Glisser({100, 50}, Qt::NoButton);
    EXPECT_EQ(w.PointSouris, (TPoint{2540, 1270}));
    EXPECT_EQ(cadre.posX, "2 pas");
    EXPECT_EQ(cadre.posY, "-3 pas");
    EXPECT_FALSE(cadre.horsMarge);
    w.ChangerAccro(1, false);
    Glisser({105, 45}, Qt::NoButton);
    EXPECT_EQ(cadre.posX, "2+1/2 pas");
    w.MPopupRegleClick(1);
    cadre.posX.clear();
    Glisser({105, 45}, Qt::NoButton);
    // The read-out is rewritten only when the snapped point changes.
    EXPECT_EQ(cadre.posX, "");
    Glisser({100, 50}, Qt::NoButton);
    EXPECT_EQ(cadre.posX, "5.08 mm");
    EXPECT_EQ(cadre.posY, "-7.62 mm");
    w.MPopupRegleClick(2);
    Glisser({105, 45}, Qt::NoButton);
    EXPECT_EQ(cadre.posX, "0.64 cm");
    // Outside the page the panels turn red.
    Glisser({5, 5}, Qt::NoButton);
    EXPECT_TRUE(cadre.horsMarge);
}

TEST_F(Fenetre, LimitesDuZoomVuesPrecedentesEtAjustement)
{
    TChild& w = Carte();
    EXPECT_FALSE(w.ChangerZoom(true, true, 300.5));
    EXPECT_TRUE(ABipe("Limite de zoom atteinte"));
    EXPECT_DOUBLE_EQ(w.Zoom(), 1);
    ASSERT_TRUE(w.ChangerZoom(true, true, 300));
    // The wheel goes through the same limits.
    Option.Sou_Aw = 1;
    sink.appels.clear();
    QWheelEvent roue({400, 300}, w.SB->viewport()->mapToGlobal(QPoint(400, 300)), {}, {0, 120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.SB->viewport(), &roue);
    EXPECT_TRUE(ABipe("Limite de zoom atteinte"));
    EXPECT_DOUBLE_EQ(w.Zoom(), 300);

    w.ChangerZoom(true, false, 1);
    w.Btn_VueEntier();
    const double ajuste = w.Zoom();
    EXPECT_GT(ajuste, 1);
    w.ChoisirZoom(2);
    w.Btn_VuePr();
    EXPECT_DOUBLE_EQ(w.Zoom(), ajuste);
    w.Btn_VuePr();
    sink.appels.clear();
    w.Btn_VuePr();
    EXPECT_TRUE(ABipe("Plus de vue précédente"));
    sink.appels.clear();
    w.Btn_VuePr();
    EXPECT_TRUE(ABipe("Plus de vue précédente"));

    fenetre.reset();
    TChild& vide = Ouvrir("Zoduv 1", 400, 300, gcNouveau);
    const double z = vide.Zoom();
    vide.Btn_VueEntier();
    EXPECT_TRUE(ABipe("Impossible de centrer le circuit"));
    EXPECT_DOUBLE_EQ(vide.Zoom(), z);
}

TEST_F(Fenetre, BoutonsHorsOutil)
{
    TChild& w = Carte();
    Appuyer({10, 10}, Qt::MiddleButton);
    EXPECT_FALSE(w.Modifie());
    EXPECT_TRUE(TChild::AxeRouletteHorizontal);
    Appuyer({10, 10}, Qt::LeftButton);
    EXPECT_TRUE(ABipe("Bouton non actif actuellement"));
    Option.popup = false;
    Appuyer({10, 10}, Qt::RightButton);
    EXPECT_EQ(cadre.menus, 0);
    Option.popup = true;
    Appuyer({10, 10}, Qt::RightButton);
    EXPECT_EQ(cadre.menus, 1);
    // Nothing of it changed the board.
    EXPECT_FALSE(w.Modifie());
}

TEST_F(Fenetre, ClavierFlechesEtDeplacementDuCircuit)
{
    TChild& w = Carte();
    w.ChangerZoom(true, false, 4);
    const int32_t h = w.SB->PositionH();
    Touche(Qt::Key_Right);
    EXPECT_EQ(w.SB->PositionH(), h + 200); // Round(4 x 50)
    Touche(Qt::Key_Down);
    EXPECT_EQ(w.SB->PositionV(), 200);
    const TPoint a1 = w.Zoduv().LSeg.Objet<TSegment>(0)->A1;
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w.Zoduv().LSeg.Objet<TSegment>(0)->A1, (TPoint{a1.X + 254, a1.Y}));
    EXPECT_TRUE(w.Modifie());
}

TEST_F(Fenetre, FacesEtCouchesVisibles)
{
    TChild& w = Carte();
    EXPECT_EQ(w.Face, 0);
    w.ChangerFace();
    EXPECT_EQ(w.Face, 1);
    EXPECT_EQ(cadre.face, 1);

    // The dialog hides the component face: the current face goes back to copper.
    w.ExecuterDialogue = [](QDialog& d) {
        auto& dlg = static_cast<TDlg102&>(d);
        EXPECT_TRUE(dlg.CB1->isChecked());
        EXPECT_TRUE(dlg.CB2->isChecked());
        dlg.CB2->click();
        dlg.accept();
        return dlg.result();
    };
    w.Btn_Couches();
    EXPECT_EQ(w.CV.Face, sfCu);
    EXPECT_EQ(w.Face, 0);
    EXPECT_EQ(cadre.couches[1], false);
    sink.appels.clear();
    w.ChangerFace();
    EXPECT_TRUE(ABipe("le côté composant n'est pas visible"));
    EXPECT_EQ(w.Face, 0);

    // Both hidden, even cancelled: the face ends on copper.
    w.SetFace(1);
    w.ExecuterDialogue = [](QDialog& d) {
        auto& dlg = static_cast<TDlg102&>(d);
        dlg.CB1->click();
        dlg.accept();
        return dlg.result();
    };
    w.Btn_Couches();
    EXPECT_EQ(w.CV.Face, 0);
    EXPECT_EQ(w.Face, 0);
    w.CV.Face = sfCo;
    w.SetFace(0);
    w.ExecuterDialogue = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    w.Btn_Couches();
    EXPECT_EQ(w.Face, 1);
}

TEST_F(Fenetre, DialogueDesCouches)
{
    TDlg102 dlg;
    dlg.Couches.Face = sfCo;
    dlg.Couches.Past = false;
    dlg.Couches.Past_Num = true;
    dlg.Couches.ContourCu = dlg.Couches.ContourCo = false;
    dlg.Couches.Champ = true;
    dlg.Montrer();
    EXPECT_FALSE(dlg.CB1->isChecked());
    EXPECT_TRUE(dlg.CB2->isChecked());
    EXPECT_FALSE(dlg.CB5->isEnabled());
    EXPECT_FALSE(dlg.CB6->isEnabled());
    // At show the field box stays enabled whatever the outlines say.
    EXPECT_TRUE(dlg.CB13->isEnabled());
    dlg.CB11->click();
    dlg.CB11->click();
    EXPECT_FALSE(dlg.CB13->isEnabled());
    dlg.CB3->click();
    EXPECT_TRUE(dlg.CB6->isEnabled());
    dlg.CB3->click();
    // A disabled box keeps its state and OK stores it.
    dlg.accept();
    EXPECT_TRUE(dlg.Couches.Past_Num);
    EXPECT_TRUE(dlg.Couches.Champ);
    EXPECT_FALSE(dlg.Couches.Past);
    EXPECT_EQ(dlg.Couches.Face, sfCo);
}

} // namespace

namespace {

std::vector<std::string> Debut(const std::vector<std::string>& v, size_t n)
{
    return std::vector<std::string>(v.begin(), v.begin() + static_cast<long>(std::min(n, v.size())));
}

TEST_F(Fenetre, EtiquettesDesRegles)
{
    TChild& w = Ouvrir("Zoduv 1", 800, 600, gcNouveau);
    w.Zoduv().Div->Origine = {2000, 2000};
    w.ChangerUnite(uCm);
    w.ChangerGrille(9); // 1 mm: major ticks every centimetre
    w.ChangerZoom(false, false, 1);
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.DessinerGrille(false, true);
    EXPECT_EQ(w.RH->TexteZoneLibre(), "cm");
    EXPECT_EQ(Debut(w.RH->Texte, 5), (std::vector<std::string>{"-2", "-1", "0", "1", "2"}));
    EXPECT_EQ(Debut(w.RV->Texte, 3), (std::vector<std::string>{"-2", "-1", "0"}));
    // Ticks of 20 pixels or less: the origin on the step labels every 16 units of distance.
    w.ChangerZoom(false, false, 0.5);
    w.DessinerGrille(false, true);
    EXPECT_EQ(Debut(w.RH->Texte, 5), (std::vector<std::string>{"-2", "", "0", "", "2"}));
    // Off the step: every 8th tick.
    w.Zoduv().Div->Origine = {2032, 2032};
    w.DessinerGrille(false, true);
    ASSERT_GE(w.RH->Texte.size(), 9u);
    EXPECT_EQ(w.RH->Texte[0], "-2.03");
    for (int k = 1; k < 8; ++k)
        EXPECT_EQ(w.RH->Texte[static_cast<size_t>(k)], "") << k;
    EXPECT_EQ(w.RH->Texte[8], "5.97");
    // Hiding and showing the rulers through their popup.
    w.MPopupRegleClick(4);
    EXPECT_TRUE(w.RH->isHidden());
    EXPECT_TRUE(w.RV->isHidden());
    w.MPopupRegleClick(4);
    EXPECT_FALSE(w.RH->isHidden());
}

TEST_F(Fenetre, IndicationsDesModes)
{
    TChild& w = Ouvrir("Zoduv 1", 400, 300, gcNouveau);
    w.BtnSB(400, 1);
    EXPECT_EQ(Statuts().back(), "BG: Nouvel angle, Ctrl:Accrochage \\ BD: Nouvelle piste \\ ESC: Fin");
    w.ChangerSelectionL(0);
    w.BtnSB(403, 4);
    EXPECT_EQ(Statuts().back(), "BG: Réseau \\ BD: Sélection \\ ESC: Fin");
    w.ChangerSelectionL(4);
    w.BtnSB(403, 4);
    EXPECT_EQ(Statuts().back(), "BG: Sélection \\ BD: Sélection \\ ESC: Fin");
    // A mode without hints leaves the line as the end of the last mode left it.
    w.BtnSB(600, 21);
    EXPECT_EQ(Statuts().back(), "");
    EXPECT_EQ(w.MDIStateTag(), 600);
}

} // namespace
