#pragma once
// The object list: every object of the chosen sheets as a tree, grouped by
// kind; one object can be deleted by kind and number, the symbols sorted by
// name, and the tree or the parts list saved as a text file.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "primitives/widgets/VueArbre.h"
#include "schematic/editor/ListeObjets.h"

#include "platform/qt/DeclarationsQt.h"

class TDlg110;
class TDlg111;
class TObject;
class TSchema;

class TDlg107 : public QDialog {
    Q_OBJECT
public:
    TDlg107(QWidget* parent, TSchema& sch, std::string fichier);

    TSchema* Sch;
    std::string Fichier;
    TSetFolio SetFolio;
    bool Supprime = false;
    bool Pointeurs = false;
    TNoeud Arbre;

    TVueArbre* TV;
    QToolButton *SB1, *SB2, *SB3, *SB4;
    QPushButton *Button1, *Button2, *BitBtn1, *BitBtn3;
    QPushButton* Panel1;

    // Hooks: the sheet selector, the two sub-dialogs' runs (tests answer
    // them), the object about to be freed, and the date line.
    std::function<bool(TSetFolio& set)> ChoisirFeuilles;
    std::function<int(QDialog&)> ExecuterDialogue;
    std::function<void(TObject* objet)> AvantSuppression;
    std::function<std::string()> Date;

    void AfficherListe();
    // The elements of each kind on the chosen sheets, as the tree numbers them.
    std::array<int32_t, 11> Comptes() const;
    void SB1Click();
    void SB2Click();
    void SB4Click();
    void Panel1Click();
    // Deletes the index-th element (tree numbering) of a kind; false when none.
    bool Supprimer(int genre, int32_t index);
};
