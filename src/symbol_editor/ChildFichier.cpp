// Reading and writing the symbol of a window (the ordered questions before a
// save, the clean-up of zero-length segments, save and save-as) and the
// property commands that open the symbol's own dialogs.
#include <exception>

#include "editing/TamponDessin.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Dial10.h"
#include "symbol_editor/Dial12.h"
#include "symbol_editor/Dial13.h"
#include "symbol_editor/Dial15.h"
#include "symbol_editor/dial14.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Declare.h"
#include "symbol_editor/Dial02.h"
#include "symbol_editor/Dial04.h"

using namespace platform;

bool TChild::LireFichier()
{
    return LireDocument(m_sym);
}

// Gathers every doubtful point of the symbol first, then asks the questions in that order. Nothing
// is written before QuestionsAvantSauvegarde agrees, and a refusal returns false.
bool TChild::SauverFichier()
{
    // The clean-up below frees the zero-length segments a tool may hold.
    if (!Modes.LibererDocument())
        return false;
    TSymbole& s = *m_sym;
    std::vector<std::string> questions;
    std::string double_;
    if (s.BrocheDouble(double_))
        questions.push_back("Ce symbole comporte 2 broches de même numéro.\n( " + double_ + " )" +
                            "\n\nPoursuivre  ?");
    // This exact position is taken as an origin not yet placed, so an origin deliberately put at
    // (800, 400) raises the question too.
    if (s.Origine == TPoint{800, 400})
        questions.push_back("L'origine du symbole n'a pas été positionnée.\n\nPoursuivre  ?");
    if (s.Divers.Designator == "Abr.")
        questions.push_back("L'abréviation du symbole n'est pas définie.\n\nPoursuivre  ?");
    if (s.LBr.Count() == 0)
        questions.push_back("Ce symbole ne comporte aucune broche.\n\nPoursuivre  ?");
    if (s.LBr.HasBrocheLongueurNulle())
        questions.push_back("Certaines broches sont de longueurs nulles.\n\nLa coupure automatique d'un fil placé sur "
                            "plusieurs\nsymboles sera donc impossible avec ce symbole\n( Dans Dravenel et Quobart "
                            ").\n\nPoursuivre  ?");
    // The table's position matters just when there are linked symbols; without them (1200, 400)
    // raises no question.
    if (s.LRe.Count() > 0 && s.RefCroise.Tableau.Pos == TPoint{1200, 400})
        questions.push_back("Ce symbole comporte des symboles liés,\nmais l'origine du tableau des ref. "
                            "croisées\nn'est pas positionnée.\n\nPoursuivre  ?");
    if (s.LBr.NbSansTypeE() > 0)
        questions.push_back("Ce symbole comporte des broches dont le type électrique\nn'est pas défini. Cette "
                            "définition est indispensable pour\nla simulation.\n\nPoursuivre  ?");
    // One pin of another type is enough to ask. A symbol without pins passes here, as 0 equals 0,
    // and is reported by the earlier question on missing pins.
    if (s.Divers.Special == sSondeD && s.LBr.NbSondeD() != s.LBr.Count())
        questions.push_back("Ce symbole est une sonde logique mais\ncertaines de ses broches ne sont pas "
                            "de\ntype électrique 'Sonde digitale'\n\nPoursuivre  ?");
    if (s.HasRefCroiseIdem())
        questions.push_back("Ce symbole comporte des symboles liés,\ndont certains sont identiques ( Plusieurs fois "
                            "le même symbole ).\n Ce qui est impossible physiquement.\n\nPoursuivre  ?");
    if (!QuestionsAvantSauvegarde(questions))
        return false;

    return EcrireDocumentNettoye(s, [&s](const std::string& chemin) { s.AffecterPathName(chemin); });
}

bool TChild::MenuFichierSauver()
{
    // An untitled symbol has no path to write to, so it goes through the save-as dialog.
    return SansTitre() ? MenuFichierSauverSous() : SauverFichier();
}

bool TChild::MenuFichierSauverSous()
{
    return SauverSousDans(OptionDossier.RepSym1, "Symbole Quobart (*.kmg)", "kmg");
}

// ---------------------------------------------------------------- property commands

void TChild::Btn_Champ(int champ, bool cacher)
{
    if (cacher) {
        // This check covers the hiding path, which indexes the array directly. Any number outside
        // 1 to 8 is ignored.
        if (champ < 1 || champ > 8)
            return;
        TChamp& f = m_sym->Champ[static_cast<size_t>(champ)];
        // The field is erased from the canvas while it is still marked visible, and only then
        // hidden.
        DessinerSur(*SB->GetCanvas(), [&] { DessinerChamp(f, mdEffacer); });
        f.Visible = false;
        ApresChangement();
        return;
    }
    TDlg02 dlg(*m_sym, champ, this);
    const bool ok = Executer(dlg) == QDialog::Accepted;
    // The ohm sign changes a field's font at once; a cancelled dialog repaints too.
    Rafraichir();
    if (ok)
        FichierSale();
}

void TChild::Btn_Carac()
{
    TDlg04 dlg(*m_sym, this);
    if (Executer(dlg) == QDialog::Accepted)
        ApresChangement();
}

// Returns false when the dialog could not be opened and true once it was shown, even if the user
// cancelled it.
bool TChild::Btn_EditerBr()
{
    if (m_sym->LBr.Count() == 0) {
        MessageAvertissement("Ce symbole ne comporte aucune broche.");
        return false;
    }
    // The dialog works directly on the symbol, so the current tool must first let go of the
    // objects it holds. If it refuses, nothing opens.
    if (!Modes.LibererDocument())
        return false;
    TDlg10 dlg(*m_sym, this);
    // Deplace counts as a change even after a cancel, so the symbol is then marked as modified and
    // repainted.
    if (Executer(dlg) == QDialog::Accepted || dlg.Deplace) {
        FichierSale();
        Rafraichir();
    }
    return true;
}

bool TChild::Btn_Porte()
{
    // This count can be zero for a symbol that has pins, since the message speaks of pins other
    // than supply ones. Both limits are checked before the tool is disturbed: 20 pins are
    // accepted, 21 refused.
    const int32_t n = m_sym->NombreBroche();
    if (n == 0) {
        MessageAvertissement("Il n'y a pas de broche non alimentation.\n\nOpération impossible.");
        return false;
    }
    if (n > 20) {
        MessageAvertissement("Une porte ne peut avoir plus de 20 broches.");
        return false;
    }
    if (!Modes.LibererDocument())
        return false;
    TDlg14 dlg(*m_sym, this);
    if (Executer(dlg) == QDialog::Accepted) {
        FichierSale();
        Rafraichir();
    }
    return true;
}

void TChild::Btn_Hestrun()
{
    if (!Modes.LibererDocument())
        return;
    TDlg13 dlg(*m_sym, this);
    // Accepting marks the file as modified without a repaint.
    if (Executer(dlg) == QDialog::Accepted)
        FichierSale();
}

void TChild::Btn_RefCroisee()
{
    if (!Modes.LibererDocument())
        return;
    TDlg15 dlg(*m_sym, this);
    // Must be set before the dialog runs, so that any dialog it opens in turn goes through this
    // window's Executer.
    dlg.ExecuterDialogue = [this](QDialog& d) { return Executer(d); };
    const bool ok = Executer(dlg) == QDialog::Accepted;
    // The contacts change the symbol at once, whatever the dialog's end.
    if (ok || dlg.ContactsModifies)
        FichierSale();
    // Changed contacts alone mark the file as modified, while the repaint waits for an accepted
    // dialog.
    if (ok)
        Rafraichir();
}

void TChild::MenuListeObjet()
{
    TDlg12 dlg(this);
    // The symbol and the path must be in place before AfficherListe fills the list. The dialog's
    // result is ignored, and the file is not marked as modified here.
    dlg.S = m_sym.get();
    dlg.FileName = Chemin();
    dlg.AfficherListe();
    Executer(dlg);
}
