#pragma once
// The options dialog of the footprint editor: seven pages over the options
// record and, read-only, the suite's two footprint folders. OK stores the
// controls and writes the options file; "Initialiser" resets the options and
// the suite folders, both files included.
#include "editing/DialogueOptionsBibliotheque.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

class TDlgOption : public TDialogueOptionsBibliotheque {
    Q_OBJECT
public:
    explicit TDlgOption(QWidget* owner = nullptr);

    void FormShow() override;
    void BitBtn3Click() override;
    void OKClick();

    // "Dossier"
    QLabel *LEmp1, *LEmp2;
    // "Ouverture", with the zoom and snap lists
    QComboBox* CBoxGrille;
    // "Avancé"
    TSaisieNombre *SNGrille1, *SNGrille2, *SNAccro1, *SNAccro2;
};
