/*
 * Gathers the objects of the chosen sheets into run lists, thins those lists and walks them net by
 * net. A transfer calls PreparerReseauxTransfert first, to fill the lists and set up the search,
 * then ChercherReseauxTransfert with the same lists and search object, to collect the pins of each
 * net. The other functions give the sheets to gather and the net names found in the lists.
 */
#include "schematic/model/ListesReseau.h"

#include "foundation/Journal.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/VRE.h"
#include "schematic/model/connexion01.h"

void TListesReseau::Garder(const TSchema& Schema, const TSetFolio& Set)
{
    Schema.GarderNetSelonFeuille(Symboles, Fils, Jonctions, Labels, EntreBus, Commandes, Set);
}

void TListesReseau::RetirerSymboles(const std::function<bool(const TSymbole&)>& Retirer)
{
    // Works on a copy of the pointers, since Clear empties the list being rebuilt; the symbols
    // kept go back in their former order.
    const std::vector<TObject*> avant = Symboles.Elements();
    Symboles.Clear();
    for (TObject* o : avant)
        if (!Retirer(*static_cast<TSymbole*>(o))) Symboles.Add(o);
}

void TListesReseau::RetirerBus()
{
    const std::vector<TObject*> avant = Fils.Elements();
    Fils.Clear();
    for (TObject* o : avant)
        if (static_cast<TFilBus*>(o)->Tipe != bus) Fils.Add(o);
}

TSetFolio SetFolioReseau(const TSchema& Schema)
{
    if (Schema.ParamT.FUnique) {
        TSetFolio set;
        set.Inclure(Schema.ParamT.FActif);
        return set;
    }
    return Schema.ParamT.SetF;
}

platform::TEnsembleCle<std::string> NomsDeReseau(const TListesReseau& Listes)
{
    platform::TEnsembleCle<std::string> noms;
    for (int i = 0; i < Listes.Labels.Count(); ++i) noms.insert(Listes.Labels.Label(i)->Text);
    for (int i = 0; i < Listes.Symboles.Count(); ++i)
        if (Listes.Symboles.Symbole(i)->IsAlim()) noms.insert(Listes.Symboles.Symbole(i)->Champ[1].Text);
    for (int i = 0; i < Listes.EntreBus.Count(); ++i) noms.insert(Listes.EntreBus.Entree(i)->Text);
    return noms;
}

void PreparerReseauxTransfert(const TSchema& Schema, TListesReseau& run, TListRech& rech)
{
    run.Garder(Schema, SetFolioReseau(Schema));
    if (ParamVRE.Action == VRE_TRA)
        run.RetirerSymboles([](const TSymbole& s) { return s.Divers.Special == sSondeU || s.Divers.Special == sInitC; });
    rech.Init(run.Symboles, run.Fils, run.EntreBus, run.Labels, run.Jonctions);
    run.RetirerSymboles([](const TSymbole& s) { return s.Divers.Special == sSondeI; });
    run.Fils.VerifierValidite();
}

bool ChercherReseauxTransfert(IJournal& J, TListesReseau& run, TListRech& rech,
                              std::vector<std::vector<TBrocheReseau>>& Reseaux)
{
    J.SousTitre("1 - Recherche des liaisons");
    // Done before the count, so a schematic with buses but no other wire and no bus entry stops
    // here.
    run.RetirerBus();
    if (run.Fils.Count() == 0 && run.EntreBus.Count() == 0) {
        J.Texte("Aucune liaison dans ce schéma", CouleurJournalRouge, fsBold);
        return false;
    }
    while (TRech* germe = rech.PremierRestant()) {
        // The number is taken before the net is appended: an empty Reseaux gives 1, and one
        // already holding 3 nets goes on at 4, since nothing clears it.
        J.Texte(" Réseau n° " + platform::IntToStr(static_cast<int64_t>(Reseaux.size()) + 1));
        TListObjet broches, symboles;
        rech.BrocheUnReseau(germe, broches, &symboles);
        std::vector<TBrocheReseau>& reseau = Reseaux.emplace_back();
        for (int i = 0; i < broches.Count(); ++i) {
            // The two lists run in parallel: entry i of symboles is the owner of pin i.
            const TSymbole& s = *symboles.Objet<TSymbole>(i);
            const TBroche& b = *broches.Objet<TBroche>(i);
            reseau.push_back({&s, &b});
            J.Texte("Br. " + b.Num + " de " + s.Champ[1].Text);
        }
    }
    return true;
}
