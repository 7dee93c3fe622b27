#pragma once
// The layout document window. This is its first stage: a window named after
// its document, taking the frame's commands through the operations below. The
// document itself, its painting and its tools are not here yet; until they
// are, the commands that need them do nothing.
#include <string>

#include "editing/FenetreDocument.h"

class TMDI;

// What the window was created for.
enum GenreChild : int {
    gcNouveau = 0,   // a new layout
    gcNetlist = 1,   // a new layout from a Calay netlist
    gcTransfert = 2, // a new layout from a transfer file
    gcOuvrir = 3,    // an existing layout
};

class TChild : public TFenetreDocument {
    Q_OBJECT
public:
    // ajouterRecent: an opened file goes to the frame's recent files.
    TChild(TMDI* mdi, bool ajouterRecent, const std::string& chemin, int genre);
    ~TChild() override;

    std::string Chemin() const override { return m_chemin; }
    int Genre() const { return m_genre; }

    // The tool state the frame's palettes set.
    int MDIStateTag = -1;
    int Mode = 0;
    void BtnSB(int tag, int mode);

    // Puts the frame's bars in step with this window.
    void InitMDIState();
    // The background colour of the options.
    void AppliquerCouleurFond();

    // ---- Commands whose work comes with the document window's later stages.
    void AfficherCacherRegle() {}
    void Rafraichir(bool avecAscenseurs) { (void)avecAscenseurs; }
    void Btn_VuePr() {}
    void Btn_VueEntier() {}
    void MenuCouches() {}
    void ChangerFace() {}
    void MenuDetection() {}
    void Btn_Composant() {}
    void Btn_RC() {}
    void Btn_Pastille() {}
    void Btn_Texte() {}
    void MenuContourCarte() {}
    void Btn_Image() {}
    void SetGrilleL(bool lignes) { GrilleL = lignes; }
    void Btn_Undo() {}
    void AfficherConnexions(int tag) { (void)tag; }
    void Btn_Info() {}
    void MenuFichierSauverSous() {}
    void MenuCopierA() {}
    void MenuSupprimerFichier() {}
    void MenuPage() {}
    void MenuImprimer() {}
    void MenuImporterNetlist() {}
    void MenuEnvoyerMail() {}
    void MenuEffacerSurbrillance() {}
    void MenuImageFond() {}
    // The layout and output commands of the menus (names, values, tracks,
    // lists, routing runs, manufacturing files).
    void MenuTypon(int tag) { (void)tag; }
    void ChangerZoom(double zoom) { Zoom = zoom; }
    void ChangerGrille(int index) { IndexGrille = index; }
    void ChangerAccro(int index) { IndexAccro = index; }
    void ChangerLargeur(int index) { IndexLargeur = index; }
    void ChangerSelectionL(int scope) { SelectionL = scope; }
    void ChangerUnite(int unite) { Unite = unite; }
    void BasculerCouche(int couche) { (void)couche; }
    void AfficherMenuRegle(const QPoint& global) { (void)global; }

    double Zoom = 1;
    int IndexGrille = 0;
    int IndexAccro = 0;
    int IndexLargeur = 8;
    int SelectionL = 0;
    int Unite = 0;
    bool GrilleL = false;

private:
    TMDI* m_mdi;
    std::string m_chemin;
    int m_genre;
};
