#pragma once
// What the tool tests share: a window on a small document, mouse and key
// events sent to the real drawing area at document points, dialogs answered
// by their own OK button, and the comparison of the buffer with a fresh paint.
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <map>

#include "layout/model/UnitesPV.h"
#include "schematic/editor/DeclareDR.h"
#include "schematic/model/Broche.h"
#include "schematic/model/Symbole.h"
#include "Support.h"

namespace essai_dr {

class TestOutils : public TestFenetre {
protected:
    TestOutils()
    {
        EtatCoude() = TEtatLigne45{};
        Option.PopupAction = true;
        Option.Sym.Juxta = true;
        Option.Sym.DetectS = true;
    }
    ~TestOutils() override { EtatCoude() = TEtatLigne45{}; }

    // un_folio.dr5 with its resistor R1 (pins at (1400, 2000) and (2600, 2000))
    // and nothing else.
    TChild& FenetreResistance()
    {
        TChild& w = Ouvrir(Copie("un_folio.dr5"));
        TSchema& s = w.Sch();
        for (TListObjet* l : std::initializer_list<TListObjet*>{&s.ListF, &s.ListJ, &s.ListLa, &s.ListE, &s.ListT,
                                                                 &s.ListDst, &s.ListDat, &s.ListZt, &s.ListLo})
            l->FreeObjetPointe();
        RepondreOK();
        Zoom2();
        w.FichierPropre();
        return w;
    }
    TChild& FenetreVide()
    {
        TChild& w = Ouvrir("Schéma 0", mcNouveau);
        RepondreOK();
        Zoom2();
        return w;
    }
    // Zoom 2, no scroll: a pixel is 10 units, the area shows (0, 0) to (8000, 6000).
    void Zoom2()
    {
        fenetre->ChangerZoom(false, false, 2);
        fenetre->SB->SetPositionH(0);
        fenetre->SB->SetPositionV(0);
        fenetre->CalculerDimPageEcran();
    }
    // A new copy of R1 (origin (2000, 2000)).
    std::unique_ptr<TSymbole> Resistance()
    {
        auto r = std::make_unique<TSymbole>();
        fenetre->Sch().ListS.Symbole(0)->DupliquerDans(*r);
        return r;
    }

    QPoint Pix(TPoint doc) const
    {
        const TPoint e = fenetre->GrilleToScreen(doc);
        return {e.X, e.Y};
    }
    void Evenement(QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons tenus,
                   Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* v = fenetre->SB->viewport();
        QCursor::setPos(v->mapToGlobal(p));
        QMouseEvent e(type, p, v->mapToGlobal(p), b, tenus, m);
        QApplication::sendEvent(v, &e);
    }
    void BougerPix(QPoint p, Qt::MouseButtons tenus = Qt::NoButton)
    {
        Evenement(QEvent::MouseMove, p, Qt::NoButton, tenus);
    }
    void Bouger(TPoint doc) { BougerPix(Pix(doc)); }
    void PresserPix(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        Evenement(QEvent::MouseButtonPress, p, b, b, m);
    }
    void RelacherPix(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        Evenement(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    }
    // A move to the point, then a press and a release there.
    void Clic(TPoint doc, Qt::MouseButton b = Qt::LeftButton)
    {
        Bouger(doc);
        PresserPix(Pix(doc), b);
        RelacherPix(Pix(doc), b);
    }
    void Touche(int cle, const QString& texte, TPoint souris)
    {
        QWidget* v = fenetre->SB->viewport();
        QCursor::setPos(v->mapToGlobal(Pix(souris)));
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, texte);
        QApplication::sendEvent(v, &e);
    }
    void Echap() { Touche(Qt::Key_Escape, {}, {0, 0}); }

    // Every dialog the window runs is answered by its OK button, after the
    // action queued for its class name (if any) has filled it.
    void RepondreOK()
    {
        fenetre->ExecuterDialogue = [this](QDialog& d) {
            ++dialogues[d.objectName().toStdString()];
            if (auto it = actions.find(d.objectName().toStdString()); it != actions.end() && !it->second.empty()) {
                auto a = it->second.front();
                it->second.erase(it->second.begin());
                if (!a(d))
                    return int(QDialog::Rejected);
            }
            auto* boutons = d.findChild<QDialogButtonBox*>();
            boutons->button(QDialogButtonBox::Ok)->click();
            return d.result();
        };
    }
    // The next dialog of that class first runs `a`; false cancels it.
    void Ensuite(const std::string& dialogue, std::function<bool(QDialog&)> a)
    {
        actions[dialogue].push_back(std::move(a));
    }

    // The buffer after the pending paint equals a fresh full paint.
    void TamponCommeRepeint()
    {
        fenetre->SB->viewport()->repaint();
        const QImage avant = fenetre->SB->Tampon().copy();
        const bool fantome = fenetre->SB->FantomeAffiche();
        EXPECT_FALSE(fantome) << "a ghost is still shown";
        const QImage apres = Rendu();
        EXPECT_TRUE(avant == apres) << "the buffer differs from a fresh paint";
    }

    std::map<std::string, int> dialogues;
    std::map<std::string, std::vector<std::function<bool(QDialog&)>>> actions;
};

} // namespace essai_dr
