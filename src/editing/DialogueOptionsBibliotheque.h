#pragma once
// The options dialog of the two library editors (footprints and symbols):
// the pages they share ("Préférences", "Couleurs", "Souris", "Menu
// Edition"), the start-up lists every editor fills in its own order on its
// "Ouverture" page, and the fields their records share, shown and stored
// here. Each editor adds its own pages and fields, and its OK handler.
#include <QDialog>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <QCheckBox>
#include <QComboBox>

#include "editing/ControlesOption.h"
#include "editing/DialogueOptions.h"
#include "primitives/widgets/MaColorDialog.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

class TDialogueOptionsBibliotheque : public TDialogueOptions {
    Q_OBJECT
public:
    // The zoom factor is greyed unless the wheel zooms.
    void RBWheelClick();

    // "Préférences"
    QCheckBox *CBHint, *CBConfirmer;
    // "Couleurs": one panel for each of the record's first colours.
    std::vector<TColorPanel*> ColorPanel;
    // "Ouverture", built by each editor.
    QComboBox *CBoxZoom = nullptr, *CBoxAccro = nullptr;
    QCheckBox* CBRegle = nullptr;
    // "Souris"
    std::array<QRadioButton*, 3> RBWheel{};
    TSaisieNombre* SNKZoom;
    QCheckBox *CBCentrer, *CBRelacher;
    // "Menu Edition"
    QCheckBox *CBConfirmerCopie, *CBNoirBlanc;
    TSaisieNombre* SNCoef;

protected:
    TDialogueOptionsBibliotheque(QWidget* owner, TEnregistrementOptions enregistrement);

    void AjouterPagePreferences();
    // A page of rows one under the other: the library editors' pages keep
    // their room under a stretch of factor 1.
    void AjouterPageBibliotheque(const char* titre,
                                 const std::function<void(QWidget* page, QVBoxLayout* colonne)>& remplir)
    {
        AjouterPageColonne(titre, remplir, 1);
    }
    // A panel and its caption a line; the grid is returned for the editor's
    // notes and stretch.
    QGridLayout* AjouterPageCouleurs(std::initializer_list<const char*> libelles);
    void AjouterPageSouris();
    // The "Menu Edition" page under the editor's note on the Copy and Cut
    // menus; the editor adds its rows to `Disposition`, then the stretch.
    const TPageEdition& AjouterPageEdition(const char* note);

    // The shared fields of the editor's record, to the controls and back.
    template <class R>
    void MontrerCommun(const R& o)
    {
        CBHint->setChecked(o.Hint);
        CBConfirmer->setChecked(o.ConfirmerDelete);
        for (size_t i = 0; i < ColorPanel.size(); ++i)
            ColorPanel[i]->SetColor(o.Couleur[i]);
        CBoxZoom->setCurrentIndex(o.Demare.Zoom);
        CBoxAccro->setCurrentIndex(o.Demare.Acro);
        CBRegle->setChecked(o.Regle);
        MontrerSouris(m_souris, o.Souris);
        MontrerEdition(m_edition, o.Edition);
        RBWheelClick();
    }
    // A colour left out of the page keeps its value.
    template <class R>
    void LireCommun(R& o) const
    {
        o.Hint = CBHint->isChecked();
        o.ConfirmerDelete = CBConfirmer->isChecked();
        for (size_t i = 0; i < ColorPanel.size(); ++i)
            o.Couleur[i] = ColorPanel[i]->Color();
        o.Demare.Zoom = static_cast<uint8_t>(std::max(0, CBoxZoom->currentIndex()));
        o.Demare.Acro = static_cast<uint8_t>(std::max(0, CBoxAccro->currentIndex()));
        o.Regle = CBRegle->isChecked();
        LireSouris(m_souris, o.Souris);
        LireEdition(m_edition, o.Edition);
    }

    TPageSouris m_souris{};
    TPageEdition m_edition{};
};
