/*
 * Turns a board into text: hole sizes, copper nets, a full analysis file, and journal checks of
 * picture files and of the routing grid. Analyser gathers its sections in one string list, takes
 * holes and nets from the same functions other callers can use on their own, and saves the list
 * once at the end. Listing the nets builds copper figures that may change the board's segment
 * list, so a TSegment pointer taken earlier must not be kept across that call. The two journal
 * checks write through whatever Journal() gives at that moment, and a counter of live
 * TJournalSerie objects decides whether the picture check clears that journal or adds to it.
 */
#include "layout/model/RapportTypon.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/model/Declarations.h"
#include "layout/model/Figure.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/CustomLogo.h"

using platform::FormatFloatFixe;
using platform::IntToStr;

// ---- Holes

TDiamQ::TDiamQ(const TDimPastille& D, int32_t nombre) : L(D.L), H(D.H), Forme(D.Forme), Nombre(nombre) {}

std::string TDiamQ::Texte() const
{
    // Sizes are held in 1/100 mm, so an L of 80 is shown as 0.8 mm.
    auto mm = [](int32_t v) { return RealToStr(1, v / 100.0); };
    if (FormeUneTaille(Forme)) return mm(L) + " " + "mm";
    return mm(L) + " x " + mm(H) + " " + "mm";
}

// A linear search, enough for the few distinct sizes of a board. Index is written only on a match,
// so callers must test the result before using it.
bool TListDiamQ::Chercher(const TDimPastille& D, int& Index) const
{
    for (int i = 0; i < Count(); ++i) {
        const TDiamQ* d = Diam(i);
        if (MemeForme({d->L, d->H, d->Forme}, D)) {
            Index = i;
            return true;
        }
    }
    return false;
}

// Dest receives the same pointers, not copies. The entries must therefore be freed through one of
// the two lists only.
void TListDiamQ::Filtrer(uint8_t Forme, TListObjet& Dest) const
{
    Dest.Clear();
    for (int i = 0; i < Count(); ++i)
        if (Diam(i)->Forme == Forme) Dest.Add(Diam(i));
}

void TListDiamQ::Trier(bool Croissant)
{
    // Negating the result reverses the order and still gives 0 for equal H, so ties are treated
    // alike in both directions. L takes no part in the comparison.
    Sort([Croissant](TObject* a, TObject* b) {
        const int32_t ha = static_cast<TDiamQ*>(a)->H, hb = static_cast<TDiamQ*>(b)->H;
        const int c = ha < hb ? -1 : ha > hb ? 1 : 0;
        return Croissant ? c : -c;
    });
}

void ListerTrou(const TTypon& Typon, platform::TStringList& Liste)
{
    // This list owns the entries; it grows by one the first time a hole size is met, and later
    // pads of that size raise the entry's Nombre. Three pads with the same hole thus give one
    // entry counting 3.
    TListDiamQ trous;
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
        for (int j = 0; j < c->LPa.Count(); ++j) {
            const TDimPastille& d = c->LPa.GetPastille(j)->DimTP;
            int k = 0;
            if (trous.Chercher(d, k))
                ++trous.Diam(k)->Nombre;
            else
                trous.Add(new TDiamQ(d, 1));
        }
    }
    for (uint8_t forme = fRonde; forme <= fOcto; ++forme) {
        TListDiamQ genre;
        trous.Filtrer(forme, genre);
        // A shape without holes gets neither blank line nor heading.
        if (genre.Count() == 0) continue;
        Liste.Add("");
        Liste.Add("Forme: " + TexteForme(forme));
        genre.Trier(true);
        for (int i = 0; i < genre.Count(); ++i)
            Liste.Add(IntToStr(genre.Diam(i)->Nombre) + " " + "trou(s) de " + genre.Diam(i)->Texte());
    }
    // The per-shape lists above only borrowed these entries, so they are freed once, here, after
    // the last use.
    trous.FreeObjetPointe();
}

// ---- Copper nets

void CalculerEquipotentiel(TTypon& Typon, platform::TStringList& Liste, int32_t Mode)
{
    if (Typon.LSeg.Count() == 0) return;
    if (Mode == 1) Liste.Add(EcrireSection("#Reseaux"));
    // The work list keeps the segments in the order the document held them
    // before the figures tidied them (the tidy turns each track round), so
    // that each net starts from the same segment, and its pads come in the
    // same order, in every report of the same layout. The segments the tidy
    // freed leave it: only those still in the list are looked up.
    std::unordered_map<const TObject*, size_t> rang;
    // The ranks must be taken before Init, while the list still has its former order. The sort
    // below looks them up with at(), which throws for a segment absent here, so it relies on Init
    // adding none.
    for (size_t i = 0; i < Typon.LSeg.Elements().size(); ++i) rang.emplace(Typon.LSeg.Elements()[i], i);
    TListFigure figures;
    figures.Init(Typon.LSeg, Typon.LCom, nullptr, 2, false, false, false, &Typon.LPlanM);
    // A copy, so that sorting it leaves the document's own list in the order Init gave it.
    std::vector<TObject*> travail = Typon.LSeg.Elements();
    std::stable_sort(travail.begin(), travail.end(),
                     [&rang](const TObject* a, const TObject* b) { return rang.at(a) < rang.at(b); });
    std::unordered_set<const TObject*> faits;
    // Segments before this index are all done. It only moves forward, so the search for the next
    // net's start goes through the list once in total, not once per net.
    size_t premier = 0;
    int32_t k = 0;
    // A stop request takes effect between two nets: the nets already listed stay in Liste, and the
    // remaining ones are left out.
    while (!ArretCalcul) {
        while (premier < travail.size() && faits.count(travail[premier])) ++premier;
        if (premier >= travail.size()) break;
        auto* s = static_cast<TSegment*>(travail[premier]);
        // The start is marked here without relying on the search to return it, so each pass uses
        // up at least one segment and the loop ends.
        faits.insert(s);
        TListObjet segments, pastilles, composants;
        int32_t nbStrap = 0;
        // The pads and their components come back as parallel lists: entry i of composants is the
        // component of entry i of pastilles, which the loop below relies on.
        figures.ChercherReseau(s, nullptr, nbStrap, nullptr, &composants, &pastilles, segments, nullptr);
        for (TObject* o : segments.Elements()) faits.insert(o);
        ++k;
        if (Mode == 0) {
            std::string l = "- Equipotentiel " + IntToStr(k) + " (Segment: " + IntToStr(segments.Count()) + ", "
                            + "Pastille" + ": " + IntToStr(pastilles.Count());
            if (nbStrap > 0) l += ", " + std::string("Strap") + ": " + IntToStr(nbStrap);
            Liste.Add(l + ")" + ": ");
        }
        // In mode 1 a net without pads writes no line but has still taken its number, so the
        // numbers in the section can have gaps. Pad 2 of R1 in net 3 gives "3·R1·2·" if
        // NettoyerChamp leaves the name as it is.
        for (int i = 0; i < pastilles.Count(); ++i) {
            const auto* p = pastilles.Objet<TPastille>(i);
            const auto* c = composants.Objet<TComposant>(i);
            const std::string nom = c ? c->Champ(1).Text : std::string();
            if (Mode == 0)
                Liste.Add("  " + IntToStr(p->Numero) + " de " + nom);
            else if (Mode == 1)
                Liste.Add(IntToStr(k) + "·" + NettoyerChamp(nom) + "·" + IntToStr(p->Numero) + "·");
        }
        if (Mode == 0) Liste.Add("");
    }
}

// ---- The analysis report

namespace {

// An empty group is left out together with its title, so a missing heading in the report means
// nothing was found.
void Groupe(platform::TStringList& Rapport, const std::string& Titre, const platform::TStringList& Lignes)
{
    if (Lignes.Count() == 0) return;
    Rapport.Add("");
    Rapport.Add(Titre);
    Rapport.AddStrings(Lignes);
}

} // namespace

bool Analyser(TTypon& Typon, const std::string& NomRapport)
{
    platform::TStringList r;
    r.Add("PLAVIREX");
    r.Add("Analyse du typon");
    r.Add(NomRapport);
    r.Add(DateDeCreation());
    r.Add("");
    r.Add(">->- Généralité -<-<");
    r.Add("Titre: " + Typon.Div->Feuille->Titre.Text);
    r.Add("Nombre de connexion: " + IntToStr(Typon.LGui.Count()));
    r.Add("Nombre de connexion non routées: " + IntToStr(Typon.LGui.NbGuideNonRoute()));
    r.Add("Nombre de piste: " + IntToStr(NombrePiste(Typon.LSeg, true)));
    r.Add("Nombre de zones: " + IntToStr(Typon.LPlanM.Count()));

    platform::TStringList liste, chevauche, memeNom, assimilees;
    // Found for all components at once: one search per component over the
    // whole list would take hours on a large board.
    const std::vector<TComposant*> chevauchements = Typon.LCom.ChevauchementsDeTous();
    // Counted once for the whole board. The lookup below is not checked, so it needs an entry for
    // the name of every component, an empty name included.
    const auto nombresParNom = Typon.LCom.NombresParNom();
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
        const std::string& nom = c->Champ(1).Text;
        liste.Add(nom + ", " + c->Champ(2).Text + ", " + c->Divers.NomType);
        if (const TComposant* d = chevauchements[static_cast<size_t>(i)])
            chevauche.Add(nom + " " + "chevauche" + " " + d->Champ(1).Text);
        // Every bearer of a shared name is listed: two components named R1 give two lines, told
        // apart by their second field.
        if (nombresParNom.find(nom)->second > 1) memeNom.Add(nom + " " + c->Champ(2).Text);
        for (int j = 0; j < c->LPa.Count(); ++j) {
            const TPastille* p = c->LPa.GetPastille(j);
            auto arrondie = [](uint8_t f) { return f == fRA || f == fEli; };
            // One line per pad, even when both its faces have such a shape.
            if (arrondie(p->DimCu.Forme) || arrondie(p->DimCo.Forme))
                assimilees.Add(IntToStr(p->Numero) + " de " + nom);
        }
    }
    Groupe(r, ">->- Liste des composants -<-<", liste);
    Groupe(r, ">->- Composants se chevauchant -<-<", chevauche);
    Groupe(r, ">->- Composants de même nom -<-<", memeNom);
    Groupe(r, ">->- Pastilles assimilées à une forme rectangulaire -<-<", assimilees);

    r.Add("");
    r.Add(">->- Diamètre des trous de perçage -<-<");
    ListerTrou(Typon, r);

    platform::TStringList nets;
    // This may tidy the segment list, so the track count written further up describes the list as
    // it stood before.
    CalculerEquipotentiel(Typon, nets, 0);
    Groupe(r, ">->- Liste des équipotentiels -<-<", nets);

    platform::TStringList textes;
    for (int i = 0; i < Typon.LTexte.Count(); ++i)
        if (const auto* t = Typon.LTexte.Objet<TTexteT>(i)) textes.Add(t->TexteInfo());
    Groupe(r, ">->- Liste des textes -<-<", textes);

    r.Add("");
    r.Add(">->- Taille -<-<");
    r.Add("Nombre de bordure: " + IntToStr(Typon.LBor.Count()));
    TTaille b;
    Typon.CalculerRectBordure(b);
    // Coordinates are in 1/100 mm, so 1000 units make 1 cm: a span of 16000 is 16 cm. Converting
    // before subtracting keeps the difference from overflowing an integer.
    const double w = (static_cast<double>(b.Xmax) - b.Xmin) / 1000.0;
    const double h = (static_cast<double>(b.Ymax) - b.Ymin) / 1000.0;
    // A flat or empty extent, as without a usable border, gets the message instead of a zero size.
    if (w > 0 && h > 0)
        r.Add("Dim. maxi.: " + FormatFloatFixe(w, 2) + " " + "cm" + " x " + FormatFloatFixe(h, 2) + " " + "cm");
    else
        r.Add("Dimensions non calculables");

    // Index 4 is just after the four heading lines, before the blank one. The duration is inserted
    // last so that it covers the work above; another heading line would shift this index.
    r.Insert(4, Progression().DureeDuCalcul());
    try {
        // Read by a person in an editor: UTF-8 keeps the accents.
        r.SaveToFile(NomRapport, platform::EncodageFichier::Utf8);
    } catch (const platform::Exception& e) {
        MessageSink().Avertissement("Le rapport d'analyse n'a pas pu être écrit.\n" + e.Message());
        return false;
    }
    return true;
}

// ---- Checks in the journal

namespace {
// A count, not a flag, so that nested series work: the inner one ending leaves the outer one in
// force.
int SeriesJournal = 0;
}

TJournalSerie::TJournalSerie() { ++SeriesJournal; }
TJournalSerie::~TJournalSerie() { --SeriesJournal; }
bool TJournalSerie::EnCours() { return SeriesJournal > 0; }

int32_t VerifierFichierImage(TTypon& Typon)
{
    // Under a series the check's lines are gathered first: a board whose
    // pictures are all there leaves the series' journal as it was.
    const bool serie = TJournalSerie::EnCours();
    // Declared outside the block because its lines are read after the detour has ended.
    TJournalEnregistreur recueil;
    int32_t n = 0, nonValides = 0;
    {
        // While it lives, Journal() leads to the collector, so the clearing below empties the
        // collector and not the series' journal. Leaving the block restores the former journal,
        // which is why Journal() is asked for again afterwards.
        std::optional<TJournalTemporaire> detour;
        if (serie) detour.emplace(recueil);
        IJournal& j = Journal();
        j.EffacerTout();
        j.Titre("Vérification de la présence des fichiers images", Typon.NomFichier);
        n = Typon.LLogo.VerifierFichierImage(Typon.NomFichier, nonValides);
        // The background picture is the board's own too, named as a logo is.
        if (const TBmpFond& fond = *Typon.Div->BmpFond; !fond.NomFichier.empty()) {
            // The background falls in one count at most: missing adds to n, while a file found but
            // refused adds to nonValides.
            if (!fond.NameOK(Typon.NomFichier)) {
                SignalerImageAbsente(fond.NomFichier);
                ++n;
            } else if (fond.Refusee) {
                if (fond.TropGrande)
                    SignalerImageTropGrande(fond.NomFichier);
                else
                    SignalerImageNonValide(fond.NomFichier);
                ++nonValides;
            }
        }
        if (n == 0 && nonValides == 0) j.Texte("Tous les fichiers images sont présents", CouleurJournalVert, fsBold);
    }
    IJournal& j = Journal();
    // With nothing wrong, the journal is not brought up. Under a series the success line is
    // dropped with the collector; otherwise it stays in the journal.
    if (n == 0 && nonValides == 0) return 0;
    if (serie) {
        j.LigneVide();
        for (const auto& l : recueil.Lignes) j.Texte(l.Texte, l.Couleur, l.Style);
    }
    j.Afficher();
    // Refused pictures alone show the journal without a warning box, and the function then returns
    // 0.
    if (n > 0)
        MessageSink().Avertissement("Nombre de fichiers image introuvables: " + IntToStr(n) + "\n"
                                    + "Consulter le Journal pour plus de détails.");
    return n;
}

// Pas is in 1/100 mm and is divided by 100 for the title: 127 reads as 1.27 mm. The journal is
// cleared first and shown at the end even when every component is on the grid.
int32_t VerifierPasRoutage(const TTypon& Typon, double Pas)
{
    IJournal& j = Journal();
    j.EffacerTout();
    Progression().TraiterMessages();
    j.SetEnTete("PLAVIREX", "Routage automatique");
    j.LigneVide();
    j.Titre("Vérification du pas de routage: " + FormatFloatFixe(Pas / 100.0, 3) + "mm",
            "(Les composants suivants posent problème)");
    int32_t n = 0;
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
        if (c->AuPasR(Pas)) continue;
        ++n;
        j.Texte("Composant " + c->TexteInfo(), CouleurJournalBleu, fsBold);
        platform::TStringList lignes;
        // Asked only for components that failed the test above, to give the detail lines under
        // their name.
        c->VerifAupasR(lignes, Pas);
        for (const std::string& l : lignes.Lignes()) j.Texte(l);
    }
    j.LigneVide();
    if (n > 0)
        j.Texte("-->Composants posant problème:  " + IntToStr(n), CouleurJournalRouge, fsBold);
    else
        j.Texte("-->Tous les composants sont au pas", CouleurJournalVert, fsBold);
    j.AfficherFin();
    j.Afficher();
    return n;
}
