/*
 * Turns a schematic into text: a tree of its objects, a flat list of symbols, a grouped parts
 * list, and the rows of the symbols table. ArbreObjets builds the tree from the document's
 * heading, the sheets, then one category per kind of object, filtered by the chosen sheets. The
 * parts functions filter or group symbols by their fields. For the table, SymbolesTable gives the
 * symbols to show, LireLigneTable turns one into a row, and EcrireLigneTable puts an edited row
 * back into the symbol.
 */
#include "schematic/editor/ListeObjets.h"

#include <algorithm>
#include <type_traits>
#include <unordered_set>

#include "platform/Codec1252.h"

#include "foundation/ArbreTexte.h"
#include "foundation/ListeValeurs.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "foundation/Version.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "schematic/model/Broche.h"
#include "schematic/model/DetailSymbole.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

std::string N(int64_t n)
{
    return std::to_string(n);
}

// "<nom><k>: <the object's description>", a pin's with its positions.
template <class T>
std::string LigneListeObjets(const std::string& nom, const T& o, int k)
{
    // The choice is made at compile time, so a type whose TexteInfo takes no argument still
    // compiles: the branch not taken is discarded.
    if constexpr (std::is_same_v<T, TBroche>)
        return nom + N(k) + ": " + o.TexteInfo(true);
    else
        return nom + N(k) + ": " + o.TexteInfo();
}

// A category of the document's objects: only those of the chosen sheets,
// numbered from 0 as listed, the count in the category's own text.
template <class T>
void Categorie(TNoeud& racine, const std::string& titre, const std::string& nom, const TListObjet& liste,
               const TSetFolio& set, bool pointeurs)
{
    // The node is added without text because its count is known only after the filter; the title
    // is set at the end. Until then only children of n are added, nothing to racine.
    TNoeud& n = racine.Ajouter("");
    int k = 0;
    for (int i = 0; i < liste.Count(); ++i) {
        const T* o = liste.Objet<T>(i);
        if (!o || !set.Contient(o->Folio))
            continue;
        // k moves on only for objects that are kept: if those at positions 1 and 4 pass the
        // filter, they are listed as 0 and 1.
        std::string texte = LigneListeObjets(nom, *o, k++);
        n.Ajouter(pointeurs ? TextePtr(o) + "-->" + texte : texte);
    }
    n.Texte = titre + N(k);
}

template <class T>
void SousListe(TNoeud& parent, const std::string& titre, const std::string& nom, const TListObjet& liste)
{
    SousListeArbre<T>(parent, titre, -1, liste, [&](const T& o, int j) { return LigneListeObjets(nom, o, j); });
}

// Only the title is made at once. The deferred function holds a reference to s, so the symbol must
// outlive the tree, and a symbol changed before its node is opened shows the new values under the
// old title.
void Symbole(TNoeud& racine, const TSymbole& s, int k, bool pointeurs)
{
    TNoeud& noeud = racine.Ajouter("Symbole n° " + N(k) + ": " + s.Champ[1].Text + ", " + s.Champ[2].Text);
    // A symbol's lines are made when it is opened or written: built for
    // every symbol at once they would weigh a gigabyte at the document's bound.
    noeud.Differes = std::make_shared<const TNoeud::TFaireEnfants>([&s, pointeurs](TNoeud& n) {
        if (pointeurs)
            n.Ajouter("Pointeur=" + TextePtr(&s));
        n.Ajouter("Origine: " + TextePoint(s.Origine));
        n.Ajouter(TexteFolio(s.Folio, 13));
        n.Ajouter("Porte active: " + N(s.Divers.PorteActive));
        n.Ajouter(s.TexteSpecial());
        n.Ajouter("Divers: " + s.TextDivers());
        // The fields are numbered from 1, so the loop starts there; the first two also make up the
        // node's title.
        for (int c = 1; c <= 8; ++c)
            n.Ajouter("Champ:" + N(c) + ": " + s.TextChamp(c));
        DetailListesSymbole(n, s, {});
    });
}

void Cadre(TNoeud& feuille, const std::string& titre, const TCadreRepere& c)
{
    TNoeud& n = feuille.Ajouter(titre);
    n.Ajouter(c.TexteInfo());
    SousListe<TTexte>(n, " Texte(s):", "Texte ", c.LTex);
    SousListe<TDessinDsT>(n, " Dessin(s):", "Dessin Dst ", c.LDst);
}

} // namespace

TNoeud ArbreObjets(const TSchema& sch, const std::string& fichier, const TSetFolio& set, bool p,
                   const std::string& date)
{
    TNoeud racine;
    TNoeud& f = racine.Ajouter("Fichier");
    f.Ajouter("DRAVENEL");
    f.Ajouter("Liste des symboles");
    f.Ajouter(EffacerExtension(fichier) + ".txt");
    f.Ajouter(date);

    TNoeud& s = racine.Ajouter("SCHEMA");
    s.Ajouter("Nom du fichier: " + platform::MajusculesTexte(ExtractFileName(fichier)));
    s.Ajouter("Répertoire du fichier: " + ExtractFilePath(fichier));
    s.Ajouter("Origine: " + TextePoint(sch.Dive.Origine));
    s.Ajouter("Circuit créé avec la version: " + std::string(" ") + TexteVersionInfo(sch.Dive.Version));
    s.Ajouter("Feuille visible: " + TexteFolio(sch.Dive.FActif, 0));

    TNoeud& t = racine.Ajouter("Transfert vers Plavirex");
    t.Ajouter(sch.ParamT.TexteInfo());
    t.Ajouter(sch.ParamT.TexteInfoSup());

    TNoeud& feuilles = racine.Ajouter("FEUILLE: " + N(sch.ListFo.Count()));
    // All sheets are listed here, whatever set says; the choice applies only to the object
    // categories that follow.
    for (int i = 0; i < sch.ListFo.Count(); ++i) {
        const TFolio& fo = *sch.ListFo.Folio(i);
        TNoeud& n = feuilles.Ajouter("Feuille " + N(i));
        n.Ajouter(fo.TexteInfo());
        n.Ajouter(fo.TexteInfo1());
        Cadre(n, "Cadre repère Ligne (CG)", fo.CG);
        Cadre(n, "Cadre repère Colonne (CH)", fo.CH);
        TNoeud& c = n.Ajouter("Cartouche");
        SousListe<TDessinDsT>(c, " Dessin(s) Dst:", "Dessin Dst ", fo.LCartoucheDst);
        SousListe<TTexte>(c, " Texte(s):", "Texte ", fo.LCartoucheTex);
        SousListe<TLogoDR>(c, " Image(s):", "Image ", fo.LCartoucheLog);
    }

    {
        // Follows the same steps as Categorie, but apart from it, because a symbol's node takes
        // deferred children instead of a single line.
        TNoeud& n = racine.Ajouter("");
        int k = 0;
        for (int i = 0; i < sch.ListS.Count(); ++i)
            if (const TSymbole* y = sch.ListS.Symbole(i); y && set.Contient(y->Folio))
                Symbole(n, *y, k++, p);
        n.Texte = "SYMBOLE: " + N(k);
    }
    Categorie<TFilBus>(racine, "FIl et BUS: ", "Fil,Bus  ", sch.ListF, set, p);
    Categorie<TJonction>(racine, "JONCTION: ", "Jonction ", sch.ListJ, set, p);
    Categorie<TLabele>(racine, "LABEL: ", "Label ", sch.ListLa, set, p);
    Categorie<TEntreBus>(racine, "ENTREE DE BUS: ", "Entrée de bus ", sch.ListE, set, p);
    Categorie<TTexte>(racine, "TEXTE: ", "Texte ", sch.ListT, set, p);
    Categorie<TZoneTexte>(racine, "ZONE DE TEXTE: ", "Zone de texte ", sch.ListZt, set, p);
    Categorie<TDessinDsT>(racine, "DESSIN type DST: ", "Dessin Dst ", sch.ListDst, set, p);
    Categorie<TDessinDaT>(racine, "DESSIN type DAT: ", "Dessin Dat ", sch.ListDat, set, p);
    Categorie<TLogoDR>(racine, "IMAGE: ", "Image ", sch.ListLo, set, p);
    Categorie<THestrunCommand>(racine, "Commande Hestrun: ", "Cmd Hestrun ", sch.ListWc, set, p);
    return racine;
}

std::vector<std::string> ListeSymboles(const TSchema& sch, const std::string& fichier, const TSetFolio& set,
                                       bool grouper)
{
    std::vector<std::string> lignes;
    platform::TEnsembleCle<std::string> ecrits;
    for (int i = 0; i < sch.ListS.Count(); ++i) {
        const TSymbole* s = sch.ListS.Symbole(i);
        if (!s || !set.Contient(s->Folio))
            continue;
        // insert reports false for a designator seen before. With grouping, two symbols named U1
        // give one line and count as one; without it, the set is never touched.
        if (grouper && !ecrits.insert(s->Champ[1].Text).second)
            continue;
        // The number is the count of lines before this one, so the list starts at 0 and stays
        // without gaps when symbols are skipped.
        lignes.push_back(StringL(N(int64_t(lignes.size())), 5) + "  " + StringL(s->Champ[1].Text, 10) +
                         StringL(s->Champ[2].Text, 15) + StringL(s->Champ[3].Text, 15));
    }
    // The heading is made last because it states the number of lines kept.
    std::vector<std::string> r = {"Nom du fichier: " + platform::MajusculesTexte(ExtractFileName(fichier)),
                                  "Feuille(s) concernée(s): " + TexteSetFolio(set), "",
                                  (grouper ? "Nombre de composant: " : "Nombre de symbole: ") + N(int64_t(lignes.size())),
                                  ""};
    r.insert(r.end(), lignes.begin(), lignes.end());
    return r;
}

std::vector<std::string> LignesPieces(const std::vector<const TSymbole*>& symboles, int regrouper, bool tabulations,
                                      bool separer)
{
    TListEnr groupes;
    for (const TSymbole* s : symboles) {
        // Any value of regrouper other than 1 or 2 falls back to field 2.
        const std::string& cle = regrouper == 1 ? s->Champ[3].Text : regrouper == 2 ? s->Divers.Name : s->Champ[2].Text;
        if (s->HasPorte())
            groupes.AddNewCIPorte(s->Champ[1].Text, cle);
        else
            groupes.AddNewSimple(s->Champ[1].Text, cle);
    }
    // The text is taken out before FreeObjetPointe is called on the groups; r holds its own
    // strings.
    std::vector<std::string> r = groupes.Lignes(tabulations, separer);
    groupes.FreeObjetPointe();
    return r;
}

// Returns pointers to the document's own symbols, not copies: they are good only while those
// symbols exist, and writing through them changes the document even though sch is const here.
std::vector<TSymbole*> SymbolesTable(const TSchema& sch, const TSetFolio& set)
{
    TListSym l;
    for (int i = 0; i < sch.ListS.Count(); ++i)
        if (TSymbole* s = sch.ListS.Symbole(i); s && set.Contient(s->Folio) && !s->IsAlim())
            l.Add(s);
    // The temporary list is there for this sort; its order is copied to r before the list is
    // cleared.
    l.TrierSelonOrdre(1);
    std::vector<TSymbole*> r;
    for (int i = 0; i < l.Count(); ++i)
        r.push_back(l.Symbole(i));
    l.Clear();
    return r;
}

// Field f has its text in column 2f - 1 and its visible flag in column 2f: field 3 uses columns 5
// and 6, field 5 columns 9 and 10. EcrireLigneTable relies on the same layout, so the two must
// change together.
TLigneTable LireLigneTable(const TSymbole& s)
{
    TLigneTable l;
    l.Textes[0] = "F" + TexteFolio(s.Folio, 0) + ": " + s.Champ[1].Text + (s.HasPorte() ? s.TextePorteActive() : "");
    for (size_t f = 1; f <= 5; ++f) {
        l.Textes[2 * f - 1] = s.Champ[f].Text;
        l.Coches[2 * f] = s.Champ[f].Visible;
    }
    // Prix is kept in hundredths: 1250 is shown as a price of 12.5.
    l.Textes[11] = RealToStr(2, s.Divers.Prix / 100.0);
    l.Textes[12] = s.Divers.Commentaire;
    return l;
}

// Reverses LireLigneTable except for column 0, which is built from the sheet, name and gate and is
// not read back. A new name therefore comes from column 1.
void EcrireLigneTable(TSymbole& s, const TLigneTable& l)
{
    for (size_t f = 1; f <= 5; ++f) {
        s.Champ[f].Text = l.Textes[2 * f - 1];
        s.Champ[f].Visible = l.Coches[2 * f];
    }
    double prix = 0;
    // Rounding matters because the product may fall just short of a whole number: 0.29 * 100 is
    // slightly under 29 in floating point, and cutting it off would store 28.
    s.Divers.Prix = platform::TryStrToFloat(l.Textes[11], prix) ? platform::Round(prix * 100) : 0;
    s.Divers.Commentaire = l.Textes[12];
}

int NombreBroches(const TSymbole& s)
{
    return s.LBr.Count();
}

std::string NomDocument(const TSchema& sch)
{
    return sch.FileName;
}

// The result can be passed as the set of ArbreObjets, ListeSymboles or SymbolesTable.
TSetFolio ToutesLesFeuilles(const TSchema& sch)
{
    return sch.ListFo.SetFolioTous();
}
