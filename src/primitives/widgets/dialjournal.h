#pragma once
// The journal window: the report channel of every long operation. One
// modeless window per program, created at start-up and hidden rather than
// destroyed, holding a read-only list of coloured lines. The user can save it
// as "journal.txt" (then opened in the text editor), copy it, clear it, keep it
// on top, press Esc to stop a running computation, and click a line to hand it
// to the document window linked to the journal.
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "foundation/Journal.h"

#include "platform/qt/DeclarationsQt.h"
#include "primitives/widgets/ListeJournal.h"

// What a document window implements to receive clicked journal lines. Its
// destruction unlinks it from every journal, so a journal never calls a
// window that is gone.
class IClicJournal {
public:
    virtual ~IClicJournal();
    virtual void ClickDansJournal(const std::string& ligne) = 0;
};

// The text of the last journal line clicked, shared by the whole program.
extern std::string TexteCommun;

// Lines of any rich edit, each ending with a line break as in a rich-text
// list: the count of lines is the block count less the empty last one.
void RE_Texte(QTextEdit* re, const std::string& s, int32_t couleur, uint8_t style);
void RE_SetEnTete(QTextEdit* re, const std::string& s1, const std::string& s2);
void RE_LigneVide(QTextEdit* re);
int RE_NombreLignes(const QTextEdit* re);
int RE_NombreLignes(const QTextDocument* doc);
// Inserts a line before line index (appended past the end).
void RE_Inserer(QTextEdit* re, int index, const std::string& s, int32_t couleur, uint8_t style);
void RE_Inserer(QTextDocument* doc, int index, const std::string& s, int32_t couleur, uint8_t style);

class TJournal : public QWidget, public IJournal {
    Q_OBJECT
public:
    explicit TJournal(QWidget* parent = nullptr);
    ~TJournal() override;

    // IJournal
    void Texte(const std::string& s, int32_t couleur = CouleurJournalNoir, uint8_t style = 0) override;
    void Afficher() override;
    void EffacerTout() override;
    void AfficherFin() override;
    void Inserer(size_t index, const std::string& s, int32_t couleur = CouleurJournalNoir,
                 uint8_t style = 0) override;
    size_t NombreLignes() const override;
    std::string FichierJournal() const override { return m_fichierJournal; }
    void SetFichierJournal(std::string chemin) { m_fichierJournal = std::move(chemin); }

    // A line as shown: its text, colour and style.
    std::string Ligne(int index) const;
    int32_t CouleurLigne(int index) const;
    uint8_t StyleLigne(int index) const;

    // At its first showing the journal moves into the top-right corner of the
    // program frame's work area.
    void PlacerDansLeCadre();

    // The buttons' actions.
    void Sauver();
    void CopierTout();
    void CopierSelection();
    void BasculerToujoursVisible(bool dessus);
    // A press in the list at pos (viewport coordinates) has moved the caret:
    // the line under it goes to TexteCommun and to the linked window.
    void ClicLigne(const QPoint& pos);

    // The document window that receives clicked lines; none by default.
    IClicJournal* Child = nullptr;

    // The text editor of the program's options (asked each time, since the
    // options can change while the program runs).
    std::function<std::string()> Editeur;
    // The save dialog, called with the proposed name when the journal file
    // cannot be written; the empty text means cancelled.
    std::function<std::string(const std::string& propose)> ChoisirFichier;

    // The lines, and the list that lays out only those in view: a check may
    // write a million lines.
    TListeJournal* RE;
    QWidget* Panel1;
    QPushButton* BtnF;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* Button1;
    QCheckBox* CB1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    // Brings the last line into view once the lines being added are in.
    void SuivreFin();

    std::string m_fichierJournal;
    // Placed in the frame once; afterwards it stays where the user puts it.
    bool m_place = false;
    bool m_finAttendue = false;
};
