/*
 * Lets a footprint window run in a test without its real frame. The fixture resets the global
 * options, then Ouvrir builds the window; what the window tells its frame ends up in the public
 * fields of the fake one, where the test reads it. Only dialogs go the other way: the window waits
 * for an answer, which the test supplies through a handler set beforehand.
 */
#pragma once
// What the footprint editor tests share: a frame that records what a window
// shows on it, the recorders of the message sink and the message box, the
// options at their defaults, a temporary home, and a window on a copy of a
// fixture.
#include <QApplication>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "foundation/MessageSink.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "platform/qt/CanvasQt.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "support/EssaiBibliotheque.h"

namespace essai {

// Setters keep the last value only, while releves and menus count calls and recents grows with
// each file.
class CadreFauxRZ : public ICadreChild {
public:
    void ShowItems(bool e) override { items = e; }
    void SetBtnZoomCaption(double z) override { zoom = z; }
    void SetBtnGrilleCaption(int i) override { grille = i; }
    void SetBtnAccroCaption(int i) override { accro = i; }
    void SetBoutonsOutil(int t) override { outil = t; }
    void SetSauverActif(bool a) override { sauver = a; }
    void SetAnnulerActif(bool a) override { annuler = a; }
    void SetBoutonsAffichage(bool g, bool n, bool t) override { affichage = {g, n, t}; }
    void ReleverTousLesBouton() override { ++releves; }
    void SetCollerActif(bool a) override { coller = a; }
    void AjouterFichier(const std::string& c) override { recents.push_back(c); }
    void AfficherPositionSouris(const std::string& x, const std::string& y) override
    {
        posX = x;
        posY = y;
    }
    void MenuAction(const QPoint& p, bool curseur) override
    {
        ++menus;
        menuPos = p;
        menuCurseur = curseur;
    }
    QPoint menuPos;
    bool menuCurseur = false;
    // With no handler the dialog is never shown and counts as cancelled.
    int ExecuterModal(QDialog& d) override { return modal ? modal(d) : int(QDialog::Rejected); }
    std::function<int(QDialog&)> modal;

    bool items = false, sauver = false, annuler = false, coller = false;
    std::array<bool, 3> affichage{};
    double zoom = 0;
    // A 0 in grille, accro or outil was set by a call, since they start below it.
    int grille = -1, accro = -1, outil = -2, releves = 0, menus = 0;
    std::vector<std::string> recents;
    std::string posX, posY;
};

inline std::string Donnees(const std::string& nom)
{
    return std::string(SUITE_TEST_DATA) + "/footprint/" + nom;
}

class TestFenetreRZ : public TestFenetreBibliotheque<TChild, CadreFauxRZ> {
protected:
    // The base is built first, so env.home exists here. The options are globals, hence the reset
    // for each test.
    TestFenetreRZ() : TestFenetreBibliotheque(std::string(SUITE_TEST_DATA) + "/footprint")
    {
        RAZOptionPerso(Option);
        OptionDossier = OptionDossierDefaut;
        OptionDossier.PV_RepEmp1 = env.home.string() + "/";
    }

    // Hides the base method to add defaults; the qualified call keeps it from calling itself.
    TChild& Ouvrir(const std::string& nom, int mode = mcOuvrir, int largeur = 800, int hauteur = 600)
    {
        return TestFenetreBibliotheque::Ouvrir(nom, mode, largeur, hauteur);
    }
};

} // namespace essai
