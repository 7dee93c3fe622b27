#pragma once
// The all-symbols table: the main fields of every symbol of the chosen
// sheets edited in one grid, and the grouped parts list, copied or saved as
// text or rich text.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "foundation/EcritureRTF.h"
#include "schematic/model/AvecFolio.h"

#include "platform/qt/DeclarationsQt.h"

class TCAOGrid;
class TSchema;
class TSymbole;

class TDlg118 : public QDialog {
    Q_OBJECT
public:
    TDlg118(QWidget* parent, TSchema& sch);
    ~TDlg118() override;

    TSchema* Sch;
    TSetFolio SetFolio;
    std::vector<TSymbole*> ListeTable;
    std::vector<const TSymbole*> ListePieces;
    // The table was written into the symbols (OK, the "Liste" tab, a new
    // sheet selection): the document changed, whatever the dialog's end.
    bool EcritureFaite = false;
    std::vector<TLigneRiche> Lignes; // the parts list as shown

    QTabWidget* Jpp;
    TCAOGrid* Grille;
    QToolButton *SB1, *SB2, *SB3, *SB4;
    QTextEdit* RE;
    QRadioButton *RBValeur, *RBRiroreraz, *RBFichier;
    QCheckBox *CB1, *CB2, *CB3;
    QPushButton *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7;

    // Hooks (tests answer them): the sheet selector, the footprint chooser
    // (current name in, chosen name out, empty: cancelled), the save dialog,
    // and the creation-date line.
    std::function<bool(TSetFolio& set)> ChoisirFeuilles;
    std::function<std::string(const std::string& actuel)> ChoisirEmpreinte;
    std::function<std::string(const std::string& filtre, const std::string& propose)> ChoisirFichier;
    std::function<std::string()> Date;

    void RemplirListeSymbole1();
    void RemplirListeSymbole2();
    void AfficherListeOnglet1();
    void AfficherListeOnglet2();
    void LireListeOnglet1();
    void OKClick();
    // false: the file could not be written (a warning was shown).
    bool SauverRichEdit(bool rtf);
    void MajBoutonsCellule();

    // The grid seen without its header (its column kinds' names clash with
    // the symbols' own): a cell's text or box, the selected cell, the rows.
    std::string Cellule(int col, int ligne) const;
    void SetCellule(int col, int ligne, const std::string& texte);
    void SetCoche(int col, int ligne, bool coche);
    void ChoisirCellule(int ligne, int col);
    int NombreLignesGrille() const;

private:
    void Tout();
};
