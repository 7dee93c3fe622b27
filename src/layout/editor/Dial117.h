#pragma once
// "Editer tous les composants": one table row per component of the layout
// (names, values, their visibility, type, price, maker and comment edited at
// once), and the components grouped by value or by footprint file, copied
// to the clipboard or saved as plain or rich text.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "foundation/EcritureRTF.h"
#include "layout/model/ListeComposant.h"

#include "platform/qt/DeclarationsQt.h"

class TCAOGrid;
class TJppPageControl;
class TTypon;

class TDlg117 : public QDialog {
    Q_OBJECT
public:
    TDlg117(TTypon& zoduv, QWidget* parent = nullptr);
    ~TDlg117() override;

    TTypon& Zoduv;
    // The components on the "Liste" page, references into the layout.
    TListCom ListeListe;
    // The table was written into the components (OK or the "Liste" page):
    // the layout changed, whatever the dialog's end.
    bool EcritureFaite = false;
    std::vector<TLigneRiche> Lignes; // the list as shown

    // Hooks (tests answer them): the save dialog (filter, proposed path; empty
    // when cancelled) and the creation-date line.
    std::function<std::string(const std::string& filtre, const std::string& propose)> ChoisirFichier;
    std::function<std::string()> Date;

    void RemplirTable();
    void LireTable();
    void ConstruireListe();
    void AfficherListe();
    void PageChange(int page);
    void OKClick();
    void CopierTout();
    // false: cancelled, or the file could not be written (a warning was shown).
    bool Sauver(bool rtf);

    TJppPageControl* JPP;
    TCAOGrid* ST;
    QTextEdit* RE;
    QRadioButton *RB1, *RB2;
    QCheckBox *CB1, *CB2, *CB3;
    QPushButton *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *B1;
};
