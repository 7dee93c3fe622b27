/*
 * Builds the option pages the library editors share and keeps pointers to their controls in
 * members. MontrerCommun and LireCommun follow those pointers without a null check, so an editor
 * must have added all four pages and filled its own start-up lists before calling either.
 */
#include "editing/DialogueOptionsBibliotheque.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

TDialogueOptionsBibliotheque::TDialogueOptionsBibliotheque(QWidget* owner, TEnregistrementOptions enregistrement)
    : TDialogueOptions(owner, enregistrement)
{
}

void TDialogueOptionsBibliotheque::RBWheelClick()
{
    // MontrerCommun also ends here, so the field matches the loaded record before any click.
    SNKZoom->SetEnabled(RBWheel[1]->isChecked());
}

void TDialogueOptionsBibliotheque::AjouterPagePreferences()
{
    AjouterPageBibliotheque("Préférences", [this](QWidget* page, QVBoxLayout* v) {
        CBHint = Coche(page, "CBHint", "Afficher les bulles d'aide", v);
        CBConfirmer = Coche(page, "CBConfirmer", "Confirmer la suppression d'un objet", v);
    });
}

QGridLayout* TDialogueOptionsBibliotheque::AjouterPageCouleurs(std::initializer_list<const char*> libelles)
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    int i = 0;
    for (const char* libelle : libelles) {
        // The order of libelles ties panels to the record: with three captions, Couleur[0] to
        // Couleur[2] are shown and stored, and Couleur[3] stays untouched.
        ColorPanel.push_back(PanneauCouleur(page, g, i, QString::fromUtf8(libelle), i, 0));
        ++i;
    }
    Pages->addTab(page, QStringLiteral("Couleurs"));
    return g;
}

void TDialogueOptionsBibliotheque::AjouterPageSouris()
{
    // The callback reads RBWheel and SNKZoom, which are set only below, so it must not run while
    // the page is being built.
    m_souris = PageSouris(this, [this] { RBWheelClick(); });
    RBWheel = m_souris.RBWheel;
    SNKZoom = m_souris.SNKZoom;
    CBCentrer = m_souris.CBCentrer;
    CBRelacher = m_souris.CBRelacher;
    Pages->addTab(m_souris.Page, QStringLiteral("Souris"));
}

const TPageEdition& TDialogueOptionsBibliotheque::AjouterPageEdition(const char* note)
{
    m_edition = PageEdition(note);
    CBConfirmerCopie = m_edition.CBConfirmerCopie;
    SNCoef = m_edition.SNCoef;
    CBNoirBlanc = m_edition.CBNoirBlanc;
    Pages->addTab(m_edition.Page, QStringLiteral("Menu Edition"));
    return m_edition;
}
