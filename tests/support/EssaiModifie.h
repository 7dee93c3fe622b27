#pragma once
// What the four programs' tests of the modified flag share: input given to a
// shown frame as the user gives it (clicks, drags and the wheel in the active
// document window's drawing area, a list chosen, a shortcut), the document
// windows counted, and the program's end asked with Ctrl+Q.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editing/CadreBase.h"
#include "editing/FenetreDocument.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarSubMenu.h"

namespace essai {

inline void TraiterEvenements()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

inline TScrollBoxPaint* AireDessin(const TCadreMDI& mdi)
{
    TFenetreDocument* d = mdi.DocumentActif();
    return d ? d->findChild<TScrollBoxPaint*>() : nullptr;
}

inline void SourisAire(const TCadreMDI& mdi, QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons tenus)
{
    QWidget* v = AireDessin(mdi)->viewport();
    QCursor::setPos(v->mapToGlobal(p));
    QMouseEvent e(type, QPointF(p), QPointF(v->mapToGlobal(p)), b, tenus, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
}

inline void CliquerAire(const TCadreMDI& mdi, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    SourisAire(mdi, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    SourisAire(mdi, QEvent::MouseButtonPress, p, b, b);
    SourisAire(mdi, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    TraiterEvenements();
}

// A right click in the drawing area, where the action popup opens and waits
// for a choice: Esc closes it. True when the popup showed.
inline bool ClicDroitPopup(const TCadreMDI& mdi, QPoint p)
{
    auto vu = std::make_shared<bool>(false), ferme = std::make_shared<bool>(false);
    QTimer::singleShot(50, [vu, ferme] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<toolbar::TzbBarSubMenuControl*>(w) && w->isVisible())
                *vu = true;
        if (QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow()) {
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(cible, &appui);
            QApplication::sendEvent(cible, &relache);
        }
        *ferme = true;
    });
    CliquerAire(mdi, p, Qt::RightButton);
    while (!*ferme)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    TraiterEvenements();
    return *vu;
}

// Press at de, two moves towards a with the left button held, release at a.
inline void GlisserAire(const TCadreMDI& mdi, QPoint de, QPoint a)
{
    SourisAire(mdi, QEvent::MouseMove, de, Qt::NoButton, Qt::NoButton);
    SourisAire(mdi, QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
    SourisAire(mdi, QEvent::MouseMove, (de + a) / 2, Qt::NoButton, Qt::LeftButton);
    SourisAire(mdi, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
    SourisAire(mdi, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    TraiterEvenements();
}

inline void RouletteAire(const TCadreMDI& mdi, QPoint p, int delta, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* v = AireDessin(mdi)->viewport();
    QWheelEvent e(QPointF(p), QPointF(v->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &e);
    TraiterEvenements();
}

// A key with its modifiers, sent where the keyboard is (the frame when nothing
// has the focus), as the shortcuts of the bars see it.
inline void ToucheCadre(TCadreMDI& mdi, int touche, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : &mdi;
    QKeyEvent appui(QEvent::KeyPress, touche, m), relache(QEvent::KeyRelease, touche, m);
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
    TraiterEvenements();
}

// A line of one of the frame's lists chosen, as a click in its drop-down does.
inline bool ChoisirListe(TCadreMDI& mdi, const std::string& nom, int ligne)
{
    toolbar::TzbBarListItem* l = mdi.Liste(nom);
    if (!l || !l->OnClick)
        return false;
    l->SetItemIndex(ligne);
    l->OnClick(l);
    TraiterEvenements();
    return true;
}

// A command of the frame run as its button or menu item runs it.
inline bool CliquerCommande(TCadreMDI& mdi, const std::string& nom)
{
    toolbar::TzbBarItem* item = mdi.Item(nom);
    if (!item || !item->Enabled())
        return false;
    item->Click();
    TraiterEvenements();
    return true;
}

// A document of the suite that its reader refuses: the first line of numbers
// after the header and the version (the seventh line) made to start with a
// letter.
inline std::string Abimer(std::string texte)
{
    size_t p = 0;
    for (int ligne = 0; ligne < 6 && p != std::string::npos; ++ligne)
        p = texte.find("\r\n", p == 0 ? 0 : p + 2);
    if (p != std::string::npos)
        texte.insert(p + 2, "x");
    return texte;
}

// A copy of the document `bon` at `abime` that its reader refuses.
inline void CopieAbimee(const std::string& bon, const std::string& abime)
{
    EcrireTout(abime, Abimer(LireTout(bon)));
}

// Ctrl+Q; true when the frame closed.
inline bool QuitterCtrlQ(TCadreMDI& mdi)
{
    ToucheCadre(mdi, Qt::Key_Q, Qt::ControlModifier);
    return !mdi.isVisible();
}

// A gesture of the user on the frame, named for the failure messages.
struct Geste {
    std::string nom;
    std::function<void(TCadreMDI&)> faire;
};

// The names of the view commands every program has.
struct CommandesVue {
    std::string zoomZone, main, precedente, entiere, rafraichir, regles;
};

// The names of the view commands of the footprint and symbol editors, whose
// windows share their bar; `regles` is the program's own rulers command.
inline CommandesVue CommandesVueBibliotheque(const std::string& regles)
{
    return {"zbBB301", "zbBB305", "zbBB302", "zbBB304", "zbBB300", regles};
}

// The gestures that only show the document in every program: the idle
// mode's clicks (the popup closed with Esc), the zoom and pan tools, the
// view commands, the zoom and snap lists, the wheel, the scroll bar and the
// middle button.
inline std::vector<Geste> GestesDeVue(const CommandesVue& n)
{
    const QPoint centre(300, 250);
    return {
        {"clic gauche au repos", [=](TCadreMDI& m) { CliquerAire(m, centre); }},
        {"clic droit au repos", [=](TCadreMDI& m) { EXPECT_TRUE(ClicDroitPopup(m, centre)); }},
        {"zoom sur une zone",
         [=](TCadreMDI& m) {
             EXPECT_TRUE(CliquerCommande(m, n.zoomZone));
             GlisserAire(m, {100, 100}, {400, 300});
             ClicDroitPopup(m, centre);
             ToucheCadre(m, Qt::Key_Escape);
         }},
        {"se déplacer",
         [=](TCadreMDI& m) {
             EXPECT_TRUE(CliquerCommande(m, n.main));
             GlisserAire(m, {300, 300}, {200, 250});
             ToucheCadre(m, Qt::Key_Escape);
         }},
        {"vue précédente", [=](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, n.precedente)); }},
        {"vue entière", [=](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, n.entiere)); }},
        {"rafraîchir", [=](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, n.rafraichir)); }},
        {"règles", [=](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, n.regles)); }},
        {"liste de zoom", [](TCadreMDI& m) { EXPECT_TRUE(ChoisirListe(m, "zbBarListItemZoom", 1)); }},
        {"liste d'accrochage", [](TCadreMDI& m) { EXPECT_TRUE(ChoisirListe(m, "zbBarListItemAccro", 2)); }},
        {"roulette", [=](TCadreMDI& m) { RouletteAire(m, centre, -120); }},
        {"roulette et Ctrl", [=](TCadreMDI& m) { RouletteAire(m, centre, 120, Qt::ControlModifier); }},
        {"roulette et Maj", [=](TCadreMDI& m) { RouletteAire(m, centre, -120, Qt::ShiftModifier); }},
        {"barre de défilement", [](TCadreMDI& m) { AireDessin(m)->verticalScrollBar()->setValue(40); }},
        {"clic du milieu",
         [=](TCadreMDI& m) {
             CliquerAire(m, centre, Qt::MiddleButton);
             CliquerAire(m, centre, Qt::MiddleButton);
         }},
    };
}

// Each gesture on the active document window leaves it unmodified, with the
// save item `sauver` disabled; then Ctrl+Q ends the program without a question.
inline void GestesSansChangement(TCadreMDI& mdi, const std::vector<Geste>& gestes, const std::string& sauver,
                                 BoiteEnregistree& boite)
{
    TFenetreDocument* d = mdi.DocumentActif();
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->Modifie());
    for (const Geste& g : gestes) {
        g.faire(mdi);
        ASSERT_EQ(mdi.DocumentActif(), d) << g.nom;
        EXPECT_FALSE(d->Modifie()) << g.nom;
        EXPECT_FALSE(mdi.Item(sauver)->Enabled()) << g.nom;
    }
    ToucheCadre(mdi, Qt::Key_Escape);
    boite.messages.clear();
    EXPECT_TRUE(QuitterCtrlQ(mdi));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{});
}

// A click of the tool `outil` at the document's centre changes it: Ctrl+Q
// asks whether to save the file (Cancel keeps the program, No ends it).
inline void ChangementDemande(TCadreMDI& mdi, const std::string& outil, BoiteEnregistree& boite)
{
    TFenetreDocument* d = mdi.DocumentActif();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(CliquerCommande(mdi, outil));
    CliquerAire(mdi, {250, 200});
    EXPECT_TRUE(d->Modifie());
    boite.messages.clear();
    boite.reponses = {platform::ReponseMessage::Annuler};
    EXPECT_FALSE(QuitterCtrlQ(mdi));
    ASSERT_EQ(boite.messages.size(), 1u);
    const std::string& question = boite.messages[0].texte;
    EXPECT_NE(question.find("modifié, mais pas sauvé"), std::string::npos) << question;
    EXPECT_NE(question.find(d->Chemin()), std::string::npos) << question;
    boite.reponses = {platform::ReponseMessage::Non};
    EXPECT_TRUE(QuitterCtrlQ(mdi));
}

// Each file of `refuses` opened with Ctrl+O (the open dialog answering it)
// shows its reader's message and leaves the windows and the frame's caption
// as they were: first with no document, then with `bon` open, which stays
// the active window.
inline void LecturesRefusees(TCadreMDI& mdi, const std::vector<std::string>& refuses, const std::string& bon,
                             BoiteEnregistree& boite)
{
    std::vector<std::string> choix;
    // The frame's own way of choosing comes back however the test ends.
    struct TRendre {
        TCadreMDI& mdi;
        decltype(TCadreMDI::ChoisirFichiers) avant;
        ~TRendre() { mdi.ChoisirFichiers = std::move(avant); }
    } rendre{mdi, mdi.ChoisirFichiers};
    mdi.ChoisirFichiers = [&choix](const std::string&) { return choix; };
    for (const bool avecUnDocument : {false, true}) {
        SCOPED_TRACE(avecUnDocument ? "un document ouvert" : "aucun document");
        if (avecUnDocument) {
            choix = {bon};
            ToucheCadre(mdi, Qt::Key_O, Qt::ControlModifier);
            ASSERT_EQ(mdi.Documents().size(), 1u);
        }
        for (const std::string& f : refuses) {
            SCOPED_TRACE(f);
            const size_t fenetres = mdi.Documents().size();
            const QString titre = mdi.windowTitle();
            boite.messages.clear();
            choix = {f};
            ToucheCadre(mdi, Qt::Key_O, Qt::ControlModifier);
            EXPECT_EQ(boite.messages.size(), 1u) << "the reader's message";
            EXPECT_EQ(mdi.Documents().size(), fenetres);
            EXPECT_EQ(mdi.windowTitle(), titre);
            if (avecUnDocument) {
                ASSERT_NE(mdi.DocumentActif(), nullptr);
                EXPECT_EQ(mdi.DocumentActif()->Chemin(), bon);
            }
        }
    }
}

} // namespace essai
