#pragma once
// "Symboles": the symbols palette. It lists the symbols placed on chosen
// sheets of the document of the active window; a double click opens a
// symbol's dialog, Delete deletes it (undoably) and a drag drops a copy of it,
// with a new name, into the drawing area of a window of the same document.
#include <functional>

#include "editing/FenetreOutil.h"
#include "schematic/model/AvecFolio.h"
#include "schematic/model/ListSym.h"

#include "platform/qt/DeclarationsQt.h"

class TChild;
class TSchema;
class TSymbole;

// The MIME type of a symbol dragged onto a schematic window; its data names
// the source: "Dlg100" (the library browser) or "ToolC" (this palette).
inline constexpr const char* MimeSymbole = "application/x-dravenel-symbole";

class TToolC : public TFenetreOutilBase {
    Q_OBJECT
public:
    explicit TToolC(QWidget* parent = nullptr);
    ~TToolC() override;

    // The frame's active document window; the program installs it.
    std::function<TChild*()> ActiveChild;
    // The sheet dialog of SB1 (false: cancelled); tests replace it.
    std::function<bool(TSetFolio&)> ChoisirFeuilles;

    void Init(TSchema* document);
    void RemplirListe();
    bool AllValide() const;
    bool SchOK(const TSchema* document) const { return document && document == Sch; }
    // The selected symbol while it is still in the document shown; a symbol
    // that left it empties the selection and the list is rebuilt.
    TSymbole* SymboleActif();

    void LBDblClick();
    void LBSuppr();
    void LBEndDrag();
    void SB1Click();
    void SB2Click();
    void Trier(int code);

    TSchema* Sch = nullptr;
    TListSym ListS;
    int CodeDeTri = 1;
    bool ShowFolioActif = true;
    TSetFolio SetFolio;

    QListWidget* LB;
    QToolButton *SB1, *SB2, *SB3, *SB4, *SB5;

protected:
    bool TransmettreTouche(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TChild* Actif() const { return ActiveChild ? ActiveChild() : nullptr; }
    void Glisser();
};

// The palette created at start-up (nullptr before and after).
extern TToolC* ToolC;
// Refills the palette when it shows that document (or none: any).
void RafraichirPalette(TSchema* document);
