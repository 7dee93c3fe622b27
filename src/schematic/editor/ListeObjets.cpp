#include "schematic/editor/ListeObjets.h"

#include <algorithm>
#include <unordered_set>

#include "platform/Codec1252.h"

#include "foundation/ListeValeurs.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "foundation/Version.h"
#include "platform/Conversions.h"
#include "schematic/model/DetailSymbole.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

std::string N(int64_t n)
{
    return std::to_string(n);
}

// A category of the document's objects: only those of the chosen sheets,
// numbered from 0 as listed, the count in the category's own text.
template <class T, class F>
void Categorie(TNoeud& racine, const std::string& titre, const TListObjet& liste, const TSetFolio& set,
               bool pointeurs, F ligne)
{
    TNoeud& n = racine.Ajouter("");
    int k = 0;
    for (int i = 0; i < liste.Count(); ++i) {
        const T* o = liste.Objet<T>(i);
        if (!o || !set.Contient(o->Folio))
            continue;
        std::string texte = ligne(*o, k++);
        n.Ajouter(pointeurs ? TextePtr(o) + "-->" + texte : texte);
    }
    n.Texte = titre + N(k);
}

void Symbole(TNoeud& racine, const TSymbole& s, int k, bool pointeurs)
{
    TNoeud& n = racine.Ajouter("Symbole n° " + N(k) + ": " + s.Champ[1].Text + ", " + s.Champ[2].Text);
    if (pointeurs)
        n.Ajouter("Pointeur=" + TextePtr(&s));
    n.Ajouter("Origine: " + TextePoint(s.Origine));
    n.Ajouter(TexteFolio(s.Folio, 13));
    n.Ajouter("Porte active: " + N(s.Divers.PorteActive));
    n.Ajouter(s.TexteSpecial());
    n.Ajouter("Divers: " + s.TextDivers());
    for (int c = 1; c <= 8; ++c)
        n.Ajouter("Champ:" + N(c) + ": " + s.TextChamp(c));
    DetailListesSymbole(n, s, {});
}

void Cadre(TNoeud& feuille, const std::string& titre, const TCadreRepere& c)
{
    TNoeud& n = feuille.Ajouter(titre);
    n.Ajouter(c.TexteInfo());
    SousListeArbre<TTexte>(n, " Texte(s):", -1, c.LTex,
                           [](const TTexte& t, int j) { return "Texte " + N(j) + ": " + t.TexteInfo(); });
    SousListeArbre<TDessinDsT>(n, " Dessin(s):", -1, c.LDst,
                               [](const TDessinDsT& d, int j) { return "Dessin Dst " + N(j) + ": " + d.TexteInfo(); });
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
    for (int i = 0; i < sch.ListFo.Count(); ++i) {
        const TFolio& fo = *sch.ListFo.Folio(i);
        TNoeud& n = feuilles.Ajouter("Feuille " + N(i));
        n.Ajouter(fo.TexteInfo());
        n.Ajouter(fo.TexteInfo1());
        Cadre(n, "Cadre repère Ligne (CG)", fo.CG);
        Cadre(n, "Cadre repère Colonne (CH)", fo.CH);
        TNoeud& c = n.Ajouter("Cartouche");
        SousListeArbre<TDessinDsT>(c, " Dessin(s) Dst:", -1, fo.LCartoucheDst,
                                   [](const TDessinDsT& d, int j) {
                                       return "Dessin Dst " + N(j) + ": " + d.TexteInfo();
                                   });
        SousListeArbre<TTexte>(c, " Texte(s):", -1, fo.LCartoucheTex,
                               [](const TTexte& x, int j) { return "Texte " + N(j) + ": " + x.TexteInfo(); });
        SousListeArbre<TLogoDR>(c, " Image(s):", -1, fo.LCartoucheLog,
                                [](const TLogoDR& l, int j) { return "Image " + N(j) + ": " + l.TexteInfo(); });
    }

    {
        TNoeud& n = racine.Ajouter("");
        int k = 0;
        for (int i = 0; i < sch.ListS.Count(); ++i)
            if (const TSymbole* y = sch.ListS.Symbole(i); y && set.Contient(y->Folio))
                Symbole(n, *y, k++, p);
        n.Texte = "SYMBOLE: " + N(k);
    }
    Categorie<TFilBus>(racine, "FIl et BUS: ", sch.ListF, set, p,
                       [](const TFilBus& o, int k) { return "Fil,Bus  " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TJonction>(racine, "JONCTION: ", sch.ListJ, set, p,
                         [](const TJonction& o, int k) { return "Jonction " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TLabele>(racine, "LABEL: ", sch.ListLa, set, p,
                       [](const TLabele& o, int k) { return "Label " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TEntreBus>(racine, "ENTREE DE BUS: ", sch.ListE, set, p,
                         [](const TEntreBus& o, int k) { return "Entrée de bus " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TTexte>(racine, "TEXTE: ", sch.ListT, set, p,
                      [](const TTexte& o, int k) { return "Texte " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TZoneTexte>(racine, "ZONE DE TEXTE: ", sch.ListZt, set, p,
                          [](const TZoneTexte& o, int k) { return "Zone de texte " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TDessinDsT>(racine, "DESSIN type DST: ", sch.ListDst, set, p,
                          [](const TDessinDsT& o, int k) { return "Dessin Dst " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TDessinDaT>(racine, "DESSIN type DAT: ", sch.ListDat, set, p,
                          [](const TDessinDaT& o, int k) { return "Dessin Dat " + N(k) + ": " + o.TexteInfo(); });
    Categorie<TLogoDR>(racine, "IMAGE: ", sch.ListLo, set, p,
                       [](const TLogoDR& o, int k) { return "Image " + N(k) + ": " + o.TexteInfo(); });
    Categorie<THestrunCommand>(racine, "Commande Hestrun: ", sch.ListWc, set, p, [](const THestrunCommand& o, int k) {
        return "Cmd Hestrun " + N(k) + ": " + o.TexteInfo();
    });
    return racine;
}

std::vector<std::string> ListeSymboles(const TSchema& sch, const std::string& fichier, const TSetFolio& set,
                                       bool grouper)
{
    std::vector<std::string> lignes;
    std::unordered_set<std::string> ecrits;
    for (int i = 0; i < sch.ListS.Count(); ++i) {
        const TSymbole* s = sch.ListS.Symbole(i);
        if (!s || !set.Contient(s->Folio))
            continue;
        if (grouper && !ecrits.insert(s->Champ[1].Text).second)
            continue;
        lignes.push_back(StringL(N(int64_t(lignes.size())), 5) + "  " + StringL(s->Champ[1].Text, 10) +
                         StringL(s->Champ[2].Text, 15) + StringL(s->Champ[3].Text, 15));
    }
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
        const std::string& cle = regrouper == 1 ? s->Champ[3].Text : regrouper == 2 ? s->Divers.Name : s->Champ[2].Text;
        if (s->HasPorte())
            groupes.AddNewCIPorte(s->Champ[1].Text, cle);
        else
            groupes.AddNewSimple(s->Champ[1].Text, cle);
    }
    std::vector<std::string> r = groupes.Lignes(tabulations, separer);
    groupes.FreeObjetPointe();
    return r;
}

std::vector<TSymbole*> SymbolesTable(const TSchema& sch, const TSetFolio& set)
{
    TListSym l;
    for (int i = 0; i < sch.ListS.Count(); ++i)
        if (TSymbole* s = sch.ListS.Symbole(i); s && set.Contient(s->Folio) && !s->IsAlim())
            l.Add(s);
    l.TrierSelonOrdre(1);
    std::vector<TSymbole*> r;
    for (int i = 0; i < l.Count(); ++i)
        r.push_back(l.Symbole(i));
    l.Clear();
    return r;
}

TLigneTable LireLigneTable(const TSymbole& s)
{
    TLigneTable l;
    l.Textes[0] = "F" + TexteFolio(s.Folio, 0) + ": " + s.Champ[1].Text + (s.HasPorte() ? s.TextePorteActive() : "");
    for (size_t f = 1; f <= 5; ++f) {
        l.Textes[2 * f - 1] = s.Champ[f].Text;
        l.Coches[2 * f] = s.Champ[f].Visible;
    }
    l.Textes[11] = RealToStr(2, s.Divers.Prix / 100.0);
    l.Textes[12] = s.Divers.Commentaire;
    return l;
}

void EcrireLigneTable(TSymbole& s, const TLigneTable& l)
{
    for (size_t f = 1; f <= 5; ++f) {
        s.Champ[f].Text = l.Textes[2 * f - 1];
        s.Champ[f].Visible = l.Coches[2 * f];
    }
    double prix = 0;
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

TSetFolio ToutesLesFeuilles(const TSchema& sch)
{
    return sch.ListFo.SetFolioTous();
}
