// Reading and writing the footprint of a window: the ordered questions before
// a save, the clean-up of zero-length segments, save and save-as.
#include <exception>
#include <filesystem>

#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"

using namespace platform;

bool TChild::LireFichier()
{
    return LireDocument(m_com0);
}

bool TChild::SauverFichier()
{
    // The clean-up below may free a segment that a tool holds.
    if (!Modes.LibererDocument())
        return false;
    TComposant& c = *m_com0;
    std::vector<std::string> questions;
    if (c.LPa.Count() == 0)
        questions.push_back("Ce composant ne contient aucune pastille. \n\nPoursuivre  ?");
    int32_t double_ = 0;
    if (c.PastilleDouble(double_))
        questions.push_back("Ce composant comporte 2 pastilles de même numéro.\n( " + std::to_string(double_) + " )" +
                            "\n\nPoursuivre  ?");
    std::string numero;
    if (!c.PastilleDimValide(numero))
        questions.push_back("Ce composant comporte au moins une pastille ( " + numero + " )" + "\n" +
                            "dont le diamètre du trou de perçage est égal ou supérieur aux dimensions X ou Y." +
                            "\n\nPoursuivre  ?");
    if (c.Origine == TPoint{762, 762})
        questions.push_back("L'origine du composant n'est pas positionnée.\n\nPoursuivre  ?");
    if (c.Divers.Designator == "Abr.")
        questions.push_back("L'abréviation du composant n'est pas définie.\n\nPoursuivre  ?");
    if (!QuestionsAvantSauvegarde(questions))
        return false;

    return EcrireDocumentNettoye(c, [&c](const std::string& chemin) { c.Divers.NomFichier = ExtractFileName(chemin); });
}

bool TChild::MenuFichierSauver()
{
    if (SansTitre())
        return MenuFichierSauverSous();
    if (m_importNonSauve) {
        // The imported footprint's path was made, not chosen: an existing file
        // there is only replaced when the user says so.
        std::error_code ec;
        if (std::filesystem::exists(Chemin(), ec)
            && !QuestionOuiNon("Le fichier " + Chemin() + " existe déjà.\n\nVoulez vous le remplacer ?"))
            return MenuFichierSauverSous();
    }
    const bool ok = SauverFichier();
    if (ok)
        m_importNonSauve = false;
    return ok;
}

bool TChild::MenuFichierSauverSous()
{
    // A path the user chose: an imported footprint no longer stands on the
    // path that was made for it.
    return SauverSousDans(OptionDossier.PV_RepEmp1, "Fichier Riroreraz ( *.cps ) (*.cps)", "cps",
                          [this] { m_importNonSauve = false; });
}
