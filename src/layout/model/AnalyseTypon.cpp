#include "layout/model/AnalyseTypon.h"

#include <algorithm>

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
    return i < 0 ? -1 : L[static_cast<size_t>(i)].Reseau;
}

std::string TCompareE::TexteInfo() const
{
    std::string n = IntToStr(Reseau);
    if (Reseau >= 0 && n.size() < 3) n.insert(0, 3 - n.size(), '0');
    return "Réseau " + n + " " + "-->" + " " + IntToStr(Broche) + " de " + Nom;
}

// ---- Snapshot

void CreerSnapshot(TTypon& Typon, platform::TStringList& Lignes)
{
    Lignes.Add(EcrireSection("#Symbole"));
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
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
    LireSectionChamps(f, Chemin, "#Symbole", [&] { r.Composants.emplace_back(ChampTexte(0), ChampTexte(2), ChampTexte(1)); });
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
    auto ligne = [](const TCompareC& c) { return c.Nom + " " + "(" + c.Riroreraz + ")"; };
    Groupe(Lignes, ">->- Composants en plus -<-<");
    for (const TCompareC& c : c2)
        if (!c.Existe(c1)) Lignes.Add(ligne(c));
    Groupe(Lignes, ">->- Composants en moins -<-<");
    for (const TCompareC& c : c1)
        if (!c.Existe(c2)) Lignes.Add(ligne(c));
    Groupe(Lignes, ">->- Composants dont la valeur à changée -<-<");
    for (const TCompareC& c : c2)
        if (const int i = c.IndexDans(c1); i >= 0 && c1[static_cast<size_t>(i)].Valeur != c.Valeur)
            Lignes.Add(c.Nom + ": " + c1[static_cast<size_t>(i)].Valeur + " " + "-->" + " " + c.Valeur);
    Groupe(Lignes, ">->- Composants dont l'riroreraz à changée -<-<");
    for (const TCompareC& c : c2)
        if (const int i = c.IndexDans(c1); i >= 0
            && platform::MinusculesTexte(c1[static_cast<size_t>(i)].Riroreraz) != platform::MinusculesTexte(c.Riroreraz))
            Lignes.Add(c.Nom + ": " + c1[static_cast<size_t>(i)].Riroreraz + " " + "-->" + " " + c.Riroreraz);

    Groupe(Lignes, ">->- Comparaison des réseaux -<-<");
    std::vector<TCompareE>& e1 = f1.Broches;
    std::vector<TCompareE>& e2 = f2.Broches;
    std::vector<std::string> n;
    while (!e2.empty()) {
        const TCompareE q = e2.front();
        const int32_t b = q.ReseauDans(e1);
        if (b == -1) {
            n.push_back(q.TexteInfo() + " " + "en plus");
            e2.erase(e2.begin());
            continue;
        }
        const int32_t c = q.Reseau;
        std::vector<TCompareE> s1, s2;
        for (const TCompareE& x : e1)
            if (x.Reseau == b) s1.push_back(x);
        for (const TCompareE& x : e2)
            if (x.Reseau == c) s2.push_back(x);
        for (const TCompareE& x : s2)
            if (!x.Existe(s1)) n.push_back(x.TexteInfo() + " " + "en plus");
        for (const TCompareE& x : s1)
            if (!x.Existe(s2)) n.push_back(x.TexteInfo() + " " + "non relié");
        std::erase_if(e2, [c](const TCompareE& x) { return x.Reseau == c; });
        std::erase_if(e1, [b](const TCompareE& x) { return x.Reseau == b; });
    }
    std::stable_sort(n.begin(), n.end(),
                     [](const std::string& a, const std::string& b) { return platform::ComparerSansCasse(a, b) < 0; });
    for (const std::string& l : n) Lignes.Add(l);

    Groupe(Lignes, ">->- Réseaux ayant disparus, ou non réalisés -<-<");
    for (const TCompareE& x : e1) Lignes.Add(x.TexteInfo() + " " + "en moins" + " -<-<");
}

bool EcrireComparaison(const std::string& Fichier1, const std::string& Fichier2, const std::string& Resultat)
{
    if (!FichierExiste(Fichier1) || !FichierExiste(Fichier2)) return false;
    platform::TStringList l;
    try {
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
    struct TCacher {
        IProgression& a;
        ~TCacher() { a.Hide(); }
    } cacher{attente};
    TListFigure figures;
    figures.Init(Typon.LSeg, Typon.LCom, nullptr, 2, true, true, false, &Typon.LPlanM);
    int32_t nbPaire = 0;
    const bool resultat = figures.VerifierIsolement(PastillesDRC, SegmentsDRC, nbPaire, ecart);

    j.LigneVide();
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
