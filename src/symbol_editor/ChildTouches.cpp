// The keys of a symbol window and the commands that act on the whole symbol:
// turning it, deleting every outline, pin or small drawing, placing the pin
// names and numbers again, and repeating the last placed pin.
#include <QCursor>
#include <QKeyEvent>

#include "editing/BorneDocument.h"
#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "platform/BoiteMessage.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Declare.h"
#include "symbol_editor/Option.h"
#include "schematic/model/CaracteresTextes.h"

using namespace platform;

// Keys arrive in two stages: this handler takes the arrows and function keys and reports through
// ToucheOK whether it used the key, while FormKeyPress takes the characters. Commands that alter
// the symbol change the model first and then call ApresChangement, and the mass deletions go
// through ViderApresQuestion with the question and the action as callbacks. Repeating a pin relies
// on the last two pins recorded by BrochePlacee, which the placing tool calls for each new pin.
void TChild::FormKeyDown(int key)
{
    ToucheOK = true;
    // The arrows move the symbol by 1 mm.
    if (ToucheDeplacement(key, 100))
        return;
    TSymbole& s = *m_sym;
    switch (key) {
    case Qt::Key_F1: s.Divers.AfficherNomBroche = !s.Divers.AfficherNomBroche; break;
    case Qt::Key_F2: s.Divers.AfficherNumeroBroche = !s.Divers.AfficherNumeroBroche; break;
    case Qt::Key_F3: s.Divers.AfficherAlim = !s.Divers.AfficherAlim; break;
    case Qt::Key_F5:
        // F5 and F6 press a command of the frame and return before ApresChangement. Without a
        // frame they do nothing, but the key still counts as used.
        if (m_cadre)
            m_cadre->CliquerCommande(700);
        return;
    case Qt::Key_F6:
        if (m_cadre)
            m_cadre->CliquerCommande(701);
        return;
    // Withdraws the flag set on entry, so an unknown key is reported as not used.
    default: ToucheOK = false; return;
    }
    ApresChangement();
}

void TChild::FormKeyPress(char32_t touche)
{
    // Letters are compared in upper case, so b and B give the same command.
    touche = Majuscule(touche);
    const QPoint souris = SourisZone();
    // M has the finest pitch and serves as the zoom centre; Ms uses the default kind of Grille and
    // serves the O, S and T commands, which move an origin or the table.
    const TPoint M = Grille(souris.x(), souris.y(), 3);
    const TPoint Ms = Grille(souris.x(), souris.y());
    TSymbole& s = *m_sym;
    switch (touche) {
    case ' ': Rafraichir(); break;
    case '*':
        // With a frame the command goes through its button, otherwise the fit is called directly.
        if (m_cadre)
            m_cadre->CliquerCommande(304);
        else
            Btn_VueEntier();
        break;
    case '+':
    case '-': ToucheZoomFenetre(touche == '+', Option.Souris.Zoom, M); break;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '6':
    case '8':
        // The digit is the pin length in millimetres: '4' gives 4 * 100 = 400, in 1/100 mm. The
        // digits 5, 7 and 9 have no case and end in the buzzer.
        s.ChangerBrocheLongueur(static_cast<int32_t>(touche - '0') * 100);
        ApresChangement();
        break;
    case 'B':
        s.ReplacerNomBroche();
        ApresChangement();
        break;
    case 'C': MenuSupContour(); break;
    case 'D':
        s.ModifierColor(Option.Couleur[coContour]);
        ApresChangement();
        break;
    case 'E': ZoomerSurCentre(M); break;
    case 'F': FermerZone(); break;
    case 'N':
        s.ReplacerNumBroche();
        ApresChangement();
        break;
    case 'O':
        Origine = Ms;
        ApresChangement();
        break;
    case 'P':
        s.PlacerChampSousChamp1(false);
        ApresChangement();
        break;
    case 'Q':
        s.PlacerChampSousChamp1(true);
        ApresChangement();
        break;
    case 'R': RepeterBroche(); break;
    case 'S':
        s.Origine = Ms;
        ApresChangement();
        break;
    case 'T':
        s.RefCroise.Tableau.Pos = Ms;
        ApresChangement();
        break;
    default: ::Buzzer("Touche non active"); break;
    }
}

void TChild::BrochePlacee(const TBroche& b)
{
    // The older pin must be saved before the newer one overwrites it, or both would be the same
    // and no step could be found between them. A zero counter makes the next repeat work out its
    // step again.
    AvantDerniereBroche.Assign(DerniereBroche);
    DerniereBroche.Assign(b);
    Repetition.Ctr = 0;
}

void TChild::RepeterBroche()
{
    // The step is worked out only on the first repeat after a placement; later presses go on with
    // the stored one. Repeter fails when the two pins give no usable step.
    if (Repetition.Ctr == 0 && !TBroche::Repeter(AvantDerniereBroche, DerniereBroche, Repetition)) {
        ::Buzzer("Placement automatique impossible");
        return;
    }
    // Works on a copy of the repeat state, stored back only once the pin is admitted, so a refused
    // press leaves the sequence where it was.
    TBroche::TRepetition suite = Repetition;
    TBroche repetee = TBroche::Repetition(DerniereBroche, suite);
    if (!AjoutAdmis(m_sym->DepassementBorne(1, CaracteresTextes(repetee))))
        return;
    Repetition = suite;
    // The list needs an object that outlives this call, hence the duplicate. The repeated pin is
    // not passed to BrochePlacee: the sequence stays based on the same two pins.
    auto* b = static_cast<TBroche*>(repetee.Dupliquer());
    m_sym->LBr.Add(b);
    // Only the new pin is drawn, over the existing picture, instead of painting the whole symbol
    // again.
    DessinerSur(*SB->GetCanvas(), [&] { DessinerBroche(*b, mdNormal); });
    SB->viewport()->update();
    FichierSale();
}

void TChild::MenuRotation()
{
    if (!QuestionOuiNon("Le symbole va effectuer une rotation de 90°,\ndans le sens horaire, par rapport à "
                        "l'origine du repère.\n  ( Rappel: Touche O [ou R] pour changer l'origine )\n\n Continuer ?"))
        return;
    // The turn is about the window's reference, not the symbol's own origin. The fields are lined
    // up under field 1 again afterwards.
    m_sym->Tourner(Origine, 90);
    m_sym->PlacerChampSousChamp1(false);
    ApresChangement();
}

void TChild::MenuSupContour()
{
    ViderApresQuestion([] { return "Supprimer TOUS les contours ?"; },
                       [this] {
                           // Outlines are kept in two lists, segments and arcs, and both are
                           // emptied. Filled zones are in a third list and stay.
                           m_sym->LCo.FreeObjetPointe();
                           m_sym->LAr.FreeObjetPointe();
                       });
}

void TChild::MenuSupBroches()
{
    ViderApresQuestion([] { return "Supprimer TOUTES les broches ?"; },
                       [this] {
                           m_sym->LBr.FreeObjetPointe();
                           // With no pins left, numbering starts over at 1.
                           NumBroche = 1;
                       });
}

void TChild::MenuSupMiniDes()
{
    ViderApresQuestion([] { return "Supprimer TOUS les mini dessins ?"; }, [this] { m_sym->LMd.FreeObjetPointe(); });
}

void TChild::MenuReplacerNomBroche()
{
    m_sym->ReplacerNomBroche();
    ApresChangement();
}

void TChild::MenuReplacerNumBroche()
{
    m_sym->ReplacerNumBroche();
    ApresChangement();
}
