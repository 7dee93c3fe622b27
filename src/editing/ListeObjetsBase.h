#pragma once
// The object list of the library editors: the whole document as a read-only
// tree, one line per object with its own info text, expanded or collapsed at
// once, rebuilt with the objects' addresses after a click on the top panel,
// and saved as a text report (one tab per level below the roots). Each editor
// builds its tree (Construire) and gives the pictures of its nodes.
#include <QDialog>
#include <QIcon>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ArbreTexte.h"
#include "primitives/widgets/VueArbre.h"

#include "platform/qt/DeclarationsQt.h"

// The pictures of an object list's nodes: n pictures of 16 x 16 pixels on a
// transparent ground, picture i drawn by dessiner(painter, i) with smoothing.
std::vector<QIcon> ImagesNoeuds(int n, const std::function<void(QPainter&, int)>& dessiner);

class TDlgListeObjetsBase : public QDialog {
    Q_OBJECT
public:
    TDlgListeObjetsBase(QWidget* parent, const std::string& titre, const std::string& sujetAide,
                        std::vector<QIcon> images);

    std::string FileName;        // the document's file; gives the report's name
    std::string Titre;           // the caption
    bool AfficherPointer = false; // show the objects' addresses
    TNoeudArbre Arbre;           // the tree as shown (the root holds the top lines)

    // The creation line of the report; tests give a fixed one.
    std::function<std::string()> Date;
    // The save dialog: the chosen path from the proposed one, empty when cancelled.
    std::function<std::string(const std::string& dossier, const std::string& propose)> ChoisirFichier;
    // The folder that the save dialog starts in when the document was never saved.
    std::string DossierDefaut;
    // The file types the save dialog offers.
    std::string FiltreRapport = "Texte (*.txt)";

    // Builds the tree again and shows it (the wait cursor meanwhile).
    void AfficherListe();
    // The panel click: the addresses shown from now on, the tree rebuilt.
    void PanelClick();
    // The report: the save dialog, then the tree written in Windows-1252 with
    // CRLF through a temporary file; a failed write warns. False when nothing
    // was written.
    bool SB2Click();
    // The report's proposed path: the document's with ".txt".
    std::string FichierPropose() const;

    TVueArbre* TV;
    QPushButton *Panel1, *Button1, *Button2, *BitBtn1, *BitBtn3;
    QToolButton* SB2;

protected:
    virtual TNoeudArbre Construire() = 0;
    // A tree whose first root, "Fichier", names the program, the kind of
    // report, the document and the creation line.
    TNoeudArbre RacineFichier(const std::string& programme, const std::string& detail) const;

private:
    std::vector<QIcon> m_images;
};
