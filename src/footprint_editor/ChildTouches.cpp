// The keys of a footprint window and the commands that act on the whole
// footprint: turning, mirroring, deleting every outline or every pad.
#include <QCursor>
#include <QKeyEvent>
#include <memory>

#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial12.h"
#include "footprint_editor/Option.h"
#include "foundation/NomsFichiers.h"
#include "layout/model/Composant.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"

using namespace platform;

// The step is in document units of 0.01 mm, so 254 is 2.54 mm. The handler returns nothing: the
// answer for the key stays in ToucheOK.
void TChild::FormKeyDown(int key)
{
    // The arrows move the footprint by 0.1 inch.
    ToucheOK = ToucheDeplacement(key, 254);
}

void TChild::FormKeyPress(char32_t touche)
{
    // Folding to upper case first lets each letter command below be tested once.
    touche = Majuscule(touche);
    const QPoint souris = SourisZone();
    // M is the point under the pointer with a step of 1 unit, so the zoom keys work about the
    // exact position and not about a snapped one.
    const TPoint M = Grille(souris.x(), souris.y(), 3);
    switch (touche) {
    case ' ': Rafraichir(); break;
    case '*': Btn_VueEntier(); break;
    case '+':
    case '-': ToucheZoomFenetre(touche == '+', Option.Souris.Zoom, M); break;
    case '4':
        // Keys 4 and 5 walk the grid rows between 0 and 12: at 12 key 4 does nothing, at 0 key 5
        // does nothing. ChangerGrille also updates the caption and redraws.
        if (MDIState.Index.Grille < 12)
            ChangerGrille(MDIState.Index.Grille + 1);
        break;
    case '5':
        if (MDIState.Index.Grille > 0 && MDIState.Index.Grille <= 12)
            ChangerGrille(MDIState.Index.Grille - 1);
        break;
    case '7':
        // Key 7 stops at snap row 13 and key 8 at row 1, so key 8 never selects row 0.
        if (MDIState.Index.Accro < 13)
            ChangerAccro(MDIState.Index.Accro + 1);
        break;
    case '8':
        if (MDIState.Index.Accro > 1 && MDIState.Index.Accro <= 13)
            ChangerAccro(MDIState.Index.Accro - 1);
        break;
    case 'A':
        // This origin belongs to the footprint. Key O sets the window's Origine instead, the
        // centre for turning and mirroring and the zero of the displayed position.
        m_com0->Origine = Grille(souris.x(), souris.y());
        ApresChangement();
        break;
    case 'C': MenuSupContour(); break;
    case 'E': ZoomerSurCentre(M); break;
    case 'F':
        // Outside mode 4 the key is ignored silently, without the buzzer of unknown keys.
        if (Modes.Mode == 4)
            FermerZone();
        break;
    case 'N':
        // The previous text of field 1 is overwritten without a question.
        m_com0->Champ(1).Text = EffacerPathExtension(m_com0->Divers.NomFichier);
        ApresChangement();
        break;
    case 'O':
        Origine = Grille(souris.x(), souris.y());
        ApresChangement();
        break;
    case 'P':
        m_com0->PlacerChampSousChamp1();
        ApresChangement();
        break;
    case 'R': AfficherCacherRegle(); break;
    case 'S': MenuSupPastille(); break;
    case 'T':
        // Unlike MenuRotation, this turn about Origine asks nothing.
        m_com0->Tourner(Origine, 45);
        ApresChangement();
        break;
    case 'V': MenuVerifierPasRoutage(); break;
    default: ::Buzzer("Touche non active"); break;
    }
}

void TChild::MenuRotation(int32_t angle, bool demander)
{
    if (demander
        && !QuestionOuiNon("L'riroreraz va effectuer une rotation de " + std::to_string(angle) + "°," + "\n" +
                           "dans le sens horaire, par rapport à l'origine du repère." + "\n" +
                           "  ( Rappel: touche O pour changer cette origine )" + "\n\n" + " Continuer ?"))
        return;
    m_com0->Tourner(Origine, angle);
    ApresChangement();
}

void TChild::MenuRotationAutre()
{
    // Declared outside the if so that a dialog created here lives until its angle has been read;
    // one supplied by Dlg12Programme is not deleted here.
    std::unique_ptr<TDlg12> propre;
    TDlg12* dlg = Dlg12Programme();
    if (!dlg) {
        propre = std::make_unique<TDlg12>(this);
        dlg = propre.get();
    }
    if (Executer(*dlg) == QDialog::Accepted)
        MenuRotation(dlg->Angle(), false);
}

void TChild::MenuTourner(bool horizontal)
{
    if (!QuestionOuiNon(std::string("L'riroreraz va effectuer un retournement\n") +
                        (horizontal ? "horizontal" : "vertical") + " " + "par rapport à l'origine." + "\n" +
                        "  ( Rappel: touche O pour changer l'origine )" + "\n\n" + " Continuer ?"))
        return;
    m_com0->Miroir(Origine, horizontal);
    ApresChangement();
}

void TChild::MenuSupContour()
{
    TComposant& c = *m_com0;
    // The count is taken when the question text is built: 4, 2 and 1 entries in the three lists
    // give 7.
    ViderApresQuestion(
        [&c] {
            const int n = c.LCo.Count() + c.LAr.Count() + c.LZo.Count();
            return "Supprimer TOUS les contours (" + std::to_string(n) + ")" + " " + " ?";
        },
        [&c] { c.SupprimerContour(); });
}

void TChild::MenuSupPastille()
{
    TComposant& c = *m_com0;
    ViderApresQuestion([&c] { return "Supprimer TOUTES les pastilles (" + std::to_string(c.LPa.Count()) + ")" + " " + " ?"; },
                       [this, &c] {
                           c.LPa.FreeObjetPointe();
                           NetPMax = 1;
                       });
}
