// The modify tool: the object under the mouse opens its own dialog, which
// changes it in place; the right button on a drawing brings it to the front
// or sends it to the back.
#include <QDialog>
#include <QMenu>
#include <QRadioButton>

#include "layout/model/UnitesPV.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/CurseursDR.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial106.h"
#include "schematic/editor/Dial108.h"
#include "schematic/editor/Dial117.h"
#include "schematic/editor/Dial129.h"
#include "schematic/editor/Dial131.h"
#include "schematic/editor/dial103.h"
#include "schematic/model/Schema.h"

namespace {

// True if at least one of the three keys is held. The button bits in the same set do not count, so
// a plain right click gives false.
bool Modificateur(uint8_t shift)
{
    return shift & (ssShift | ssCtrl | ssAlt);
}

} // namespace

// Handles a click of the modify tool. The search takes the snapped grid point and the raw pixel
// position, and the kind found picks the dialog, which is handed the object itself or a copy of
// its style. Accepted dialogs meet at the end for one redraw and one dirty mark; the branches that
// return early skip both.
void TChild::MouseDownMod(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 0);
    const TTrouve t = Chercher(ordre_recherche::Modifier, p, {x, y});
    if (!t) {
        RienSousLaSouris(shift);
        return;
    }
    TSchema& s = Sch();
    // Read in the drawing branch alone: for the other kinds either button opens the dialog.
    const bool droit = shift & ssDroit;
    bool ok = false;
    switch (t.Quoi) {
    case TRecherche::ZoneTexte: {
        TDlg131 dlg(*static_cast<TZoneTexte*>(t.Objet), this);
        dlg.setWindowTitle(QStringLiteral("Modifier une zone de texte"));
        ok = ExecuterDlg(dlg) == QDialog::Accepted;
        break;
    }
    case TRecherche::Texte:
    case TRecherche::TexteCartouche: {
        ok = ExecuterDialogueTexte(*static_cast<TTexte*>(t.Objet), s, t.Quoi == TRecherche::Texte ? 1 : 2, this,
                                   [this](QDialog& d) { return ExecuterDlg(d); })
             == QDialog::Accepted;
        break;
    }
    case TRecherche::DessinDat:
    case TRecherche::DessinDst:
    case TRecherche::DessinDstCartouche: {
        // A held Shift, Ctrl or Alt ends here, before the menu as well as before the dialogs.
        if (Modificateur(shift))
            return;
        if (droit) {
            // The menu's handlers take no argument, so the drawing is left here for them. They
            // look it up in the lists again before they move it.
            ObjetNiveau = t.Objet;
            MontrerMenuNiveau(QCursor::pos() + QPoint(-50, -20));
            return;
        }
        if (t.Quoi == TRecherche::DessinDat) {
            auto* d = static_cast<TDessinDaT*>(t.Objet);
            // The search code tells the caption from the outline: the caption opens the naming
            // dialog, any other part the line style dialog.
            if (t.Code == ptext) {
                static const char* const invites[3] = {"Nouveau nom de la fonction:", "Nouveau nom de la tension:",
                                                       "Nouveau nom du courant:"};
                // Tipe is the index into the prompts, so the strings must keep the order of the
                // enum. A Tipe beyond flI falls back to the first prompt.
                TDlg106 dlg(*d, invites[d->Tipe <= flI ? d->Tipe : 0], this);
                ok = ExecuterDlg(dlg) == QDialog::Accepted;
                break;
            }
            // The dialog works on this local copy. It is written back on acceptance only, so
            // Cancel leaves the drawing's style as it was.
            TTraitStyle style = d->Style;
            TDlg108 dlg(style, s, nullptr, 0, this);
            dlg.ShowInterieur = d->Tipe == fct;
            dlg.FormShow();
            if (d->Tipe == flI) {
                dlg.RB2->setEnabled(false);
                dlg.RB3->setEnabled(false);
            }
            ok = ExecuterDlg(dlg) == QDialog::Accepted;
            if (ok)
                d->Style = style;
            break;
        }
        auto* d = static_cast<TDessinDsT*>(t.Objet);
        TTraitStyle style = d->Style;
        TDlg108 dlg(style, s, d, t.Quoi == TRecherche::DessinDst ? 1 : 2, this);
        // A line is painted from StyleL, the rectangles from StyleR and their fill (see
        // DessinerDessinDst), so the dialog offers just the settings that have an effect.
        dlg.ShowInterieur = d->Tipe != lign;
        dlg.ShowStyleL = d->Tipe == lign;
        dlg.ShowStyleR = d->Tipe != lign;
        dlg.FormShow();
        ok = ExecuterDlg(dlg) == QDialog::Accepted;
        if (ok)
            d->Style = style;
        break;
    }
    case TRecherche::Label: {
        TDlg103 dlg(*static_cast<TLabele*>(t.Objet), this);
        dlg.setWindowTitle(QStringLiteral("Modifier un label"));
        ok = ExecuterDlg(dlg) == QDialog::Accepted;
        break;
    }
    case TRecherche::EntreBus: {
        TDlg117 dlg(*static_cast<TEntreBus*>(t.Objet), this);
        dlg.setWindowTitle(QString::fromUtf8("Modifier une entrée de bus"));
        ok = ExecuterDlg(dlg) == QDialog::Accepted;
        break;
    }
    case TRecherche::Logo:
    case TRecherche::LogoCartouche: {
        TDlg129 dlg(*static_cast<TLogoDR*>(t.Objet), s, t.Quoi == TRecherche::Logo ? 1 : 2, this);
        ok = ExecuterDlg(dlg) == QDialog::Accepted;
        break;
    }
    // Fields 1 to 4 are passed on, anything else becomes 0: a click on field 3 gives 3, a code of
    // -1 or 5 gives 0.
    case TRecherche::SymboleAvecChamp:
        // The dialog redraws, marks and refreshes the palette itself.
        ModifierSymbole(*static_cast<TSymbole*>(t.Objet), t.Champ >= 1 && t.Champ <= 4 ? t.Champ : 0);
        return;
    default: return;
    }
    if (ok) {
        Rafraichir();
        FichierSale();
    }
}

// Runs the same search as MouseDownMod with the same arguments, so the cursor announces the object
// a click would open. Both must change together.
void TChild::MouseMoveMod(uint8_t, int32_t x, int32_t y)
{
    const TTrouve t = Chercher(ordre_recherche::Modifier, Grille(x, y, 0), {x, y});
    int curseur = t ? CurseurSurvol(t) : 0;
    // A drawing is modified whole: its own cursor, but over its text.
    if (t && t.Quoi == TRecherche::DessinDat && t.Code != ptext) {
        const auto* d = static_cast<const TDessinDaT*>(t.Objet);
        curseur = d->Tipe == fct ? crDatFct : d->Tipe == flV ? crDatU : crDatI;
    } else if (t && (t.Quoi == TRecherche::DessinDst || t.Quoi == TRecherche::DessinDstCartouche)) {
        const auto* d = static_cast<const TDessinDsT*>(t.Objet);
        const bool car = t.Quoi == TRecherche::DessinDstCartouche;
        curseur = d->Tipe == lign ? (car ? crDstCarLi : crDstLi)
                  : d->Tipe == rectA ? (car ? crDstCarRa : crDstRa)
                                     : (car ? crDstCarRe : crDstRe);
    }
    Curseur(curseur);
}

// The menu is built at the first call and kept, with the window as its Qt parent, which deletes
// it. ExecuterMenu, when set, runs the menu in place of exec and is not given the position.
void TChild::MontrerMenuNiveau(const QPoint& global)
{
    if (!PpMenuNiveau) {
        PpMenuNiveau = new QMenu(this);
        PpMenuNiveau->setObjectName(QStringLiteral("PpMenuNiveau"));
        PpMenuNiveau->addAction(QStringLiteral("Mettre devant"), this, [this] { Popup3_1Click(); });
        PpMenuNiveau->addAction(QString::fromUtf8("Mettre derrière"), this, [this] { Popup3_2Click(); });
    }
    if (ExecuterMenu)
        ExecuterMenu(*PpMenuNiveau);
    else
        PpMenuNiveau->exec(global);
}

namespace {

// The list that holds the drawing: the document's or a title block's.
TListObjet* ListeDuDessin(TSchema& s, TObject* d)
{
    // The document's two lists are tried first, then the title block of every sheet, not just the
    // active one. A drawing found nowhere gives nullptr, and the handlers then move nothing.
    for (TListObjet* l : {static_cast<TListObjet*>(&s.ListDst), static_cast<TListObjet*>(&s.ListDat)})
        if (l->IndexOf(d) >= 0)
            return l;
    for (int i = 0; i < s.ListFo.Count(); ++i)
        if (TFolio* f = s.GetFolio(i); f && f->LCartoucheDst.IndexOf(d) >= 0)
            return &f->LCartoucheDst;
    return nullptr;
}

} // namespace

// DessinerListe paints a list from first to last, so the last place is the front: in a list of
// five, index 1 moves to index 4. The order changes within that one list; a ListDst drawing stays
// under those of ListDat, which are painted later.
void TChild::Popup3_1Click()
{
    if (TListObjet* l = ObjetNiveau ? ListeDuDessin(Sch(), ObjetNiveau) : nullptr) {
        l->Move(l->IndexOf(ObjetNiveau), l->Count() - 1);
        Rafraichir();
        FichierSale();
    }
    // Cleared even when nothing moved, so that a later call cannot act on an old pointer.
    ObjetNiveau = nullptr;
}

// Index 0 is painted first, hence under the rest of its list.
void TChild::Popup3_2Click()
{
    if (TListObjet* l = ObjetNiveau ? ListeDuDessin(Sch(), ObjetNiveau) : nullptr) {
        l->Move(l->IndexOf(ObjetNiveau), 0);
        Rafraichir();
        FichierSale();
    }
    ObjetNiveau = nullptr;
}
