#pragma once
// The layout's object list: every object as a tree with its description;
// one object deleted by kind and number, the components sorted, and the
// tree or the component list saved as a text file beside the layout.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "foundation/ArbreTexte.h"
#include "primitives/widgets/VueArbre.h"

#include "platform/qt/DeclarationsQt.h"

class TObject;
class TTypon;

class TDlg107 : public QDialog {
    Q_OBJECT
public:
    TDlg107(TTypon& zoduv, QWidget* parent = nullptr);

    TTypon& Zoduv;
    bool Supprime = false;
    bool AvecPointeur = false;
    TNoeudArbre Arbre; // the tree as shown

    // Hooks: the sub-dialogs' runs (tests answer them), the object about to
    // be freed (the window forgets it), a refusal of deletions while the
    // window's operation holds objects, the date line and the text editor.
    std::function<int(QDialog&)> ExecuterDialogue;
    std::function<void(TObject* objet)> AvantSuppression;
    std::function<bool()> RefuserSuppression;
    std::function<std::string()> Date;
    std::function<void(const std::string& fichier)> Editer;

    void AfficherListe();
    std::array<int32_t, 7> Comptes() const;
    // Frees the index-th object of a kind (the order of Comptes); false when none.
    bool Supprimer(int genre, int32_t index);
    // The list file: the layout's path with ".txt" (the layouts folder for an
    // untitled layout).
    std::string FichierListe() const;
    void SB1Click();
    void SB2Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void PanelClick();

    TVueArbre* TV;
    QPushButton *Button1, *Button2, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *Panel;
    QToolButton *SB1, *SB2;
};
