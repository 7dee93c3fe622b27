// Saving the lines of a Gerber generation and reporting it in the journal.
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "layout/output/Gerber.h"
#include "layout/output/Magasin.h"

namespace {

// Each file goes through a temporary file and a rename, so a file that
// cannot be written leaves the previous one as it was.
bool Enregistrer(std::string_view Octets, const std::string& Chemin)
{
    const std::string erreur = SauverFichierUsinage(Octets, Chemin);
    if (erreur.empty()) return true;
    MessageSink().Avertissement(erreur);
    return false;
}

void Avertissement(const std::string& Forme)
{
    Journal().LigneVide();
    Journal().Texte("Avertissement: ", CouleurJournalRouge, fsBold);
    Journal().Texte(std::string("Les pastilles ") + "\"" + Forme + "\"" + " peuvent poser");
    Journal().Texte("des problèmes avec certains logiciels.");
    Journal().Afficher();
}

} // namespace

std::string NomFichierGerber(const std::string& Dossier, const std::string& NomTypon, int N)
{
    const std::string ext = N >= 1 && N <= 6 ? ".ge" + std::to_string(N) : ".app";
    return Dossier + EffacerPathExtension(NomTypon) + ext;
}

bool EnregistrerRS274X(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param)
{
    const auto& creer = Param.Option.gX_Creer;
    bool unFichier = false;
    for (bool c : creer) unFichier |= c;
    bool ok = true;
    if (unFichier) {
        if (R.Arrondi) Avertissement(" rectangle arrondie ");
        if (R.Excentre) Avertissement(" rectangle excentrée ");
        bool enregistre = false;
        for (int f = 0; f < 6 && ok; ++f) {
            if (!creer[f]) continue;
            const std::string chemin = Base + ".ge" + std::to_string(f + 1);
            ok = Enregistrer(R.Fichiers[f].Octets(), chemin);
            if (ok) Journal().Texte("Création du fichier:  " + chemin);
            enregistre |= ok;
        }
        if (enregistre) {
            Journal().Afficher();
            Journal().AfficherFin();
        }
        if (enregistre && !R.PoliceChargee) {
            Journal().LigneVide();
            Journal().Texte("Erreur: Les textes sont ignorés, car le fichier de vectorisation " + Param.Option.vector +
                                " est introuvable",
                            CouleurJournalRouge, fsBold);
        }
    }
    Journal().StopTime();
    return ok;
}

bool EnregistrerRS274D(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param)
{
    bool ok = true;
    for (int f = 0; f < 4 && ok; ++f)
        if (Param.D.Creer[f]) ok = Enregistrer(R.Fichiers[f].Octets(), Base + ".ge" + std::to_string(f + 1));
    if (ok && Param.D.Creer[4]) ok = Enregistrer(R.ListeAperture.Octets(), Base + ".app");
    Journal().StopTime();
    return ok;
}
