#pragma once
// What a document window of any of the four editors asks of its main frame,
// and the answers the four frames give alike. ICadreChildCommun is the part
// of each program's frame interface (ICadreChild) that every program has;
// TCadreEditeur puts a program's frame base (TCadreMDI or a class derived
// from it), its frame interface and its document window type together and
// answers that part once. Each program names its items in NomsItems and
// keeps only what its windows ask otherwise.
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/FenetreDocument.h"
#include "editing/IdentiteFichier.h"
#include "editing/ZoneMDI.h"

class ICadreChildCommun {
public:
    virtual ~ICadreChildCommun() = default;

    // Enables (or disables) the commands that need a document.
    virtual void ShowItems(bool enabled) = 0;
    // Captions and selections of the frame's zoom and snap lists.
    virtual void SetBtnZoomCaption(double zoom) = 0;
    virtual void SetBtnAccroCaption(int index) = 0;
    // Every tool button of group 1 down exactly when its Tag is `tag`.
    virtual void SetBoutonsOutil(int tag) = 0;
    // The save item "&Sauver" and the undo item "Annuler la suppression".
    virtual void SetSauverActif(bool actif) = 0;
    virtual void SetAnnulerActif(bool actif) = 0;
    virtual void ReleverTousLesBouton() = 0;
    virtual void AjouterFichier(const std::string& chemin) = 0;
    // Runs a modal dialog of the window; a frame under test answers it.
    virtual int ExecuterModal(QDialog& dialogue) { return dialogue.exec(); }
    // A window of the frame other than `sauf` goes by the name `chemin`
    // (holds that file, or shows it as the name its save will propose).
    virtual bool NomDUneAutreFenetre(const std::string& chemin, const TFenetreDocument* sauf) const
    {
        (void)chemin;
        (void)sauf;
        return false;
    }
};

template <class Cadre, class Interface, class Fenetre>
class TCadreEditeur : public Cadre, public Interface {
public:
    using Cadre::Cadre;

    Fenetre* ChildActif() const { return this->template DocumentActifDe<Fenetre>(); }
    std::vector<Fenetre*> Childs() const { return this->template DocumentsDe<Fenetre>(); }

    void SetBtnZoomCaption(double zoom) override { this->AfficherZoom(NomsItems.zoom, zoom); }
    void SetBoutonsOutil(int tag) override { this->EnfoncerBoutonOutil(tag); }
    void SetSauverActif(bool actif) override { this->ActiverItem(NomsItems.sauver, actif); }
    void SetAnnulerActif(bool actif) override { this->ActiverItem(NomsItems.annuler, actif); }
    void ReleverTousLesBouton() override { Cadre::ReleverTousLesBouton(); }
    void AjouterFichier(const std::string& chemin) override { Cadre::AjouterFichier(chemin); }
    int ExecuterModal(QDialog& d) override { return this->ExecuterDialogue ? this->ExecuterDialogue(d) : d.exec(); }
    bool NomDUneAutreFenetre(const std::string& chemin, const TFenetreDocument* sauf) const override
    {
        for (TFenetreDocument* d : this->Documents())
            if (d != sauf && (d->Chemin() == chemin || MemeFichier(d->Chemin(), chemin)))
                return true;
        return false;
    }

    // A press on the x or y panel of the status line: the left button shows
    // or hides the rulers, the right one opens their menu above the panel.
    void Pan0MouseDown(Qt::MouseButton bouton, const QPoint& global)
    {
        Fenetre* c = ChildActif();
        if (!c)
            return;
        if (bouton == Qt::LeftButton)
            c->AfficherCacherRegle();
        else if (bouton == Qt::RightButton)
            c->AfficherMenuRegle(global + QPoint(-50, -110));
    }

protected:
    // The last document window went: the commands that need one are
    // disabled, the tool buttons released and the status line emptied.
    void DernierDocumentFerme() override
    {
        this->ShowItems(false);
        ReleverTousLesBouton();
        this->ViderStatut();
    }
    // A new document window of the program in the MDI area, active and
    // showing its state; the first one enables the commands that need a
    // document. Null when the file it was to show could not be read (its
    // reader warned) or the import it was made for was cancelled: no empty
    // window stands for the file, and the active window shows its state
    // again over what the refused one set.
    template <class... Arguments>
    Fenetre* NouvelleFenetre(Arguments&&... arguments)
    {
        auto* c = new Fenetre(static_cast<Interface*>(this), std::forward<Arguments>(arguments)...);
        if (c->LectureRefusee()) {
            delete c;
            if (Fenetre* actif = ChildActif())
                actif->InitMDIState();
            return nullptr;
        }
        this->AjouterDocument(c);
        if (Childs().size() == 1)
            this->ShowItems(true);
        c->InitMDIState();
        return c;
    }
    // The opening of the document at `chemin` (`ouvrir`, which makes its
    // window), unless a window of the frame holds that file already: that one
    // comes to the front instead (MontrerDocumentOuvert). Each program routes
    // here the kinds of opening that give a window on the file itself, not
    // imports nor new documents made from a file.
    template <class Ouvrir>
    Fenetre* OuvrirUneFois(const std::string& chemin, bool ajouterRecent, Ouvrir&& ouvrir)
    {
        Fenetre* c = FenetreAJour(chemin);
        if (c && this->MontrerDocumentOuvert(chemin, ajouterRecent))
            return c;
        return ouvrir();
    }
    // The window that holds the file at `chemin`, null when none does. A
    // window left unmodified on a file written again since (a routing trial
    // of a later series, another program's save) would show what the file no
    // longer holds: it gives way to the file as it is now, and none is
    // returned.
    Fenetre* FenetreAJour(const std::string& chemin)
    {
        auto* c = qobject_cast<Fenetre*>(this->FenetreDuFichier(chemin));
        if (c && !c->Modifie() && c->FichierChangeSurDisque()) {
            if (QMdiSubWindow* s = this->SousFenetre(c))
                delete s;
            else
                delete c;
            c = nullptr;
        }
        return c;
    }
    // The unit button: the active window's unit steps along the program's
    // cycle; a unit outside it starts the cycle again.
    template <class Unite>
    void UniteSuivante(std::initializer_list<Unite> cycle)
    {
        Fenetre* c = ChildActif();
        if (!c)
            return;
        const auto u = std::find(cycle.begin(), cycle.end(), c->Unite);
        c->ChangerUnite(u == cycle.end() || std::next(u) == cycle.end() ? *cycle.begin() : *std::next(u));
    }

    // The names of the items the windows drive.
    struct TNomsItems {
        std::string zoom, sauver, annuler;
    };
    TNomsItems NomsItems;

    // The zoom chosen in the zoom list goes to the active window.
    void ZoomDeLaListe()
    {
        const std::optional<double> zoom = this->ZoomChoisi(NomsItems.zoom);
        if (Fenetre* c = ChildActif(); zoom && c)
            c->ChoisirZoom(*zoom);
    }
    // The block commands of the Edit menu: 61 copy, 62 paste, 63 cut. False
    // for any other tag.
    bool CommandeBloc(int tag)
    {
        Fenetre* c = ChildActif();
        if (!c || tag < 61 || tag > 63)
            return false;
        switch (tag) {
        case 61: c->MenuCopierBlock(); break;
        case 62: c->MenuCollerBlock(); break;
        default: c->MenuCouperBlock(); break;
        }
        return true;
    }
    // The window coming to the front shows its state in the frame.
    void SuivreActivation()
    {
        QObject::connect(this->ZoneMDI(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* s) {
            if (auto* c = s ? qobject_cast<Fenetre*>(s->widget()) : nullptr)
                c->InitMDIState();
        });
    }
};
