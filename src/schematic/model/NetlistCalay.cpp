/*
 * Turns the nets of a schematic into the two Calay text files, and gives names to the nets that
 * have none. Both methods gather the objects of the chosen sheets in a TListesReseau and look for
 * nets through a TListRech prepared from it. CreerCallay only reads the document and builds both
 * texts in memory before saving them. PlacerLabel changes the document: it adds labels to ListLa,
 * with names and positions checked against what the document already holds.
 */
#include "schematic/model/NetlistCalay.h"

#include <unordered_set>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "platform/StringList.h"
#include "schematic/model/ListesReseau.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "schematic/model/connexion01.h"
#include "schematic/model/connexionIndexee.h"

using platform::IntToStr;

namespace {

// Readers of Calay files split fields at blanks, tabs and commas: a text
// holding one would shift every field after it.
std::string ChampCalay(const std::string& texte)
{
    // Characters are replaced one for one, so the text keeps its length: "10 k" becomes "10_k".
    std::string r = texte;
    for (char& c : r)
        if (c == ' ' || c == '\t' || c == ',') c = '_';
    return r;
}

void EnTeteCalay(platform::TStringList& f, const std::string& chemin)
{
    f.Add("- DRAVENEL");
    f.Add("- " + chemin);
    f.Add("- " + DateDeCreation());
}

} // namespace

bool TSchema::CreerCallay()
{
    const std::string base = OptionDossier.PV_RepNet + EffacerPathExtension(FileName);
    const std::string cheminNet = base + ".net";
    const std::string cheminCmp = base + ".cmp";
    platform::TStringList net, cmp;
    EnTeteCalay(net, cheminNet);
    EnTeteCalay(cmp, cheminCmp);
    IJournal& J = Journal();
    J.Afficher();
    J.Titre("Création de netlist Calay", ExtractFileName(FileName));
    J.SousTitre(ParamT.TexteInfo());

    TListesReseau run;
    TListRech rech;
    PreparerReseauxTransfert(*this, run, rech);

    std::vector<std::vector<TBrocheReseau>> reseaux;
    // Nothing has been saved yet at this point, so stopping here leaves an earlier pair of files
    // on disk as it was.
    if (!ChercherReseauxTransfert(J, run, rech, reseaux)) return false;
    for (size_t n = 0; n < reseaux.size(); ++n) {
        // Nets are numbered from 1 in the order of reseaux. A first net holding pin 3 of U1 and
        // pin 1 of R2 gives "/N1", a tab, then "U1(3) R2(1);".
        std::string ligne = "/N" + IntToStr(static_cast<int64_t>(n) + 1) + "\t";
        for (size_t i = 0; i < reseaux[n].size(); ++i) {
            const TBrocheReseau& br = reseaux[n][i];
            ligne += (i ? " " : "") + ChampCalay(br.Symbole->Champ[1].Text) + "(" + br.Broche->Num + ")";
        }
        net.Add(ligne + ";");
    }

    J.SousTitre("2 - Création du fichier CMP");
    J.SousTitre("2a - Traitement des CI avec portes");
    // This has to follow the net lines: they are already built from the full list, so a symbol
    // taken out here still has its pins in the net text.
    run.Symboles.SupprimerNomDuplique();
    J.SousTitre("2b - Nomenclature");
    for (int i = 0; i < run.Symboles.Count(); ++i) {
        const TSymbole& s = *run.Symboles.Symbole(i);
        // A supply symbol only names a net, its Champ[1] being the net name in PlacerLabel, so it
        // gets no component line.
        if (s.IsAlim()) continue;
        const std::string empreinte = ParamT.EmpCMS ? s.Champ[4].Text : s.Champ[3].Text;
        cmp.Add(ChampCalay(s.Champ[2].Text) + "\t" + ChampCalay(s.Champ[1].Text) + "\t" + ChampCalay(empreinte));
        J.Texte(s.Champ[1].Text + ", " + s.Champ[2].Text + ", " + empreinte);
    }

    cmp.SaveToFile(cheminCmp);
    net.SaveToFile(cheminNet);
    J.LigneVide();
    for (const std::string& t : {std::string("Processus terminé avec succès"), std::string("Création des fichiers:"), cheminCmp, cheminNet})
        J.Texte(t, CouleurJournalVert, fsBold);
    return true;
}

// ---------------------------------------------------------------- PlacerLabel

void TSchema::PlacerLabel(const TOptionNum& Options)
{
    TListesReseau run;
    run.Garder(*this, Options.SetFolio);
    run.Fils.VerifierValidite();
    // The buses go before the emptiness test, which therefore counts only what is left to name.
    run.RetirerBus();
    if (run.Fils.Count() == 0 && run.EntreBus.Count() == 0) {
        MessageSink().Avertissement("Aucune liaison dans ce schéma");
        return;
    }
    TListRech rech;
    rech.Init(run.Symboles, run.Fils, run.EntreBus, run.Labels, run.Jonctions);

    // A new name must not join the net to another one already bearing it.
    platform::TEnsembleCle<std::string> utilises;
    // The three scans cover the whole document and not just Options.SetFolio, so a name used on a
    // sheet that was not chosen is refused too.
    for (int i = 0; i < ListLa.Count(); ++i) utilises.insert(ListLa.Label(i)->Text);
    for (int i = 0; i < ListS.Count(); ++i)
        if (ListS.Symbole(i)->IsAlim()) utilises.insert(ListS.Symbole(i)->Champ[1].Text);
    for (int i = 0; i < ListE.Count(); ++i) utilises.insert(ListE.Entree(i)->Text);
    int64_t numero = Options.NbInitial;
    // The insertion both tests and reserves the name, and the counter moves on at each try. With
    // NbInitial at 1 and "N1" and "N2" taken, the first call returns "N3" and the next one starts
    // at 4.
    auto nouveauNom = [&]() {
        for (;;) {
            const std::string n = (Options.LabelN ? "N" : "") + IntToStr(numero++);
            if (utilises.insert(n).second) return n;
        }
    };

    // The labels already there, indexed once; the new ones go to a hash set,
    // since adding to the index would sort it again at the next look-up.
    TIndexPoints labels;
    for (int i = 0; i < ListLa.Count(); ++i) labels.Ajouter(ListLa.Label(i)->Folio, ListLa.Label(i)->GetPosition(), i);
    struct THachagePoint {
        size_t operator()(const TPointFolio& p) const { return static_cast<size_t>(HacherCle(p)); }
    };
    std::unordered_set<TPointFolio, THachagePoint> nouveaux;
    // The empty lists leave only wires and junctions in fils, which serves here just to recognise
    // crossings.
    const TListSym aucunSymbole;
    const TListEntB aucuneEntree;
    const TListLab aucunLabel;
    const TConnexionIndexee fils(ListF, ListJ, aucunSymbole, aucuneEntree, aucunLabel);
    auto ajouterLabel = [&](TPoint P, int32_t folio, const std::string& nom) {
        // Wires of one net often share an end: the second one finds the point in nouveaux and adds
        // nothing. A point where CroisementFilAuPoint answers true gets no label either.
        if (labels.Present(folio, P) || nouveaux.contains({folio, P}) || fils.CroisementFilAuPoint(P, folio)) return;
        auto* l = new TLabele(P, nom, la_sim, Options.Police.Haut);
        l->Police = Options.Police;
        l->Folio = folio;
        ListLa.Add(l);
        nouveaux.insert({folio, P});
    };

    const double limite = Options.FilCourt.Longueur;
    // Each turn takes a wire still to be visited, gathers its whole net and releases it. The
    // release stands outside the test below because nets that already have a name need it too.
    while (TRech* germe = rech.PremierRestant()) {
        TListObjet reseau;
        rech.ChercherReseau(germe, reseau);
        if (TListRech::LabelDuReseau(reseau).empty()) {
            const std::string nom = nouveauNom();
            // With Longueur at 500, a net with wires of 300 and 800 gets labels at the ends of the
            // 800 one only. A net with wires of 300 and 400 has no long wire and gets a single
            // label.
            const bool longsSeuls = Options.FilCourt.Ignorer && TListRech::NbFilSupLongueur(reseau, limite) > 0;
            bool place = false;
            for (int i = 0; i < reseau.Count(); ++i) {
                const TRech& r = *reseau.Objet<TRech>(i);
                if (r.FilCree) continue;
                const TFilBus& f = *r.Fil;
                // In this mode the short-wire settings play no part, and a wire neither horizontal
                // nor vertical gets no label.
                if (Options.MilieuFil) {
                    if ((f.IsHorizontal() && Options.FilH) || (f.IsVertical() && Options.FilV))
                        ajouterLabel(f.PointMilieu(), f.Folio, nom);
                } else if (!Options.FilCourt.Ignorer || (longsSeuls && f.Longueur() > limite)) {
                    ajouterLabel(f.A1, f.Folio, nom);
                    ajouterLabel(f.A2, f.Folio, nom);
                } else if (!longsSeuls && !place) {
                    // Only short wires: one label at the first end of the first one.
                    ajouterLabel(f.A1, f.Folio, nom);
                    place = true;
                }
            }
        }
        rech.LibererReseau(reseau);
    }
}
