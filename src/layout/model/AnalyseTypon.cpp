/*
 * Turns a layout into snapshot lines, compares two files of such lines, and checks the gaps
 * between copper. ComparerFichiers loads both files into memory, compares components by name, then
 * pairs nets through the pins they share, marking pins as used so that none is paired twice. The
 * two functions that write a file turn a platform exception raised while saving into a warning and
 * a false result. VerifierDRC uses none of these files: it fills the caller's two lists, reports
 * to the journal and reads ArretCalcul to learn whether the check was stopped.
 */
#include "layout/model/AnalyseTypon.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Progression.h"
#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "layout/model/Figure.h"
#include "layout/model/LectureNetlist.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
#include "platform/MemoireLibre.h"
#include "primitives/Champs.h"

using platform::IntToStr;

// ---- Compared items

int TCompareC::IndexDans(const std::vector<TCompareC>& L) const
{
    for (size_t i = 0; i < L.size(); ++i)
        if (L[i].Nom == Nom) return static_cast<int>(i);
    return -1;
}

int TCompareE::IndexDans(const std::vector<TCompareE>& L) const
{
    for (size_t i = 0; i < L.size(); ++i)
        if (L[i].Nom == Nom && L[i].Broche == Broche) return static_cast<int>(i);
    return -1;
}

int32_t TCompareE::ReseauDans(const std::vector<TCompareE>& L) const
{
    const int i = IndexDans(L);
    // The index is tested before the cast, since -1 as a size_t would be far out of range.
    return i < 0 ? -1 : L[static_cast<size_t>(i)].Reseau;
}

std::string TCompareE::TexteInfo() const
{
    std::string n = IntToStr(Reseau);
    // Padding to three digits lets nets up to 999 sort by number when the report lines are sorted
    // as text: 7 gives "007", which comes before "010". A negative number is left as it is.
    if (Reseau >= 0 && n.size() < 3) n.insert(0, 3 - n.size(), '0');
    return "Réseau " + n + " " + "-->" + " " + IntToStr(Broche) + " de " + Nom;
}

// ---- Snapshot

void CreerSnapshot(TTypon& Typon, platform::TStringList& Lignes)
{
    Lignes.Add(EcrireSection("#Symbole"));
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
        // The field order matters: Lire takes the name from field 0, the value from field 1 and
        // the footprint from field 2. Each text goes through NettoyerChamp before the separators
        // are added.
        Lignes.Add(NettoyerChamp(c->Champ(1).Text) + "·" + NettoyerChamp(c->Champ(2).Text) + "·"
                   + NettoyerChamp(EffacerPathExtension(c->Champ(4).Text)) + "·");
    }
    Lignes.Add(EcrireSection(SectionFin));
    Lignes.Add(EcrireSection("#NombreSymbole"));
    Lignes.Add(IntToStr(Typon.LCom.Count()) + "·");
    Lignes.Add(EcrireSection(SectionFin));
    CalculerEquipotentiel(Typon, Lignes, 1);
    Lignes.Add(EcrireSection(SectionFin));
}

bool EcrireSnapshot(TTypon& Typon, const std::string& Chemin)
{
    platform::TStringList l;
    CreerSnapshot(Typon, l);
    // Only the saving is guarded; an exception from CreerSnapshot above goes on to the caller.
    try {
        l.SaveToFile(Chemin);
    } catch (const platform::Exception& e) {
        MessageSink().Avertissement("Le fichier de comparaison n'a pas pu être écrit.\n" + e.Message());
        return false;
    }
    return true;
}

// ---- Comparison

namespace {

struct TFichierCompare {
    std::vector<TCompareC> Composants;
    std::vector<TCompareE> Broches;
};

TFichierCompare Lire(const std::string& Chemin)
{
    TStringListFile f;
    f.LoadFromFile(Chemin);
    TFichierCompare r;
    // The fields are passed as 0, 2, 1 because the constructor wants the footprint before the
    // value, while the line holds them the other way round.
    LireSectionChamps(f, Chemin, "#Symbole", [&] { r.Composants.emplace_back(ChampTexte(0), ChampTexte(2), ChampTexte(1)); });
    // A line holds net, component name, pin number; the constructor takes the name last, hence 0,
    // 2, 1.
    LireSectionChamps(f, Chemin, "#Reseaux", [&] { r.Broches.emplace_back(ChampEntier(0), ChampEntier(2), ChampTexte(1)); });
    return r;
}

void Groupe(platform::TStringList& L, const std::string& Titre)
{
    L.Add("");
    L.Add(Titre);
}

} // namespace

void ComparerFichiers(const std::string& Fichier1, const std::string& Fichier2, const std::string& Resultat,
                      platform::TStringList& Lignes)
{
    // Both files are read before the first line is added, so a file that fails to load or convert
    // leaves Lignes as it was.
    TFichierCompare f1 = Lire(Fichier1);
    TFichierCompare f2 = Lire(Fichier2);
    Lignes.Add("PLAVIREX");
    Lignes.Add(Resultat);
    Lignes.Add("Comparaison des 2 fichiers: ");
    Lignes.Add("1: " + Fichier1);
    Lignes.Add("2: " + Fichier2);
    Lignes.Add(DateDeCreation());

    const auto& c1 = f1.Composants;
    const auto& c2 = f2.Composants;
    // The first component of each name in each file: a look through the
    // other file per component would take hours on a large board.
    using TPremiers = std::unordered_map<std::string_view, size_t, platform::HachageCle, std::equal_to<>>;
    // The keys are views into the names held by f1 and f2, so those vectors must neither change
    // nor go away while the maps are in use. With a duplicate name, try_emplace keeps the earlier
    // position.
    auto premiers = [](const std::vector<TCompareC>& l) {
        TPremiers p;
        p.reserve(l.size());
        for (size_t i = 0; i < l.size(); ++i) p.try_emplace(l[i].Nom, i);
        return p;
    };
    const TPremiers p1 = premiers(c1), p2 = premiers(c2);
    // Gives the position rather than a yes or no, because the value and footprint groups need the
    // matching item of the first file; null means the name is absent.
    auto dans = [](const TPremiers& p, const std::string& nom) -> const size_t* {
        const auto it = p.find(nom);
        return it == p.end() ? nullptr : &it->second;
    };
    auto ligne = [](const TCompareC& c) { return c.Nom + " " + "(" + c.Riroreraz + ")"; };
    Groupe(Lignes, ">->- Composants en plus -<-<");
    for (const TCompareC& c : c2)
        if (!dans(p1, c.Nom)) Lignes.Add(ligne(c));
    Groupe(Lignes, ">->- Composants en moins -<-<");
    for (const TCompareC& c : c1)
        if (!dans(p2, c.Nom)) Lignes.Add(ligne(c));
    // Only names present in both files are considered here; the others have already been listed as
    // added or removed. Values must match exactly.
    Groupe(Lignes, ">->- Composants dont la valeur à changée -<-<");
    for (const TCompareC& c : c2)
        if (const size_t* i = dans(p1, c.Nom); i && c1[*i].Valeur != c.Valeur)
            Lignes.Add(c.Nom + ": " + c1[*i].Valeur + " " + "-->" + " " + c.Valeur);
    // Footprints are compared in lower case but printed as written, so "DIP8" against "dip8" is no
    // change.
    Groupe(Lignes, ">->- Composants dont l'riroreraz à changée -<-<");
    for (const TCompareC& c : c2)
        if (const size_t* i = dans(p1, c.Nom);
            i && platform::MinusculesTexte(c1[*i].Riroreraz) != platform::MinusculesTexte(c.Riroreraz))
            Lignes.Add(c.Nom + ": " + c1[*i].Riroreraz + " " + "-->" + " " + c.Riroreraz);

    Groupe(Lignes, ">->- Comparaison des réseaux -<-<");
    // The pins of the second file are taken in order; each is matched with
    // the first remaining pin of the first file of the same name and number,
    // and the two nets are compared then dropped from both files. The pins
    // are indexed by name and number and by net, and dropped by a mark: each
    // is looked at a few times, not once per net.
    const std::vector<TCompareE>& e1 = f1.Broches;
    const std::vector<TCompareE>& e2 = f2.Broches;
    // The name is a view into the pins of f1 or f2, which outlive every key made below.
    struct TCleBroche {
        std::string_view Nom;
        int32_t Broche;
        bool operator==(const TCleBroche&) const = default;
    };
    // Covers the same two fields as the equality above; equal keys must give equal hashes or
    // lookups would miss them.
    struct THachageBroche {
        size_t operator()(const TCleBroche& c) const
        {
            return std::hash<std::string_view>{}(c.Nom) * 31 + std::hash<int32_t>{}(c.Broche);
        }
    };
    // Tracks which pins of one file are still to be compared. Vivant runs parallel to the pin
    // list, and a mark goes from 1 to 0 but never back, a rule premierRestant depends on.
    struct TIndexBroches {
        const std::vector<TCompareE>& L;
        std::vector<char> Vivant;
        std::unordered_map<int32_t, std::vector<size_t>> ParReseau;
        explicit TIndexBroches(const std::vector<TCompareE>& l) : L(l), Vivant(l.size(), 1)
        {
            // Positions are added in rising order, so Retirer returns the pins of a net in file
            // order.
            for (size_t i = 0; i < l.size(); ++i) ParReseau[l[i].Reseau].push_back(i);
        }
        // The remaining pins of a net, in order, then none of them remains.
        std::vector<size_t> Retirer(int32_t Reseau)
        {
            std::vector<size_t> r;
            const auto it = ParReseau.find(Reseau);
            if (it == ParReseau.end()) return r;
            for (size_t i : it->second)
                if (Vivant[i]) {
                    r.push_back(i);
                    Vivant[i] = 0;
                }
            return r;
        }
    };
    TIndexBroches i1(e1), i2(e2);
    // By name and number, the positions in the first file in order, with the
    // first one that may remain.
    std::unordered_map<TCleBroche, std::pair<std::vector<size_t>, size_t>, THachageBroche> parBroche;
    // A new entry starts with an empty list and a zero cursor, and the cursor is moved later by
    // premierRestant.
    for (size_t i = 0; i < e1.size(); ++i) parBroche[{e1[i].Nom, e1[i].Broche}].first.push_back(i);
    // The cursor k is a reference into the map, so the pins skipped here stay skipped in later
    // calls. As a dropped pin never comes back, it need not move backwards, and repeated lookups
    // of one key do not rescan its list.
    auto premierRestant = [&](const TCompareE& q) -> int64_t {
        const auto it = parBroche.find({q.Nom, q.Broche});
        if (it == parBroche.end()) return -1;
        auto& [positions, k] = it->second;
        while (k < positions.size() && !i1.Vivant[positions[k]]) ++k;
        return k < positions.size() ? int64_t(positions[k]) : -1;
    };
    std::vector<std::string> n;
    for (size_t front = 0; front < e2.size(); ++front) {
        if (!i2.Vivant[front]) continue;
        const TCompareE& q = e2[front];
        const int64_t trouve = premierRestant(q);
        const int32_t b = trouve < 0 ? -1 : e1[size_t(trouve)].Reseau;
        if (b == -1) {
            // Only this pin is dropped. The other pins of its net stay, and a later one may still
            // find the matching net in the first file.
            n.push_back(q.TexteInfo() + " " + "en plus");
            i2.Vivant[front] = 0;
            continue;
        }
        const int32_t c = q.Reseau;
        // Net numbers need not agree between the files; the shared pin alone pairs them. Say net 5
        // of the first file holds U1-1, U2-3 and R1-2, and net 7 of the second holds U1-1, U2-3
        // and C1-1. U1-1 pairs 5 with 7, then C1-1 is reported "en plus" under 007 and R1-2 "non
        // relié" under 005.
        const std::vector<size_t> s2 = i2.Retirer(c), s1 = i1.Retirer(b);
        std::unordered_set<TCleBroche, THachageBroche> dans1, dans2;
        for (size_t i : s1) dans1.insert({e1[i].Nom, e1[i].Broche});
        for (size_t i : s2) dans2.insert({e2[i].Nom, e2[i].Broche});
        for (size_t i : s2)
            if (!dans1.count({e2[i].Nom, e2[i].Broche})) n.push_back(e2[i].TexteInfo() + " " + "en plus");
        // A net of the first file is used up by its first pairing. If the second file splits it in
        // two, the pins of the second half are listed here as "non relié", and again as "en plus"
        // when their turn comes.
        for (size_t i : s1)
            if (!dans2.count({e1[i].Nom, e1[i].Broche})) n.push_back(e1[i].TexteInfo() + " " + "non relié");
    }
    // The lines were gathered in pairing order; sorting by text groups them by net number, and the
    // stable sort keeps the found order between lines that compare equal.
    std::stable_sort(n.begin(), n.end(),
                     [](const std::string& a, const std::string& b) { return platform::ComparerSansCasse(a, b) < 0; });
    for (const std::string& l : n) Lignes.Add(l);

    // Retirer takes nets whole, so what is left belongs to nets of the first file that were paired
    // with none of the second. They are listed pin by pin in file order.
    Groupe(Lignes, ">->- Réseaux ayant disparus, ou non réalisés -<-<");
    for (size_t i = 0; i < e1.size(); ++i)
        if (i1.Vivant[i]) Lignes.Add(e1[i].TexteInfo() + " " + "en moins" + " -<-<");
}

bool EcrireComparaison(const std::string& Fichier1, const std::string& Fichier2, const std::string& Resultat)
{
    if (!FichierExiste(Fichier1) || !FichierExiste(Fichier2)) return false;
    platform::TStringList l;
    try {
        // The report is built in memory first, so a failure while reading or converting leaves
        // Resultat untouched.
        ComparerFichiers(Fichier1, Fichier2, Resultat, l);
        // A report for people, opened in the text editor, as the journal and
        // the analysis report are.
        l.SaveToFile(Resultat, platform::EncodageFichier::Utf8);
    } catch (const platform::Exception& e) {
        MessageSink().Avertissement(e.Message());
        return false;
    }
    return true;
}

// ---- Clearance check

bool VerifierDRC(TTypon& Typon, double EcartMm, TListObjet& PastillesDRC, TListObjet& SegmentsDRC)
{
    PastillesDRC.Clear();
    SegmentsDRC.Clear();
    // The gap is passed on in hundredths of a millimetre: 0.25 mm gives 25.
    const double ecart = EcartMm * 100;
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("PLAVIREX", "Analyse DRC");
    j.LigneVide();
    j.Titre("Fichier analysé: ", Typon.NomFichier);
    j.SousTitre("Ecart minimum: " + platform::FormatFloatFixe(EcartMm, 2) + " " + "mm");

    // A large board takes a while: the wait window and its clock show that
    // the check goes on, and Esc stops it.
    IProgression& attente = Progression();
    attente.ShowWithText("Analyse DRC", true);
    // Hides the wait window on each way out of the function, including the early return and an
    // exception.
    struct TCacher {
        IProgression& a;
        ~TCacher() { a.Hide(); }
    } cacher{attente};
    int32_t nbPaire = 0;
    bool resultat = false;
    {
        // The inner block destroys the figures before RendreMemoireLibre is called, so their
        // memory is already released by then.
        TListFigure figures;
        // The check alone: compact figures, not a TFigure each.
        figures.SansObjets = true;
        figures.Init(Typon.LSeg, Typon.LCom, nullptr, 2, true, true, false, &Typon.LPlanM);
        resultat = figures.VerifierIsolement(PastillesDRC, SegmentsDRC, nbPaire, ecart);
    }
    platform::RendreMemoireLibre();

    j.LigneVide();
    // Tested before resultat, because a stopped check may have found only some of the pairs. The
    // false returned here is not a verdict: the caller gets the same value as when no violation is
    // found.
    if (ArretCalcul) {
        // Stopped: nothing half found is highlighted.
        PastillesDRC.Clear();
        SegmentsDRC.Clear();
        j.Texte("Arrêt par Touche ESC ", CouleurJournalRouge, fsBold);
        j.StopTime();
        j.AfficherFin();
        j.Afficher();
        return false;
    }
    if (resultat) {
        // This counts pairs, while the next message counts the objects in the two lists, so the
        // figures need not agree.
        j.Texte("Il y a " + IntToStr(nbPaire) + " " + "erreur(s) DRC", CouleurJournalRouge, fsBold);
        j.LigneVide();
        j.Texte(IntToStr(PastillesDRC.Count()) + " " + "Pastille" + "(s)" + "," + " " + IntToStr(SegmentsDRC.Count())
                    + " " + "Segment" + "(s)" + " " + "concerné" + "(s)",
                CouleurJournalRouge);
        j.LigneVide();
        j.Texte("Les pastilles et les segments concernées sont mis en surbrillance.", CouleurJournalRouge);
    } else {
        j.Texte("Aucune erreur DRC", CouleurJournalVert, fsBold);
    }
    j.StopTime();
    j.AfficherFin();
    j.Afficher();
    return resultat;
}
