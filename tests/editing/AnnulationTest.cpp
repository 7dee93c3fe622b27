// The ring of the last ten deletions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editing/Annulation.h"

namespace {

// A record of deleted numbers; what it frees goes to a shared list, so that
// the test sees which deletions were discarded.
struct Record {
    static constexpr uint8_t QuoiVide = 3;
    static inline std::vector<int>* liberes = nullptr;

    std::vector<int> objets;
    uint8_t Quoi = QuoiVide;
    bool Valide = false;

    void Assign(const Record& r)
    {
        objets = r.objets;
        Quoi = r.Quoi;
        Valide = r.Valide;
    }
    void Vider() { objets.clear(); }
    void Liberer()
    {
        for (int o : objets)
            liberes->push_back(o);
        objets.clear();
    }
};

class Anneau : public ::testing::Test {
protected:
    Anneau() { Record::liberes = &liberes; }
    ~Anneau() override
    {
        anneau.reset();
        Record::liberes = nullptr;
    }

    void Supprimer(int objet, uint8_t quoi = 3) { anneau->ValiderUndo(quoi).objets.push_back(objet); }
    // Gives back the next deletion into `document`.
    TAnneauAnnulation<Record>::TResultat Annuler(bool reussir = true)
    {
        return anneau->Annuler([&](Record& r) {
            if (reussir)
                document.insert(document.end(), r.objets.begin(), r.objets.end());
            return reussir;
        }, [&] { ++fins; });
    }

    std::vector<int> liberes, document;
    std::vector<bool> etats;
    int fins = 0;
    std::unique_ptr<TAnneauAnnulation<Record>> anneau = std::make_unique<TAnneauAnnulation<Record>>();
};

TEST_F(Anneau, OnzeSuppressionsDixAnnulations)
{
    anneau->OnDisponible = [&](bool d) { etats.push_back(d); };
    for (int i = 1; i <= 11; ++i)
        Supprimer(i);
    // The first deletion fell off the ring and was freed.
    EXPECT_EQ(liberes, std::vector<int>{1});
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Restaure);
    EXPECT_EQ(document, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_FALSE(anneau->Disponible);
    EXPECT_EQ(etats.back(), false);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Rien);
    EXPECT_EQ(document.size(), 10u);
}

TEST_F(Anneau, UneNouvelleSuppressionRepartDuDebut)
{
    Supprimer(1);
    Supprimer(2);
    Annuler();
    EXPECT_EQ(document, std::vector<int>{2});
    EXPECT_EQ(anneau->IndexUndo, 2);
    Supprimer(3);
    EXPECT_EQ(anneau->IndexUndo, 1);
    Annuler();
    // The record given back is empty now: the walk stops there.
    EXPECT_EQ(document, (std::vector<int>{2, 3}));
    EXPECT_FALSE(anneau->Disponible);
    EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Rien);
}

TEST_F(Anneau, UnEchecVideLeRecordEtPasseAuSuivant)
{
    Supprimer(1);
    Supprimer(2, 1);
    EXPECT_EQ(Annuler(false), TAnneauAnnulation<Record>::TResultat::Echec);
    EXPECT_TRUE(document.empty());
    EXPECT_EQ(anneau->Record(1).Quoi, Record::QuoiVide);
    EXPECT_FALSE(anneau->Record(1).Valide);
    EXPECT_TRUE(anneau->Disponible);
    EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Restaure);
    EXPECT_EQ(document, std::vector<int>{1});
}

// A command took away what some deletions held (even numbers here): the
// records left empty leave the chain, the next undos go on with the others
// in their order, and one undone before stays out of reach.
TEST_F(Anneau, CeQuUneCommandeRetireQuitteLesRecords)
{
    anneau->OnDisponible = [&](bool d) { etats.push_back(d); };
    auto retirerPairs = [&](Record& r) {
        std::vector<int> gardes;
        for (int o : r.objets)
            (o % 2 ? gardes : liberes).push_back(o);
        r.objets = gardes;
        return !gardes.empty();
    };
    Supprimer(1);
    Supprimer(2);
    anneau->ValiderUndo(3).objets = {3, 30};
    Supprimer(4);
    Supprimer(5);
    Supprimer(6);
    EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Restaure);
    anneau->Retirer(retirerPairs);
    EXPECT_EQ(liberes, (std::vector<int>{4, 30, 2}));
    EXPECT_TRUE(anneau->Disponible);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Restaure);
    EXPECT_EQ(document, (std::vector<int>{6, 5, 3, 1}));
    EXPECT_FALSE(anneau->Disponible);
    EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Rien);

    // Nothing left to give back: the undo is off.
    Supprimer(8);
    etats.clear();
    anneau->Retirer(retirerPairs);
    EXPECT_EQ(etats, std::vector<bool>{false});
    EXPECT_EQ(Annuler(), TAnneauAnnulation<Record>::TResultat::Rien);
}

TEST_F(Anneau, CeQueLAnneauGardeDisparaitAvecLui)
{
    Supprimer(1);
    Supprimer(2);
    Annuler();
    anneau.reset();
    // 2 went back to the document; 1 was still held.
    EXPECT_EQ(liberes, std::vector<int>{1});
}

} // namespace
