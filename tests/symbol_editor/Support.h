/*
 * Lets the tests run symbol windows without the real main frame. A window reports to CadreFauxKG,
 * which stores the last state or counts the calls, and its dialogs go to a function supplied by
 * the test. TestFenetreKG joins the two and resets the global options for each test, so settings
 * changed by one do not reach the next.
 */
#pragma once
// What the symbol editor tests share: a frame that records what a window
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
#include "foundation/MessageSink.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/CanvasQt.h"
#include "schematic/model/Symbole.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "support/EssaiBibliotheque.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"

namespace essai {

class CadreFauxKG : public ICadreChild {
public:
    void ShowItems(bool e) override { items = e; }
    void SetBtnZoomCaption(double z) override { zoom = z; }
    void SetBtnAccroCaption(int i) override { accro = i; }
    void SetBoutonsOutil(int t) override { outil = t; }
    void SetSauverActif(bool a) override { sauver = a; }
    void SetAnnulerActif(bool a) override { annuler = a; }
    void ReleverTousLesBouton() override { ++releves; }
    void AjouterFichier(const std::string& c) override { recents.push_back(c); }
    void AfficherPositionSouris(const std::string& x, const std::string& y) override
    {
        posX = x;
        posY = y;
    }
    void MenuAction(const QPoint&) override { ++menus; }
    void CliquerCommande(int tag) override { clics.push_back(tag); }
    // With no handler set, a dialog counts as cancelled at once, so a test never waits for a user.
    int ExecuterModal(QDialog& d) override { return modal ? modal(d) : int(QDialog::Rejected); }
    void SetCollerActif(bool a) override { coller = a; }
    std::function<int(QDialog&)> modal;

    bool items = false, sauver = false, annuler = false, coller = false;
    double zoom = 0;
    // accro and outil start below zero, so a 0 sent by the window can be told from no call at all.
    int accro = -1, outil = -2, releves = 0, menus = 0;
    std::vector<int> clics;
    std::vector<std::string> recents;
    std::string posX, posY;
};

// A dialog as it shows on screen.
inline QImage ImageDialogue(QWidget& d)
{
    d.show();
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    return d.grab().toImage();
}

inline std::string Donnees(const std::string& nom)
{
    return std::string(SUITE_TEST_DATA) + "/symbol/" + nom;
}

class TestFenetreKG : public TestFenetreBibliotheque<TChild, CadreFauxKG> {
protected:
    TestFenetreKG() : TestFenetreBibliotheque(std::string(SUITE_TEST_DATA) + "/symbol")
    {
        InitVersion(TSoft::QB);
        RAZOptionPerso(Option);
        OptionDossier = OptionDossierDefaut;
        // Must follow the assignment of the defaults, which would otherwise overwrite the
        // temporary folder.
        OptionDossier.RepSym1 = env.home.string() + "/";
    }

    // Supplies the default mode and an 800 by 600 size; the qualified call is needed because this
    // name hides the base's.
    TChild& Ouvrir(const std::string& nom, int mode = mcOuvrir, int largeur = 800, int hauteur = 600)
    {
        return TestFenetreBibliotheque::Ouvrir(nom, mode, largeur, hauteur);
    }
};

} // namespace essai
