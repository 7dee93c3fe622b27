// The transfer file that hands a schematic to the layout program: its nets
// with the pins they reach, its components with their footprints and
// positions, and the transfer parameters.
#include "foundation/Journal.h"
#include "foundation/SectionTexte.h"
#include "foundation/Version.h"
#include "platform/Conversions.h"
#include "platform/StringList.h"
#include "schematic/model/EcritureLigne.h"
#include "schematic/model/ListesReseau.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "schematic/model/connexion01.h"

using platform::IntToStr;

// The lines are gathered in f and saved in one go at the end, so when the net search fails the
// method returns false before Chemin is written.
bool TSchema::CreerTRA(const std::string& Chemin)
{
    IJournal& J = Journal();
    J.Afficher();
    J.Titre("Transfert vers PLAVIREX", Chemin);
    J.SousTitre(ParamT.TexteInfo());
    VerifierParamTransfert();

    TListesReseau run;
    TListRech rech;
    PreparerReseauxTransfert(*this, run, rech);

    std::vector<std::vector<TBrocheReseau>> reseaux;
    if (!ChercherReseauxTransfert(J, run, rech, reseaux)) return false;
    platform::TStringList f;
    f.Add(Chemin);
    f.Add(EcrireSection(SectionVersion));
    f.Add(TexteVersionFichier(VersionProgramme));
    f.Add(Auteur() + std::string(SeparateurChamp) + "Varnosti" + std::string(SeparateurChamp));
    f.Add(EcrireSection("#Reseaux"));
    const int32_t nombreReseaux = static_cast<int32_t>(reseaux.size());
    // Nets are numbered from 1 and the number is repeated on each pin line: a first net of three
    // pins gives three lines that start with 1. A net without pins would give no line but still
    // count in the total below.
    for (int32_t n = 0; n < nombreReseaux; ++n)
        for (const TBrocheReseau& br : reseaux[size_t(n)])
            f.Add(EcrireEntier(n + 1) + br.Symbole->TextBrocheTransfertPV(*br.Broche));
    f.Add(EcrireSection("#NombreReseaux"));
    f.Add(EcrireEntier(nombreReseaux));

    J.SousTitre("2 - Nomenclature des symboles");
    f.Add(EcrireSection("#Symbole"));
    J.SousTitre("2a - Traitement des CI avec portes");
    // Done after the net lines, which reach their symbols through br.Symbole. From here on
    // run.Symboles serves only the component list.
    run.Symboles.SupprimerNomDuplique();
    J.SousTitre("2b - Nomenclature");
    int32_t composants = 0;
    for (int i = 0; i < run.Symboles.Count(); ++i) {
        const TSymbole& s = *run.Symboles.Symbole(i);
        // Supply symbols get no component line, so the total is counted by hand and can be lower
        // than run.Symboles.Count().
        if (s.IsAlim()) continue;
        f.Add(s.TextTransfertPV());
        ++composants;
        J.Texte(s.Champ[1].Text + ", " + s.Champ[2].Text + ", " + (ParamT.EmpCMS ? s.Champ[4].Text : s.Champ[3].Text));
    }
    f.Add(EcrireSection("#NombreSymbole"));
    f.Add(EcrireEntier(composants));
    f.Add(EcrireSection("#Parametre"));
    f.Add(EcrireBooleen(ParamT.FUnique) + EcrireBooleen(ParamT.EmpCMS));
    f.Add(EcrireSection(SectionFin));

    // An exception raised while saving leaves the method here, before the success lines reach the
    // journal.
    f.SaveToFile(Chemin);
    J.LigneVide();
    J.Texte("Processus terminé avec succès", CouleurJournalVert, fsBold);
    J.Texte("Création du fichier:", CouleurJournalVert, fsBold);
    J.Texte(Chemin, CouleurJournalVert, fsBold);
    return true;
}
