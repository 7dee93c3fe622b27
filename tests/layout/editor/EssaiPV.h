#pragma once
// What the tests of the layout program share: a throw-away home with the
// program's executable in a folder of its own, recorded message boxes, fresh
// options, and input on the frame's real bar windows.
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <filesystem>
#include <memory>
#include <string>

#include "editing/ZoneMDI.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Option.h"
#include "platform/ProgrammeCourant.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarWindow.h"

namespace essai_pv {

inline void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Ctrl+S pressed and released on the active document window.
inline void CtrlS(TMDI& mdi)
{
    QWidget* w = mdi.ZoneMDI()->currentSubWindow()->widget();
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(w, &relache);
    Traiter();
}

inline std::string DossierCaptures()
{
    const char* d = std::getenv("SUITE_CAPTURES");
    std::filesystem::path p = d ? std::filesystem::path(d) : std::filesystem::temp_directory_path() / "suite_captures";
    std::filesystem::create_directories(p);
    return p.string();
}

// The program's world before its start-up: nothing read yet.
struct Monde {
    Monde()
    {
        dossierProgramme = env.racine / "programmes";
        std::filesystem::create_directories(dossierProgramme);
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((dossierProgramme / "plavirex").string());
        platform::DefinirTitreApplication("PLAVIREX");
        InitVersion(TSoft::PV);
        RAZOptionDossier(OptionDossierDefaut, true);
        OptionDossier = OptionDossierDefaut;
        Option = TOption{};
        InitOptionDefaut();
    }
    ~Monde() { platform::DefinirCheminExecutable(ancienExe); }
    std::string FichierOptions() const { return GetFichierIni(FichierIniOptions); }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    std::filesystem::path dossierProgramme;
    std::string ancienExe;
};

// The frame created as the start-up does, shown.
struct Cadre {
    explicit Cadre(bool montrer = true)
    {
        mdi = std::make_unique<TMDI>();
        mdi->resize(1280, 800);
        if (montrer) {
            mdi->show();
            QApplication::setActiveWindow(mdi.get());
        }
        Traiter();
    }
    ~Cadre()
    {
        mdi.reset();
        Traiter();
    }
    // Closes and destroys the frame as the program's end does.
    void Fermer()
    {
        mdi->close();
        mdi.reset();
        Traiter();
    }
    toolbar::TCustomzbBarWindow* Barre(int i) const
    {
        return dynamic_cast<toolbar::TCustomzbBarWindow*>(mdi->Manager()->Bars()->GetItem(i)->Control());
    }
    // A click with the mouse on the item's control on a bar.
    bool Cliquer(int barre, const std::string& nomItem)
    {
        toolbar::TCustomzbBarWindow* w = Barre(barre);
        if (!w)
            return false;
        toolbar::TzbBarItemLinks* liens = w->ItemLinks();
        for (int i = 0; i < liens->Count(); ++i) {
            toolbar::TzbBarItemLink* l = liens->Items(i);
            if (l->Item() && l->Item()->Name() == nomItem && l->Control()) {
                const QPoint p = w->GetItemRect(l->Control()).center() + w->ClientArea().topLeft();
                Souris(w, QEvent::MouseMove, p, Qt::NoButton);
                Souris(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
                Souris(w, QEvent::MouseButtonRelease, p, Qt::LeftButton);
                Traiter();
                return true;
            }
        }
        return false;
    }
    static void Souris(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton b)
    {
        const QPoint global = w->mapToGlobal(local);
        QCursor::setPos(global);
        const Qt::MouseButtons boutons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton;
        QMouseEvent e(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : b, boutons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    std::unique_ptr<TMDI> mdi;
};

} // namespace essai_pv
