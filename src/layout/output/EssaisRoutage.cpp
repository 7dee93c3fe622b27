#include "layout/output/EssaisRoutage.h"

#include <exception>
#include <new>

#include "foundation/EchecCommande.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/model/Faces.h"
#include "layout/model/Guide.h"
#include "layout/model/RemplacerElements.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"

namespace {

std::string DeuxChiffres(int32_t n) { return (n >= 0 && n < 10 ? "0" : "") + platform::IntToStr(n); }

std::string SansExtension(const std::string& chemin)
{
    return ExtractFilePath(chemin) + EffacerPathExtension(chemin);
}

const std::string Tirets = "----------------------------------------------------";

} // namespace

std::string FichierOriginal(const std::string& CheminDocument)
{
    return SansExtension(CheminDocument) + " ORIGINAL.PV5";
}

std::string FichierEssai(const std::string& CheminDocument, int32_t n)
{
    return SansExtension(CheminDocument) + " " + "[Essai" + " " + DeuxChiffres(n) + "]" + ".pv5";
}

TBilanEssais LancerEssais(TTypon& Typon, const TParamRoutage& Param, const TOptionsEssais& Options,
                          TSiteEssais& Site)
{
    TBilanEssais bilan;
    TTypon& t = Typon;
    const std::string chemin = t.NomFichier;
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("PLAVIREX", "Essais multiples de routage");
    j.Afficher();
    IProgression& attente = Progression();
    attente.DemarrerChrono();
    const int32_t aFaire = Options.Limite ? std::max(Options.Nombre, 0) : 500;
    if (Options.Limite) {
        attente.ShowWithBar("Essais multiples de routage", true);
        attente.SetMax(aFaire);
    } else {
        attente.ShowWithText("Essais multiples de routage", true);
    }

    j.Texte(Tirets);
    j.Texte(chemin, CouleurJournalVert, fsBold);
    j.Texte("Nombre de connexion(s): " + platform::IntToStr(t.LGui.Count()));
    j.Texte(Tirets);
    j.LigneVide();

    // Each file is written under its own name; the document gets its path
    // back even when the save fails half-way.
    auto sauverSous = [&](std::string nom, std::string& raison) {
        struct TRemettre {
            std::string& nom;
            std::string& document;
            ~TRemettre() { nom.swap(document); }
        } remettre{nom, t.NomFichier};
        nom.swap(t.NomFichier);
        return Site.Sauver && Site.Sauver(raison);
    };
    std::string raison;
    const bool original = sauverSous(FichierOriginal(chemin), raison);
    if (!original) {
        // Without the copy of the document as it was, no trial replaces its tracks.
        bilan.Fin = TBilanEssais::Sauvegarde;
        attente.Hide();
        return bilan;
    }
    if (Site.RetirerRoutage) Site.RetirerRoutage();
    j.Texte("Copie de sauvegarde du fichier");
    j.Texte(FichierOriginal(chemin), CouleurJournalVert);
    j.LigneVide();
    j.Texte("Résultats des essais: ", CouleurJournalNoir, fsBold);
    j.Texte("   (non routées / à router --> % reussite)");
    j.LigneVide();

    // The copy is taken from guides put back on their pads and without
    // duplicates: the runs and the saves free those, and the copy must never
    // hold a freed guide.
    t.ActualiserGuide(sfCuCo);
    t.LGui.SupprimerDouble();
    const std::vector<TObject*> copie(t.LGui.Elements());
    ArretCalcul = false;
    bilan.MeilleurFichier = chemin;
    bool routeOk = true, sauveOk = true;
    std::exception_ptr manque;
    double taux = 0;
    int32_t n = 0;
    while (n < aFaire && (Options.Limite || taux < 100) && !ArretCalcul && routeOk && sauveOk) {
        ++n;
        attente.TraiterMessages();
        RemplacerElements(t.LGui, copie);
        for (int i = 0; i < t.LGui.Count(); ++i)
            if (TGuide* g = t.LGui.GetGuide(i)) g->StateR = 0;
        if (n >= 2) t.LGui.Melanger(Site.Graine ? Site.Graine(n) : GraineHorloge() + uint32_t(n));
        // The previous trial's tracks are in its file.
        const std::vector<TObject*> anciennes(t.LSeg.Elements());
        t.LSeg.Clear();
        for (TObject* s : anciennes) t.LSeg.LibererObjet(s);

        TResultatRoutage r;
        try {
            routeOk = LancerRoutage(t, Param, r, false);
        } catch (const std::bad_alloc&) {
            // The grid of a large board may not fit: the trial failed, and
            // the series ends as on a refused run.
            routeOk = false;
            manque = std::current_exception();
        }
        const std::string fichier = FichierEssai(chemin, n);
        std::string ligne = "Essai n° " + DeuxChiffres(n) + ": ";
        if (!routeOk) {
            // Its figures are those of a run cut short: nothing to compare.
            taux = 0;
            j.Texte(ligne + "Erreur lors du routage", CouleurJournalRouge);
            j.AfficherFin();
            if (Options.Limite) attente.Inc();
            break;
        }
        sauveOk = sauverSous(fichier, raison);
        if (!sauveOk) {
            // A trial that is not in its file is no result to offer: it ends
            // the series as a failed run does, saying why.
            taux = 0;
            j.Texte(ligne + (raison.empty() ? "Impossible d'écrire le fichier " + fichier : raison),
                    CouleurJournalRouge);
            j.AfficherFin();
            if (Options.Limite) attente.Inc();
            break;
        }
        taux = TauxReussite(r.NonRoutees, r.ARouter);
        if (taux > bilan.MeilleurTaux) {
            bilan.MeilleurTaux = taux;
            bilan.Meilleur = n;
            bilan.MeilleurFichier = fichier;
        }
        // The figures the heading above them names: not routed / to route.
        ligne += platform::IntToStr(r.NonRoutees) + "/" + platform::IntToStr(r.ARouter) + "-->"
                 + platform::IntToStr(platform::Round(taux)) + "%";
        if (r.NbPasses == 2) {
            ligne += " (";
            for (int k = 0; k < 2; ++k) {
                const TComptesPasse& p = r.Passes[k];
                ligne += std::string(k ? ", " : "") + TexteFace(p.Face) + " "
                         + platform::IntToStr(p.ARouter - p.Routees) + "/" + platform::IntToStr(p.ARouter);
            }
            ligne += ")";
        }
        j.Texte(ligne);
        j.AfficherFin();
        if (Options.Limite) attente.Inc();
        else attente.SetText("Essai n° " + DeuxChiffres(n));
        if (Site.ApresEssai) Site.ApresEssai(fichier);
    }
    bilan.Realises = n;

    j.LigneVide();
    j.Texte("Fin des essais.", CouleurJournalRouge, fsBold);
    if (n >= aFaire && routeOk && sauveOk) {
        j.Texte("Nombre d'essais demandés terminés");
        bilan.Fin = TBilanEssais::Termines;
    }
    if (!Options.Limite && taux >= 100) {
        j.Texte("Taux de reussite = 100%");
        bilan.Fin = TBilanEssais::Reussite;
    }
    if (ArretCalcul) {
        j.Texte("Arrêt par Touche ESC ");
        bilan.Fin = TBilanEssais::Echap;
    }
    if (!routeOk) {
        j.Texte("Erreur lors du routage", CouleurJournalRouge, fsBold);
        bilan.Fin = TBilanEssais::Erreur;
    }
    if (!sauveOk) {
        j.Texte("Erreur lors de l'enregistrement de l'essai", CouleurJournalRouge, fsBold);
        bilan.Fin = TBilanEssais::Sauvegarde;
    }
    j.LigneVide();
    j.Texte("Nb d'essais réalisés: " + platform::IntToStr(n));
    const std::string maximum = platform::IntToStr(platform::Round(bilan.MeilleurTaux)) + "%";
    j.Texte("Taux de reussite maximum: "
                + (bilan.Meilleur > 0 ? "Essai n° " + platform::IntToStr(bilan.Meilleur) + ", " + maximum : maximum),
            CouleurJournalVert, fsBold);
    j.AfficherFin();
    j.StopTime();
    attente.Hide();
    if (manque) SignalerEchec(manque);
    return bilan;
}
