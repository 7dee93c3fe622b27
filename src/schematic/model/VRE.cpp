/*
 * Runs the electrical rules over the objects gathered for the chosen sheets. LancerVRE wraps
 * VerifierRegles in a wait window and rolls the new findings back when the user stops it.
 * VerifierRegles settles the switches in ParamVRE, prepares the net search, whose wire index also
 * serves the geometric queries, then goes through symbols, pins, wires, nets, buses, junctions,
 * labels and bus entries. Findings pass through TVerification, which keeps one per sheet and
 * point, numbers it and writes it to the journal. The order of the checks therefore decides which
 * message survives at a shared point.
 */
#include "schematic/model/VRE.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
#include "schematic/model/IndexConnexion.h"
#include "schematic/model/ListesReseau.h"
#include "schematic/model/Schema.h"
#include "schematic/model/connexion01.h"
#include "schematic/model/connexionIndexee.h"

using platform::IntToStr;

TParamVRE ParamVRE;

// ---------------------------------------------------------------- TVRE

TVRE::TVRE(int32_t folio, std::string_view message, uint8_t tipe, TPoint pos) : Tipe(tipe), Pos(pos), Folio(folio)
{
    AffecterMsg(message);
}

void TVRE::AffecterMsg(std::string_view message)
{
    const size_t barre = message.find('|');
    // With no bar, barre is npos and substr takes the whole message. Only the first bar cuts:
    // "a|b|c" gives "a" and "b|c".
    Text1.assign(message.substr(0, barre));
    if (barre == std::string_view::npos)
        Text2.clear();
    else
        Text2.assign(message.substr(barre + 1));
}

std::string TVRE::Msg() const
{
    return Text2.empty() ? Text1 : Text1 + " " + Text2;
}

// Reads back the lines that TVerification::Ajouter writes. "12: F3: Erreur fatale n°:4 : ..." has
// 12 before its first ": ", a position counted from 1, so Index becomes 11. Index is left as it
// was when the result is false.
bool AnalyserStringVRE(const std::string& Ligne, int32_t& Index)
{
    if (Ligne.find("Avertissement n°") == std::string::npos && Ligne.find("Erreur fatale n°") == std::string::npos)
        return false;
    const size_t fin = Ligne.find(": ");
    int32_t k;
    if (fin == std::string::npos || !platform::TryStrToInt(Ligne.substr(0, fin), k)) return false;
    Index = k - 1;
    return true;
}

// ---------------------------------------------------------------- the run

namespace {

// Gate indices of the model run from 0 to 20.
constexpr int PorteMax = 20;

// Collects the findings of one run. It works directly on the caller's list and counters through
// references, so these must outlive it and are up to date after each finding.
class TVerification {
public:
    TVerification(TListObjet& alertes, int32_t& nbAvertissement, int32_t& nbErreur)
        : m_alertes(alertes), m_nbAver(nbAvertissement), m_nbErreur(nbErreur)
    {
        // Findings already in the list, such as those of other sheets, enter the table first, so a
        // new finding at one of their points meets them. When two of them share a point, the first
        // one keeps the case. The counters are not raised for them.
        for (int i = 0; i < m_alertes.Count(); ++i)
            if (TCase& c = Case(Cle(i)); c.Index < 0)
                Ranger(c, i);
    }

    int32_t NbErreur() const { return m_nbErreur; }

    // One finding per point of a sheet: an error found where a warning stands
    // takes the warning's place.
    void Ajouter(int32_t folio, TPoint pos, uint8_t tipe, std::string_view message)
    {
        TCase& c = Case({folio, pos});
        if (c.Index >= 0) {
            TVRE& v = Alerte(c.Index);
            // An error replaces a warning, but a warning never replaces an error, and between two
            // findings of equal severity the first stays. The finding keeps its place in the list,
            // so the journal line already written for it still leads to it.
            if (v.Tipe == aver && tipe == stop) {
                --m_nbAver;
                ++m_nbErreur;
                v.Tipe = stop;
                v.AffecterMsg(message);
                v.Num = m_nbErreur;
            }
            return;
        }
        auto* v = new TVRE(folio, message, tipe, pos);
        v->Num = tipe == stop ? ++m_nbErreur : ++m_nbAver;
        m_alertes.Add(v);
        // c is a reference into the table and is still good here, since adding to the list does
        // not touch the table. Ranger may replace the table, so c must not be used after it.
        Ranger(c, m_alertes.Count() - 1);
        // The line built in one text kept from finding to finding: a check
        // may write millions.
        std::string& l = m_ligne;
        l.clear();
        // The position comes first and counts from 1, in the form AnalyserStringVRE expects.
        Nombre(l, m_alertes.Count());
        l += ": F";
        Nombre(l, folio);
        l += tipe == stop ? ": Erreur fatale n°:" : ": Avertissement n°:";
        Nombre(l, v->Num);
        l += " : ";
        l += v->Text1;
        if (!v->Text2.empty()) {
            l += ' ';
            l += v->Text2;
        }
        Journal().Texte(l, CouleurJournalRouge);
    }

private:
    static void Nombre(std::string& s, int64_t n)
    {
        // A 64-bit number takes at most 20 characters with its sign, so to_chars has room enough
        // and its error code needs no test.
        char t[24];
        s.append(t, std::to_chars(t, t + sizeof t, n).ptr);
    }

    // The list holds findings only, this check's and those of the sheets it
    // leaves alone.
    TVRE& Alerte(int32_t i) const { return *static_cast<TVRE*>(m_alertes.Items(i)); }
    TPointFolio Cle(int32_t i) const
    {
        const TVRE& v = Alerte(i);
        return {v.Folio, v.Pos};
    }

    // The findings by point: an open-addressed table of their indices, with
    // the high bits of their hash to turn most other points away without
    // reading the finding; a few bytes a finding where a hash map would
    // allocate a node for each.
    struct TCase {
        int32_t Index = -1;
        uint32_t Empreinte = 0;
    };
    static uint32_t Empreinte(uint64_t h) { return static_cast<uint32_t>(h >> 32); }

    // Returns the case that holds point p, or the empty case where it belongs; the caller tells
    // them apart by Index. The size starts at 1024 and only doubles, so it stays a power of two
    // and size - 1 works as a mask. The probe wraps round at the end of the table and must meet an
    // empty case, which Ranger ensures by growing the table past half full.
    TCase& Case(const TPointFolio& p)
    {
        if (m_cases.empty())
            m_cases.resize(1024);
        const uint64_t h = HacherCle(p);
        const size_t masque = m_cases.size() - 1;
        for (size_t k = h & masque;; k = (k + 1) & masque) {
            TCase& c = m_cases[k];
            if (c.Index < 0) {
                // The high bits are stored while the hash is at hand. The case still counts as
                // empty until Ranger gives it an Index.
                c.Empreinte = Empreinte(h);
                return c;
            }
            // Equal high bits do not prove equal points, so the finding itself is compared before
            // the case is accepted.
            if (c.Empreinte == Empreinte(h) && Cle(c.Index) == p)
                return c;
        }
    }

    // Fills the empty case c with finding i; at half full the table doubles.
    void Ranger(TCase& c, int32_t i)
    {
        c.Index = i;
        // With 1024 cases the 512th finding still fits, as 512 * 2 is not above 1024; the 513th
        // doubles the table to 2048.
        if (++m_pleines * 2 <= m_cases.size())
            return;
        std::vector<TCase> anciennes(m_cases.size() * 2);
        // After the swap m_cases is the larger, empty table and anciennes holds the old cases to
        // be moved.
        anciennes.swap(m_cases);
        const size_t masque = m_cases.size() - 1;
        for (const TCase& a : anciennes) {
            if (a.Index < 0)
                continue;
            // The hash is worked out again because a case keeps only its high half, while the
            // place depends on the low bits. No points are compared: those in the old table are
            // already distinct, so the first empty case will do.
            size_t k = HacherCle(Cle(a.Index)) & masque;
            while (m_cases[k].Index >= 0) k = (k + 1) & masque;
            m_cases[k] = a;
        }
    }

    TListObjet& m_alertes;
    int32_t& m_nbAver;
    int32_t& m_nbErreur;
    std::vector<TCase> m_cases;
    size_t m_pleines = 0;
    std::string m_ligne;
};

// The wait window of a long check: its bar moves and Esc is heard every few
// thousand objects, and a stop unwinds the check.
class TAttenteVRE {
public:
    // Carries no data: it only unwinds the check from Suivant up to LancerVRE.
    struct TArret {};

    explicit TAttenteVRE(int64_t objets) : m_attente(Progression())
    {
        // Cleared before the window shows, or a stop left over from an earlier calculation would
        // end this one at its first test.
        ArretCalcul = false;
        m_attente.DemarrerChrono();
        m_attente.ShowWithBar("Vérification des Règles Electriques", true);
        // One step per 4096 objects, plus one so that the maximum is never zero: 10000 objects
        // give 3. The cap keeps the cast to 32 bits in range.
        m_attente.SetMax(static_cast<int32_t>(std::min<int64_t>(objets / Pas + 1, INT32_MAX)));
    }
    // Hides the window on a normal end and also when an exception unwinds the check.
    ~TAttenteVRE() { m_attente.Hide(); }

    void Suivant()
    {
        // Only each 4096th call goes further, which keeps the cost in the inner loops to a
        // counter.
        if (++m_compte % Pas)
            return;
        m_attente.Inc();
        m_attente.TraiterMessages();
        // Tested after the messages are handled, since that is when a key press can set the flag.
        if (ArretCalcul)
            throw TArret{};
    }

private:
    static constexpr int64_t Pas = 4096;
    IProgression& m_attente;
    int64_t m_compte = 0;
};

// The symbol field that check 3 wants filled, not the hash half of the same name in TVerification.
// CreerTRA makes the same choice between the two fields for its journal.
std::string Empreinte(const TSymbole& s, bool cms)
{
    return cms ? s.Champ[4].Text : s.Champ[3].Text;
}

// Any action other than VRE_CIR, Gen_CIR included, gets the netlist text.
void EcrireReglesDuJeu(IJournal& J, const TParamVRE& P)
{
    if (P.Action == VRE_CIR) {
        J.Texte("Rq: VRE pour simulation, les règles sont: ", CouleurJournalNoir, fsBold);
        J.Texte(" - Les labels uniques sont ignorés.");
        J.Texte(" - Les symboles sans riroreraz sont ignorés.");
        J.Texte(" - Un label 0 (masse) est obligatoire.");
        J.Texte(" - ( sauf si pas de composant analogique )");
    } else {
        J.Texte("Rq: VRE pour création d'une netlist.", CouleurJournalNoir, fsBold);
        J.Texte("Sont donc ignorés: ");
        J.Texte("Les sondes U de tension");
        J.Texte("Les sondes I de courant");
    }
    J.LigneVide();
}

} // namespace

void TSchema::LancerVRE(TListObjet& Alertes, int32_t& NbAvertissement, int32_t& NbErreur)
{
    const int avant = Alertes.Count();
    int64_t objets = int64_t(ListS.Count()) + ListF.Count() + ListJ.Count() + ListLa.Count() + ListE.Count();
    for (int i = 0; i < ListS.Count(); ++i) objets += ListS.Symbole(i)->LBr.Count();
    // A rough total that only scales the bar. It counts the whole document although a run may
    // cover fewer sheets, and it is doubled because several lists are walked more than once.
    TAttenteVRE attente(2 * objets);
    // Only the user's stop is caught. Another exception, such as the range error for a gate index,
    // goes on to the caller with the findings made so far still in the list.
    try {
        VerifierRegles(Alertes, NbAvertissement, NbErreur, [&attente] { attente.Suivant(); });
    } catch (const TAttenteVRE::TArret&) {
        // Stopped: no finding is kept, and the check has not passed.
        while (Alertes.Count() > avant) Alertes.FreeDelete(Alertes.Count() - 1);
        NbAvertissement = 0;
        // -1 sets a stopped check apart from 0, a check that found no error.
        NbErreur = -1;
        IJournal& J = Journal();
        J.LigneVide();
        J.Texte("Vérification interrompue", CouleurJournalRouge, fsBold);
        J.AfficherFin();
    }
}

// Suivant is called once per object in the long loops and may throw to stop the check, so nothing
// here may depend on reaching the end of the method.
void TSchema::VerifierRegles(TListObjet& Alertes, int32_t& NbAvertissement, int32_t& NbErreur,
                             const std::function<void()>& Suivant)
{
    TListesReseau run;
    run.Garder(*this, SetFolioReseau(*this));
    NbAvertissement = 0;
    NbErreur = 0;
    IJournal& J = Journal();
    J.Afficher();
    J.Titre("Vérification des Règles Electriques", ParamT.TexteInfo());
    J.SousTitre("Fichier: " + FileName);

    // P refers to the program-wide parameters, so the three switches set below keep their values
    // after the run. Gen_CIR takes the second branch, like a netlist for the layout program.
    TParamVRE& P = ParamVRE;
    if (P.Action == VRE_CIR) {
        P.IgnorerLabelUnique = true;
        P.IgnorerSymSansEmp = true;
        P.MasseObligatoire = run.Symboles.HasSymboleAnalogique();
    } else {
        P.IgnorerLabelUnique = false;
        P.IgnorerSymSansEmp = false;
        P.MasseObligatoire = false;
    }
    EcrireReglesDuJeu(J, P);

    // Voltage probes leave before the net search for a layout netlist. In the other modes they
    // stay and check 9 tests their connection.
    if (P.Action == VRE_TRA) run.RetirerSymboles([](const TSymbole& s) { return s.Divers.Special == sSondeU; });
    TListRech rech;
    rech.Init(run.Symboles, run.Fils, run.EntreBus, run.Labels, run.Jonctions);
    // Current probes leave only after rech.Init, so the net search is set up with them, while the
    // symbol and pin checks below do not see them.
    run.RetirerSymboles([](const TSymbole& s) { return s.Divers.Special == sSondeI; });
    // Wires of zero length must go before q is built, because the wire checks name a wire by its
    // position in run.Fils.
    run.Fils.VerifierValidite();

    TVerification v(Alertes, NbAvertissement, NbErreur);
    // The net search's wire index answers the wire checks too: built once,
    // and each wire's neighbours worked out once for both.
    rech.IndexFils().PreparerVoisins();
    const TConnexionIndexee q(rech.IndexFils(), run.Fils, run.Jonctions, run.Symboles, run.EntreBus, run.Labels);
    // Wider than the test that set the switches: Gen_CIR also gets the supply and digital pin
    // checks.
    const bool simulation = P.Action == VRE_CIR || P.Action == Gen_CIR;
    TListSym& symboles = run.Symboles;

    // 1: a ground.
    if (P.MasseObligatoire && !symboles.HasMasse() && !run.Labels.LabelPresent("0"))
        v.Ajouter(0, OrigineFolio, stop, "Pas de label '0' ( Masse ) ou d'alimentation GND");

    // 2, 3: names and footprints.
    for (int i = 0; i < symboles.Count(); ++i) {
        Suivant();
        const TSymbole& s = *symboles.Symbole(i);
        if (s.Champ[1].Text.empty()) v.Ajouter(s.Folio, s.Origine, stop, "Symbole non nommé");
        // Both findings sit at the symbol's origin, so a symbol with neither name nor footprint
        // reports only the missing name. Supply symbols need no footprint.
        if (!P.IgnorerSymSansEmp && !s.IsAlim() && Empreinte(s, ParamT.EmpCMS).empty())
            v.Ajouter(s.Folio, s.Origine, stop, "Symbole sans riroreraz");
    }

    // 4: gates and designators.
    std::vector<std::unique_ptr<TVRESymbole>> designators;
    // Finds a designator's state by name. The pointers stay good while designators grows, because
    // each state is allocated on its own and only the unique_ptr moves.
    platform::TTableCle<std::string, TVRESymbole*> parNom;
    for (int i = 0; i < symboles.Count(); ++i) {
        Suivant();
        TSymbole& s = *symboles.Symbole(i);
        if (s.IsAlim()) continue;
        const int porte = s.Divers.PorteActive;
        // PortePrise has 21 cells, so 20 is the last index it can take; 21 would write past its
        // end. The exception ends the whole check.
        if (porte > PorteMax)
            throw platform::ERangeError("Porte hors limites (" + IntToStr(porte) + ") du symbole " + s.Champ[1].Text);
        const std::string& nom = s.Champ[1].Text;
        // Counts supply pins only where this symbol shows them. The counts of gates with the same
        // name add up: a first gate showing none and a second showing two give 2, and check 8
        // stays silent.
        const uint8_t alimVisibles = s.Divers.AfficherAlim ? static_cast<uint8_t>(s.NombreBrocheAlim()) : 0;
        auto it = parNom.find(nom);
        if (it == parNom.end()) {
            designators.push_back(std::make_unique<TVRESymbole>(nom, &s));
            designators.back()->PortePrise[static_cast<size_t>(porte)] = true;
            designators.back()->BAlimVisib = alimVisibles;
            parNom.emplace(nom, designators.back().get());
            continue;
        }
        TVRESymbole& d = *it->second;
        // Symbols may share a name as long as their gates differ: gates 0 and 1 of one name pass,
        // a second gate 0 is an error. The clashing symbol does not add its supply pins.
        if (d.PortePrise[static_cast<size_t>(porte)]) {
            const std::string texte = s.HasPorte() ? "Porte déja utilisée : " + nom + " " + s.TextePorte(porte)
                                                   : "Nom de symbole double: " + nom;
            // The number in front is the error count before this finding is added, so it reads 3
            // when three errors already stand.
            v.Ajouter(s.Folio, s.Origine, stop, IntToStr(v.NbErreur()) + ":" + " " + texte);
        } else {
            d.PortePrise[static_cast<size_t>(porte)] = true;
            d.BAlimVisib = static_cast<uint8_t>(d.BAlimVisib + alimVisibles);
        }
    }

    // 5: a power symbol named like a part.
    for (int i = 0; i < symboles.Count(); ++i) {
        const TSymbole& s = *symboles.Symbole(i);
        if (!s.IsAlim()) continue;
        // The finding is placed on the first part with that name, not on the supply symbol.
        if (auto it = parNom.find(s.Champ[1].Text); it != parNom.end())
            v.Ajouter(it->second->Symb->Folio, it->second->Symb->Origine, stop,
                      "Un symbole et une alimentation|ne peuvent avoir le même nom: " + s.Champ[1].Text);
    }

    // 6, 7: CMOS supplies.
    if (simulation && symboles.HasSymboleCMOS()) {
        // dernier is used without a test, so HasSymboleCMOS must be true only when the loop can
        // find a symbol of cmos technology. The last one found carries the finding.
        if (!symboles.HasAlimCMOS()) {
            const TSymbole* dernier = nullptr;
            for (int i = 0; i < symboles.Count(); ++i)
                if (symboles.Symbole(i)->Technologie() == cmos) dernier = symboles.Symbole(i);
            v.Ajouter(dernier->Folio, dernier->Origine, stop,
                      "Présence de CI CMOS sans alimentation CMOS: " + dernier->Champ[1].Text);
        }
        double tension = 12;
        if (const TSymbole* faux = symboles.TensionAlimCMOS(tension))
            v.Ajouter(faux->Folio, faux->Origine, stop, "Valeur de l'alimentation CMOS non valide: " + faux->Champ[2].Text);
    }

    // 8: power pins shown by no gate.
    for (const auto& d : designators)
        if (d->BAlimVisib == 0 && d->Symb->NombreBrocheAlim() > 0)
            v.Ajouter(d->Symb->Folio, d->Symb->Origine, aver, "Aucune broche d'alimentation|visible: " + d->Nom);

    // 9 to 13: pins.
    for (int i = 0; i < symboles.Count(); ++i) {
        const TSymbole& s = *symboles.Symbole(i);
        for (int j = 0; j < s.LBr.Count(); ++j) {
            Suivant();
            const TBroche& b = *s.Broche(j);
            if (!s.BrocheVisible(b)) continue;
            const std::string t = ":" + b.Num + " de " + s.Champ[1].Text;
            // A pin counts as connected when a wire or a bus entry answers for its point.
            const bool relie = q.BrocheToFil(b, s.Folio) || q.EntreBusAuPoint(b.Pos, s.Folio);
            if (s.Divers.Special == sSondeU && P.Action != VRE_TRA && !relie)
                v.Ajouter(s.Folio, b.Pos, stop, "Sonde U: Mauvaise connexion" + t);
            if ((s.Divers.Special == sNone || s.Divers.Special == sBorne) && !P.IgnorerBrocheNonRelie && !relie
                && !(P.IgnorerSortieNonRelie && b.TypeF == sortie))
                v.Ajouter(s.Folio, b.Pos, aver, "Broche non reliée" + t);
            // The pin warning comes first and the errors after it on purpose of the one-per-point
            // rule: a pin that touches another pin but no wire first gets the unconnected warning,
            // then this error takes its place. Further errors at the same point are dropped.
            if (q.NombreDeBrocheAuPoint(b.Pos, s.Folio) > 1)
                v.Ajouter(s.Folio, b.Pos, stop, "Broches reliées|non correctement" + t);
            // Read only when PointSurFilHV returns true. pEntre means strictly between the wire's
            // ends.
            TPositionSD code;
            if (q.PointSurFilHV(b.Pos, s.Folio, code) && code == pEntre)
                v.Ajouter(s.Folio, b.Pos, stop, "Broche non reliée sur|une extrémité du fil" + t);
            if (!b.NumValide()) v.Ajouter(s.Folio, b.Pos, stop, "Numéro de broche non valide" + t);
        }
    }

    // 14 to 18: wires.
    for (int i = 0; i < run.Fils.Count(); ++i) {
        Suivant();
        const TFilBus& f = *run.Fils.Fil(i);
        // Buses share this list with the wires and are left to check 23.
        if (f.Tipe != fil) continue;
        // Filled by the query just before it is used, and meaningful only when that query returns
        // true.
        TPoint point;
        if (!f.HoriVerti()) v.Ajouter(f.Folio, f.PointMilieu(), stop, "Fil oblique");
        if (q.FilEnTSansJonction(i, point)) v.Ajouter(f.Folio, point, stop, "Mauvaise connexion en T");
        if (q.FilEnI(i, point)) v.Ajouter(f.Folio, point, stop, "Fil se chevauchant|sans connexion");
        // Most wires meet one other or none: no end of theirs holds three.
        if (q.BornePourBouts(i) > 2)
            for (TPoint bout : {f.A1, f.A2})
                if (q.NombreDeFil_Bout(bout, f.Folio) > 2 && !q.JonctionAuPoint(bout, f.Folio)
                    && q.NombreDeBrocheAuPoint(bout, f.Folio) == 0)
                    v.Ajouter(f.Folio, bout, stop, "Jonction absente");
        // Two labels are accepted, a third is an error. An oblique wire already has an error at
        // this midpoint, so its extra labels are not reported.
        if (q.NombreLabelSurFil(f) > 2) v.Ajouter(f.Folio, f.PointMilieu(), stop, "Plus de 2 labels sur le|même segment de fil");
    }

    // 19 to 22: nets.
    TListBro broches;
    // Each turn handles one net, starting from a wire not yet taken. The loop ends only if
    // BrocheUnReseau uses up that net's wires.
    while (TRech* germe = rech.PremierRestant()) {
        Suivant();
        const int32_t folio = germe->Fil->Folio;
        // The list is reused from net to net, so it must be emptied or the pins of earlier nets
        // would count again.
        broches.Clear();
        rech.BrocheUnReseau(germe, broches);
        const TBroche* sortieDe = nullptr;
        const TBroche* sortieD = nullptr;
        const TBroche* sansTechno = nullptr;
        const TBroche* sansType = nullptr;
        // The last matching pin of each kind is kept as the place of the finding. The counts below
        // must agree with these tests, since the pointers are used without a null test.
        for (int k = 0; k < broches.Count(); ++k) {
            const TBroche* b = broches.Broche(k);
            if (b->IsSortie()) sortieDe = b;
            if (b->IsSortieD()) sortieD = b;
            if (b->IsESSansTechnologie()) sansTechno = b;
            if (b->IsSansTypeE()) sansType = b;
        }
        if (broches.NbSortie() > 1) v.Ajouter(folio, sortieDe->Pos, aver, "2 sorties ne peuvent|être reliées");
        if (simulation) {
            // When the same pin also carried the warning above, this error takes its place.
            if (broches.NbSortieD() > 1) v.Ajouter(folio, sortieD->Pos, stop, "2 sorties non CO ne peuvent|être reliées");
            if (broches.NbESSansTechnologie() > 0)
                v.Ajouter(folio, sansTechno->Pos, stop, "Présence d'entrée ou de sortie digitale|de technologie non définie");
            if (broches.NbSansTypeE() >= 1)
                v.Ajouter(folio, sansType->Pos, stop, "Présence de broche de type|électrique non défini");
        }
    }

    // 23: buses.
    for (int i = 0; i < run.Fils.Count(); ++i) {
        const TFilBus& f = *run.Fils.Fil(i);
        // Unlike wires, buses may also run at 45°.
        if (f.Tipe == bus && !f.HoriVerti45()) v.Ajouter(f.Folio, f.PointMilieu(), stop, "Bus oblique et non à 45°");
    }

    // 24: junctions.
    for (int i = 0; i < run.Jonctions.Count(); ++i) {
        Suivant();
        const TJonction& j = *run.Jonctions.Jonction(i);
        if (!q.JonctionSurFil(j)) v.Ajouter(j.Folio, j.GetPosition(), stop, "Jonction mal placée");
    }

    // 25 to 27: labels.
    for (int i = 0; i < run.Labels.Count(); ++i) {
        Suivant();
        const TLabele& l = *run.Labels.Label(i);
        // A warning at the label's point, which the errors below may replace. A misplaced label
        // then hides the crossing error, as both are errors at that point.
        if (!P.IgnorerLabelUnique && q.NombreLabelDeMemeNom(l.Text) < 2)
            v.Ajouter(l.Folio, l.GetPosition(), aver, "Label unique: " + l.Text);
        if (!q.LabelSurFil(l)) v.Ajouter(l.Folio, l.GetPosition(), stop, "Label mal placé : " + l.Text);
        if (q.CroisementFilAuPoint(l.GetPosition(), l.Folio))
            v.Ajouter(l.Folio, l.GetPosition(), stop, "Label situé sur un croisement de fils : " + l.Text);
    }

    // 28 to 30: bus entries.
    for (int i = 0; i < run.EntreBus.Count(); ++i) {
        Suivant();
        const TEntreBus& e = *run.EntreBus.Entree(i);
        // Placed at A1, while the next two go to A2. One bus entry can thus carry two findings,
        // but of the two at A2 only the first is kept.
        if (q.NombreEntreBusDeMemeNom(e.Text) < 2) v.Ajouter(e.Folio, e.A1, stop, "Entrée de bus unique : " + e.Text);
        // Not only a missing pin is refused: two or more pins at A1 fail as well.
        if (q.NombreDeBrocheAuPoint(e.A1, e.Folio) != 1)
            v.Ajouter(e.Folio, e.A2, stop, "Entrée de bus ne débutant|pas sur une broche : " + e.Text);
        if (!q.PointSurBusHV(e.A2, e.Folio))
            v.Ajouter(e.Folio, e.A2, stop, "Entrée de bus ne finissant|pas sur un bus : " + e.Text);
    }

    J.LigneVide();
    // Written last because TVerification changes both counters as it goes; a warning turned into
    // an error is counted only as an error.
    J.Texte("-->" + IntToStr(NbAvertissement) + " avertissement(s)", CouleurJournalVert, fsBold);
    J.Texte("-->" + IntToStr(NbErreur) + " Erreur(s)", CouleurJournalRouge, fsBold);
    J.LigneVide();
    J.AfficherFin();
}
