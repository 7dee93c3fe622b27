/*
 * Turns the text files of a netlist into fields and records. For a transfer file,
 * LireSectionChamps walks one named section, splits a line with SeparerData and calls back; the
 * callback then takes its fields by number from that latest split, so it must read them before
 * another line is split. For component and connection files, the line functions cut on tabs,
 * spaces and commas, and connection lines are gathered into records ending with ";".
 * LigneDansEnregistrement leads from a place in such a record back to its line in the file.
 */
#include "layout/model/LectureNetlist.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "foundation/SectionTexte.h"
#include "foundation/u_objet.h"
#include "layout/model/LigneChamps.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Champs.h"

using platform::IntToStr;

// A section runs from the line after its header to the next header or the end of the file. When
// the section is absent, lire is never called and no error is raised.
void LireSectionChamps(const TStringListFile& Fichier, const std::string& Chemin, const char* Nom,
                       const std::function<void()>& lire)
{
    // The section is read where it stands: a copy of a section of millions
    // of lines would double what the file costs.
    const int entete = Fichier.ChercherEntete(Nom);
    if (entete < 0) return;
    const std::vector<std::string>& lignes = Fichier.Lignes();
    for (size_t i = size_t(entete) + 1; i < lignes.size() && !EstEnteteSection(lignes[i]); ++i) {
        if (lignes[i].empty()) continue;
        try {
            SeparerData(lignes[i]);
            lire();
        } catch (const std::exception&) {
            RelancerAvecLieu("Fichier " + Chemin + ", ligne " + IntToStr(int64_t(i) + 1) + " : ");
        }
    }
}

namespace {

bool EstSeparateur(char c) { return c == '\t' || c == ' ' || c == ','; }

TFichierTransfert LireTransfert(const std::string& Chemin)
{
    TStringListFile f;
    f.LoadFromFile(Chemin);
    TFichierTransfert t;
    LireSectionChamps(f, Chemin, "#Reseaux", [&] {
        TReseau r;
        r.Reseau = ChampEntier(0);
        r.Symbole = ChampTexte(1);
        r.Numero = ChampEntier(2);
        r.Genre = ChampEntier(3);
        // Checked inside the callback, so that the error message gains the file and line.
        if (r.Genre < 0 || r.Genre > 4)
            throw platform::ERangeError("Genre de broche " + IntToStr(r.Genre) + " hors limites");
        r.Nom = ChampTexte(4);
        t.Reseaux.push_back(r);
    });
    bool premiere = true;
    LireSectionChamps(f, Chemin, "#Parametre", [&] {
        // Only the first filled line of the section counts; later ones are split, then ignored.
        if (!premiere) return;
        premiere = false;
        t.UneFeuille = ChampEntier(0);
        t.UtiliserCMS = ChampEntier(1);
    });
    // Tells a file without this section from one whose section is empty: Symboles is empty in both
    // cases.
    t.AvecSymbole = f.ChercherEntete("#Symbole") >= 0;
    LireSectionChamps(f, Chemin, "#Symbole", [&] {
        TSymboleTransfert s;
        s.Nom = ChampTexte(0);
        s.Valeur = ChampTexte(1);
        s.Riroreraz = ChampTexte(2);
        s.RirorerazCMS = ChampTexte(3);
        s.Position = {ChampEntier(4), ChampEntier(5)};
        // Fields 6 to 9 fill Visible[0] to Visible[3].
        for (int i = 0; i < 4; ++i) s.Visible[static_cast<size_t>(i)] = ChampOctet(6 + i);
        t.Symboles.push_back(s);
    });
    return t;
}

} // namespace

TFichierTransfert LireFichierTransfert(const std::string& Chemin)
{
    return LireSansDebordement(Chemin, [&] { return LireTransfert(Chemin); });
}

std::string SupprimerSeparateurFin(const std::string& Texte)
{
    size_t n = Texte.size();
    while (n > 0 && EstSeparateur(Texte[n - 1])) --n;
    return Texte.substr(0, n);
}

// A run of separators counts as one, so an empty middle field cannot be written: "U1,,DIP14" gives
// "U1", "DIP14" and "". Champ3 takes the whole rest, inner separators included.
void SeparerLigneCMP(const std::string& Ligne, std::string& Champ1, std::string& Champ2, bool Limiter,
                     std::string& Champ3)
{
    const std::string s = SupprimerSeparateurFin(Ligne);
    size_t i = 0;
    auto champ = [&] {
        const size_t d = i;
        while (i < s.size() && !EstSeparateur(s[i])) ++i;
        return s.substr(d, i - d);
    };
    auto sauter = [&] {
        while (i < s.size() && EstSeparateur(s[i])) ++i;
    };
    Champ1 = champ();
    sauter();
    Champ2 = champ();
    sauter();
    Champ3 = s.substr(i);
    // The cut can leave a separator at the new end, hence the second trim.
    if (Limiter) Champ3 = SupprimerSeparateurFin(Champ3.substr(0, platform::FinDesCaracteres(Champ3, 20)));
}

void SeparerPremierChamp(const std::string& Ligne, std::string& Premier, std::string& Reste)
{
    const std::string s = SupprimerSeparateurFin(Ligne);
    size_t i = 0;
    while (i < s.size() && !EstSeparateur(s[i])) ++i;
    Premier = s.substr(0, i);
    while (i < s.size() && EstSeparateur(s[i])) ++i;
    Reste = s.substr(i);
}

// Adds to Liste without emptying it. The last character is dropped unchecked, so the line must
// still carry its end mark: "R1(1) R2(3);" gives "R1(1)" and "R2(3)".
void SeparerChamps(const std::string& Ligne, std::vector<std::string>& Liste)
{
    std::string s = SupprimerSeparateurFin(Ligne);
    if (s.empty()) return;
    // Drops the last character, whatever its length in UTF-8.
    size_t fin = s.size() - 1;
    while (fin > 0 && (static_cast<unsigned char>(s[fin]) & 0xC0) == 0x80) --fin;
    s.resize(fin);
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && EstSeparateur(s[i])) ++i;
        const size_t d = i;
        while (i < s.size() && !EstSeparateur(s[i])) ++i;
        if (i > d) Liste.push_back(s.substr(d, i - d));
    }
}

// "U1(14)" gives "U1" and 14. Without ")" the number runs to the end of the text; without "(" Nom
// is the whole text and StrToInt receives an empty string.
void SeparerNomNumero(const std::string& Texte, std::string& Nom, int32_t& Numero)
{
    const size_t o = Texte.find('(');
    Nom = Texte.substr(0, o);
    std::string n;
    if (o != std::string::npos) {
        const size_t f = Texte.find(')', o + 1);
        n = Texte.substr(o + 1, f == std::string::npos ? std::string::npos : f - o - 1);
    }
    Numero = platform::StrToInt(n);
}

// Empty lines go too. An empty Marque would match, and remove, every line.
void SupprimerLignesCommencantPar(platform::TStringList& Lignes, const std::string& Marque)
{
    // One pass: deleting lines one by one from the middle would move the rest
    // of the file each time.
    std::erase_if(Lignes.Lignes(), [&Marque](const std::string& l) { return l.empty() || l.starts_with(Marque); });
}

// "A;", "B ", "C;" become "A;" and "B C;".
void JoindreLignesNET(platform::TStringList& Lignes)
{
    // One pass forward: a line joins the record being built when the line
    // before it (as it stood in the file) does not end with ";". Joining from
    // the end would copy the whole tail at each join of a file without ";".
    std::vector<std::string>& l = Lignes.Lignes();
    size_t sortie = 0;
    bool ferme = true;
    for (size_t i = 0; i < l.size(); ++i) {
        // Noted before the line is moved away, since its content can't be relied on afterwards.
        const bool ferme_ici = !l[i].empty() && l[i].back() == ';';
        if (i == 0 || ferme) {
            if (sortie != i) l[sortie] = std::move(l[i]);
            ++sortie;
        } else {
            l[sortie - 1] += l[i];
        }
        ferme = ferme_ici;
    }
    l.resize(sortie);
}

// Both arguments of lire are reused for the next record, so it must copy what it keeps. A last
// record without ";" is still delivered.
void ParcourirEnregistrementsNET(
    const platform::TStringList& Lignes,
    const std::function<void(const std::string& Enregistrement, const std::vector<TPartieEnregistrement>& Parties)>&
        lire)
{
    // One record at a time, as the lines come: a file of millions of lines
    // is not copied to be joined.
    std::string enregistrement;
    std::vector<TPartieEnregistrement> parties;
    const std::vector<std::string>& l = Lignes.Lignes();
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].empty() || l[i].starts_with("-")) continue;
        // The size before appending is where this line starts in the record.
        parties.push_back({enregistrement.size(), static_cast<int32_t>(std::min<size_t>(i + 1, INT32_MAX))});
        enregistrement += l[i];
        if (l[i].back() != ';') continue;
        lire(enregistrement, parties);
        enregistrement.clear();
        parties.clear();
    }
    if (!parties.empty()) lire(enregistrement, parties);
}

int32_t LigneDansEnregistrement(const std::vector<TPartieEnregistrement>& Parties, size_t Position)
{
    const auto p = std::upper_bound(Parties.begin(), Parties.end(), Position,
                                    [](size_t pos, const TPartieEnregistrement& x) { return pos < x.Position; });
    return p == Parties.begin() ? (Parties.empty() ? 0 : Parties.front().Ligne) : std::prev(p)->Ligne;
}
