// The characters of all the texts of a schematic or a symbol are bounded
// together (the bound lowered for the files, so that they stay small). Each case fills a document to the bound, the last characters in
// one kind of text (the marker, 'Q's, the last text its reader reads): the
// writer saves it and the reader takes it back; one character more in the
// marker, the reader refuses it at the marker's line and the writer keeps the
// file on disk as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "OutilsSchema.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/BornesDessin.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

// A field holds at most 10000 characters: the filler takes texts of that many.
constexpr int64_t LongueurChamp = 10000;
const std::string Remplissage(LongueurChamp, 'a');

// A document to fill: Marquer sets the marker's text, Total counts the
// document's characters, Ecrire writes it at a path, Lire reads a path into a
// fresh document of the same kind and gives its count.
struct TDocumentEssai {
    std::function<void(const std::string&)> Marquer;
    std::function<int64_t()> Total;
    std::function<void(const std::string&)> Ecrire;
    std::function<int64_t(const std::string&)> Lire;
};

struct TCasCaracteres {
    const char* nom;
    const char* extension;
    std::function<std::unique_ptr<TDocumentEssai>()> faire;
};

// A schematic whose first sheet's title block holds the filler: it is read
// before every other list.
struct TSchemaEssai {
    TSchema Schema;
    TFolio* Folio;
    TSchemaEssai()
    {
        Folio = new TFolio("F", 0, 0);
        Schema.ListFo.Add(Folio);
    }
    void Remplir(int64_t n)
    {
        for (int64_t i = 0; i < n; ++i)
            Folio->LCartoucheTex.Add(new TTexte(0, {1000, 1000}, Remplissage, Remplissage, 0, TPolice{}));
    }
};

template <class Marqueur>
std::function<std::unique_ptr<TDocumentEssai>()> CasSchema(Marqueur ajouter)
{
    return [ajouter] {
        auto s = std::make_shared<TSchemaEssai>();
        s->Remplir(BorneCaracteresTextes() / LongueurChamp - 1);
        // One more, so that the marker holds a character more within a field's length.
        s->Folio->LCartoucheTex.Add(new TTexte(0, {1000, 1000}, "a", "", 0, TPolice{}));
        std::function<void(const std::string&)> marquer = ajouter(*s);
        auto d = std::make_unique<TDocumentEssai>();
        d->Marquer = marquer;
        d->Total = [s] { return s->Schema.NombreCaracteresTextes(); };
        d->Ecrire = [s](const std::string& chemin) {
            s->Schema.FileName = chemin;
            s->Schema.EcrireFichier();
        };
        d->Lire = [](const std::string& chemin) {
            TSchema lu;
            lu.FileName = chemin;
            lu.LireFichier();
            return lu.NombreCaracteresTextes();
        };
        return d;
    };
}

// A symbol whose pins' names hold the filler: the pins are read after the
// fields and before the small drawings and the contacts' table.
template <class Marqueur>
std::function<std::unique_ptr<TDocumentEssai>()> CasSymbole(Marqueur ajouter)
{
    return [ajouter] {
        auto s = std::make_shared<TSymbole>();
        // The contacts' table is read last: empty, the marker is the last text read.
        s->RefCroise.Tableau.NC.clear();
        s->RefCroise.Tableau.NO.clear();
        for (int64_t i = 0; i < BorneCaracteresTextes() / LongueurChamp - 1; ++i) {
            auto* b = new TBroche;
            b->Num = std::to_string(i + 1);
            b->Nom = Remplissage.substr(b->Num.size());
            s->LBr.Add(b);
        }
        auto d = std::make_unique<TDocumentEssai>();
        d->Marquer = ajouter(*s);
        d->Total = [s] { return s->NombreCaracteresTextes(); };
        d->Ecrire = [s](const std::string& chemin) { s->EcrireFichier(chemin, VersionProgramme); };
        d->Lire = [](const std::string& chemin) {
            TSymbole lu;
            lu.LireFichier(chemin);
            return lu.NombreCaracteresTextes();
        };
        return d;
    };
}

template <class T>
std::function<void(const std::string&)> Ajouter(TListObjet& liste, T* objet, std::function<void(T&, const std::string&)> texte)
{
    liste.Add(objet);
    return [objet, texte](const std::string& t) { texte(*objet, t); };
}

const TCasCaracteres Cas[] = {
    {"texte du cartouche", ".dr5", CasSchema([](TSchemaEssai& s) {
         return Ajouter<TTexte>(s.Folio->LCartoucheTex, new TTexte(0), [](TTexte& t, const std::string& v) { t.Text[0] = v; });
     })},
    {"broche d'un symbole du schéma", ".dr5", CasSchema([](TSchemaEssai& s) {
         auto* sym = new TSymbole;
         sym->RefCroise.Tableau.NC.clear();
         sym->RefCroise.Tableau.NO.clear();
         s.Schema.ListS.Add(sym);
         return Ajouter<TBroche>(sym->LBr, new TBroche, [](TBroche& b, const std::string& v) { b.Nom = v; });
     })},
    {"label", ".dr5", CasSchema([](TSchemaEssai& s) {
         return Ajouter<TLabele>(s.Schema.ListLa, new TLabele({500, 500}, "", 0, 400),
                                 [](TLabele& l, const std::string& v) { l.Text = v; });
     })},
    {"entrée de bus", ".dr5", CasSchema([](TSchemaEssai& s) {
         return Ajouter<TEntreBus>(s.Schema.ListE, new TEntreBus({500, 500}, {600, 600}, "", 4),
                                   [](TEntreBus& e, const std::string& v) { e.Text = v; });
     })},
    {"texte", ".dr5", CasSchema([](TSchemaEssai& s) {
         return Ajouter<TTexte>(s.Schema.ListT, new TTexte(0), [](TTexte& t, const std::string& v) { t.Text[0] = v; });
     })},
    {"zone de texte", ".dr5", CasSchema([](TSchemaEssai& s) {
         return Ajouter<TZoneTexte>(s.Schema.ListZt, new TZoneTexte(0), [](TZoneTexte& z, const std::string& v) {
             z.Line = {"L", v};
         });
     })},
    {"dessin avec texte", ".dr5", CasSchema([](TSchemaEssai& s) {
         return Ajouter<TDessinDaT>(s.Schema.ListDat, new TDessinDaT(0), [](TDessinDaT& d, const std::string& v) { d.Text = v; });
     })},
    {"nom de broche", ".kmg", CasSymbole([](TSymbole& s) {
         return Ajouter<TBroche>(s.LBr, new TBroche, [](TBroche& b, const std::string& v) { b.Nom = v; });
     })},
    {"numéro de broche", ".kmg", CasSymbole([](TSymbole& s) {
         return Ajouter<TBroche>(s.LBr, new TBroche, [](TBroche& b, const std::string& v) { b.Num = v; });
     })},
    {"texte d'un mini dessin", ".kmg", CasSymbole([](TSymbole& s) {
         return Ajouter<TMiniDessin>(s.LMd, new TMiniDessin, [](TMiniDessin& m, const std::string& v) { m.Text = v; });
     })},
    {"tableau des contacts", ".kmg", CasSymbole([](TSymbole& s) -> std::function<void(const std::string&)> {
         return [&s](const std::string& v) { s.RefCroise.Tableau.NC = v; };
     })},
};

int LigneDe(const std::string& octets, const std::string& texte)
{
    const size_t p = octets.find(texte);
    EXPECT_NE(p, std::string::npos);
    return int(std::count(octets.begin(), octets.begin() + long(p), '\n')) + 1;
}

size_t NombreFichiers(const DossierTemporaire& dossier)
{
    return size_t(std::distance(std::filesystem::directory_iterator(dossier / ""), {}));
}

} // namespace

TEST(CaracteresTextes, BorneDesLecteursEtDesEcrivains)
{
    DossierTemporaire dossier;
    const std::string message = TexteNombreCaracteresTextesMax();
    ASSERT_EQ(message, "Le nombre de caract\u00E8res des textes ne peut d\u00E9passer 4000000.");
    // Six fields' worth, the same code as at the real bound.
    const TBorneCaracteresEssai essai(6 * LongueurChamp);
    const int64_t borne = BorneCaracteresTextes();
    for (const TCasCaracteres& c : Cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = dossier / (std::string("borne") + c.extension);
        std::filesystem::remove(chemin);
        auto d = c.faire();
        d->Marquer("");
        const int64_t reste = borne - d->Total();
        ASSERT_GT(reste, 0);
        ASSERT_LT(reste, LongueurChamp);
        const std::string marque(size_t(reste), 'Q');
        d->Marquer(marque);
        ASSERT_EQ(d->Total(), borne);

        // At the bound: saved and read back whole.
        d->Ecrire(chemin);
        EXPECT_EQ(d->Lire(chemin), borne);

        // One character more in the file: refused at the marker's line.
        const std::string octets = platform::LireFichierEntier(chemin);
        std::string plus = octets;
        const int ligne = LigneDe(plus, marque);
        plus.replace(plus.find(marque), marque.size(), marque + "Q");
        const std::string cheminPlus = dossier / (std::string("plus") + c.extension);
        platform::EcrireFichierAtomique(cheminPlus, plus);
        try {
            d->Lire(cheminPlus);
            ADD_FAILURE() << "lu";
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + cheminPlus + ", ligne " + std::to_string(ligne) + " : " + message);
        }
        std::filesystem::remove(cheminPlus);

        // One character more in the document: nothing written.
        d->Marquer(marque + "Q");
        try {
            d->Ecrire(chemin);
            ADD_FAILURE() << "écrit";
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(platform::LireFichierEntier(chemin), octets);
        EXPECT_EQ(NombreFichiers(dossier), 1u) << "a temporary file left";
        std::filesystem::remove(chemin);
    }
}

// What an edit would add is counted with the document: the schematic and the
// symbol say the bound's message for the first character past it, at the
// real bound.
TEST(CaracteresTextes, AjoutAuDelaDeLaBorne)
{
    TSchemaEssai s;
    s.Remplir(NombreCaracteresTextesMax / LongueurChamp);
    ASSERT_EQ(s.Schema.NombreCaracteresTextes(), NombreCaracteresTextesMax);
    EXPECT_EQ(s.Schema.DepassementBorne(), "");
    EXPECT_EQ(s.Schema.DepassementBorne({.Caracteres = 1}), TexteNombreCaracteresTextesMax());
    // Characters are code points, not bytes.
    auto* t = static_cast<TTexte*>(s.Folio->LCartoucheTex.Last());
    t->Text[0].resize(t->Text[0].size() - 2);
    t->Text[0] += "\u00E9";
    EXPECT_EQ(s.Schema.NombreCaracteresTextes(), NombreCaracteresTextesMax - 1);
    EXPECT_EQ(s.Schema.DepassementBorne({.Caracteres = 1}), "");

    TSymbole sym;
    for (size_t i = 1; i < sym.Champ.size(); ++i) sym.Champ[i].Text.clear();
    sym.RefCroise.Tableau.NC.clear();
    sym.RefCroise.Tableau.NO.clear();
    for (int64_t i = 0; i < NombreCaracteresTextesMax / LongueurChamp; ++i) {
        auto* b = new TBroche;
        b->Nom = Remplissage;
        sym.LBr.Add(b);
    }
    EXPECT_EQ(sym.DepassementBorne(), "");
    EXPECT_EQ(sym.DepassementBorne(0, 1), TexteNombreCaracteresTextesMax());
    EXPECT_EQ(sym.DepassementBorne(1, 1), TexteNombreCaracteresTextesMax());
}
