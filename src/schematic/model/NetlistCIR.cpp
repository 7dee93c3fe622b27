// The simulation netlist: components become element lines built from each
// symbol's model text, nets become node names, special symbols become probes,
// sources and initial conditions, and nets that join analogue and digital pins
// get the bridges between the two worlds.
//
// Numbers are written with "." whatever the locale; nothing program-wide is
// changed for it.
#include "schematic/model/NetlistCIR.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "platform/StringList.h"
#include "schematic/model/ListesReseau.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "schematic/model/connexion01.h"

using platform::IntToStr;
using platform::MajusculesTexte;

namespace {

struct TNiveaux {
    double BasDA, HautDA, Seuil;
};

TNiveaux NiveauxCMOS(double vcmos)
{
    return {0.05, vcmos - 0.05, vcmos / 2};
}

const TNiveaux NiveauxTTL{0, 5, 1.4};

// Two decimals and a point: std::to_chars reads no locale, where printf
// would write a comma under a French LC_NUMERIC.
std::string Tension(double v)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, 2);
    std::string s(tampon, r.ptr);
    if (s == "-0.00") s = "0.00";
    return s;
}

// The lines of the netlist: each line is written once, whatever its case. A
// line added directly is always written, and a later equal line is not.
class TLignesCir {
public:
    void Directe(const std::string& l)
    {
        m_deja.insert(MajusculesTexte(l));
        m_lignes.Add(l);
    }
    void Ajouter(const std::string& l)
    {
        if (m_deja.insert(MajusculesTexte(l)).second) m_lignes.Add(l);
    }
    bool Contient(const std::string& l) const { return m_deja.contains(MajusculesTexte(l)); }
    const platform::TStringList& Lignes() const { return m_lignes; }

private:
    platform::TStringList m_lignes;
    platform::TEnsembleCle<std::string> m_deja;
};

// A net or supply name as a SPICE node: letters, digits and "_" only, so that
// no simulator reads "+5V" at the start of a line as the continuation of the
// line before, nor "(" or "=" as syntax. The signs stay apart: "+12V" gives
// P12V and "-12V" M12V.
std::string NoeudSpiceValide(const std::string& nom)
{
    std::string r;
    r.reserve(nom.size());
    for (const char c : nom) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_') r += c;
        else if (c == '+') r += 'P';
        else if (c == '-') r += 'M';
        else if (u < 0x80 || u >= 0xC0) r += '_'; // one "_" per character, not per UTF-8 byte
    }
    return r.empty() ? "_" : r;
}

// A value as a simulator reads it. The value fields offer the ohm sign (the
// suite font's "£") and French values write micro as "µ": neither is SPICE,
// and a byte above 127 outside a comment makes ngspice refuse the whole file.
// The ohm sign is a unit SPICE leaves out; micro is its "u".
std::string ValeurSpice(const std::string& valeur)
{
    struct TSigne {
        std::string_view utf8, vers;
    };
    static constexpr TSigne signes[] = {
        {"\xC2\xA3", ""},  // "£", the ohm sign of "varnosti cao"
        {"\xCE\xA9", ""},  // "Ω" typed as such
        {"\xE2\x84\xA6", ""}, // the ohm sign of its own
        {"\xC2\xB5", "u"}, // "µ"
        {"\xCE\xBC", "u"}, // Greek mu
    };
    std::string r;
    r.reserve(valeur.size());
    for (size_t i = 0; i < valeur.size();) {
        const std::string_view reste = std::string_view(valeur).substr(i);
        const auto s = std::find_if(std::begin(signes), std::end(signes), [&](const TSigne& t) { return reste.starts_with(t.utf8); });
        if (s == std::end(signes)) {
            r += valeur[i++];
        } else {
            r += s->vers;
            i += s->utf8.size();
        }
    }
    return r;
}

// Node names made by the writer, never equal (case ignored, as simulators
// read names) to a name the schematic uses.
class TNoeuds {
public:
    TNoeuds(const platform::TEnsembleCle<std::string>& utilises, bool sansN) : m_sansN(sansN)
    {
        for (const std::string& n : utilises) m_utilises.insert(MajusculesTexte(n));
    }
    std::string Numero()
    {
        for (;;) {
            const std::string n = (m_sansN ? "" : "N") + IntToStr(m_compteur++);
            if (!m_utilises.contains(MajusculesTexte(n))) return n;
        }
    }
    // The node of a named net: the name itself when SPICE reads it as it is,
    // else its valid form, made unique so that two nets never meet in the
    // simulator because their names lost the same characters.
    std::string Nomme(const std::string& nom)
    {
        const std::string valide = NoeudSpiceValide(nom);
        if (valide == nom) return nom;
        const std::string cle = MajusculesTexte(nom);
        if (auto it = m_renommes.find(cle); it != m_renommes.end()) return it->second;
        std::string n = valide;
        for (int64_t k = 1; m_utilises.contains(MajusculesTexte(n)); ++k) n = valide + "_" + IntToStr(k);
        m_utilises.insert(MajusculesTexte(n));
        m_renommes.emplace(cle, n);
        return n;
    }
    std::string Digital(const std::string& analogique)
    {
        for (;;) {
            const std::string n = "NF" + IntToStr(m_digital++) + "_" + analogique;
            if (!m_utilises.contains(MajusculesTexte(n))) return n;
        }
    }

private:
    platform::TEnsembleCle<std::string> m_utilises;
    platform::TTableCle<std::string, std::string> m_renommes; // upper-case name -> node
    bool m_sansN;
    int64_t m_compteur = 1;
    int64_t m_digital = 0;
};

std::string NomMasse(const std::string& nom)
{
    return MajusculesTexte(nom) == "GND" ? "0" : nom;
}

// The bridges of one net that joins analogue pins to digital ones.
class TPonts {
public:
    TPonts(std::vector<std::string>& lignes, TNoeuds& noeuds) : m_lignes(lignes), m_noeuds(noeuds) {}

    void Relier(TListBro& broches, const std::string& a, double vcmos)
    {
        m_sondeReliee = false;
        const auto n = broches.CompterSortie();
        Technologie(broches, a, n[tb_SDCO_cmos] + n[tb_SD_cmos], tb_SD_cmos, n[tb_ED_cmos], tb_ED_cmos, NiveauxCMOS(vcmos));
        Technologie(broches, a, n[tb_SDCO_ttl] + n[tb_SD_ttl], tb_SD_ttl, n[tb_ED_ttl], tb_ED_ttl, NiveauxTTL);
    }

private:
    void Technologie(TListBro& broches, const std::string& a, int32_t sorties, uint8_t classeSortie, int32_t entrees,
                     uint8_t classeEntree, const TNiveaux& v)
    {
        std::string d;
        if (sorties > 0) {
            // Open-collector outputs count here but stay on the analogue node.
            d = m_noeuds.Digital(a);
            broches.ModifierNoeud(classeSortie, d);
            RelierSonde(broches, d);
            Pont(d, a, "dac", " (out_low=" + Tension(v.BasDA) + " " + "out_high=" + Tension(v.HautDA) + ")");
        }
        if (entrees > 0) {
            if (!d.empty()) {
                broches.ModifierNoeud(classeEntree, d);
                return;
            }
            d = m_noeuds.Digital(a);
            broches.ModifierNoeud(classeEntree, d);
            RelierSonde(broches, d);
            Pont(a, d, "adc", "  (in_low=" + Tension(v.Seuil) + " " + "in_high=" + Tension(v.Seuil) + " "
                                  + "rise_delay=1n fall_delay=1n)");
        }
    }

    // Digital probes of the net watch its first digital node.
    // The bridge from node `de` to node `vers` ("dac" or "adc") and its model
    // line, `parametres` following the model's kind.
    void Pont(const std::string& de, const std::string& vers, const std::string& nature, const std::string& parametres)
    {
        const std::string t = "_" + de + "_" + vers;
        m_lignes.push_back("a" + t + " " + "[" + de + "]" + " " + "[" + vers + "]" + " " + nature + t);
        m_lignes.push_back(".model " + nature + t + " " + nature + "_bridge" + parametres);
    }

    void RelierSonde(TListBro& broches, const std::string& d)
    {
        if (m_sondeReliee) return;
        broches.ModifierNoeud(tb_sondeD, d);
        m_sondeReliee = true;
    }

    std::vector<std::string>& m_lignes;
    TNoeuds& m_noeuds;
    bool m_sondeReliee = false;
};

// Restores the rules-check action when the writer ends, however it ends.
class TActionTemporaire {
public:
    explicit TActionTemporaire(uint8_t action) : m_avant(ParamVRE.Action) { ParamVRE.Action = action; }
    ~TActionTemporaire() { ParamVRE.Action = m_avant; }

private:
    uint8_t m_avant;
};

} // namespace

int32_t TSchema::CreerCIR(const std::string& Chemin, bool PourHestrun, const TOptionCIR& Options)
{
    IJournal& J = Journal();
    J.Afficher();
    J.Titre("Création: Fichier simulation CIR", Chemin);
    J.Texte(PourHestrun ? "Destination: Hestrun" : "Destination: Simulateur compatible Spice");
    J.SousTitre(ParamT.TexteInfo());

    const TSetFolio set = SetFolioReseau(*this);
    TListesReseau run;
    run.Garder(*this, set);
    TListTexte textes;
    TListZoneTexte zones;
    ListT.GarderSelonFolio(textes, set);
    ListZt.GarderSelonFolio(zones, set);
    run.Fils.VerifierValidite();

    TLignesCir cir;
    if (PourHestrun) {
        cir.Directe("* DRAVENEL - " + EffacerPathExtension(Chemin));
        cir.Directe("* Fichier simulation CIR");
        cir.Directe("* Destination: Hestrun");
    } else {
        cir.Directe("* DRAVENEL");
        cir.Directe("* Fichier simulation CIR");
        cir.Directe("* Destination: Simulateur compatible Spice");
    }
    cir.Directe("* " + DateDeCreation());
    cir.Directe("* " + Chemin);
    cir.Directe("*");

    // Buses carry no node of their own: wires reach them through bus entries.
    run.RetirerBus();
    if (run.Fils.Count() == 0 && run.EntreBus.Count() == 0) {
        J.Texte("Aucune liaison dans ce schéma", CouleurJournalRouge, fsBold);
        return 0;
    }

    for (int i = 0; i < textes.Count(); ++i) {
        const std::string& t = textes.Texte(i)->Text[0];
        if (t.starts_with("|")) cir.Ajouter(t.substr(1));
    }
    for (int i = 0; i < zones.Count(); ++i)
        for (const std::string& l : zones.Zone(i)->Line)
            if (l.starts_with("|")) cir.Ajouter(l.substr(1));

    double vcmos = 12;
    if (run.Symboles.HasSymboleCMOS()) run.Symboles.TensionAlimCMOS(vcmos);
    run.Symboles.InitNoeudBroche();

    const TActionTemporaire action(Gen_CIR);
    TListRech rech;
    rech.Init(run.Symboles, run.Fils, run.EntreBus, run.Labels, run.Jonctions);
    rech.RemplacerNoms(NomMasse);

    platform::TEnsembleCle<std::string> utilises = NomsDeReseau(run);
    utilises.insert("0");
    TNoeuds noeuds(utilises, Options.CIR_notN && !Options.CIR_ForHestrun);
    std::vector<std::string> ponts;
    TPonts relier(ponts, noeuds);

    // The node of each power symbol's net, for its source line.
    std::map<std::pair<int32_t, std::pair<int32_t, int32_t>>, std::string> noeudAlim;
    while (TRech* germe = rech.PremierRestant()) {
        TListObjet reseau;
        rech.ChercherReseau(germe, reseau);
        std::string nom = TListRech::LabelDuReseau(reseau);
        // A net that holds a ground is node 0, whichever of its names comes first.
        for (int i = 0; i < reseau.Count(); ++i)
            if (reseau.Objet<TRech>(i)->Label1 == "0" || reseau.Objet<TRech>(i)->Label2 == "0") nom = "0";
        nom = nom.empty() ? noeuds.Numero() : noeuds.Nomme(nom);
        TListBro broches;
        rech.BrocheDuReseau(reseau, broches);
        broches.AffecterNoeud(nom);
        if (broches.NbAnalogique() > 0) relier.Relier(broches, nom, vcmos);
        for (int i = 0; i < reseau.Count(); ++i) {
            const TRech& r = *reseau.Objet<TRech>(i);
            if (r.FilCree) noeudAlim[{r.Fil->Folio, {r.Fil->A1.X, r.Fil->A1.Y}}] = nom;
        }
        rech.LibererReseau(reseau);
    }

    int32_t problemes = 0;
    auto probleme = [&](const std::string& texte) {
        J.Texte(texte, CouleurJournalRouge, fsBold);
        ++problemes;
    };
    auto noeudDe = [&](TBroche& b) -> std::string {
        if (b.Noeud.empty()) b.Noeud = noeuds.Numero();
        return b.Noeud;
    };
    std::string ic;
    std::vector<std::pair<std::string, std::string>> sondesD; // name, node
    std::vector<std::vector<std::string>> modeles;          // what each element's model needs
    for (int i = 0; i < run.Symboles.Count(); ++i) {
        TSymbole& s = *run.Symboles.Symbole(i);
        const std::string& nom = s.Champ[1].Text;
        // The CMOS and TTL supplies only set the logic levels of the bridges,
        // whatever their name.
        if (s.IsAlimCMOS() || s.IsAlimTTL()) continue;
        if (s.IsAlim()) {
            if (s.IsAlimGND()) continue;
            // Every DC supply is a source from its net to ground. Its element
            // name must begin with V: VCC stays VCC, +5V becomes VP5V.
            const TPoint p = s.Broche(0)->Pos;
            auto it = noeudAlim.find({s.Folio, {p.X, p.Y}});
            const std::string noeud = it != noeudAlim.end() ? it->second : noeuds.Nomme(nom);
            const std::string element = s.IsAlimContinue() ? NoeudSpiceValide(nom) : "V" + NoeudSpiceValide(nom);
            cir.Ajouter(element + " " + noeud + " " + "0" + " " + ValeurSpice(s.Champ[2].Text));
            continue;
        }
        switch (s.Divers.Special) {
        case sNone: {
            std::string l = nom;
            for (int j = 0; j < s.LBr.Count(); ++j) l += " " + noeudDe(*s.Broche(j));
            l += " " + ValeurSpice(!PourHestrun && Options.CIR_UseValeur ? s.Champ[2].Text : s.ParamHestrun());
            cir.Ajouter(l);
            if (auto m = s.LignesModele(); !m.empty()) modeles.push_back(std::move(m));
            break;
        }
        case sSondeU:
            if (s.LBr.Count() == 0) probleme("Sonde U" + nom + ": " + "Symbole non valide");
            else if (s.Broche(0)->Noeud.empty()) probleme("Sonde U" + nom + ": " + "Problème de connexion");
            else cir.Ajouter(".probe v(" + s.Broche(0)->Noeud + ")");
            break;
        case sSondeI:
            if (s.LBr.Count() < 2) probleme("Sonde I" + nom + ": " + "Symbole non valide");
            else if (s.Broche(0)->Noeud.empty() || s.Broche(1)->Noeud.empty())
                probleme("Sonde I: " + nom + ": " + "Problème de connexion");
            else {
                cir.Ajouter("V" + nom + " " + s.Broche(0)->Noeud + " " + s.Broche(1)->Noeud + " " + "0");
                cir.Ajouter(".probe i(" + std::string("V") + nom + ")");
            }
            break;
        case sInitC:
            if (s.LBr.Count() != 1) probleme("Condition initiale: " + s.Champ[2].Text + ": " + "Nb de broche non égale à 1");
            else if (s.Broche(0)->Noeud.empty())
                probleme("Condition initiale: " + s.Champ[2].Text + ": " + "Problème de connexion");
            else ic += " " + std::string("V") + "(" + s.Broche(0)->Noeud + ")" + "=" + ValeurSpice(s.Champ[2].Text);
            break;
        case sSondeD:
            if (s.LBr.Count() == 0) probleme("Sonde D" + nom + ": " + "Symbole non valide");
            else if (s.Broche(0)->Noeud.empty()) probleme("Sonde D" + nom + ": " + "Problème de connexion");
            else sondesD.emplace_back(nom, s.Broche(0)->Noeud);
            break;
        default: break; // terminals have no line
        }
    }

    // Each block goes in whole, once: a line of a ".subckt" (".ends", say)
    // may equal a line of another block. A block whose lines all stand in the
    // netlist already (the same models typed in a note of the schematic) is
    // not repeated.
    bool titreModeles = false;
    for (const std::vector<std::string>& bloc : modeles) {
        if (std::all_of(bloc.begin(), bloc.end(), [&cir](const std::string& l) { return cir.Contient(l); })) continue;
        if (!titreModeles) cir.Ajouter("* Modèles des symboles");
        titreModeles = true;
        for (const std::string& l : bloc) cir.Directe(l);
    }
    if (!ic.empty()) {
        cir.Ajouter("* Condition initiale");
        cir.Ajouter(".ic" + ic);
    }
    if (!sondesD.empty()) {
        std::string noeudsD, noms, traces;
        for (size_t k = 0; k < sondesD.size(); ++k) {
            const std::string sep = k ? " " : "";
            noms += sep + sondesD[k].first;
            noeudsD += sep + sondesD[k].second;
            traces += sep + "d(" + sondesD[k].first + ")";
        }
        cir.Ajouter("* Sonde D");
        cir.Ajouter(".model dac dac_bridge(out_low=0.0 out_high=1.0)");
        cir.Ajouter("adac [" + noeudsD + "]" + " " + "[" + noms + "]" + " " + "dac");
        cir.Ajouter(".plot tran " + traces);
    }
    if (!ponts.empty()) {
        cir.Ajouter("* Convertisseurs AD et DA");
        for (const std::string& l : ponts) cir.Ajouter(l);
    }
    if (ListWc.Count() > 0) {
        cir.Ajouter("* Commande Hestrun");
        for (int i = 0; i < ListWc.Count(); ++i) cir.Ajouter(ListWc.Objet<THestrunCommand>(i)->Text);
    }
    cir.Directe(".end");

    cir.Lignes().SaveToFile(Chemin);
    J.LigneVide();
    // A netlist with problems is still written, for the user to read, but the
    // journal must not end on a success the simulator would then deny.
    const int32_t couleur = problemes == 0 ? CouleurJournalVert : CouleurJournalRouge;
    J.Texte(problemes == 0 ? std::string("Processus terminé avec succès")
                           : "Processus terminé avec " + IntToStr(problemes) + " erreur(s): fichier incomplet",
            couleur, fsBold);
    J.Texte("Création du fichier:", couleur, fsBold);
    J.Texte(Chemin, couleur, fsBold);
    return problemes;
}
